#pragma once

#include <QStringList>

#include <array>

// What the classification keeps of the ended call beside MyTelephonyInfo:
// the values of the lead's phones offered in the panel and whether the
// classification is stored already. Reset with the call.
struct TCallClassificationState {
    // Nine texts per phone: id, active, number, last dialled, retry, class
    // id, class name, sub-class id, sub-class name.
    std::array<QStringList, 10> vLeadsPhoneListValue;
    // The row's phone was edited since it was last shown or saved.
    std::array<bool, 10> bPhoneChanged{};
    // The classification is in the database though its appointment failed.
    bool bCallClassificationStored = false;
};

extern TCallClassificationState MyCallClassificationState;
