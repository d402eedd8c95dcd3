/*
 * Supplies the list page's texts in Portuguese, English and Spanish, as a table keyed by control
 * name and as a title joined from two parts.
 */
#include "crm/tickets/TicketsTabTextRows.h"

#include "core/records/Translate.h"
#include "ui/texts/TypeScale.h"

namespace {

using P = TTextProperty;

// The names must equal the object names the workspace sets: its counter loop joins "lbl",
// "TicketsTicketsListInfo", "Open" and "Desc" into lblTicketsTicketsListInfoOpenDesc, the fourth
// row here.
constexpr TWindowTextRow ticketsTabRows[] = {
    {"imgTicketsTicketsListAddTicket", P::Hint, {{u"Adicionar Novo Ticket", u"Add New Ticket", u"Agregar Nuevo Ticket"}}},
    {"imgTicketsTicketsListRefresh", P::Hint, {{u"Atualizar lista de Tickets", u"Refresh Tickets list", u"Actualizar lista de Tickets"}}},
    {"lblTicketsTicketsListInfoTotalDesc", P::Caption, {{u"Total de Tickets", u"Total Tickets", u"Total de Tickets"}}, TypeScale::CounterDesc},
    {"lblTicketsTicketsListInfoOpenDesc", P::Caption, {{u"Tickets Abertos", u"Open Tickets", u"Tickets Abiertos"}}, TypeScale::CounterDesc},
    {"lblTicketsTicketsListInfoClosedDesc", P::Caption, {{u"Tickets Fechados", u"Closed Tickets", u"Tickets Cerrados"}}, TypeScale::CounterDesc},
};

constexpr TTextTriple ticketsTabTitle{{u"LISTA DE TICKETS", u"TICKETS LIST", u"LISTA DE TICKETS"}};
constexpr TTextTriple allTickets{{u"Todos Tickets", u"All Tickets", u"Todos los Tickets"}};

} // namespace

TWindowTextRows TicketsTabTextRows()
{
    return ticketsTabRows;
}

QString TicketsTabListTitle()
{
    // Each half is translated by itself; English gives "TICKETS LIST - All Tickets".
    return Tr(ticketsTabTitle) + QStringLiteral(" - ") + Tr(allTickets);
}
