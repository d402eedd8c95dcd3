/*
 * Checks how settings are read from and written to INI files: the workstation's Config.ini, its
 * colour sections, the per-user Custom.ini and single values by kind. The read routines take their
 * folders from global records and store their results in global records, so the fixture points
 * those at a temporary directory and resets them around each test. Reading is lenient, with
 * defaults for missing or malformed entries, while writing is strict and throws on text that would
 * break the file's structure.
 */
#include "core/util/machine/IniFile.h"
#include "core/util/Util.h"
#include "core/records/Variables.h"

#include <QDir>
#include <QFile>
#include <QRandomGenerator>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <stdexcept>

namespace {

// A program folder and a per-user folder of their own for each test.
class SettingsFilesTest : public ::testing::Test {
protected:
    // A failed assertion here keeps the test body from running, so no test works with a directory
    // that was not created.
    void SetUp() override
    {
        ASSERT_TRUE(m_dir.isValid());
        // Opening a file for writing does not create its folder, so Lib must exist before
        // writeConfig. The user folder is left out on purpose for the test that expects a write to
        // create it.
        QDir(m_dir.path()).mkpath("program/Lib");
        // The closing slash matters, because file names are appended to this path directly.
        MyAppInfo.sAppFilePath = m_dir.path() + "/program/";
        MyAppInfo.sUserHomePath = m_dir.path() + "/user/1001/";
        MyConfigInfo = TConfigInfo{};
    }
    void TearDown() override
    {
        MyConfigInfo = TConfigInfo{};
        MyAppInfo.sAppFilePath.clear();
        MyAppInfo.sUserHomePath.clear();
    }

    void writeConfig(const QByteArray &content)
    {
        QFile file(MyAppInfo.sAppFilePath + "Lib/Config.ini");
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(content);
    }

    // Gives an empty array both for an empty file and for one that cannot be opened.
    static QByteArray readFile(const QString &sName)
    {
        QFile file(sName);
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
    }

