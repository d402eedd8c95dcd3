#pragma once

#include "core/records/CallSeams.h"

#include <QString>

// What the server commands read from and put into the main window's
// telephony tab, found by the controls' names; nothing when the window or
// the control is not there.
namespace ServerCommandWindow {

// Shows the telephony tab unless it is the one shown.
void ShowTelephonyTab();
// The text of the named combo box, line edit or text edit; empty when absent.
QString ControlText(const char *sName);
// Puts the number into the number box.
void SetNumberBox(const QString &sNumber);
// The classification the panel shows, as the server's order classifies it.
TCallClassificationParams ClassificationAsShown();

}
