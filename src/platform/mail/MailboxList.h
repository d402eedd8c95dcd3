#pragma once

#include <QStringList>

#include <optional>

// The mailboxes of an RFC 5322 address list (a To, Cc or Bcc header), parsed
// by GMime in a module beside the program (kyt_mail_addresses.so), loaded with
// the first list read. Safe to call from any thread.
namespace MailboxList {

// The bare address of every mailbox in the order written, the members of a
// group in its place ("undisclosed:;" gives none); domains come in their ASCII
// (IDNA) form. Nullopt when the text is not an address list or GMime would
// have to skip part of it to read one: nothing typed is ever dropped quietly.
// Blank text gives an empty list; text holding a NUL, which would cut it
// short, gives nullopt. Without the module every list gives nullopt.
std::optional<QStringList> Addresses(const QString &sList);

// Loads the module when it is not loaded yet: empty once it is, else why it
// cannot be.
QString ModuleError();

} // namespace MailboxList