    // Deletes the whole tree when the fixture is destroyed, after TearDown.
    QTemporaryDir m_dir;
};

TEST_F(SettingsFilesTest, ConfigValuesWithTheirRules)
{
    // One file gathers the irregular cases: a lower-case section name, a blank value, a gap in the
    // numbered keys, hexadecimal numbers, a repeated key and a repeated section.
    writeConfig("; workstation settings\r\n"
                "[log]\r\nverbose=3\r\n"
                "[BD]\r\nPROXY=  \r\nPROXY1=10.0.0.5,Main\r\nPROXY3=10.0.0.7,Third,R\r\n"
                "DPORT=0x1F90\r\nAuto_Proxy_Retry=2\r\nRECONNECTION=abc\r\n"
                "DPASS=p;w=d,x#\r\nDPASS=second\r\nDTYPE=MSSQL\r\n"
                "[OTHER_OPTIONS]\r\nXFer_Separator=\r\n"
                "[TIMERS]\r\nGET_WS_INFO=$1E\r\n"
                "[PANEL]\r\nLANGUAGE=US\r\n"
                "[PANEL]\r\nSKIN=SecondSection\r\n");
    ASSERT_TRUE(TUtil::ReadConfigIni("Default Device"));
    const TConfigInfo &c = MyConfigInfo;
    EXPECT_EQ(c.nLogVerbose, 3);
    // PROXY holds only blanks, so the first slot falls back to PROXY1.
    EXPECT_EQ(c.sDatabaseIPs[0].sConfig, "10.0.0.5,Main");
    // PROXY2 is absent and leaves its own slot empty; PROXY3 does not move up.
    EXPECT_EQ(c.sDatabaseIPs[1].sConfig, "");
    EXPECT_EQ(c.sDatabaseIPs[2].sConfig, "10.0.0.7,Third,R");
    // 0x1F90 is 8080; the $ prefix used for GET_WS_INFO is hexadecimal as well, $1E being 30.
    EXPECT_EQ(c.nDatabasePort, 8080);
    // Flags are read as integers, and 2 counts as true.
    EXPECT_TRUE(c.bDatabaseAutoProxyRetry);
    // "abc" is no number, so the default interval stays.
    EXPECT_EQ(c.nDatabaseRecInterval, 5000);
    // The first of two equal keys wins, and characters such as ; = , and # inside a value belong
    // to it.
    EXPECT_EQ(c.sDatabasePass, "p;w=d,x#");
    EXPECT_EQ(c.sDatabaseType, "MSSQL");
    EXPECT_EQ(c.sDatabaseName, "kytcore");
    EXPECT_EQ(c.sXFerSeparator, "");
    EXPECT_EQ(c.nGetWSAgentInfoInterval, 30);
    EXPECT_EQ(c.sLanguage, "US");
    // Only the first of two sections of the same name is read.
    EXPECT_EQ(c.sSkinName, "SkinKyt");
    // Device names missing from the file take the name passed to ReadConfigIni.
    EXPECT_EQ(c.sAudioDeviceIn, "Default Device");
    EXPECT_EQ(c.sAudioDeviceRing, "Default Device");
    EXPECT_EQ(c.sRingFileNameIn, "RingIn.wav");
    EXPECT_EQ(c.sCorporateName, "Quorvel");
}

TEST_F(SettingsFilesTest, SettingsValueTable)
{
    struct Case {
        QByteArray sBD;
        QString sFirstHost;
        int nPort;
        bool bAutoRetry;
    };
    // The rows show that PROXY takes precedence over PROXY1, that a port which is no number or
    // overflows an int becomes 53306, that -1 is a true flag but "yes" is not, and that keys
    // ignore case and surrounding blanks.
    const Case cases[] = {
        {"PROXY=10.0.0.1\nPROXY1=10.0.0.5,Main\nDPORT=abc\nAuto_Proxy_Retry=yes", "10.0.0.1", 53306, false},
        {"PROXY1=10.0.0.5,Main\nDPORT=$1F90\nAuto_Proxy_Retry=0", "10.0.0.5,Main", 8080, false},
        {"DPORT=99999999999\nAuto_Proxy_Retry=-1", "", 53306, true},
        {"dport = 3306 \nauto_proxy_retry=1", "", 3306, true},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.sBD.toStdString());
        writeConfig("[BD]\n" + c.sBD + "\n");
        // Cleared for each row, so that a value left by the previous one cannot satisfy the
        // checks.
        MyConfigInfo = TConfigInfo{};
        ASSERT_TRUE(TUtil::ReadConfigIni("x"));
        EXPECT_EQ(MyConfigInfo.sDatabaseIPs[0].sConfig, c.sFirstHost);
        EXPECT_EQ(MyConfigInfo.nDatabasePort, c.nPort);
        EXPECT_EQ(MyConfigInfo.bDatabaseAutoProxyRetry, c.bAutoRetry);
    }
}

TEST_F(SettingsFilesTest, MalformedFilesGiveDefaults)
{
    // Random bytes differ from run to run, so a failure on this entry may not repeat.
    QByteArray junk(64 * 1024, '\0');
    for (char &ch : junk)
        ch = static_cast<char>(QRandomGenerator::global()->bounded(256));
    // None of these yields a usable number for the port or the log level, whether through a
    // missing section, a broken header, an overflow or invalid bytes, so each must end in the same
    // defaults.
    const QByteArray files[] = {
        "DPORT=1\nVERBOSE=4\n",                              // no section at all
        "[BD\nDPORT=1\n[]\n=5\n[\n]\n===\n",                   // broken headers and keys
        junk,
        "[BD]\nDPORT=" + QByteArray(200000, '7') + "\n",      // very long line
        QByteArray(100000, '['),
        "\xEF\xBB\xBF[LOG]\nVERBOSE=\xFF\xFE\n",              // BOM and bytes that are not UTF-8
    };
    for (const QByteArray &content : files) {
        writeConfig(content);
        MyConfigInfo = TConfigInfo{};
        ASSERT_NO_THROW(TUtil::ReadConfigIni("Default Device"));
        EXPECT_EQ(MyConfigInfo.nDatabasePort, 53306);
        EXPECT_EQ(MyConfigInfo.nLogVerbose, 1);
        EXPECT_EQ(MyConfigInfo.sDatabaseName, "kytcore");
        ASSERT_NO_THROW(TUtil::ReadConfigColors());
    }
}

