/*
 * Defines the shared slot array, with all its control pointers starting null.
 */
#include "crm/contact_view/ContactViewRecord.h"

std::array<TContactsViewDynamic, nContactViewSlots> MyContactsViewControls{};
