#pragma once

#include <QString>

// What the pause control shows on the main window's pause controls, one
// function per look; a control the main window did not hand over is skipped.
namespace PausePanel {

// Pause image visible (every call of the pause control begins with it).
void ShowPauseImage();
// Unpaused: selector editable and reset to the placeholder, pause image,
// no change image, both durations "00:00:00", panel in its normal colour,
// plain caption.
void ShowUnpaused();
// Paused (bScheduled false) or waiting for a scheduled pause: selector
// read-only, unpause image, change image only when paused, running duration
// "00:00:00", the maximum, panel in the pause colour, caption with the name.
void ShowPaused(const QString &sPauseName, qint64 nMaxSeconds, bool bScheduled);
// A change opened: selector editable and dropped down, confirm and cancel images.
void ShowChanging();
// A change cancelled: back to the paused look, selecting item nIndex.
void ShowChangeCancelled(int nIndex);

// The selector.
// Nothing chosen: the selector shows the placeholder, as the close of its list does.
void ResetSelector();
void DropDownSelector();
void FocusSelector();
void RemoveSelectorItem(int nIndex);
// Adds the item at the end and selects it.
void AddAndSelectItem(const QString &sText);

// Running duration in seconds.
void ShowDuration(qint64 nSeconds);

} // namespace PausePanel
