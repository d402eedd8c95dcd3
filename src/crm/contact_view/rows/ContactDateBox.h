#pragma once

#include <QDate>
#include <QLineEdit>

// A date typed as dd/mm/yyyy that may also be empty: an empty stored date
// stays empty instead of becoming today.
class ContactDateBox : public QLineEdit
{
public:
    explicit ContactDateBox(QWidget *parent);

    // A null date empties the box.
    void SetDate(const QDate &date);
    // The date typed, or a null date when the box is empty or incomplete.
    QDate Date() const;
};
