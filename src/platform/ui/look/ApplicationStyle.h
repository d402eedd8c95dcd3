#pragma once

// The program's style over the desktop's: hints show as soon as the pointer
// rests, and a closed list's items drop below its box instead of being laid
// over it as a menu, so that a click on the box while its list is open (the
// program drops some lists down by itself) closes the list and picks
// nothing, and no item stands where the agent aims at a box. Calendars,
// the date fields' drop-downs among them, show no week numbers.
namespace ApplicationStyle {

// Sets the style once for the application, however often it is called.
void Install();

}
