#pragma once

#include "ui/texts/WindowTextRow.h"

#include <QString>

// The texts of the ticket workspace's list page by control name: the action
// bar's hints and the counter.
TWindowTextRows TicketsTabTextRows();
// The list page's title: "LISTA DE TICKETS - Todos Tickets" in the agent's language.
QString TicketsTabListTitle();
