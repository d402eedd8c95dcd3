#pragma once

#include <cstdint>

// Blink state of a module button: 0 not blinking, 1 blinking and showing the
// normal colour, 2 blinking and showing the blink colour.
struct THalfSecTimer {
    std::uint8_t nBlinkTelephony = 0;
    std::uint8_t nBlinkChat = 0;
    std::uint8_t nBlinkOfflineMessage = 0;
};

inline THalfSecTimer MyHalfSecTimer;
