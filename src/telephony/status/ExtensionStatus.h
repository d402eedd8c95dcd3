#pragma once

#include <QByteArray>
#include <QString>

#include <array>

// One extension's last reading from the status server: up to 100 name/value
// pairs, in the order the record gave them.
struct TExtensionPair {
    QString sName;
    QString sValue;
};
using TExtensionReading = std::array<TExtensionPair, 100>;

namespace ExtensionStatus {

// The record's value is one JSON object or several separated by commas; each
// object writes its pairs from position 0, so a shorter later object leaves
// the earlier one's tail in place. An absent field is an empty record. False
// when the value is not such a list of objects; the pairs stay as far as they
// were filled.
bool Store(TExtensionReading &reading, const QByteArray &value);

// The status text of a reading in the agent's language.
QString StatusText(const TExtensionReading &reading);

} // namespace ExtensionStatus

// Images of the colleagues' lists (17 x 17 image list).
enum TExtensionImage : int {
    EXTEN_IMAGE_OFFLINE = 13,
    EXTEN_IMAGE_IN_SERVICE = 14,
    EXTEN_IMAGE_PAUSE = 15,
    EXTEN_IMAGE_AVAILABLE = 16,
    EXTEN_IMAGE_TEAM = 17
};
// The image of a status text in the agent's language; -1 for a status the
// lists leave out.
int ExtensionStatusImage(const QString &sStatus);
