/*
 * Defines the one MyDatebook record that its header declares for sharing.
 */
#include "crm/datebook/DatebookRecord.h"

TDatebook MyDatebook;
