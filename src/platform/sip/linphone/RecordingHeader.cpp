/*
 * Walks the chunks of a WAV file from offset 12 to its data chunk, then rewrites in place the RIFF
 * size and, if it is too large, the data size.
 */
#include "platform/sip/linphone/RecordingHeader.h"

#include <QFile>
#include <QtEndian>

namespace RecordingHeader {

namespace {

constexpr qint64 nChunkHeader = 8;

bool WriteSize(QFile &file, qint64 nOffset, qint64 nSize)
{
    uchar bytes[4];
    qToLittleEndian(static_cast<quint32>(nSize), bytes);
    return file.seek(nOffset) && file.write(reinterpret_cast<const char *>(bytes), 4) == 4;
}

} // namespace

bool MatchSizesToFile(const QString &path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadWrite))
        return false;
    const qint64 nLength = file.size();
    const QByteArray head = file.read(12);
    // The size fields have 32 bits, so a longer file could not be described.
    if (head.size() < 12 || !head.startsWith("RIFF") || head.mid(8, 4) != "WAVE" || nLength > 0xFFFFFFFFLL)
        return false;

    // Chunks before the data (format, facts, lists) keep their own sizes.
    qint64 nOffset = 12;
    while (nOffset + nChunkHeader <= nLength) {
        if (!file.seek(nOffset))
            return false;
        const QByteArray chunk = file.read(nChunkHeader);
        if (chunk.size() < nChunkHeader)
            return false;
        const qint64 nHeld = nLength - nOffset - nChunkHeader;
        if (chunk.startsWith("data")) {
            const qint64 nStated = qFromLittleEndian<quint32>(chunk.constData() + 4);
            // In a 1044-byte file whose data chunk starts at 36, the RIFF size becomes 1036 and a
            // data size above 1000 becomes 1000. A smaller one stays, as other chunks may follow.
            return WriteSize(file, 4, nLength - nChunkHeader) && (nStated <= nHeld || WriteSize(file, nOffset + 4, nHeld));
        }
        const qint64 nSize = qFromLittleEndian<quint32>(chunk.constData() + 4);
        // Chunks are padded to even length: one of 5 bytes at offset 12 puts the next at 26.
        nOffset += nChunkHeader + nSize + (nSize & 1);
    }
    return false;
}

} // namespace RecordingHeader
