// An address field on arbitrary input, with the properties the procedures'
// ";" lists rely on: a field taken gives bare addresses with one "@" each and
// nothing that could split the list or end a header line.
#include "offline_messages/views/AddressList.h"

#include <cstdint>
#include <cstdlib>

// GMime 3.2's list parser loses the name buffer of a mailbox it gives up on
// ("x>, a@b.c": 128 bytes from g_string_sized_new and a 1-byte g_strdup,
// both inside the parser, never handed to the caller, so nothing here can
// free them). GLib has no frame pointers, so such a leak's trace ends in
// GLib: leaks allocated by GLib are let through. The parser's own objects
// (list, mailboxes, options) are GLib allocations as well and so are not
// looked at by this run; the code frees them on every path through owning
// pointers.
extern "C" const char *__lsan_default_suppressions()
{
    return "leak:libglib-2.0.so\n";
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size)
{
    const QString sField = QString::fromUtf8(reinterpret_cast<const char *>(data), static_cast<qsizetype>(size));
    QStringList vAddresses;
    if (!AddressList::Parse(sField, vAddresses)) {
        if (!vAddresses.isEmpty())
            std::abort();
        return 0;
    }
    if (vAddresses.size() > AddressList::nMaxAddresses)
        std::abort();
    for (const QString &sAddress : vAddresses) {
        if (sAddress.count(u'@') != 1 || sAddress.contains(u',') || sAddress.contains(u';') || sAddress.contains(u'"'))
            std::abort();
        for (QChar ch : sAddress)
            if (ch.unicode() < 0x20 || ch.unicode() == 0x7F || ch.isSpace())
                std::abort();
    }
    return 0;
}
