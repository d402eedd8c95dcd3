#include "login/agentday/AgentDayMessages.h"
#include "login/loading/LoadingTexts.h"
#include "login/login/LoginTexts.h"
#include "login/password/ChangePassTexts.h"

#include <QDirIterator>
#include <QFile>
#include <QRegularExpression>

#include <gtest/gtest.h>

#include <vector>

namespace {

// One text of three languages as it stands in a source file.
struct SourceTriple {
    QString sWhere;
    QString sName;
    std::array<QString, 3> v;
};

QString Unescaped(QStringView literal)
{
    QString sText;
    for (qsizetype i = 0; i < literal.size(); ++i) {
        if (literal[i] != u'\\' || i + 1 == literal.size()) {
            sText.append(literal[i]);
            continue;
        }
        const QChar escaped = literal[++i];
        sText.append(escaped == u'r' ? QChar(u'\r') : escaped == u'n' ? QChar(u'\n') : escaped);
    }
    return sText;
}

// Every "{ text, text, text }" of a source file, each text one or more
// adjacent u"" literals, named after the last name written before it.
std::vector<SourceTriple> TriplesOf(const QString &sPath)
{
    QFile file(sPath);
    if (!file.open(QIODevice::ReadOnly))
        return {};
    const QString sSource = QString::fromUtf8(file.readAll());
    static const QRegularExpression token(QStringLiteral(R"re(//[^\n]*|u"((?:[^"\\]|\\.)*)"|([A-Za-z_]\w*)|(\S))re"));
    std::vector<SourceTriple> vTriples;
    QString sName;
    QStringList vTexts;
    bool bInText = false;
    bool bOpen = false;
    for (auto it = token.globalMatch(sSource); it.hasNext();) {
        const QRegularExpressionMatch match = it.next();
        if (match.captured(0).startsWith(QStringLiteral("//")))
            continue;
        if (match.capturedLength(1) > 0 || match.captured(0) == QStringLiteral("u\"\"")) {
            if (bOpen && bInText)
                vTexts.last() += Unescaped(match.capturedView(1));
            else if (bOpen)
                vTexts.append(Unescaped(match.capturedView(1)));
            bInText = bOpen;
            continue;
        }
        const QString sMark = match.captured(3);
        const bool bClosesText = bInText;
        bInText = false;
        if (!match.captured(2).isEmpty()) {
            sName = match.captured(2);
            bOpen = false;
        } else if (sMark == QStringLiteral("{")) {
            bOpen = true;
            vTexts.clear();
        } else if (sMark == QStringLiteral("}")) {
            if (bOpen && bClosesText && vTexts.size() == 3)
                vTriples.push_back({sPath.section(u'/', -2), sName, {vTexts[0], vTexts[1], vTexts[2]}});
            bOpen = false;
        } else if (sMark != QStringLiteral(",") || !bClosesText) {
            bOpen = false;
        }
    }
    return vTriples;
}

std::vector<SourceTriple> LoginSideTriples()
{
    std::vector<SourceTriple> vTriples;
    const QString sSource = qEnvironmentVariable("KYT_SOURCE_DIR") + QStringLiteral("/src/");
    for (const char *sFolder : {"login", "config"}) {
        QDirIterator files(sSource + QLatin1String(sFolder), {QStringLiteral("*.h"), QStringLiteral("*.cpp")},
                           QDir::Files, QDirIterator::Subdirectories);
        while (files.hasNext()) {
            const std::vector<SourceTriple> vFound = TriplesOf(files.next());
            vTriples.insert(vTriples.end(), vFound.begin(), vFound.end());
        }
    }
    return vTriples;
}

const SourceTriple *Find(const std::vector<SourceTriple> &vTriples, const QString &sName)
{
    for (const SourceTriple &triple : vTriples) {
        if (triple.sName == sName)
            return &triple;
    }
    return nullptr;
}

// What a text says once its leading "NNNN - " is taken off.
QString Words(const QString &sText)
{
    static const QRegularExpression code(QStringLiteral(R"(^\d{4} - )"));
    return QString(sText).remove(code);
}

bool HasWords(const QString &sText)
{
    static const QRegularExpression letter(QStringLiteral(R"(\p{L})"));
    return Words(sText).contains(letter);
}

// Every message and caption of the login side says in English what its
// Portuguese says, in the same shape: its code, its line breaks, the
// "ErrCod.: " or name the program appends, the progress lines of the login
// and of the working day among them.
TEST(LoginSideTexts, EveryEnglishTextSaysWhatItsPortugueseSays)
{
    const std::vector<SourceTriple> vTriples = LoginSideTriples();
    // The files are read as the compiler reads them.
    const struct {
        const char *sName;
        const TTextTriple &compiled;
    } known[] = {
        {"MSG_2027_PHONE_START", untTranslateLoading::MSG_2027_PHONE_START},
        {"CALL_SUPERVISOR", untTranslateLoading::CALL_SUPERVISOR},
        {"MSG_3196", untTranslate::MSG_3196},
        {"MSG_0036", untTranslateLogin::MSG_0036},
        {"ANSWER_CORRECT", untTranslateChangePass::ANSWER_CORRECT},
    };
    for (const auto &k : known) {
        const SourceTriple *pFound = Find(vTriples, QLatin1String(k.sName));
        ASSERT_NE(pFound, nullptr) << k.sName;
        for (int nLanguage = 0; nLanguage < 3; ++nLanguage)
            EXPECT_EQ(pFound->v[nLanguage], TextIn(k.compiled, nLanguage)) << k.sName << " " << nLanguage;
    }

    // English texts the platform wrote in one line, kept as it wrote them.
    const QStringList vEnglishAsGiven{QStringLiteral("MSG_0029"), QStringLiteral("MSG_0010")};
    static const QRegularExpression code(QStringLiteral(R"(^\d{4} - )"));
    for (const SourceTriple &triple : vTriples) {
        const QString &sBR = triple.v[0];
        const QString &sUS = triple.v[1];
        if (!HasWords(sBR))
            continue;
        SCOPED_TRACE(qPrintable(triple.sWhere + QStringLiteral(" ") + triple.sName));
        EXPECT_TRUE(HasWords(sUS)) << "English: \"" << qPrintable(sUS) << "\"";
        EXPECT_EQ(sUS.left(7), code.match(sBR).hasMatch() ? sBR.left(7) : sUS.left(7));
        if (!vEnglishAsGiven.contains(triple.sName))
            EXPECT_EQ(sUS.count(u'\r'), sBR.count(u'\r')) << qPrintable(sUS);
        EXPECT_EQ(sUS.endsWith(QStringLiteral("ErrCod.: ")), sBR.endsWith(QStringLiteral("ErrCod.: ")));
        EXPECT_EQ(sUS.endsWith(QStringLiteral(": ")), sBR.endsWith(QStringLiteral(": "))) << qPrintable(sUS);
    }
}

} // namespace
