/*
 * A line edit whose mask holds the slashes in place and whose text goes to and from QDate through
 * one shared format.
 */
#include "crm/contact_view/rows/ContactDateBox.h"

namespace {

const QString sFormat = QStringLiteral("dd/MM/yyyy");

} // namespace

ContactDateBox::ContactDateBox(QWidget *parent) : QLineEdit(parent)
{
    setInputMask(QStringLiteral("00/00/0000; "));
    setText(QStringLiteral("  /  /    "));
}

void ContactDateBox::SetDate(const QDate &date)
{
    setText(date.isValid() ? date.toString(sFormat) : QStringLiteral("  /  /    "));
}

QDate ContactDateBox::Date() const
{
    // Untyped positions come back as spaces, so an empty box fails to parse.
    return QDate::fromString(displayText(), sFormat);
}
