#include "core/util/ClickToCall.h"

namespace ClickToCall {

namespace {

// User-interface thread only, like every click-to-call.
TDial &Installed()
{
    static TDial dial;
    return dial;
}

} // namespace

void SetDial(TDial dial)
{
    Installed() = std::move(dial);
}

bool HasDial()
{
    return static_cast<bool>(Installed());
}

bool Dial(const QString &sNumber)
{
    return Installed()(sNumber);
}

} // namespace ClickToCall
