#pragma once

#include <QByteArray>
#include <QColor>
#include <QList>
#include <QPalette>
#include <QString>

#include <optional>
#include <utility>

// What a skin archive holds: the colours of the application palette and a
// style sheet.
struct SkinTheme {
    QString sName;
    QList<std::pair<QPalette::ColorRole, QColor>> vColours;
    QString sStyleSheet;
};

// A skin archive is a zlib-compressed theme in Qt's qCompress layout (the
// length as four big-endian bytes, then the zlib stream) whose content is a
// UTF-8 JSON object: "format" 1, "name", "palette" (colour role name to
// "#rrggbb") and "styleSheet".
namespace SkinArchive {

// The theme of the archive's bytes; nothing when they are not a skin archive
// (not zlib data, not JSON, another format, an unknown colour role or colour).
std::optional<SkinTheme> Parse(const QByteArray &archive);

// The theme of the archive file; nothing when it cannot be read or parsed.
std::optional<SkinTheme> Read(const QString &sFileName);

} // namespace SkinArchive
