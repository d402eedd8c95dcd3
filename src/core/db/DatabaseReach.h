#pragma once

// Whether the database answered the last connection attempt of any thread.
// A write held up by a busy table is still reaching the server; one whose
// connection attempts fail is not, and whatever waits behind it would wait
// for its whole round of attempts.
namespace DatabaseReach {

void Answered();
void Missed();
// True from a failed connection attempt until the next one that succeeds.
bool Away();

} // namespace DatabaseReach
