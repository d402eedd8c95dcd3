#pragma once

#include <QStringList>

// The entry of the module that reads address lists with GMime
// (kyt_mail_addresses.so), which the program resolves by name once the module
// is loaded; MailboxList::Addresses is its contract, with false for nullopt.
extern "C" bool KytMailboxAddresses(const QString &sList, QStringList &vAddresses);
