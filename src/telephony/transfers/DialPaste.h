#pragma once

#include <QObject>

class QLineEdit;

// The typed-number fields of the transfer panels paste by themselves: a paste
// keeps the dial characters of the clipboard's text (digits, "*", "#") and
// drops the rest, so a number copied with blanks, dashes or a name around it
// still arrives; the field stops taking characters once it holds more than 50.
class DialPaste : public QObject
{
public:
    static void Install(QLineEdit *edit);

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    using QObject::QObject;
    static void Paste(QLineEdit &edit);
};
