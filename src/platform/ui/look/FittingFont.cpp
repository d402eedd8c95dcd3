/*
 * Shrinks a font by half points until the caller's test accepts it or the floor is reached.
 */
#include "platform/ui/look/FittingFont.h"

namespace {

constexpr qreal nLeastPointSize = 6;

} // namespace

QFont FittingFont(QFont font, const std::function<bool(const QFont &)> &fits)
{
    // A font sized in pixels reports -1 here and comes back unchanged, without being tested.
    while (font.pointSizeF() > nLeastPointSize && !fits(font))
        font.setPointSizeF(font.pointSizeF() - 0.5);
    return font;
}
