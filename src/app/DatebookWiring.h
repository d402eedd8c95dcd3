#pragma once

// Gives the classifications of calls and chats the datebook's insert and
// its per-day counters.
void InstallDatebook();
