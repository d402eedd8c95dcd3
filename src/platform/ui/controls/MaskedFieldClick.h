#pragma once

#include <QObject>

// A click in an empty masked field (a CPF, a phone, a date typed by hand),
// or the program putting her there, puts the cursor at the field's first
// free place, as the Tab key does: left where the pointer or the field's
// last text put it, past the last place, the field would refuse every digit
// typed. The first click in a filled masked field she came to
// (by a click, Tab, or the program putting her there) selects its text, as
// the Tab key does, so the digits typed next replace it; once she has typed
// or clicked in it, a click places the cursor as usual, to correct a digit.
// Installed once on the application object.
class MaskedFieldClick : public QObject
{
public:
    explicit MaskedFieldClick(QObject *parent = nullptr) : QObject(parent) {}

    static void Install();

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;
};
