/*
 * Rearranges one history row at a time from the order in which the columns were read to the
 * positions the 360 view uses. The index into vRead follows the matching column list in
 * CustomerHistoryRead, the index into v follows the view, so a change on either side has to be
 * repeated here. A column missing from a short row becomes an empty value, since value() is used
 * throughout.
 */
#include "telephony/customer/CustomerHistoryRows.h"

#include "core/records/ConfigLists.h"
#include "core/records/Variables.h"
#include "core/util/Util.h"
#include "telephony/customer/CustomerInfoRead.h"

namespace {

using CustomerInfoRead::ConfigName;

// The literal text "null" in a score column is shown as blank.
QString Score(const QString &sValue)
{
    return sValue == u"null" ? QString() : sValue;
}

} // namespace

namespace CustomerHistoryRows {

QStringList CallRow(const QStringList &vRead)
{
    QStringList v(45);
    v[0] = CustomerInfoRead::TenDigits(vRead.value(0));
    for (int n = 1; n <= 29; ++n)
        v[n] = vRead.value(n);
    v[30] = TUtil::UnescapeSQLText(vRead.value(30));
    v[31] = ConfigName(MyUsersConf.vUsers, 1, 2, vRead.value(31));
    // Classification and sub-classification share one table: columns 1 and 2 hold the code and
    // name of the first, 4 and 5 those of the second.
    v[32] = ConfigName(MyClassificacaoConfForHistory.vClassificacao, 1, 2, vRead.value(32));
    v[33] = ConfigName(MyClassificacaoConfForHistory.vClassificacao, 4, 5, vRead.value(33));
    v[34] = vRead.value(34);
    // The order departs from the read here: campaign and mailing move forward from 39 and 40,
    // which pushes the survey value to 37 and the scores to 38 to 40.
    v[35] = ConfigName(MyCampaignsConf.vCampaigns, 1, 2, vRead.value(39));
    v[36] = ConfigName(MyMailingsConf.vMailings, 1, 2, vRead.value(40));
    v[37] = vRead.value(35);
    for (int n = 0; n < 3; ++n)
        v[38 + n] = Score(vRead.value(36 + n));
    return v;
}

QStringList ChatRow(const QStringList &vRead)
{
    QStringList v(36);
    v[0] = CustomerInfoRead::TenDigits(vRead.value(0));
    v[1] = vRead.value(1);
    v[2] = vRead.value(2);
    v[3] = TUtil::DecodeBase64(vRead.value(3));
    // The channel, read at 4, goes to the end at 34, so the columns read at 5 to 28 each move down
    // by one.
    for (int n = 4; n <= 27; ++n)
        v[n] = TUtil::DecodeBase64(vRead.value(n + 1));
    v[28] = TUtil::UnescapeSQLText(vRead.value(30));
    v[29] = ConfigName(MyUsersConf.vUsers, 1, 2, vRead.value(31));
    v[30] = ConfigName(MyClassificacaoConfForHistory.vClassificacao, 1, 2, vRead.value(32));
    v[31] = ConfigName(MyClassificacaoConfForHistory.vClassificacao, 4, 5, vRead.value(33));
    v[32] = ConfigName(MyCampaignsConf.vCampaigns, 1, 2, vRead.value(34));
    v[33] = ConfigName(MyMailingsConf.vMailings, 1, 2, vRead.value(35));
    v[34] = vRead.value(4);
    v[35] = vRead.value(29);
    return v;
}

QStringList OfflineMessageRow(const QStringList &vRead)
{
    QStringList v(40);
    v[0] = CustomerInfoRead::TenDigits(vRead.value(0));
    // Positions stay as read in this layout, and nothing is decoded, unlike in the chat row.
    for (int n = 1; n <= 34; ++n)
        v[n] = vRead.value(n);
    v[35] = ConfigName(MyUsersConf.vUsers, 1, 2, vRead.value(35));
    v[36] = ConfigName(MyClassificacaoConfForHistory.vClassificacao, 1, 2, vRead.value(36));
    v[37] = ConfigName(MyClassificacaoConfForHistory.vClassificacao, 4, 5, vRead.value(37));
    v[38] = ConfigName(MyCampaignsConf.vCampaigns, 1, 2, vRead.value(38));
    v[39] = ConfigName(MyMailingsConf.vMailings, 1, 2, vRead.value(39));
    return v;
}

} // namespace CustomerHistoryRows
