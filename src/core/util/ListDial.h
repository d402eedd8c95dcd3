#pragma once

#include "core/records/Enumerations.h"

#include <QString>

#include <functional>

// Dialling a number clicked in a list (the history and system-information
// grids). The clicked text keeps only its dial characters, which go into the
// telephony's number box; with the telephony module on the number is dialled
// with the route shown in the telephony tab, the click-to-call prefix and the
// module the list belongs to, and the call gets generic customer data. With
// the module off (or no telephony to take the number) message 3185 is logged
// under the list's sender and shown as a tray warning for 5 seconds.
namespace ListDial {

// The telephony's half: shows the number and, when bDial, dials it, or
// dials sFeature unchanged as a feature dial when that is not empty.
using TDial =
    std::function<bool(const QString &sNumber, TMainModuleType_OPT tModule, bool bDial, const QString &sFeature)>;

// An empty function takes the dial away again.
void SetDial(TDial dial);

bool HasDial();

// False for a text without dial characters and for a refused dial. feature,
// when given, makes the feature string dialled from the cleaned number.
bool Dial(const QString &sSender, const QString &sClicked, TMainModuleType_OPT tModule,
          const std::function<QString(const QString &sNumber)> &feature = {});

} // namespace ListDial
