#pragma once

// Sizes and control names the tickets workspace and its views share.

#include <QString>

inline constexpr int nActionsHeight = 44;
inline constexpr int nMainInfoHeight = 71;
inline constexpr int nGoBackWidth = 37;

// A control's name in a view slot: the control, "_" and the slot.
inline QString SlotControlName(const char *sControl, int nSlot)
{
    return QLatin1String(sControl) + QLatin1Char('_') + QString::number(nSlot);
}
