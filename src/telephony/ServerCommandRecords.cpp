/*
 * Defines the single shared record that the header declares extern.
 */
#include "telephony/ServerCommandRecords.h"

TServerCommandCallInfo MyServerCommandCallInfo;
