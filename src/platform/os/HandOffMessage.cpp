/*
 * Packs a string list into one byte block and unpacks it, in the machine's own UTF-16 byte order.
 */
#include "platform/os/HandOffMessage.h"

QByteArray EncodeParameterBlock(const QStringList &parameters)
{
    QByteArray block;
    for (const QString &parameter : parameters) {
        block.append(reinterpret_cast<const char *>(parameter.utf16()), parameter.size() * 2);
        block.append(2, '\0');
    }
    block.append(2, '\0');
    return block;
}

QStringList DecodeParameterBlock(const QByteArray &block)
{
    QStringList parameters;
    const auto *chars = reinterpret_cast<const char16_t *>(block.constData());
    // An odd last byte is dropped by the division.
    const qsizetype nChars = block.size() / 2;
    qsizetype nStart = 0;
    for (qsizetype n = 0; n < nChars; ++n) {
        if (chars[n] != u'\0')
            continue;
        // An empty parameter therefore cuts the list: "a", "", "b" comes back as "a" alone.
        if (n == nStart)
            return parameters;
        parameters.append(QString::fromUtf16(chars + nStart, n - nStart));
        nStart = n + 1;
    }
    // A last string without its terminator still counts.
    if (nStart < nChars)
        parameters.append(QString::fromUtf16(chars + nStart, nChars - nStart));
    return parameters;
}
