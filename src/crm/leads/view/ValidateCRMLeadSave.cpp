// The controller's ways out of an open lead that write: the save (the pin
// flag or the forward, then note, event and new phones) and the delete.

#include "crm/ValidateCRM.h"

#include "core/log/AppMessage.h"
#include "core/log/Logger.h"
#include "core/records/Translate.h"
#include "core/records/Variables.h"
#include "core/util/Guard.h"
#include "core/util/Util.h"
#include "core/validate/Validate.h"
#include "crm/leads/data/LeadEvents.h"
#include "crm/leads/data/LeadHistory.h"
#include "crm/leads/data/LeadPhones.h"
#include "crm/leads/data/LeadRowWrites.h"
#include "crm/leads/view/LeadViewLook.h"
#include "crm/leads/view/LeadViewPage.h"
#include "crm/leads/view/LeadViewTexts.h"
#include "crm/leads/list/LeadsListPage.h"
#include "crm/leads/LeadsModuleRecord.h"
#include "crm/leads/LeadsTab.h"
#include "crm/leads/LeadsTexts.h"

#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>

namespace {

constexpr int nDeleteReason = 403;

void WarnSave(const QString &sSender, int nChannel, TTrayMessages_OPT tBalloon, int nLevel, const QString &sMessage)
{
    WriteLog(sSender, nChannel, nLevel, sMessage);
    TValidate::ShowTrayIconMessage(tBalloon, sMessage, nTrayNoticeSeconds);
}

// The note the save writes: the memo's text as typed, or after a "No" the
// fixed text; nothing when the agent chose to write one first. A box put away
// unanswered (the session ended) gives a null text: the save goes on without
// a note, as the fixed text would say the agent declined, which no one did.
std::optional<QString> LeadNote(LeadViewPage &page)
{
    const QString sNote = page.Notes()->toPlainText();
    if (!sNote.trimmed().isEmpty())
        return sNote;
    switch (AskAppQuestion(Tr(LeadViewTexts::ASK_NOTE))) {
    case TAnswer::No:
        return Tr(LeadViewTexts::NOTE_DECLINED);
    case TAnswer::PutAway:
        return QString();
    case TAnswer::Yes:
        break;
    }
    page.ShowSidePage(0);
    page.Notes()->setFocus();
    return std::nullopt;
}

// The rows typed in this opening are stored as the lead's phones at their
// positions; a row left empty is not.
void InsertAddedPhones(LeadViewPage &page, const QString &sSender)
{
    TLeadsViewDynamic &view = MyLeadsModule.MyLeadsViewDynamic;
    for (int n = 0; n < page.PhoneRowCount(); ++n) {
        const TLeadPhoneRow &row = page.PhoneRow(n);
        QLabel *label = row.lblLeadsLeadsViewMainInfoPhoneDesc;
        const int nSlot = label->property("Tag").toInt();
        if (!label->toolTip().trimmed().isEmpty() && view.bPhoneInUse[static_cast<std::size_t>(nSlot)])
            continue;
        const QString sNumber =
            TUtil::KeepDialChars(LeadViewLook::PhoneDigits(row.txtLeadsLeadsViewMainInfoPhoneValue->text()));
        if (sNumber.isEmpty())
            continue;
        QString sNewID;
        if (LeadPhones::InsertLeadPhone(MyLeadsModule.sLeadID, view.sMailingID, QString::number(nSlot + 1), sNumber,
                                        sNewID)) {
            label->setToolTip(sNewID);
            view.bPhoneInUse[static_cast<std::size_t>(nSlot)] = true;
        } else {
            WarnSave(sSender, LOG_TYPE_APP, MSG_TRAYERROR, LOG_LEVEL_ERROR, Tr(LeadViewTexts::MSG_3176));
        }
    }
}

// The lead's list row shows it inactive until the next read.
void SetListRowInactive(TValidateCRM &crm, const QString &sLeadID)
{
    const TLeadsListSlots &listSlots = MyLeadsModule.MyLeadsListDynamic;
    for (int s = 0; s < listSlots.nTotal && s < static_cast<int>(listSlots.sLeadID.size()); ++s) {
        if (listSlots.sLeadID[static_cast<std::size_t>(s)] != sLeadID)
            continue;
        std::lock_guard lock(crm.crsLeads);
        if (s >= MyLeadsModule.vLeadsList.size() || LEADS_LIST_ACTIVE >= MyLeadsModule.vLeadsList[s].size())
            return;
        QStringList &vRow = MyLeadsModule.vLeadsList[s];
        bool bRowOk = false;
        bool bLeadOk = false;
        const qlonglong nRow = vRow[LEADS_LIST_COD].trimmed().toLongLong(&bRowOk);
        const qlonglong nLead = sLeadID.trimmed().toLongLong(&bLeadOk);
        if (bRowOk && bLeadOk && nRow == nLead)
            vRow[LEADS_LIST_ACTIVE] = QStringLiteral("False");
        return;
    }
}

} // namespace

