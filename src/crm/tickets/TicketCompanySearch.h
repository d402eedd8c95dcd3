#pragma once

// The company search of a ticket view: the agent searches companies by name,
// tax number, phone or e-mail, and a click on a result's select cell
// completes the view for that company.
namespace TicketCompanySearch {

inline constexpr int nSelectColumn = 3;

// The search button: all four fields blank only warns (7034).
void cmdTicketsTicketsViewMainTicketSelectCustomerExecClick(int nSlot);
// The clear button: fields and grid emptied.
void cmdTicketsTicketsViewMainTicketSelectCustomerClearClick(int nSlot);
// A press on the grid: the select cell of a result row chooses that company.
void grdTicketsTicketsViewMainTicketSelectCustomerListMouseDown(int nSlot, int nRow, int nColumn);

} // namespace TicketCompanySearch
