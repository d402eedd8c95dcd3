// Stand-ins that let this branch link until the pause control is merged; this
// file goes at that merge.
#include "core/validate/Validate.h"

bool TValidate::SetWindowPause()
{
    return false;
}

bool TValidate::GetPauseByID(const QString &, QString &, int &, bool &, bool &)
{
    return false;
}
