#pragma once

#include <QObject>

// A click in an empty masked field (a CPF, a phone, a date typed by hand)
// puts the cursor at the field's first free place, as the Tab key does:
// left where the pointer was, past the last place, the field would refuse
// every digit typed. Installed once on the application object.
class MaskedFieldClick : public QObject
{
public:
    explicit MaskedFieldClick(QObject *parent = nullptr) : QObject(parent) {}

    static void Install();

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;
};
