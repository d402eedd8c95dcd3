#pragma once

#include <QColor>

// Colours the pages of a chat view share.
namespace ChatPageColours {

inline const QColor clCaption(0x77, 0x77, 0x77);
inline const QColor clMenuLine(0x2F, 0x6F, 0xB0);

} // namespace ChatPageColours
