#pragma once

#include "core/records/Enumerations.h"

#include <QString>

#include <array>

class QWidget;

// The parts of a ticket view, built into a slot whose view frame exists. Each
// control carries its slot in its Tag; the parts place themselves again
// whenever their panel changes size.
namespace TicketViewParts {

// The company search: four fields, search and clear, the result grid.
void CreateSelect(int nSlot);
// The left bar with the company and the values of the rows below it, in the
// order of TTicketInfoValue.
void CreateLeftBar(int nSlot, const QString &sCompany, const std::array<QString, 13> &vValues);
// The ticket form: company, contact and the lists no configuration fills.
void CreateTabs(TCRM_Ticket_View_OPT tType, int nSlot);

// Places the slot's form for its width.
void PlaceForm(int nSlot);

} // namespace TicketViewParts
