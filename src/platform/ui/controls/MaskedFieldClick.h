#pragma once

#include <QObject>
#include <QPointer>

class QLineEdit;

// A click in an empty masked field (a CPF, a phone, a date typed by hand)
// puts the cursor at the field's first free place, as the Tab key does:
// left where the pointer was, past the last place, the field would refuse
// every digit typed. A click that enters a filled masked field selects its
// text, as the Tab key does, so the digits typed next replace it; a click in
// the field she is already in places the cursor as usual. Installed once on
// the application object.
class MaskedFieldClick : public QObject
{
public:
    explicit MaskedFieldClick(QObject *parent = nullptr) : QObject(parent) {}

    static void Install();

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    // The field a click gave the focus to, until the click's release.
    QPointer<QLineEdit> enteredByClick;
};
