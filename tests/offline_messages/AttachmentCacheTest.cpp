// Attachments from the sender's names and bytes stay inside the cache and
// never run unasked.

#include "offline_messages/preview/AttachmentCache.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace {

// The second argument, 7, is the message number that goes into the fallback name, so empty, "."
// and ".." become "attachment-7". For other names both kinds of slash cut away what stands before
// them, control characters are dropped, and a leading dot goes, while spaces and accents stay.
TEST(AttachmentCache, StoredNamesBecomePlainFileNames)
{
    struct Case {
        QString sStored;
        QString sExpected;
    };
    // The name has only 154 characters but 304 bytes, so a limit that counted characters would let
    // it through.
    const QString sLong = QString(150, QChar(0x00E9)) + QStringLiteral(".pdf"); // 300 bytes of UTF-8 before the extension
    const Case vCases[] = {
        {QStringLiteral("../../x"), QStringLiteral("x")},
        {QStringLiteral("/etc/x"), QStringLiteral("x")},
        {QStringLiteral("a\\b"), QStringLiteral("b")},
        {QString(), QStringLiteral("attachment-7")},
        {QStringLiteral(".."), QStringLiteral("attachment-7")},
        {QStringLiteral("."), QStringLiteral("attachment-7")},
        {QStringLiteral("a") + QChar(0) + QStringLiteral("b\r\n.txt"), QStringLiteral("ab.txt")},
        {QStringLiteral(".desktop"), QStringLiteral("desktop")},
        {QStringLiteral("relatório final.xlsx"), QStringLiteral("relatório final.xlsx")},
    };
    for (const Case &c : vCases)
        EXPECT_EQ(AttachmentCache::SafeFileName(c.sStored, 7), c.sExpected) << c.sStored.toStdString();
    const QString sShort = AttachmentCache::SafeFileName(sLong, 7);
    EXPECT_LE(sShort.toUtf8().size(), 255);
    EXPECT_TRUE(sShort.endsWith(QStringLiteral(".pdf")));
    // A broken character would come back as U+FFFD, which starts with the byte EF in UTF-8. The é
    // is C3 A9, so the name has no EF of its own.
    EXPECT_FALSE(sShort.toUtf8().contains('\xEF')) << "no character cut in half";
}

TEST(AttachmentCache, EveryPathStaysInTheAttachmentsOwnFolder)
{
    const QString sHome = QStringLiteral("/home/agent");
    for (const char *sStored : {"../../x", "/etc/passwd", "..\\..\\x", "a/../../b", ""})
        EXPECT_EQ(QFileInfo(AttachmentCache::PathOf(sHome, 12, QString::fromLatin1(sStored))).absolutePath(),
                  QStringLiteral("/home/agent/TempFiles/OfflineMessage_12"))
            << sStored;
    // Message numbers start at 1; zero and negative ones get an empty path instead of a folder.
    EXPECT_TRUE(AttachmentCache::PathOf(sHome, 0, QStringLiteral("a")).isEmpty());
    EXPECT_TRUE(AttachmentCache::PathOf(sHome, -3, QStringLiteral("a")).isEmpty());
}

TEST(AttachmentCache, AFileIsWrittenPrivatelyAndALinkInItsPlaceIsRefused)
{
    QTemporaryDir home;
    const QString sPath = AttachmentCache::PathOf(home.path(), 5, QStringLiteral("doc.pdf"));
    // The length is given because the bytes include a zero, where a plain C string would end: nine
    // up to the line break, then 00 and FF, make 11.
    ASSERT_TRUE(AttachmentCache::Store(sPath, QByteArray("%PDF-1.4\n\0\xff", 11)));
    QFile file(sPath);
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    EXPECT_EQ(file.readAll(), QByteArray("%PDF-1.4\n\0\xff", 11));
    // The mask keeps only the bits that must be off, so the owner's read and write rights are not
    // judged here.
    EXPECT_EQ(file.permissions() & (QFileDevice::ReadOther | QFileDevice::ReadGroup | QFileDevice::ExeOwner |
                                    QFileDevice::ExeUser | QFileDevice::WriteOther),
              QFileDevice::Permissions{});
    EXPECT_EQ(QDir(QFileInfo(sPath).absolutePath()).entryList(QDir::Files | QDir::Hidden).size(), 1)
        << "no temporary file left";

    const QString sOutside = home.filePath(QStringLiteral("outside"));
    const QString sLinked = AttachmentCache::PathOf(home.path(), 6, QStringLiteral("x"));
    ASSERT_TRUE(QDir().mkpath(QFileInfo(sLinked).absolutePath()));
    // The link's target does not exist, so a plain existence check, which follows links, would
    // report nothing there.
    ASSERT_TRUE(QFile::link(sOutside, sLinked));
    // The same call gave a path before the link was made; the answer depends on what is on the
    // disk.
    EXPECT_TRUE(AttachmentCache::PathOf(home.path(), 6, QStringLiteral("x")).isEmpty());
    EXPECT_FALSE(QFileInfo::exists(sOutside));
}

TEST(AttachmentCache, WhatRunsIsKnownByContentAndName)
{
    QTemporaryDir home;
    struct Case {
        const char *sName;
        QByteArray vBytes;
        bool bRuns;
    };
    // The first case is a program under a picture's name, so the extension alone cannot decide.
    // Its literal is split after 7f because the E of ELF would otherwise be read as another hex
    // digit, and its length of 20 is given because of the zero bytes.
    const Case vCases[] = {
        {"image.png", QByteArray("\x7f" "ELF\x02\x01\x01\0\0\0\0\0\0\0\0\0\x02\0\x3e\0", 20), true},
        {"notes.desktop", "[Desktop Entry]\nType=Application\nExec=sh\n", true},
        {"run.sh", "#!/bin/sh\necho hi\n", true},
        {"photo.png", QByteArray::fromHex("89504E470D0A1A0A0000000D49484452"), false},
        {"table.csv", "a;b\r\n1;2\r\n", false},
    };
    for (const Case &c : vCases) {
        const QString sPath = home.filePath(QString::fromLatin1(c.sName));
        QFile file(sPath);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(c.vBytes);
        // Closing writes out the buffered bytes, which must be on disk before the content is
        // examined.
        file.close();
        EXPECT_EQ(AttachmentCache::RunsWhenOpened(sPath), c.bRuns) << c.sName;
    }
}

} // namespace
