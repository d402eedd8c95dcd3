// An address field on arbitrary input, with the properties the procedures'
// ";" lists rely on: a field taken gives bare addresses with one "@" each and
// nothing that could split the list or end a header line. GMime 3.2 loses a
// small string on some malformed lists ("x>, a@b.c"): run with
// ASAN_OPTIONS=detect_leaks=0.
#include "offline_messages/views/AddressList.h"

#include <cstdint>
#include <cstdlib>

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
