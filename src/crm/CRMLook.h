#pragma once

// Fonts, colours and sizes the CRM's lists and views have in common.

#include "core/records/Variables.h"
#include "core/util/ThemeColours.h"

#include <QColor>
#include <QFont>

inline QFont OpenSans(int nPoint, bool bBold)
{
    QFont font(QStringLiteral("Open Sans"));
    font.setPointSize(nPoint);
    font.setBold(bBold);
    return font;
}

inline const QColor clGrey(0x7A, 0x7A, 0x7A);
inline const QColor clLight(0xC8, 0xC8, 0xC8);
inline const QColor clAccent(0xE6, 0x75, 0x29);
inline const QColor clBlue(0x2F, 0x6F, 0xB0);
inline const QColor clGreen(0x1E, 0xA0, 0x46);
inline const QColor clRed(0xD9, 0x3B, 0x30);

// The theme's button colour: the views' section bars, card top lines and the chosen tab's line.
inline QColor ButtonColour()
{
    return ThemeColour(MyThemeColors.nButtonNormal);
}

// A list's entries and the action icons above them.
inline constexpr int nEntryHeight = 56;
inline constexpr int nEntryStep = 66;
inline constexpr int nIconSpan = 44;

// A record view: its side bar, label strip and rows of fields.
inline constexpr int nSideBarWidth = 50;
// The side bar's images stand one under the other from 5, 50 apart.
inline constexpr int SideBarImageTop(int nImage)
{
    return 5 + nImage * 50;
}
inline constexpr int nFirstRowTop = 57;
inline constexpr int nViewRowStep = 37;
inline constexpr int nFieldLeft = 17;
inline constexpr int nEditHeight = 27;

// How long a list's short notice stays, in seconds.
inline constexpr int nInfoSeconds = 2;

// The bar of action images over a list, and over a record view.
inline constexpr int nListActionBarHeight = 44;
inline constexpr int nViewActionBarHeight = 47;
