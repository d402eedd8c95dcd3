#pragma once

#include <cstdint>

class PageControl;
class QWidget;

// The colour a module button takes at a half-second step.
enum class TBlinkPaint : std::uint8_t { None, BlinkColour, HoverColour, ToolbarColour };

// The orange of a blinking button.
inline constexpr unsigned nBlinkColour = 0x000E55BF;

// One half-second step of a module button's blink state (0 still, 1 normal
// colour, 2 blink colour): the button blinks while its module needs the agent
// and its tab is not shown, and a still button is never repainted, so the
// toolbar's own colouring stays in force.
TBlinkPaint NextBlinkStep(std::uint8_t &nState, bool bNeedsAgent, bool bTabShown);

// The half-second tick: the telephony button while a call rings, the chat
// button while a chat in conversation has an unread message, the
// offline-message button while unread messages wait.
void RunHalfSecondTick(const PageControl &pgcMain, QWidget &toolbar);
