/*
 * Checks the history search form and turns it into a read request, stopping at the first refusal
 * with its message in sRefusal. Dates are checked first, then the condition rows for empty,
 * repeated and unknown fields, then the call type. Each condition is known by one running number,
 * fixed fields first and custom fields after them, and names are turned into codes through the
 * global configuration lists.
 */
#include "telephony/customer/CustomerHistorySearch.h"

#include "core/records/ConfigLists.h"
#include "core/records/Translate.h"
#include "telephony/customer/TelephonyCustomerTexts.h"

#include <QSet>

namespace T = untTelephonyCustomerTexts;

namespace {

constexpr int nClassDesc = 2;

// The code of the first row whose trimmed description (column nDesc) is sItem;
// with sOfClass, only among the rows of that classification, since two
// classifications may name a sub-classification alike.
QString ClassCode(const QString &sItem, int nDesc, int nCode, const QString &sOfClass = {})
{
    const QList<QStringList> &vList = MyClassificacaoConfForHistory.vClassificacao;
    // The table is held by column: the outer index is the column, the inner one the row. Both
    // columns indexed directly below must exist before the loop starts.
    if (sItem.isEmpty() || vList.size() <= nDesc || vList.size() <= nClassDesc)
        return {};
    for (qsizetype r = 0; r < vList[nDesc].size(); ++r)
        if (vList[nDesc][r].trimmed() == sItem
            && (sOfClass.isEmpty() || vList[nClassDesc].value(r).trimmed() == sOfClass))
            return vList.value(nCode).value(r);
    return {};
}

// The code of the first campaign or mailing whose name holds the value, in upper case.
QString CodeByName(const QList<QStringList> &vList, const QString &sValue)
{
    if (vList.size() < 3 || sValue.isEmpty())
        return {};
    // A partial name is enough and the first match in list order wins, so a short value may pick
    // an earlier entry than the one meant. Without a match the code is empty.
    for (qsizetype r = 0; r < vList[2].size(); ++r)
        if (vList[2][r].toUpper().contains(sValue.toUpper()))
            return vList[1].value(r);
    return {};
}

} // namespace

QString SearchableCustomFieldCaption(const QStringList &vCustomCaptions, int nField)
{
    // With two captions, nField 2 falls back to the generic caption followed by 3, as the shown
    // number counts from 1.
    return nField < vCustomCaptions.size() ? vCustomCaptions[nField]
                                           : Tr(T::FIELD_N) + QLatin1Char(' ') + QString::number(nField + 1);
}

