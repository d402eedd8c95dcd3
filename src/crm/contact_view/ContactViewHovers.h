#pragma once

struct TContactsViewDynamic;
struct TContactViewAddressRow;
struct TContactViewRow;

// The pointer's enter and leave over a contact view: images take their
// lighter picture, the sheet switch labels turn black with their line, the
// browser's restore label turns bold, and leaving puts back what the shown
// page or sheet calls for.
namespace ContactViewHovers {

void Bind(TContactsViewDynamic &c);
// The images of one row, for a row added after the build.
void BindPhoneRow(TContactViewRow &row);
void BindEMailRow(TContactViewRow &row);
void BindAddressRow(TContactViewAddressRow &row);

} // namespace ContactViewHovers
