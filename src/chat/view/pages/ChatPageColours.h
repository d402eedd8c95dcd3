#pragma once

#include "core/util/ThemeColours.h"

#include <QColor>

// Colours the pages of a chat view share.
namespace ChatPageColours {

inline const QColor clCaption(0x77, 0x77, 0x77);

// The menus' underlines and the titles' lines take the theme's button colour.
inline QColor MenuLineColour()
{
    return ThemeColour(MyThemeColors.nButtonNormal);
}

} // namespace ChatPageColours
