#pragma once

#include <QByteArray>
#include <QStringList>

// The message numbers of the hand-off, kept from the window messages they were.
inline constexpr quint32 nMessageCopyData = 0x004A;
inline constexpr quint32 nMessageUserPlusOne = 0x0401;

// Parameters as consecutive zero-terminated UTF-16 strings, closed by an empty one:
// "a", "bc" give the six characters a 0 b c 0 0, twelve bytes.
QByteArray EncodeParameterBlock(const QStringList &parameters);

// The strings in order up to the first empty one (or the end of the block).
QStringList DecodeParameterBlock(const QByteArray &block);
