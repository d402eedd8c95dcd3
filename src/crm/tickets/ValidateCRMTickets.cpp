// The ticket workspace's slots: opening a new ticket in a free one, and
// closing it by save or cancel. Nothing of a ticket is read or stored.

#include "crm/ValidateCRM.h"

#include "core/log/Logger.h"
#include "core/records/Translate.h"
#include "core/util/Guard.h"
#include "core/validate/Validate.h"
#include "crm/tickets/TicketsModuleRecord.h"
#include "crm/tickets/TicketsTexts.h"
#include "crm/tickets/TicketsWorkspace.h"
#include "crm/tickets/TicketsWorkspaceHandlers.h"

#include <QWidget>

namespace {

// Hidden at once and freed once the current event is done, so that a
// control's own handler may close what holds it.
template <typename Control>
void Release(QPointer<Control> &control)
{
    if (Control *widget = std::exchange(control, nullptr).data()) {
        widget->hide();
        widget->deleteLater();
    }
}

// The controls built each time the slot is opened or completed.
void ReleaseView(TTicketsViewDynamic &slot)
{
    Release(slot.pnlTicketsViewLeftBar);
    Release(slot.pnlTicketsTicketsViewSideBar);
    Release(slot.pnlTicketsTicketsView);
    slot = slot.WithFrameOnly();
}

} // namespace

int TValidateCRM::FindFree_TicketsViewDynamic()
{
    for (int n = 0; n < nTicketViewSlots; ++n)
        if (!MyTickets.Slot(n).bUsed) {
            WriteLog(QStringLiteral("TValidateCRM.FindFree_TicketsViewDynamic"), LOG_TYPE_VALIDATE, LOG_LEVEL_INTENSIVE,
                     QStringLiteral("We found position ") + QString::number(n) + QStringLiteral(" is free."));
            return n;
        }
    return -1;
}

bool TValidateCRM::TicketsViewAtTicketsList(TCRM_Ticket_View_OPT tType)
{
    const QString sSender = QStringLiteral("TValidateCRM.TicketsViewAtTicketsList");
    return guarded(sSender, LOG_TYPE_VALIDATE, duringProcess(QStringLiteral("TicketsViewAtTicketsList")), false, [&] {
        if (tType == CRM_TICKET_VIEW_UPDATE_BY_LIST)
            return true;
        TicketsWorkspace *workspace = CurrentTicketsWorkspace();
        const int nSlot = FindFree_TicketsViewDynamic();
        if (nSlot < 0) {
            WriteLog(sSender, LOG_TYPE_VALIDATE, LOG_LEVEL_WARNING, Tr(TicketsTexts::MSG_7065));
            TValidate::ShowTrayIconMessage(MSG_TRAYWARNING, Tr(TicketsTexts::MSG_7065), 5);
            if (workspace) {
                workspace->ShowListPage();
                TicketBuild_TabControl(workspace->pnlTicketsTicketsListActions, false);
            }
            return true;
        }
        TTicketsViewDynamic &slot = MyTickets.Slot(nSlot);
        slot.sTicketID = sNewTicketID;
        slot.bUsed = slot.bModified = slot.bInserting = true;
        TTicketViewOpening opening;
        opening.tType = tType;
        opening.nArrayPosToUse = nSlot;
        BuildTab_TicketsViewDynamic(opening);
        TicketBuild_TabControl(slot.pnlTicketsTicketsViewActions, false);
        return true;
    });
}

bool TValidateCRM::TicketsList(TCRM_Tickets_ReadStep_OPT)
{
    return false;
}

bool TValidateCRM::TicketsListChangePage(TPagination_Page_OPT, bool)
{
    return false;
}

bool TValidateCRM::TicketSaveEdit(int nArrayPosToUse)
{
    return guarded(QStringLiteral("TValidateCRM.TicketSaveEdit"), LOG_TYPE_VALIDATE,
                   duringProcess(QStringLiteral("TicketSaveEdit")), false, [&] {
        TicketCancelEdit(nArrayPosToUse);
        TicketsWorkspaceHandlers::imgTicketsTicketsViewBackControlClick();
        return true;
    });
}

bool TValidateCRM::TicketCancelEdit(int nArrayPosToUse)
{
    return guarded(QStringLiteral("TValidateCRM.TicketCancelEdit"), LOG_TYPE_VALIDATE,
                   duringProcess(QStringLiteral("TicketCancelEdit")), false, [&] {
        TicketFree_TabControl();
        TTicketsViewDynamic &slot = MyTickets.Slot(nArrayPosToUse);
        slot.sTicketID = sNoTicketID;
        slot.bUsed = slot.bModified = slot.bInserting = false;
        // A closed slot's frame would cover the slot shown next, and its
        // panels would stay behind the ones the next opening builds.
        ReleaseView(slot);
        if (slot.pnlTicketsTicketsViewControl)
            slot.pnlTicketsTicketsViewControl->hide();
        return true;
    });
}
