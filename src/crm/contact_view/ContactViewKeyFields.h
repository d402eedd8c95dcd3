#pragma once

struct TContactsViewDynamic;

// The on-exit check of the field the company treats as a contact's unique
// key, and the check of document 1 as soon as its last digit is typed.
namespace ContactViewKeyFields {

void Bind(int nSlot, TContactsViewDynamic &c);

} // namespace ContactViewKeyFields
