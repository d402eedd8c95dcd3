#pragma once

class DatebookTab;

// The hover pictures of the datebook list's action images: entering shows
// the hover picture, leaving the normal one, except on the view button of
// the page shown and on a filter toggle that is on.
namespace DatebookHovers {

void Install(DatebookTab &tab);

} // namespace DatebookHovers
