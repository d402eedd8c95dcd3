/*
 * Builds control names that differ by slot and row: in slot 2, "txt" with row 4 gives "txt_2_4".
 */
#include "crm/contact_view/build/ContactViewBuild.h"

QString TContactViewBuild::Name(const char *sControl) const
{
    return QString::fromLatin1(sControl) + QLatin1Char('_') + QString::number(nSlot);
}

QString TContactViewBuild::Name(const char *sControl, int nRow) const
{
    return Name(sControl) + QLatin1Char('_') + QString::number(nRow);
}
