#pragma once

#include "crm/ViewStripGeometry.h"

#include <QString>

#include <array>

// The state of one ticket view slot: "-99" free, "-1" a new ticket.
struct TTicketsViewDynamicState {
    QString sTicketID = QStringLiteral("-99");
    bool bUsed = false;
    bool bModified = false;
    bool bInserting = false;
    bool bComponentsCreated = false;
};

// The ten ticket view slots of the workspace.
class TicketSlots
{
public:
    static constexpr int nSlots = nViewStripSlots;

    // The first slot 0..9 not in use (logged), else -1.
    int FindFree_TicketsViewDynamic() const;
    // Takes slot n for a new ticket: id "-1", used, modified and inserting.
    void ClaimNew(int n);
    // Returns slot n to free; its frame stays built for the run.
    void Close(int n);

    const TTicketsViewDynamicState &At(int n) const { return m_vSlots.at(static_cast<std::size_t>(n)); }
    std::array<bool, nSlots> UsedSlots() const;

private:
    std::array<TTicketsViewDynamicState, nSlots> m_vSlots{};
};
