#pragma once

// While one lives on a thread, a write of that thread that finds no database
// (or loses it during the statement) is not journaled: its caller gives up the
// action the row records, so a replay of the journal must not bring the row
// back. Writes handed to the statement threads are not affected.
class UnjournaledWrites
{
public:
    UnjournaledWrites();
    ~UnjournaledWrites();
    UnjournaledWrites(const UnjournaledWrites &) = delete;
    UnjournaledWrites &operator=(const UnjournaledWrites &) = delete;

    static bool Active();

private:
    bool bOuter;
};
