#pragma once

#include <QStringList>

#include <optional>

// The mailboxes of an RFC 5322 address list (a To, Cc or Bcc header), parsed
// by GMime. Safe to call from any thread.
namespace MailboxList {

// The bare address of every mailbox in the order written, the members of a
// group in its place ("undisclosed:;" gives none); domains come in their ASCII
// (IDNA) form. Nullopt when the text is not an address list or GMime would
// have to skip part of it to read one: nothing typed is ever dropped quietly.
// Blank text gives an empty list; text holding a NUL, which would cut it
// short, gives nullopt.
std::optional<QStringList> Addresses(const QString &sList);

} // namespace MailboxList