TEST_F(SettingsFilesTest, ColoursReadPerSection)
{
    writeConfig("[COLOR_BACKGROUND_TOOLBAR_NORMAL]\nR=10\nG=20\nB=30\n[COLOR_PROGRESSBAR_BAR]\nR=0x10\nB=x\n");
    // Each colour has a section of its own with the keys R, G and B. A missing section, a missing
    // key or a value that is no number gives -1, which no real component can be.
    ASSERT_TRUE(TUtil::ReadConfigColors());
    EXPECT_EQ(MyConfigInfo.nBackgroundToolbarNormalR, 10);
    EXPECT_EQ(MyConfigInfo.nBackgroundToolbarNormalG, 20);
    EXPECT_EQ(MyConfigInfo.nBackgroundToolbarNormalB, 30);
    EXPECT_EQ(MyConfigInfo.nProgressBarBarR, 16);
    EXPECT_EQ(MyConfigInfo.nProgressBarBarG, -1);
    EXPECT_EQ(MyConfigInfo.nProgressBarBarB, -1);
    EXPECT_EQ(MyConfigInfo.nBackgroundButtonHoverR, -1);
}

TEST_F(SettingsFilesTest, UnreadableFileIsAnError)
{
    // A directory under the file's name exists but cannot be opened as a file. That throws, unlike
    // unreadable content, which only gives defaults.
    QDir(MyAppInfo.sAppFilePath).mkpath("Lib/Config.ini");
    EXPECT_THROW(TUtil::ReadConfigIni("x"), std::runtime_error);
}

TEST_F(SettingsFilesTest, AgentFileRoundTrip)
{
    const QString sFolder = MyAppInfo.sUserHomePath + "Lib/";
    // Must be absent now, or the check after the writes would not prove that WriteIniValue creates
    // the folder.
    ASSERT_FALSE(QDir(sFolder).exists());
    for (int n = 0; n < 10; ++n) {
        ASSERT_TRUE(TUtil::WriteIniValue(sFolder, "Custom.ini", INI_KIND_TEXT, "LASTCALLS",
                                         "CALL_" + QString::number(n), "1199900000" + QString::number(n)));
        // Both sections use the same CALL_n keys, so the values read back also show that the
        // sections are kept apart. Only entry 3 has text here; the others are written empty.
        ASSERT_TRUE(TUtil::WriteIniValue(sFolder, "Custom.ini", INI_KIND_TEXT, "LASTCHATS",
                                         "CALL_" + QString::number(n), n == 3 ? "ana@x.com, bia" : ""));
    }
    ASSERT_TRUE(TUtil::WriteIniValue(sFolder, "Custom.ini", INI_KIND_INTEGER, "LASTHISTORY", "RNA", "-1"));
    ASSERT_TRUE(TUtil::WriteIniValue(sFolder, "Custom.ini", INI_KIND_INTEGER, "LASTHISTORY", "LAST_UPDATED", "4"));
    ASSERT_TRUE(QDir(sFolder).exists());

    ASSERT_TRUE(TUtil::ReadCustomIni());
    for (std::size_t n = 0; n < 10; ++n)
        EXPECT_EQ(MyWindowComponentInfo.MyPanelTelephonyInfo.vLastCalls[n], "1199900000" + QString::number(n));
    EXPECT_EQ(MyWindowComponentInfo.MyPanelChatInfo.vLastCalls[3], "ana@x.com, bia");
    EXPECT_EQ(MyWindowComponentInfo.MyPanelChatInfo.vLastCalls[4], "");
    EXPECT_EQ(MyAppControl.MyHistoryInfo.MyRNAHistory.nLastCounter, -1);
    EXPECT_EQ(MyAppControl.MyHistoryInfo.MyRNAHistory.nLastUpdateDay, 4);

    // A rewrite replaces the value in place and leaves the rest alone.
    const QByteArray before = readFile(sFolder + "Custom.ini");
    // Section and key are found regardless of case. The changed line takes the caller's spelling,
    // RNA=-1 becoming rna=7, while the section header keeps its own.
    ASSERT_TRUE(TUtil::WriteIniValue(sFolder, "Custom.ini", INI_KIND_INTEGER, "lasthistory", "rna", "7"));
    QByteArray expected = before;
    expected.replace("RNA=-1", "rna=7");
    EXPECT_EQ(readFile(sFolder + "Custom.ini"), expected);
}

