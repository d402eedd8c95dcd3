/*
 * Compares password hashing, file digests and Base64 conversion in TUtil with fixed expected
 * results. A change in salt, iteration count, text encoding or letter case shows up here as a
 * mismatch. Both digest functions give upper-case hexadecimal.
 */
#include "core/util/Util.h"

#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <stdexcept>

namespace {

TEST(PasswordHash, KnownAnswers)
{
    // PBKDF2-HMAC-SHA-256, salt "Rv8Qz2W", 1000 iterations, 23 bytes, computed
    // independently (Python's hashlib.pbkdf2_hmac).
    struct Case {
        QString sPassword;
        const char *sHash;
    };
    // The 23 bytes appear as 46 digits. The accented entries depend on how text is turned into
    // bytes, and the 200 letters exceed the 64-byte block of SHA-256, so HMAC hashes that key
    // first.
    const Case cases[] = {
        {"", "A883E88E93E5A0EDC09314AF5F3801742A2E43C2BBC08F"},
        {"senha123", "07D5A180C5DED1FA873016CDEE93BEC9E75DD4374308CA"},
        {"Senha123", "6F6B475EDB3C681D846438A79C08E5514AB86FA4D7E8FF"},
        {QStringLiteral("ç"), "72D2A7E238E7DA6CB1EA2C1656C75358204AABD574264A"},
        {QStringLiteral("ação"), "0400ED3BE02A937F10475F5FBB663AF28618852886ABDC"},
        {"P@ss w0rd!'\"\\", "45FF76C79CF912EB574863E4CFFB72D549EFB8A12BB81F"},
        {QString(200, u'a'), "D61956443D224E32D54E639840399A9D07B57F6552F233"},
    };
    for (const Case &c : cases) {
        QString sHash = "stale";
        ASSERT_TRUE(TUtil::PasswordHash(c.sPassword, sHash)) << c.sPassword.toStdString();
        EXPECT_EQ(sHash, QLatin1String(c.sHash)) << c.sPassword.toStdString();
    }
}

TEST(FileMD5, DigestOfTheBytesOrEmpty)
{
    QTemporaryDir dir;
    const QString sEmpty = dir.filePath("empty.bin");
    const QString sText = dir.filePath("text.bin");
    // The temporary object closes the new, empty file at the end of this statement.
    QFile(sEmpty).open(QIODevice::WriteOnly);
    {
        // The enclosing block closes the file, which writes its buffered bytes before the digest
        // is taken.
        QFile file(sText);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write("KytAgent\n");
    }
    EXPECT_EQ(TUtil::FileMD5(sEmpty), "D41D8CD98F00B204E9800998ECF8427E");
    EXPECT_EQ(TUtil::FileMD5(sText), "97EED5CE38D441CF5565C87090123AD8");
    // A missing file and a directory give an empty text, unlike an empty file, which has a digest
    // of its own.
    EXPECT_EQ(TUtil::FileMD5(dir.filePath("missing.bin")), "");
    EXPECT_EQ(TUtil::FileMD5(dir.path()), "");
}

TEST(Base64, Utf8WithoutLineBreaks)
{
    EXPECT_EQ(TUtil::EncodeBase64(""), "");
    EXPECT_EQ(TUtil::EncodeBase64(QStringLiteral("ação")), "YcOnw6Nv");
    // Long enough to pass 76 characters of Base64, where MIME encoders insert a line break.
    const QString sLong = QString(100, u'é') + "{\"KytRequestID\":[{\"Result\":\"7\"}]}";
    const QString sEncoded = TUtil::EncodeBase64(sLong);
    EXPECT_FALSE(sEncoded.contains(u'\n'));
    EXPECT_EQ(TUtil::DecodeBase64(sEncoded), sLong);
    EXPECT_EQ(TUtil::DecodeBase64("YcOn\r\nw6Nv"), QStringLiteral("ação"));
    // Only line breaks are tolerated in the cases tried here; a blank, an exclamation mark or a
    // letter beyond ASCII makes decoding throw.
    EXPECT_THROW(TUtil::DecodeBase64("not base64!"), std::invalid_argument);
    EXPECT_THROW(TUtil::DecodeBase64(QStringLiteral("YcOnw6Nvé")), std::invalid_argument);
}

} // namespace
