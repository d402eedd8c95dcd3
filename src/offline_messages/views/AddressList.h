#pragma once

#include <QStringList>

// The addresses of a To, Cc or Bcc field. The agent separates them by "," or
// ";"; the field is read as an address list (display names, quotes, encoded
// words, groups) and each mailbox must then be a plain dot-atom address with a
// dotted domain. Nothing that could end a header line or smuggle a second
// address through the procedure's ";" list gets through.
namespace AddressList {

// Most addresses one field may hold.
inline constexpr int nMaxAddresses = 100;

// True when every mailbox of the field is valid; vAddresses gets the bare
// addresses in the order typed. An empty field is valid and gives none.
bool Parse(const QString &sField, QStringList &vAddresses);

// The addresses as the procedures take them.
QString Joined(const QStringList &vAddresses);

} // namespace AddressList
