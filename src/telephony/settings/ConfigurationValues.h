#pragma once

#include "core/records/ConfigListsIntegrations.h"
#include "core/records/LoginConf.h"
#include "core/records/ModuleRecords.h"

#include <QString>
#include <QStringList>

#include <array>
#include <optional>

// What the settings dialog shows and stores, apart from the window.
namespace ConfigurationValues {

// The codec names in the order of their enumeration.
QStringList CodecNames();
QStringList QosNames();
QStringList DtmfNames();
// The integration kinds the dialog names: 0 file, 1 program, 2 page.
QStringList IntegratorMethods();

struct TCodecLists {
    QStringList vSelected;
    QStringList vAvailable;
};
// The agent's codecs in their order (none skipped twice), and the rest.
TCodecLists CodecLists(const TCodecsInfo &codecs);

// The method item of a phone-start group's first integration: its kind when
// 0 to 2, the page (2) when the kind is not a number, nothing above 2.
std::optional<int> IntegratorMethodIndex(const TIntegradorConf &group);

// One notification box: the permission that lets the agent change it and the
// switches it sets (the sound boxes of calls and new chats set two).
struct TNotificationBox {
    const char *sName;
    bool TLoginConf::*permission;
    bool TNotificationsInfo::*first;
    bool TNotificationsInfo::*second;
};
const std::array<TNotificationBox, 12> &NotificationBoxes();

// Writes the three chosen devices under [AUDIO] of the program's settings
// file in one replace of the file; the answer is why it failed (empty when written).
QString WriteAudioDevices();

} // namespace ConfigurationValues
