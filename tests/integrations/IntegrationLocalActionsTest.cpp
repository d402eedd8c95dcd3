/*
 * Checks two local actions of an integration: writing its text to INTEGRADOR.CFG in a folder, and
 * starting a program with its items as arguments. WriteFile and StartProgram return an empty
 * string on success and a non-empty one on refusal, so the tests compare with QString().
 * ProgramArguments builds the argument list, or yields a result that tests false when an item may
 * not be passed.
 */
#include "integrations/IntegrationLocalActions.h"

#include "support/FileMode.h"

#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace {

using namespace IntegrationLocalActions;

// An empty result also stands for a file that could not be opened, so callers compare with
// non-empty bytes.
QByteArray Read(const QString &sPath)
{
    QFile file(sPath);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

TEST(IntegrationFileTest, FileHoldsTheLatestTextOnOneLine)
{
    QTemporaryDir scratch;
    const QString sFolder = scratch.filePath(QStringLiteral("a/b"));
    const QString sPath = sFolder + QStringLiteral("/INTEGRADOR.CFG");
    // Neither a nor b exists yet, so the first write has to create the whole path.
    ASSERT_EQ(WriteFile(sFolder, QStringLiteral("first=1&second=2")), QString());
    ASSERT_EQ(WriteFile(sFolder, QStringLiteral("nome=Ana\r\nINJECTED=1\rX") + QChar(u'\0') + QStringLiteral("Y")),
              QString());
    // CR, LF and NUL are dropped, not replaced, so the injected line joins the value; the one line
    // end comes from WriteFile.
    EXPECT_EQ(Read(sPath), QByteArray("nome=AnaINJECTED=1XY\r\n"));
}

// The file holds the caller's data: the agent's alone, whether it is new or
// an earlier version left it readable to all.
TEST(IntegrationFileTest, FileIsTheAgentsOnly)
{
    QTemporaryDir scratch;
    const QString sPath = scratch.filePath(QStringLiteral("INTEGRADOR.CFG"));
    ASSERT_EQ(WriteFile(scratch.path(), QStringLiteral("nome=Ana")), QString());
    EXPECT_EQ(FileMode(sPath), 0600u);
    ASSERT_EQ(::chmod(QFile::encodeName(sPath).constData(), 0644), 0);
    ASSERT_EQ(WriteFile(scratch.path(), QStringLiteral("nome=Bia")), QString());
    EXPECT_EQ(FileMode(sPath), 0600u);
    EXPECT_EQ(Read(sPath), QByteArray("nome=Bia\r\n"));
}

TEST(IntegrationFileTest, RelativeFolderIsRefused)
{
    for (const QString &sFolder : {QStringLiteral("relative/dir"), QStringLiteral("../up"), QString()})
        EXPECT_NE(WriteFile(sFolder, QStringLiteral("x")), QString()) << sFolder.toStdString();
}

TEST(IntegrationProgramTest, EachItemIsOneArgument)
{
    const QString sHostile = QStringLiteral("a \"b\" 'c' \\d; rm -rf / $(id) `id` &x=1");
    const auto vArguments =
        ProgramArguments({{QString(), sHostile}, {QStringLiteral("nome"), QStringLiteral("--help")},
                          {QString(), QStringLiteral("x") + QChar(u'\0') + QStringLiteral("y")}});
    ASSERT_TRUE(vArguments);
    EXPECT_EQ(*vArguments, (QStringList{sHostile, QStringLiteral("nome=--help"), QStringLiteral("xy")}));
    // The dash is judged at the start of the whole argument: nome=--help passes, while one bare
    // --help refuses the list, good items included.
    EXPECT_FALSE(ProgramArguments({{QString(), QStringLiteral("ok")}, {QString(), QStringLiteral("--help")}}));
    EXPECT_FALSE(ProgramArguments({{QString(), QStringLiteral("-rf")}}));
}

TEST(IntegrationProgramTest, OnlyAnAbsoluteExecutableIsStarted)
{
    EXPECT_NE(StartProgram(QStringLiteral("sh"), {}), QString());
    EXPECT_NE(StartProgram(QStringLiteral("bin/sh"), {}), QString());
    EXPECT_NE(StartProgram(QStringLiteral("/nonexistent/program"), {}), QString());
    // This path is absolute and the earlier reasons do not apply; the refusal comes from the bare
    // -c.
    EXPECT_NE(StartProgram(QStringLiteral("/bin/sh"), {{QString(), QStringLiteral("-c")}}), QString());
}

} // namespace
