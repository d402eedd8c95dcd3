#pragma once

// Waits on the calling thread without freezing the windows: on the
// user-interface thread events keep being processed meanwhile. The wait ends
// early, answering false, when the program starts closing.
class ResponsiveWait
{
public:
    static bool For(int nMilliseconds);
};
