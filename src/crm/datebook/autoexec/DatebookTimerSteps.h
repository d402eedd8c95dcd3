#pragma once

// The datebook's steps of the main timer: the list's automatic refresh and the
// reminder check. A step that fails is logged with the datebook's own message
// (0026 for the refresh, 0025 for the reminders); the agent is not told.
namespace DatebookTimerSteps {

// Starts the list's read; false when it failed.
bool AutoRefresh();
// Checks the reminders; false when the check failed.
bool NotifyInfoScheds();

} // namespace DatebookTimerSteps
