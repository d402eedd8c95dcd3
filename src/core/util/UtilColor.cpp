/*
 * Mixes one colour channel towards a target, and picks black or white text by background
 * brightness.
 */
#include "core/util/Util.h"

#include <cmath>

int TUtil::BlendColor(int nTarget, int nChannel, double dFactor)
{
    const double dBlend = std::nearbyint(nChannel * (1.0 - dFactor) + nTarget * dFactor);
    // Negating the range test makes a NaN blend return nTarget too.
    if (!(dBlend >= 0.0 && dBlend <= 255.0))
        return nTarget;
    return static_cast<int>(dBlend);
}

QColor TUtil::GetContrastTextColor(const QColor &color)
{
    const double dLuma = 0.299 * color.red() + 0.587 * color.green() + 0.114 * color.blue();
    return dLuma > 186.0 ? QColor(Qt::black) : QColor(Qt::white);
}
