#pragma once

#include <QString>

// What the program asks the file system about one file.
class FileQueries {
public:
    // Size in bytes; -1 when the file cannot be examined.
    static qint64 fileSize(const QString &sFileName);

    // The MIME type registered for the name's extension (compared without
    // regard to case); "application/octet-stream" when there is none.
    static QString mimeTypeByExtension(const QString &sFileName);
};
