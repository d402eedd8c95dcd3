#pragma once

struct TContactsViewDynamic;

// The on-exit check of the field the company treats as a contact's unique
// key, and the check of document 1 as soon as its last digit is typed.
namespace ContactViewKeyFields {

void Bind(int nSlot, TContactsViewDynamic &c);
// The check of phone row nRow (bPhone) or e-mail row nRow, for a row added after the build.
void BindRow(int nSlot, TContactsViewDynamic &c, bool bPhone, int nRow);

} // namespace ContactViewKeyFields