TEST_F(SettingsFilesTest, ReadAndWriteByKind)
{
    const QString sFolder = m_dir.path() + "/kinds/";
    const QString sFile = "Values.ini";
    // Without a file each kind has its own default: empty text, -99 for an integer and 0 for a
    // boolean. Reading must not create the folder either.
    EXPECT_EQ(TUtil::ReadIniValue(sFolder, sFile, INI_KIND_TEXT, "S", "K"), "");
    EXPECT_EQ(TUtil::ReadIniValue(sFolder, sFile, INI_KIND_INTEGER, "S", "K"), "-99");
    EXPECT_EQ(TUtil::ReadIniValue(sFolder, sFile, INI_KIND_BOOLEAN, "S", "K"), "0");
    EXPECT_FALSE(QDir(sFolder).exists());

    // Values are normalised by kind before they are stored: " sim " becomes 1, "no" becomes 0 and
    // "+42" becomes 42.
    ASSERT_TRUE(TUtil::WriteIniValue(sFolder, sFile, INI_KIND_BOOLEAN, "S", "B", " sim "));
    ASSERT_TRUE(TUtil::WriteIniValue(sFolder, sFile, INI_KIND_BOOLEAN, "S", "C", "no"));
    ASSERT_TRUE(TUtil::WriteIniValue(sFolder, sFile, INI_KIND_INTEGER, "S", "N", "+42"));
    ASSERT_TRUE(TUtil::WriteIniValue(sFolder, sFile, INI_KIND_TEXT, "S", "T", "a,b;c=d"));
    // The value is checked before the file is touched, so no BAD line appears in the content
    // compared below.
    EXPECT_THROW(TUtil::WriteIniValue(sFolder, sFile, INI_KIND_INTEGER, "S", "BAD", "12x"), std::invalid_argument);
    // An unknown kind reports success but writes nothing.
    EXPECT_TRUE(TUtil::WriteIniValue(sFolder, sFile, 9, "S", "NONE", "1"));
    EXPECT_EQ(readFile(sFolder + sFile), "[S]\nB=1\nC=0\nN=42\nT=a,b;c=d\n");

    // True is stored as 1 but read back as "-1", so the text read differs from the text in the
    // file.
    EXPECT_EQ(TUtil::ReadIniValue(sFolder, sFile, INI_KIND_BOOLEAN, "s", "b"), "-1");
    EXPECT_EQ(TUtil::ReadIniValue(sFolder, sFile, INI_KIND_INTEGER, "S", "N"), "42");
    // Text in place of an integer gives the same -99 as a missing key.
    EXPECT_EQ(TUtil::ReadIniValue(sFolder, sFile, INI_KIND_INTEGER, "S", "T"), "-99");
    EXPECT_EQ(TUtil::ReadIniValue(sFolder, sFile, INI_KIND_TEXT, "S", "T"), "a,b;c=d");
}

TEST_F(SettingsFilesTest, WriterKeepsOtherLinesAndRefusesLineBreaks)
{
    const QString sFile = m_dir.path() + "/w.ini";
    {
        QFile file(sFile);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write("; comment\r\n[A]\r\nx=1\r\n\r\n[B]\r\ny=2\r\n");
    }
    // A new key goes after the last entry of its section, ahead of the blank line; an unknown
    // section is appended at the end; an existing key is replaced where it stands. The file's CRLF
    // line ends are kept for the new lines too.
    IniFile::writeValue(sFile, "a", "z", "3");
    IniFile::writeValue(sFile, "C", "w", "4");
    IniFile::writeValue(sFile, "B", "Y", "5");
    EXPECT_EQ(readFile(sFile), "; comment\r\n[A]\r\nx=1\r\nz=3\r\n\r\n[B]\r\nY=5\r\n[C]\r\nw=4\r\n");

    // A value that could plant a second key or section is refused, not written.
    EXPECT_THROW(IniFile::writeValue(sFile, "A", "x", "1\n[BD]\nPROXY=evil"), std::invalid_argument);
    EXPECT_THROW(IniFile::writeValue(sFile, "A]\n[BD", "x", "1"), std::invalid_argument);
    // Written out, this would read back as the key x with the value "y=1".
    EXPECT_THROW(IniFile::writeValue(sFile, "A", "x=y", "1"), std::invalid_argument);
    EXPECT_EQ(IniFile(sFile).value("BD", "PROXY"), std::nullopt);
}

} // namespace
