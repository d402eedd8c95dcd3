/*
 * Books a call-back in the datebook for a proposal that has just been saved, if its campaign asks
 * for one. Book collects the campaign's settings, lets Day choose the date, and passes date and
 * times to FreeSlot, which may move them to a free slot before the appointment is inserted. The
 * proposal needs its number beforehand, because the appointment quotes it. Book returns nothing: a
 * failed insert is logged and shown in the tray, and the caller does not learn of it.
 */
#include "crm/proposals/save/ProposalFollowUp.h"

#include "core/log/Logger.h"
#include "core/records/ConfigListsCRM.h"
#include "core/records/ConfigLists.h"
#include "core/records/Translate.h"
#include "core/records/Variables.h"
#include "core/util/Util.h"
#include "core/validate/Validate.h"
#include "crm/datebook/list/DatebookList.h"
#include "crm/datebook/ValidateDatebook.h"
#include "crm/proposals/save/ProposalCampaign.h"
#include "crm/proposals/save/ProposalSave.h"
#include "crm/proposals/save/ProposalSaveTexts.h"
#include "crm/proposals/view/ProposalViewChoices.h"

namespace {

// Columns of the sales configurations' list.
enum : qsizetype {
    GENERAL_DATEBOOK = 34,
    GENERAL_DATEBOOK_RULE = 35,
    GENERAL_DATEBOOK_LEAD = 36,
    // First of seven adjacent columns, 37 to 43, one for each day of the week; FreeSlot reads them
    // by adding 0 to 6.
    GENERAL_DATEBOOK_SUNDAY = 37,
};

// Column first, then row. A position out of range, such as -1 for a campaign not found, gives an
// empty text and not a failed access.
QString FollowUpCell(qsizetype nColumn, int nRow)
{
    return MyProposalsConf.MyProposalsGeneralConf.vProposalsGeneral.value(nColumn).value(nRow);
}

// Prefers the date and time kept with the login, and uses the computer's clock only when that
// value is not valid.
QDateTime Clock()
{
    return MyLoginConf.tSYSDataHora.isValid() ? MyLoginConf.tSYSDataHora : QDateTime::currentDateTime();
}

// sPhone is passed separately because it may be the text that stands for a missing phone, which
// the form itself does not hold.
QString FollowUpNotes(const TProposalSaveForm &form, const QString &sPhone)
{
    QString sNotes = Tr(ProposalSaveTexts::FOLLOW_UP_CALL_BACK) + QStringLiteral("\r\n") + Tr(ProposalSaveTexts::FOLLOW_UP_PHONE) +
                     QStringLiteral(": ") + sPhone + QStringLiteral("\r\n");
    // The trimmed text only decides whether the line appears; the code is written as it was
    // entered.
    if (!form.sExternalCod.trimmed().isEmpty())
        sNotes += QStringLiteral("\r\n") + Tr(ProposalSaveTexts::FOLLOW_UP_EXTERNAL) + form.sExternalCod + QStringLiteral("\r\n");
    return sNotes + QStringLiteral("\r\n") + Tr(ProposalSaveTexts::FOLLOW_UP_OBSERVATION) + QStringLiteral("\r\n") +
           form.sObservation;
}

// A free five-minute slot from the day and time asked, within the campaign's week-day windows.
void FreeSlot(int nPos, QString &sDate, QString &sStart, QString &sEnd)
{
    // Works on a copy of the datebook. If it cannot be had, the three texts stay as the caller set
    // them and the appointment is still booked at the time asked.
    DatebookList::TLocalCopy copy;
    if (!DatebookList::SetLocalDatebookVariables(copy)) {
        WriteLog(sProposalSaveSender, LOG_TYPE_VALIDATE, LOG_LEVEL_INTENSIVE, QStringLiteral("Err ValidateCRM.SetLocalDatebookVariables(...)"));
        return;
    }
    WriteLog(sProposalSaveSender, LOG_TYPE_VALIDATE, LOG_LEVEL_INTENSIVE, QStringLiteral("Getting TDate: ") + sDate + QStringLiteral(" and TTime: ") + sStart);
    std::array<QString, 7> vWindows;
    for (int k = 0; k < 7; ++k)
        vWindows[static_cast<std::size_t>(k)] = FollowUpCell(GENERAL_DATEBOOK_SUNDAY + k, nPos);
    const TDatebookAppointments booked{copy.nTotal, copy.vList, copy.vInfo};
    // The search writes to separate variables, so a failed one cannot leave a half-changed date or
    // time in the caller's texts.
    QString sSlotDate, sSlotStart, sSlotEnd, sTries;
    // The date is parsed as ISO and the time as hh:mm:ss, so Book has to write them in exactly
    // these forms.
    if (TUtil::GetDatebookDateTime(5, FollowUpCell(GENERAL_DATEBOOK_LEAD, nPos), QDate::fromString(sDate, Qt::ISODate),
                                   QTime::fromString(sStart, QStringLiteral("hh:mm:ss")), vWindows, booked, sSlotDate,
                                   sSlotStart, sSlotEnd, sTries)) {
        sDate = sSlotDate;
        sStart = sSlotStart;
        sEnd = sSlotEnd;
        WriteLog(sProposalSaveSender, LOG_TYPE_VALIDATE, LOG_LEVEL_INTENSIVE,
                 QStringLiteral("OK Util.GetDatebookDateTime(...), sResultDatebookDate: ") + sDate +
                     QStringLiteral("sResultDatebookTimeStart: ") + sStart + QStringLiteral("sResultDatebookTimeEnd: ") + sEnd +
                     QStringLiteral("sResultDatebookTryCount: ") + sTries);
    } else {
        WriteLog(sProposalSaveSender, LOG_TYPE_VALIDATE, LOG_LEVEL_INTENSIVE,
                 QStringLiteral("Err Util.GetDatebookDateTime(...), sResultDatebookTryCount: ") + sTries);
    }
}

} // namespace

