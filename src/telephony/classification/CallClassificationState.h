#pragma once

#include <QStringList>

#include <array>

// What the classification keeps of the ended call beside MyTelephonyInfo:
// which of the lead's phones the agent edited in the panel and whether the
// classification is stored already. Reset with the call.
struct TCallClassificationState {
    // The row's phone was edited since it was last shown or saved.
    std::array<bool, 10> bPhoneChanged{};
    // The classification is in the database though its appointment failed.
    bool bCallClassificationStored = false;
};

extern TCallClassificationState MyCallClassificationState;
