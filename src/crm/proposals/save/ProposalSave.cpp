/*
 * Saves a new proposal, or the new states and statuses of a stored one. SaveNew and SaveStored
 * each run their worker inside guarded, with Failed as the result to fall back on. A worker
 * refuses bad input first, then builds bound statements, has ProposalSaveTransaction run them as
 * one transaction, and asks for the proposals list again once they are committed. The agent's
 * codes and the current day come from the shared MyLoginConf, so a login must have filled it
 * before either call.
 */
#include "crm/proposals/save/ProposalSave.h"

#include "core/log/Logger.h"
#include "core/records/Translate.h"
#include "core/records/Variables.h"
#include "core/util/Guard.h"
#include "core/validate/Validate.h"
#include "crm/ValidateCRM.h"
#include "crm/proposals/save/ProposalBlacklist.h"
#include "crm/proposals/ProposalCells.h"
#include "crm/proposals/save/ProposalFollowUp.h"
#include "crm/proposals/save/ProposalSaveTexts.h"
#include "crm/proposals/save/ProposalSaveTransaction.h"

#include <functional>
#include <stdexcept>

namespace {

// The common exit for refused input. Callers return its result before they start a transaction,
// which is what makes Refused mean that nothing was written.
ProposalSave::TResult SaveWarning(const QString &sMessage)
{
    WriteLog(sProposalSaveSender, LOG_TYPE_APP, LOG_LEVEL_WARNING, sMessage);
    TValidate::ShowTrayIconMessage(MSG_TRAYWARNING, sMessage, 2);
    return {ProposalSave::TOutcome::Refused, 0};
}

// The counterpart of SaveWarning for a transaction that did not commit. The text is translated
// once, so the log and the notice carry the same words.
ProposalSave::TResult Failure(const TTextTriple &message)
{
    const QString sMessage = Tr(message);
    WriteLog(sProposalSaveSender, LOG_TYPE_VALIDATE, LOG_LEVEL_ERROR, sMessage);
    TValidate::ShowTrayIconMessage(MSG_TRAYERROR, sMessage, 5);
    return {ProposalSave::TOutcome::Failed, 0};
}

// The values are matched to TProposalAgent's members by position, so a change in the order of
// either must be made in both.
TProposalAgent Agent()
{
    return {MyLoginConf.sAgenteCod,          MyLoginConf.nEquipeRespCod,   MyLoginConf.nEquipeCod,
            MyLoginConf.nOperacaoCod,        MyLoginConf.nDepartamentoCod, MyLoginConf.nEmpresaCod};
}

// Prefers the date kept with the login and uses this computer's date while that one is not valid.
// Due dates and the card expiry check both count from this day.
QDate Today()
{
    return MyLoginConf.tSYSDataHora.isValid() ? MyLoginConf.tSYSDataHora.date() : QDate::currentDate();
}

// The blacklist refuses when it blocks the customer and when it cannot tell.
std::optional<QString> BlacklistRefusal(const TProposalSaveForm &form)
{
    // With no blacklist statuses set up there is nothing to match, so the customer is not looked
    // up and the save goes on.
    const QString sStatuses = ProposalCampaigns::BlacklistStatusIDs();
    if (sStatuses.isEmpty())
        return std::nullopt;
    switch (ProposalBlacklist::Check(form.sContactDoc, sStatuses, form.sCampaignID)) {
    case ProposalBlacklist::TAnswer::Clear: return std::nullopt;
    case ProposalBlacklist::TAnswer::Blocked: return Tr(ProposalSaveTexts::MSG_7055);
    case ProposalBlacklist::TAnswer::Failed: break;
    }
    // Reached when the check failed: the proposal is refused with 3131 and the code -2 after it,
    // rather than let through unchecked.
    return Tr(ProposalSaveTexts::MSG_3131) + QStringLiteral("-2");
}

ProposalSave::TResult Save(const TProposalSaveForm &form, const QList<TProposalContactAddress> &vAddresses)
{
    // toLongLong answers 0 for text that is no integer, so an empty, unreadable, zero or negative
    // id ends here with a warning, before any lookup.
    if (form.sContactID.toLongLong() <= 0)
        return SaveWarning(Tr(ProposalSaveTexts::MSG_NO_CONTACT));
    const std::optional<TProposalCampaign> campaign = ProposalCampaigns::ByID(form.sCampaignID);
    if (!campaign)
        throw std::invalid_argument("the campaign is not one of the agent's sales configurations");
    if (const std::optional<QString> sRefusal = BlacklistRefusal(form))
        return SaveWarning(*sRefusal);
    const std::optional<TProposalPaymentForm> payment = ProposalCampaigns::PaymentByDescription(form.sCampaignID, form.sPaymentForm);
    // Filled by FirstRefusal and read by Gather, so the checks must run before the values are
    // gathered.
    TProposalItems items;
    if (const TTextTriple *refusal = ProposalSaveChecks::FirstRefusal(form, *campaign, payment, Today(), items))
        return SaveWarning(Tr(*refusal));

    const TProposalInsert values = ProposalInsertValues::Gather(form, *campaign, payment, items, vAddresses, Today());
    const TProposalAgent agent = Agent();
    // The later statements need the new proposal's id, which exists only once the main insert has
    // run. They are therefore built in a callback that receives the id, not beforehand.
    const ProposalSaveTransaction::TResult stored = ProposalSaveTransaction::Run(
        ProposalWriteStatements::Main(values, agent),
        [&](qint64 nNewID) { return ProposalWriteStatements::AfterMain(values, nNewID, agent); });
    // One message covers every failed statement here, unlike the save of a stored proposal, which
    // names the part that failed.
    if (stored.tOutcome != ProposalSaveTransaction::TOutcome::Committed)
        return Failure(ProposalSaveTexts::MSG_7047);
    WriteLog(sProposalSaveSender, LOG_TYPE_VALIDATE, LOG_LEVEL_VERBOSE,
             QStringLiteral("Proposal stored: ") + QString::number(stored.nNewID));
    // The appointment follows the stored proposal; its failure stores nothing less.
    ProposalFollowUp::Book(form, values, stored.nNewID);
    if (ValidateCRM)
        ValidateCRM->ProposalsList({}, false, CRM_PROPOSAL_READ_FIRSTSTEP);
    return {ProposalSave::TOutcome::Saved, stored.nNewID};
}

// The chosen step: the first row whose label (by labelOf) is the selected text; -1 and no validity when none.
std::pair<int, QDate> ChosenStep(const QList<QStringList> &vRows, const QString &sSelected,
                                 const std::function<QString(const QStringList &)> &labelOf, qsizetype nNewColumn,
                                 qsizetype nValidityColumn)
{
    // The first match wins, so of two rows with the same label the later one is not reached.
    // value() gives an empty text for a column the row lacks, which turns into -1 or a null date.
    // A negative validity column marks a workflow without validity.
    for (const QStringList &vRow : vRows)
        if (labelOf(vRow) == sSelected)
            return {IntegerOr(vRow.value(nNewColumn), -1),
                    nValidityColumn < 0 ? QDate() : QDate::fromString(vRow.value(nValidityColumn), Qt::ISODate)};
    return {-1, {}};
}

ProposalSave::TResult SaveStoredProposal(const TProposalUpdateForm &form, const TProposalsViewValues &values)
{
    // Unlike in Save, an unknown campaign is no error: product states are then neither checked nor
    // written, and chosen statuses are still stored.
    const std::optional<TProposalCampaign> campaign = ProposalCampaigns::ByID(form.sCampaignID);
    const bool bStates = campaign && campaign->StatesOnUpdate();
    if (bStates)
        for (const TProposalProductInput &row : form.vProducts)
            if (row.sState.isEmpty())
                return SaveWarning(Tr(ProposalSaveTexts::MSG_7076));

    bool bID = false;
    const qint64 nProposalID = form.sProposalID.toLongLong(&bID);
    if (!bID)
        throw std::invalid_argument("the proposal id is not an integer");
    QList<TBoundStatement> vStatements;
    // Runs parallel to vStatements: each statement appended needs its message appended too,
    // because a failure is reported by the statement's position.
    QList<const TTextTriple *> vFailures;
    for (qsizetype k = 0; bStates && k < form.vProducts.size(); ++k) {
        if (form.vProducts[k].sStateCod.isEmpty())
            continue;
        // The form's row k is paired with stored item k by position alone, so the view must keep
        // the rows in the order of the stored items. The item's first column identifies it in the
        // statement.
        vStatements.append(ProposalWriteStatements::ItemState(
            form.vProducts[k].sStateCod, values.vProposalViewProductsValue.value(k).value(0), nProposalID));
        vFailures.append(&ProposalSaveTexts::MSG_7077);
    }
    const auto &vMain = values.vProposalViewMainValue;
    const TProposalAgent agent = Agent();
    // The delivery and payment lists show column 5 alone, while the proposal list joins columns 0
    // and 4, as in "12 - Sent". These labels must equal the texts the view lists, or ChosenStep
    // finds no row.
    const auto newStatusLabel = [](const QStringList &v) { return v.value(5); };
    // One entry per workflow, in the order their history rows are written. The last two numbers
    // given to ChosenStep are the columns of the new status and of its validity; only the
    // proposal's workflow has the latter.
    const struct {
        TProposalWorkflow tWorkflow;
        const TProposalStatusChoice &choice;
        int nLastStatus;
        std::pair<int, QDate> step;
        const TTextTriple *failure;
    } vWorkflows[] = {
        {TProposalWorkflow::Proposal, form.proposal, IntegerOr(vMain[PROPOSAL_VIEW_STATUS_COD], -1),
         ChosenStep(values.vProposalViewWorkflowMainValue, form.proposal.sSelected,
                    [](const QStringList &v) { return v.value(0) + QStringLiteral(" - ") + v.value(4); }, 3, 5),
         &ProposalSaveTexts::MSG_7049},
        {TProposalWorkflow::Delivery, form.delivery, IntegerOr(vMain[PROPOSAL_VIEW_ENTREGA_STATUS_COD], -1),
         ChosenStep(values.vProposalViewWorkflowDeliveryValue, form.delivery.sSelected, newStatusLabel, 4, -1),
         &ProposalSaveTexts::MSG_7053},
        {TProposalWorkflow::Payment, form.payment, IntegerOr(vMain[PROPOSAL_VIEW_FINANCEIRO_STATUS_COD], -1),
         ChosenStep(values.vProposalViewWorkflowPaymentValue, form.payment.sSelected, newStatusLabel, 4, -1),
         &ProposalSaveTexts::MSG_7054},
    };
    for (const auto &w : vWorkflows) {
        // A workflow without a newly chosen status gets no history row.
        if (w.choice.sSelected.isEmpty())
            continue;
        vStatements.append(ProposalWriteStatements::History(w.tWorkflow, w.choice.sNotes, w.nLastStatus, w.step.first,
                                                            nProposalID, w.step.second, agent));
        vFailures.append(w.failure);
    }
    // With no state and no status to write, no transaction is opened and the save still answers
    // Saved.
    if (!vStatements.isEmpty()) {
        const ProposalSaveTransaction::TResult stored = ProposalSaveTransaction::RunAll(vStatements);
        // With two item states and a payment status, positions 0 and 1 give 7077 and position 2
        // gives 7054. A position outside the list falls back to 7049.
        if (stored.tOutcome != ProposalSaveTransaction::TOutcome::Committed)
            return Failure(*vFailures.value(stored.nFailed, &ProposalSaveTexts::MSG_7049));
    }
    if (ValidateCRM)
        ValidateCRM->ProposalsList({}, false, CRM_PROPOSAL_READ_FIRSTSTEP);
    return {ProposalSave::TOutcome::Saved, nProposalID};
}

} // namespace

namespace ProposalSave {

TResult SaveNew(const TProposalSaveForm &form, const QList<TProposalContactAddress> &vAddresses)
{
    return guarded(sProposalSaveSender, LOG_TYPE_VALIDATE, duringProcess(QStringLiteral("ProposalViewSaveEdit")),
                   TResult{TOutcome::Failed, 0}, [&] { return Save(form, vAddresses); });
}

TResult SaveStored(const TProposalUpdateForm &form, const TProposalsViewValues &values)
{
    return guarded(sProposalSaveSender, LOG_TYPE_VALIDATE, duringProcess(QStringLiteral("ProposalViewSaveEdit")),
                   TResult{TOutcome::Failed, 0}, [&] { return SaveStoredProposal(form, values); });
}

} // namespace ProposalSave