bool TValidateCRM::LeadSaveEdit(bool bExecXFer, const QString &sDestAgentCod)
{
    const QString sSender = QStringLiteral("TValidateCRM.LeadSaveEdit");
    return guarded(sSender, LOG_TYPE_VALIDATE, duringProcess(QStringLiteral("LeadSaveEdit")), false, [&] {
        LeadsTab *tab = CurrentLeadsTab();
        const QString sLeadID = MyLeadsModule.sLeadID;
        if (!tab || sLeadID == sNoOpenLeadID)
            return false;
        LeadViewPage &page = *tab->ViewPage();
        const std::optional<QString> sNote = LeadNote(page);
        if (!sNote)
            return true;
        // The row write goes first (the forward, or else the pin): a lead it
        // could not reach keeps its view and the agent's note, and nothing of
        // the save is written.
        if (bExecXFer && !LeadRowWrites::XFerLead(sDestAgentCod, sLeadID)) {
            WarnSave(sSender, LOG_TYPE_VALIDATE, MSG_TRAYWARNING, LOG_LEVEL_WARNING, Tr(LeadsTexts::MSG_3138) + sLeadID);
            return true;
        }
        if (!bExecXFer && !LeadRowWrites::UpdateLeadMain(sLeadID, page.Pin()->isChecked())) {
            WarnSave(sSender, LOG_TYPE_VALIDATE, MSG_TRAYWARNING, LOG_LEVEL_WARNING, Tr(LeadViewTexts::MSG_7073));
            return true;
        }
        if (!sNote->isNull())
            LeadHistory::InsertLeadHistory(sLeadID, *sNote);
        LeadEvents::InsertLeadEvents(sLeadID, QStringLiteral("editData"), QString(), bExecXFer);
        InsertAddedPhones(page, sSender);
        if (bExecXFer) {
            // The forward's two events follow the edit, in this order.
            LeadEvents::InsertLeadEvents(sLeadID, QStringLiteral("xferSetUser"), sDestAgentCod, true);
            LeadEvents::InsertLeadEvents(sLeadID, QStringLiteral("xferSetQueue"),
                                         QString::number(MyLeadsModule.MyLeadsViewDynamic.nQueueID), true);
            SetListRowInactive(*this, sLeadID);
        }
        // A pinned or unpinned lead moves in the list: read it again.
        LeadCancelEdit(!bExecXFer);
        return true;
    });
}

bool TValidateCRM::LeadDeleteLead(const QString &sLeadID)
{
    const QString sSender = QStringLiteral("TValidateCRM.LeadDeleteLead");
    return guarded(sSender, LOG_TYPE_VALIDATE, duringProcess(QStringLiteral("LeadDeleteLead")), false, [&] {
        if (!LeadRowWrites::DeleteLead(sLeadID, nDeleteReason)) {
            WarnSave(sSender, LOG_TYPE_VALIDATE, MSG_TRAYWARNING, LOG_LEVEL_WARNING, Tr(LeadsTexts::MSG_3137) + sLeadID);
            return false;
        }
        SetListRowInactive(*this, sLeadID);
        LeadCancelEdit(true);
        LeadsTab *tab = CurrentLeadsTab();
        const TContactsListFilters filters = tab ? tab->ListPage()->Filters() : TContactsListFilters{};
        if (MyLeadsModule.MyLeadsListPageInfo.nCurrentPage > 1)
            LeadsListChangePage(PAGINATION_PAGE_PREVIOUS, true, filters);
        LeadsList(false, {}, true, filters, CRM_LEAD_READ_FIRSTSTEP);
        return true;
    });
}
