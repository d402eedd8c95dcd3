/*
 * Keeps the state of a fixed set of ticket view slots. Finding a slot does not reserve it: the
 * caller must pass the index to ClaimNew before searching again, or the same one comes back, and
 * Close makes it available once more.
 */
#include "crm/sales/tickets/TicketSlots.h"

#include "core/log/Logger.h"

int TicketSlots::FindFree_TicketsViewDynamic() const
{
    for (int n = 0; n < nSlots; ++n)
        if (!At(n).bUsed) {
            WriteLog(QStringLiteral("TValidateCRM.FindFree_TicketsViewDynamic"), LOG_TYPE_VALIDATE, LOG_LEVEL_INTENSIVE,
                     QStringLiteral("We found position ") + QString::number(n) + QStringLiteral(" is free."));
            return n;
        }
    return -1;
}

void TicketSlots::ClaimNew(int n)
{
    // The -1 of a full search becomes a huge index here, and at() throws.
    TTicketsViewDynamicState &slot = m_vSlots.at(static_cast<std::size_t>(n));
    slot.sTicketID = QStringLiteral("-1");
    slot.bUsed = slot.bModified = slot.bInserting = true;
}

void TicketSlots::Close(int n)
{
    TTicketsViewDynamicState &slot = m_vSlots.at(static_cast<std::size_t>(n));
    slot.sTicketID = QStringLiteral("-99");
    slot.bUsed = slot.bModified = slot.bInserting = false;
}

std::array<bool, TicketSlots::nSlots> TicketSlots::UsedSlots() const
{
    std::array<bool, nSlots> vUsed{};
    for (int n = 0; n < nSlots; ++n)
        vUsed[static_cast<std::size_t>(n)] = At(n).bUsed;
    return vUsed;
}
