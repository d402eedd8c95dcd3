#pragma once

// The roles of the main window's type scale and its fixed palette
// (0x00BBGGRR, red in the low byte).

#include "ui/texts/WindowTextRow.h"

namespace TypeScale {

inline constexpr long clBlack = 0x000000;
inline constexpr long clWhite = 0xFFFFFF;
inline constexpr long clTitle = 0x7A7A7A;
inline constexpr long clMuted = 0x777777;
inline constexpr long clInactiveTab = 0xCCCCCC;
inline constexpr long clDropDownPanel = 0xC9C9C9;
inline constexpr long clSearchLine = 0x2A74E7;
inline constexpr long clTabBaseLine = 0xEAE9E9;
inline constexpr long clRedButtonOff = 0xD4D4D4;
inline constexpr long clRedButtonOffText = 0xB3B3B3;
inline constexpr long clSearchButtonTone = 0x2975E6;

inline constexpr TTextStyle FormLabel{9, TTextStyle::Design, clBlack};
inline constexpr TTextStyle ValueBox{9, TTextStyle::Bold, clBlack};
inline constexpr TTextStyle Title{16, TTextStyle::Design, clTitle};
inline constexpr TTextStyle CounterDesc{8, TTextStyle::Design, clMuted};
inline constexpr TTextStyle SectionHeader{14, TTextStyle::Design, clMuted};
inline constexpr TTextStyle FormSection{10, TTextStyle::Bold, clBlack};
// A label of an inner tab bar whose panel paints it black while its page is
// shown and clInactiveTab otherwise: the table gives only its type.
inline constexpr TTextStyle TabLabel{10, TTextStyle::Bold};
inline constexpr TTextStyle PageLabel{8, TTextStyle::Regular, clTitle};
inline constexpr TTextStyle RestoreLabel{10, TTextStyle::Regular, clMuted};
inline constexpr TTextStyle DropDownLabel{0, TTextStyle::Design, clTitle};
inline constexpr TTextStyle ClearButton{0, TTextStyle::Design, clMuted, clWhite};
inline constexpr TTextStyle SearchButton{0, TTextStyle::Design, clWhite, clSearchButtonTone};

} // namespace TypeScale
