// Every numbered message of the program read from its sources: a code has one
// text, wherever the module that shows it keeps its table.

#include <gtest/gtest.h>

#include <QDirIterator>
#include <QFile>
#include <QMap>
#include <QRegularExpression>
#include <QStringList>

namespace {

struct TextRow {
    QString sFile;
    QStringList vTexts;
};

// The pieces of one C++ text literal run ("u\"a\" u\"b\"") joined.
QString JoinedLiteral(const QString &sRun)
{
    static const QRegularExpression piece(QStringLiteral(R"re(u"((?:[^"\\]|\\.)*)")re"));
    QString sText;
    for (const QRegularExpressionMatch &match : piece.globalMatch(sRun))
        sText += match.captured(1);
    return sText;
}

// Each triple {{u"pt", u"en", u"es"}} whose Portuguese text begins with a code, by code.
QMap<QString, QList<TextRow>> NumberedMessages(const QString &sSourceFolder)
{
    static const QString literalRun = QStringLiteral(R"re(((?:u"(?:[^"\\]|\\.)*"\s*)+))re");
    static const QRegularExpression triple(QStringLiteral(R"re(\{\{\s*)re") + literalRun + QStringLiteral(R"re(,\s*)re") +
                                           literalRun + QStringLiteral(R"re(,\s*)re") + literalRun + QStringLiteral(R"re(\}\})re"));
    static const QRegularExpression code(QStringLiteral(R"re(^(\d{4}) - )re"));
    QMap<QString, QList<TextRow>> rows;
    QDirIterator files(sSourceFolder, {QStringLiteral("*.h"), QStringLiteral("*.cpp")}, QDir::Files,
                       QDirIterator::Subdirectories);
    while (files.hasNext()) {
        const QString sPath = files.next();
        QFile file(sPath);
        if (!file.open(QIODevice::ReadOnly))
            continue;
        const QString sSource = QString::fromUtf8(file.readAll());
        for (const QRegularExpressionMatch &match : triple.globalMatch(sSource)) {
            TextRow row{sPath.mid(sSourceFolder.size() + 1),
                        {JoinedLiteral(match.captured(1)), JoinedLiteral(match.captured(2)),
                         JoinedLiteral(match.captured(3))}};
            const QRegularExpressionMatch numbered = code.match(row.vTexts.first());
            if (numbered.hasMatch())
                rows[numbered.captured(1)].append(row);
        }
    }
    return rows;
}

TEST(MessageCodes, EachCodeHasOneTextInTheWholeProgram)
{
    const QMap<QString, QList<TextRow>> messages =
        NumberedMessages(qEnvironmentVariable("KYT_SOURCE_DIR") + QStringLiteral("/src"));
    // The scan must see the program's table, not an empty folder.
    ASSERT_GT(messages.size(), 300);
    // Codes the platform gives two messages by design: the manual integrator of
    // calls and of chats, the login information and pause summary, and the
    // window already replying to or already forwarding a message.
    const QStringList vSharedCodes{QStringLiteral("2134"), QStringLiteral("2135"), QStringLiteral("3083"),
                                   QStringLiteral("8012")};
    for (auto it = messages.cbegin(); it != messages.cend(); ++it) {
        const QList<TextRow> &rows = it.value();
        const qsizetype nAllowed = vSharedCodes.contains(it.key()) ? 2 : 1;
        QStringList vWhere;
        for (const TextRow &row : rows)
            vWhere << row.sFile;
        EXPECT_LE(rows.size(), nAllowed) << it.key().toStdString() << " is defined in "
                                         << vWhere.join(QStringLiteral(", ")).toStdString();
        if (rows.size() == 2 && nAllowed == 2) {
            EXPECT_NE(rows[0].vTexts, rows[1].vTexts) << it.key().toStdString() << " is a copy, not a second message";
        }
        for (const TextRow &row : rows)
            for (const QString &sText : row.vTexts)
                EXPECT_TRUE(sText.startsWith(it.key())) << row.sFile.toStdString() << ": " << sText.toStdString();
    }
}

// Messages the program logs or shows from its modules: each has its text in the
// three languages, beyond its code.
TEST(MessageCodes, TheModulesMessagesHaveTheirThreeTexts)
{
    const QMap<QString, QList<TextRow>> messages =
        NumberedMessages(qEnvironmentVariable("KYT_SOURCE_DIR") + QStringLiteral("/src"));
    const char *const sCodes[] = {"1026", "1027", "1028", "1029", "1030", "1031", "1080", "3044", "3047",
                                  "3076", "3079", "3080", "3081", "3085", "3089", "3097", "3121", "3122",
                                  "3126", "3129", "3130", "3156", "3194", "6044", "7028", "7029", "7048",
                                  "7099", "7100", "7105"};
    for (const char *sCode : sCodes) {
        const QList<TextRow> rows = messages.value(QString::fromLatin1(sCode));
        ASSERT_EQ(rows.size(), 1) << sCode;
        for (const QString &sText : rows.first().vTexts)
            EXPECT_GT(sText.size(), 12) << sCode << ": " << sText.toStdString();
    }
}

// A message with its three texts is written from its table, in the agent's
// language, wherever it is logged or shown: never as a fixed Portuguese copy.
TEST(MessageCodes, AMessageWithItsTextsIsNeverWrittenAsAFixedCopy)
{
    const QString sSourceFolder = qEnvironmentVariable("KYT_SOURCE_DIR") + QStringLiteral("/src");
    const QMap<QString, QList<TextRow>> messages = NumberedMessages(sSourceFolder);
    ASSERT_GT(messages.size(), 300);
    static const QRegularExpression fixed(QStringLiteral(R"re(QString(?:Literal)?\(\s*"(\d{4}) - )re"));
    QDirIterator files(sSourceFolder, {QStringLiteral("*.h"), QStringLiteral("*.cpp")}, QDir::Files,
                       QDirIterator::Subdirectories);
    while (files.hasNext()) {
        const QString sPath = files.next();
        QFile file(sPath);
        ASSERT_TRUE(file.open(QIODevice::ReadOnly)) << sPath.toStdString();
        const QString sSource = QString::fromUtf8(file.readAll());
        for (const QRegularExpressionMatch &match : fixed.globalMatch(sSource))
            EXPECT_FALSE(messages.contains(match.captured(1)))
                << match.captured(1).toStdString() << " is written as a fixed text in "
                << sPath.mid(sSourceFolder.size() + 1).toStdString();
    }
}

} // namespace
