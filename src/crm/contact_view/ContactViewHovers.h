#pragma once

struct TContactsViewDynamic;

// The pointer's enter and leave over a contact view: images take their
// lighter picture, the sheet switch labels turn black with their line, the
// browser's restore label turns bold, and leaving puts back what the shown
// page or sheet calls for.
namespace ContactViewHovers {

void Bind(TContactsViewDynamic &c);

} // namespace ContactViewHovers
