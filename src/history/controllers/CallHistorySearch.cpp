#include "history/controllers/CallHistorySearch.h"

#include "core/records/ConfigLists.h"
#include "core/records/ConfigListsTelephony.h"
#include "core/records/Translate.h"
#include "core/records/Variables.h"
#include "history/pages/HistoryTexts.h"

#include <QSet>

namespace T = untHistoryTexts;

namespace {

// The classification lists hold one column per field: codes in column 1
// and 4, names in 2 and 5.
QString ClassCode(const QString &sItem, int nName, int nCode)
{
    const QList<QStringList> &vList = MyClassificacaoConfForHistory.vClassificacao;
    const QStringList vNames = vList.value(nName);
    for (qsizetype r = 0; r < vNames.size(); ++r)
        if (vNames[r].trimmed() == sItem)
            return vList.value(nCode).value(r);
    return {};
}

// The first team mate (one row each: code, name) whose name is the item.
QString AgentCode(const QString &sItem)
{
    for (const QStringList &vUser : MyUserExtensionsListByTeam.vUsers)
        if (vUser.value(1).trimmed() == sItem)
            return vUser.value(0);
    return {};
}

// The id of the first campaign or mailing whose name holds the text, whatever the
// case; no text names none.
QString IdByName(const QList<QStringList> &vList, const QString &sText)
{
    if (sText.isEmpty())
        return {};
    const QStringList vNames = vList.value(2);
    for (qsizetype r = 0; r < vNames.size(); ++r)
        if (vNames[r].contains(sText, Qt::CaseInsensitive))
            return vList.value(1).value(r);
    return {};
}

std::optional<TCustomerHistoryRequest> Refused(QString &sRefusal, const TTextTriple &message)
{
    sRefusal = Tr(message);
    return std::nullopt;
}

// The message for a row without a field or a field chosen twice; null when none.
const TTextTriple *ChoiceFault(const QList<TCallHistorySearchForm::TRow> &vRows)
{
    for (const TCallHistorySearchForm::TRow &row : vRows)
        if (row.nField < 0)
            return &T::MSG_3150;
    QSet<int> vChosen;
    for (const TCallHistorySearchForm::TRow &row : vRows) {
        if (vChosen.contains(row.nField))
            return &T::MSG_3151;
        vChosen.insert(row.nField);
    }
    return nullptr;
}

void PutValue(TCustomerHistoryRequest &r, const TCallHistorySearchForm::TRow &row)
{
    const QString sValue = row.sValue.trimmed();
    QString *vFixed[] = {&r.sDID, &r.sCallType, &r.sCampaignID, &r.sMailingID, &r.sCod, &r.sPhoneNumber,
                         &r.sName, &r.sEMail, &r.sDocument, &r.sOrder, &r.sObservation};
    for (std::size_t n = 0; n < std::size(vFixed); ++n)
        if (row.sField == Tr(T::CALL_SEARCH_FIELDS[n]))
            *vFixed[n] = n == 2 ? IdByName(MyCampaignsConf.vCampaigns, sValue)
                         : n == 3 ? IdByName(MyMailingsConf.vMailings, sValue)
                                  : sValue;
    // Only the first custom fields are columns of the call's history.
    for (int k = 0; k < static_cast<int>(r.vCustomField.size()); ++k)
        if (row.sField == CallHistoryCustomFieldCaption(k))
            r.vCustomField[static_cast<std::size_t>(k)] = sValue;
}

bool CallTypeClasses(QString &sCallType, QString &sRefusal)
{
    if (sCallType.isEmpty())
        return true;
    const std::pair<const TTextTriple *, const char *> vTypes[] = {
        {&T::CALL_TYPE_OUTGOING, "2"}, {&T::CALL_TYPE_INCOMING, "0, 1, 3, 4, 6, 9"}, {&T::CALL_TYPE_DIALER, "5, 7, 8"}};
    for (const auto &[word, sClasses] : vTypes)
        if (sCallType.compare(Tr(*word), Qt::CaseInsensitive) == 0) {
            sCallType = QString::fromLatin1(sClasses);
            return true;
        }
    sRefusal = Tr(T::MSG_3155) + Tr(T::CALL_SEARCH_FIELDS[1]) + Tr(T::MSG_3155_VALUES) + Tr(T::CALL_TYPE_OUTGOING) +
               QStringLiteral(", ") + Tr(T::CALL_TYPE_INCOMING) + Tr(T::MSG_3155_OR) + Tr(T::CALL_TYPE_DIALER) +
               QStringLiteral(". ");
    return false;
}

} // namespace

QString CallHistoryCustomFieldCaption(int nField)
{
    return Tr(T::CALL_CUSTOM_FIELD) + QLatin1Char(' ') + QString::number(nField + 1);
}

std::optional<TCustomerHistoryRequest> CallHistorySearch(const TCallHistorySearchForm &form, QString &sRefusal)
{
    if (!form.tBegin.isValid() || !form.tEnd.isValid())
        return Refused(sRefusal, T::MSG_3149);
    if (form.tEnd < form.tBegin)
        return Refused(sRefusal, T::MSG_3147);
    if (form.tBegin.daysTo(form.tEnd) > 90)
        return Refused(sRefusal, T::MSG_3148);
    TCustomerHistoryRequest r;
    r.tModule = MODULE_TELEPHONY;
    r.bUsingFilter = true;
    r.sDateBegin = form.tBegin.toString(QStringLiteral("yyyy-MM-dd"));
    r.sDateEnd = form.tEnd.toString(QStringLiteral("yyyy-MM-dd"));
    // An agent who may not see the others' calls is never looked up by name:
    // a namesake or a missing entry would widen the search.
    if (!MyLoginConf.bFoneFiltrarAgenteHistoricoAct)
        r.sAgenteCod = MyLoginConf.sAgenteCod;
    else if (form.nAgent > 0)
        r.sAgenteCod = AgentCode(form.sAgent);
    if (form.nClass > 0) {
        r.sClassID = ClassCode(form.sClass, 2, 1);
        if (form.nSubClass > 0)
            r.sSubClassID = ClassCode(form.sSubClass, 5, 4);
    }
    if (const TTextTriple *fault = ChoiceFault(form.vRows))
        return Refused(sRefusal, *fault);
    for (const TCallHistorySearchForm::TRow &row : form.vRows)
        PutValue(r, row);
    if (!CallTypeClasses(r.sCallType, sRefusal))
        return std::nullopt;
    return r;
}
