#pragma once

// Gives the classification of a call the datebook's insert and its
// per-day counters.
void InstallDatebook();