std::optional<TCustomerHistoryRequest> CustomerHistorySearch(const TCustomerHistorySearchForm &form, QString &sRefusal)
{
    if (!form.tBegin.isValid() || !form.tEnd.isValid()) {
        sRefusal = Tr(T::MSG_3149);
        return std::nullopt;
    }
    if (form.tEnd < form.tBegin) {
        sRefusal = Tr(T::MSG_3147);
        return std::nullopt;
    }
    // A span of exactly 90 days is accepted: 1 January to 1 April in a common year passes, 2 April
    // is refused.
    if (form.tBegin.daysTo(form.tEnd) > 90) {
        sRefusal = Tr(T::MSG_3148);
        return std::nullopt;
    }
    TCustomerHistoryRequest r;
    r.bUsingFilter = true;
    r.sDateBegin = form.tBegin.toString(QStringLiteral("yyyy-MM-dd"));
    r.sDateEnd = form.tEnd.toString(QStringLiteral("yyyy-MM-dd"));
    r.sClassID = ClassCode(form.sClass, nClassDesc, 1);
    // The sub-classification is looked up only under a classification that was found, because its
    // name alone may be ambiguous.
    if (!r.sClassID.isEmpty())
        r.sSubClassID = ClassCode(form.sSubClass, 5, 4, form.sClass);
    // The order must match SEARCH_FIELDS, and the positions of call type, campaign and mailing (1,
    // 2 and 3) are also used as numbers below.
    QString *vFixed[] = {&r.sDID, &r.sCallType, &r.sCampaignID, &r.sMailingID, &r.sCod, &r.sPhoneNumber,
                         &r.sName, &r.sEMail, &r.sDocument, &r.sOrder, &r.sObservation};
    constexpr int nFixed = static_cast<int>(std::size(vFixed));
    // The item's place in the list: the fixed items, then the custom fields.
    const auto itemOf = [&](const TCustomerHistorySearchForm::TRow &row) {
        if (row.nItem >= 0)
            return row.nItem;
        for (int n = 0; n < nFixed; ++n)
            if (row.sField == Tr(T::SEARCH_FIELDS[n]))
                return n;
        // Custom captions are tried after the fixed ones, so a custom field captioned like a fixed
        // field resolves to the fixed one unless the row carries its nItem.
        for (int k = 0; k < nSearchableCustomFields; ++k)
            if (row.sField == SearchableCustomFieldCaption(form.vCustomCaptions, k))
                return nFixed + k;
        return -1;
    };
    // A pass of its own, so that an empty field is reported before any repeated one, wherever the
    // rows stand.
    for (const TCustomerHistorySearchForm::TRow &row : form.vRows)
        if (row.sField.isEmpty()) {
            sRefusal = Tr(T::MSG_3150);
            return std::nullopt;
        }
    QSet<int> vChosen;
    for (const TCustomerHistorySearchForm::TRow &row : form.vRows) {
        const int nItem = itemOf(row);
        // Unknown fields all give -1 and are let through here; otherwise two of them would be
        // refused as a repeated field instead of as an unknown one.
        if (nItem >= 0 && vChosen.contains(nItem)) {
            sRefusal = Tr(T::MSG_3151);
            return std::nullopt;
        }
        vChosen.insert(nItem);
    }
    for (const TCustomerHistorySearchForm::TRow &row : form.vRows) {
        const QString sValue = row.sValue.trimmed();
        const int nItem = itemOf(row);
        // A condition the read cannot apply would show an unfiltered result as filtered.
        if (nItem < 0 || nItem >= nFixed + nSearchableCustomFields) {
            sRefusal = Tr(T::MSG_3150);
            return std::nullopt;
        }
        // There are eleven fixed fields, so item 11 is the first custom field and goes to
        // vCustomField[0].
        if (nItem >= nFixed)
            r.vCustomField[static_cast<std::size_t>(nItem - nFixed)] = sValue;
        else
            *vFixed[nItem] = nItem == 2   ? CodeByName(MyCampaignsConf.vCampaigns, sValue)
                             : nItem == 3 ? CodeByName(MyMailingsConf.vMailings, sValue)
                                          : sValue;
    }
    // The typed word must equal one of the three captions, letter case aside, and is replaced by
    // the codes it stands for. A blank value skips the check and leaves the type empty.
    if (!r.sCallType.isEmpty()) {
        const QString sType = r.sCallType.toUpper();
        if (sType == Tr(T::TYPE_OUTGOING).toUpper())
            r.sCallType = QStringLiteral("2");
        else if (sType == Tr(T::TYPE_INCOMING).toUpper())
            r.sCallType = QStringLiteral("0, 1, 3, 4, 6, 9");
        else if (sType == Tr(T::TYPE_DIALER).toUpper())
            r.sCallType = QStringLiteral("5, 7, 8");
        else {
            sRefusal = Tr(T::MSG_3155) + Tr(T::SEARCH_FIELDS[1]) + Tr(T::MSG_3155_VALUES) + Tr(T::TYPE_OUTGOING) +
                       QStringLiteral(", ") + Tr(T::TYPE_INCOMING) + Tr(T::MSG_3155_OR) + Tr(T::TYPE_DIALER) +
                       QStringLiteral(". ");
            return std::nullopt;
        }
    }
    // Any other item, including an empty one, gives MODULE_NONE, for which
    // GetTelephonyCustomerHistory reads all three lists, as bUsingFilter is set.
    r.tModule = form.sModule == Tr(T::MODULE_TELEPHONY_ITEM) ? MODULE_TELEPHONY
                : form.sModule == Tr(T::MODULE_CHAT_ITEM)    ? MODULE_CHAT
                : form.sModule == Tr(T::MODULE_OFFLINE_ITEM) ? MODULE_OFFLINEMESSAGE
                                                             : MODULE_NONE;
    return r;
}
