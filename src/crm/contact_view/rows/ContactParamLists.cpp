/*
 * Looks up rows of a CRM parameter list, stored column first with ids in column 0 and descriptions
 * in column 1, by scans in which the first match wins.
 */
#include "crm/contact_view/rows/ContactParamLists.h"

namespace {

QString Cell(const TCRMParamGeneralConf &list, int nColumn, int nRow)
{
    const TBidimensionalStringArray &v = list.vCRMParamGeneral;
    return nColumn < v.size() && nRow < v[nColumn].size() ? v[nColumn][nRow] : QString();
}

} // namespace

namespace ContactParamLists {

// Adds an item for each row, an empty one if the cell is missing, so that a position in the result
// equals the row number IndexOf returns.
QStringList Descriptions(const TCRMParamGeneralConf &list)
{
    QStringList vItems;
    for (int r = 0; r < list.nTotalCRMParamGeneral; ++r)
        vItems << Cell(list, 1, r);
    return vItems;
}

int IndexOf(const TCRMParamGeneralConf &list, const QString &sID)
{
    const QString sWanted = sID.trimmed();
    // Without this a blank id would match a row whose id cell is blank or missing.
    if (sWanted.isEmpty())
        return -1;
    for (int r = 0; r < list.nTotalCRMParamGeneral; ++r)
        if (Cell(list, 0, r).trimmed() == sWanted)
            return r;
    return -1;
}

int IdOf(const TCRMParamGeneralConf &list, const QString &sDescription, int nDefault)
{
    for (int r = 0; r < list.nTotalCRMParamGeneral; ++r) {
        // Descriptions must match exactly, spaces and case included, unlike the trimmed ids.
        if (Cell(list, 1, r) != sDescription)
            continue;
        bool bOk = false;
        const int nID = Cell(list, 0, r).trimmed().toInt(&bOk);
        return bOk ? nID : nDefault;
    }
    return nDefault;
}

QString Description(const TCRMParamGeneralConf &list, const QString &sID, const QString &sDefault)
{
    const int r = IndexOf(list, sID);
    return r < 0 ? sDefault : Cell(list, 1, r);
}

} // namespace ContactParamLists
