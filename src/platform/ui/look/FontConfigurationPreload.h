#pragma once

#include <thread>

// Reads the system's font configuration on a thread of its own while the
// program starts. The first window to measure text would otherwise read it
// then, and with every configuration file of a desktop's fonts that is a
// good part of the time before the login window appears. Qt finds it read.
class FontConfigurationPreload
{
public:
    FontConfigurationPreload();

    // Waits for what is left of the reading: call before building the first
    // window, so that Qt does not read the configuration a second time.
    void Join();

private:
    std::jthread reader;
};
