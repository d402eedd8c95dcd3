#pragma once

// How a blind transfer's wait for its REFER's outcome ended.
enum class TBlindTransferOutcome { Reached, Refused, LineEnded };

// Called by the SIP host with the outcome of the controller's blind transfer:
// the caller reached the target and the agent's leg ends; or the target
// refused, and the transfer is recorded as cancelled. When the line ends
// first, an accepted transfer is recorded as done and one the PBX never
// accepted as cancelled. False when no blind transfer was waiting.
bool BlindTransferEnded(TBlindTransferOutcome tOutcome);

// Called by the SIP host when the PBX accepted the REFER of the controller's
// blind transfer. False when no blind transfer was waiting.
bool BlindTransferAccepted();

// Forgets a blind transfer still waiting: a new controller starts with none.
void ForgetBlindTransfer();
