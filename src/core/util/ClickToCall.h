#pragma once

#include <QString>

#include <functional>

// The telephony module's half of a click-to-call. It receives the number
// reduced to its dial characters, opens the telephony tab, writes the number
// into its number box, cancels today's appointments for it, looks up the leads
// that have it (letting the agent pick one when several do) and dials. The
// telephony controller sets it when it is created; while it is not set, a
// click-to-call is refused as one with the telephony module off.
namespace ClickToCall {

// True unless the click-to-call was refused.
using TDial = std::function<bool(const QString &sNumber)>;

// An empty function takes the dial away again.
void SetDial(TDial dial);

bool HasDial();

bool Dial(const QString &sNumber);

} // namespace ClickToCall
