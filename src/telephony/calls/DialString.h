#pragma once

#include <QString>

#include <functional>

// The pieces of the dial string the platform's PBX reads, and the checks of a
// number before it is dialled. Plain functions, so they are tested without a
// SIP host.
namespace DialString {

// A five-character number whose first character is "2": a colleague's extension.
bool IsInternal(const QString &sNumber);

// The number with the separators people type or paste (blanks, "-", ".",
// "(", ")") taken out; empty when anything but digits, "*", "#" and a
// leading "+" is left, so that nothing else reaches the SIP address.
QString Dialable(const QString &sNumber);

// The last five digits of the seconds since 1970 of a day-count time,
// without any time-zone conversion.
QString IdFromClock(double tDateTime);
// Five characters, not "00000", above 0.
bool IsValidId(const QString &sId);
// The clock's id, or a random one when the clock's is not valid; empty when
// neither is. random gives 0 to 99998.
QString DialId(double tDateTime, const std::function<int()> &random);

// id*route*agent*country*prefix+number, and "*" + the lead phone id when one is given.
QString Compose(const QString &sDialId, const QString &sRouteCode, const QString &sAgentCode,
                const QString &sCountry, const QString &sPrefix, const QString &sNumber,
                const QString &sLeadPhoneId);

} // namespace DialString