namespace ProposalFollowUp {

// The rule VALIDADE takes the proposal's validity, or tomorrow without one. Under any other rule
// the payment form's due kind decides: the calendar gives its date, the combo box its date or a
// number of days, and other kinds give an invalid date, which makes Book stop.
QDate Day(const QString &sRule, const QDate &dValidity, const QString &sDueKind, const QDate &dDue,
          const QString &sFirstDueChoice, const QDateTime &tClock)
{
    if (sRule == u"VALIDADE")
        return dValidity.isValid() ? dValidity : tClock.date().addDays(1);
    if (sDueKind == u"CALENDARIO")
        return dDue;
    if (sDueKind != u"COMBOBOX")
        return {};
    if (dDue.isValid())
        return dDue;
    bool bOk = false;
    // Days are counted from the clock's date: on 10 March the choice " 15 " gives 25 March, while
    // "abc" is logged and gives 11 March.
    const int nDays = sFirstDueChoice.trimmed().toInt(&bOk);
    if (!bOk)
        WriteLog(sProposalSaveSender, LOG_TYPE_VALIDATE, LOG_LEVEL_ERROR, Tr(ProposalSaveTexts::MSG_7103));
    return tClock.date().addDays(bOk ? nDays : 1);
}

void Book(const TProposalSaveForm &form, const TProposalInsert &values, qint64 nNewID)
{
    const std::optional<TProposalCampaign> campaign = ProposalCampaigns::ByID(form.sCampaignID);
    // The same campaign is looked up twice: ByID gives the switches, while the row position is
    // needed for the datebook columns that TProposalCampaign does not carry.
    const int nPos = ProposalViewChoices::CampaignPosByID(form.sCampaignID);
    if (!campaign || !campaign->bPayment || !TUtil::StrToBoolEx(FollowUpCell(GENERAL_DATEBOOK, nPos)))
        return;
    const std::optional<TProposalPaymentForm> payment = ProposalCampaigns::PaymentByDescription(form.sCampaignID, form.sPaymentForm);
    const QList<TProposalPaymentChoice> vRows = ProposalViewChoices::PaymentRows(form.sCampaignID, form.sPaymentForm);
    // Only the first choice of the first payment row counts; without rows or choices the text is
    // empty, which Day treats as not a number.
    const QString sFirstDue = vRows.isEmpty() ? QString() : ProposalViewChoices::SplitChoices(vRows.first().sDueDays).value(0);
    const QDateTime tClock = Clock();
    // Without a payment form the due kind is empty, so a day comes out only under the VALIDADE
    // rule.
    const QDate dDay = Day(FollowUpCell(GENERAL_DATEBOOK_RULE, nPos), values.dValidity, payment ? payment->sDueKind : QString(),
                           values.dExpiration, sFirstDue, tClock);
    if (!dDay.isValid())
        return;
    QString sDate = dDay.toString(Qt::ISODate);
    // From now to 300 seconds later, the same five minutes FreeSlot searches for. These times are
    // what gets booked when no slot is found.
    QString sStart = tClock.time().toString(QStringLiteral("hh:mm:ss"));
    QString sEnd = tClock.addSecs(300).time().toString(QStringLiteral("hh:mm:ss"));
    FreeSlot(nPos, sDate, sStart, sEnd);
    const QString sPhone =
        form.sContactPhoneValue.trimmed().isEmpty() ? Tr(ProposalSaveTexts::FOLLOW_UP_NO_PHONE) : form.sContactPhoneValue;
    TDatebookAppointment appointment;
    appointment.sData = sDate;
    appointment.sHoraInicio = sStart;
    appointment.sHoraTermino = sEnd;
    appointment.nTipo = 1;
    appointment.sDado = sPhone;
    // The number is padded with zeros to ten digits: 4521 becomes 0000004521.
    appointment.sLocal = QStringLiteral("Proposta: ") + QStringLiteral("%1").arg(nNewID, 10, 10, QLatin1Char('0'));
    appointment.sAssunto = Tr(ProposalSaveTexts::FOLLOW_UP_SUBJECT);
    appointment.sAnotacao = FollowUpNotes(form, sPhone);
    appointment.nAvisar = 3;
    appointment.bAutoExec = true;
    // The logged-in agent is both the creator of the appointment and the one it is for.
    appointment.sCriadoPorCod = appointment.sAgenteCod = MyLoginConf.sAgenteCod;
    appointment.bUseContact = true;
    appointment.sUseContactContactID = form.sContactID;
    int nCode = 0;
    if (TValidateDatebook::InsertDatebookMain(appointment, true, &nCode))
        return;
    const QString sMessage = Tr(ProposalSaveTexts::MSG_7104) + QString::number(nCode);
    WriteLog(sProposalSaveSender, LOG_TYPE_VALIDATE, LOG_LEVEL_ERROR, sMessage);
    TValidate::ShowTrayIconMessage(MSG_TRAYERROR, sMessage, 5);
}

} // namespace ProposalFollowUp
