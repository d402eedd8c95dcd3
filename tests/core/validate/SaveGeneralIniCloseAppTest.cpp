/*
 * Checks what TValidate::SaveGeneralIniCloseApp writes when the program closes: the audio devices
 * into the shared Config.ini, and the last calls and history counter into the agent's own
 * Custom.ini. The tests fill the global records, save, and read the files back through the TUtil
 * readers or as raw bytes. The audio devices are written first, so they survive a failure in the
 * agent's folder.
 */
#include "ValidateFixture.h"

#include "core/util/Util.h"
#include "core/validate/Validate.h"
#include "core/records/Variables.h"

#include <QDir>
#include <QFile>
#include <QWidget>

namespace {

class SaveGeneralIniCloseAppTest : public ValidateFixture
{
protected:
    void SetUp() override
    {
        ValidateFixture::SetUp();
        // The save stores the weekday of this date, and QDate counts Sunday as 7, the value the
        // first test expects back.
        MyAppInfo.sUserHomePath = folder->Path() + QStringLiteral("user/1001/");
        // The server's date read at login, a Sunday; the workstation's clock may say otherwise.
        MyLoginConf.tSYSData = QDate(2026, 12, 13);
    }
    void TearDown() override
    {
        // The records are globals, so they go back to their defaults before the next test.
        MyLoginConf = TLoginConf{};
        MyWindowComponentInfo = TWindowComponentInfo{};
        MyAppControl.MyHistoryInfo = THistoryInfo{};
        ValidateFixture::TearDown();
    }

    void FillSettings()
    {
        // The comma is deliberate: the device name must come back whole and not be cut at a
        // separator.
        MyConfigInfo.sAudioDeviceIn = QStringLiteral("USB Headset, Mono");
        MyConfigInfo.sAudioDeviceOut = QStringLiteral("USB Headset");
        MyConfigInfo.sAudioDeviceRing = QStringLiteral("Speakers");
        for (std::size_t n = 0; n < 10; ++n) {
            MyWindowComponentInfo.MyPanelTelephonyInfo.vLastCalls[n] = QStringLiteral("1155500%1").arg(n);
            // One empty entry in the middle shows that a gap keeps its place and the later entries
            // do not move up.
            MyWindowComponentInfo.MyPanelChatInfo.vLastCalls[n] = n == 3 ? QString() : QStringLiteral("chat-%1").arg(n);
        }
        MyAppControl.MyHistoryInfo.MyRNAHistory.nLastCounter = 17;
    }
};

TEST_F(SaveGeneralIniCloseAppTest, WhatIsSavedAtExitReadsBackTheSame)
{
    FillSettings();
    const TWindowComponentInfo saved = MyWindowComponentInfo;

    ASSERT_TRUE(TValidate::SaveGeneralIniCloseApp());

    // The records are wiped after the save, so values that match afterwards can only have come
    // from the files. MyAppInfo is left alone because it holds the path of the agent's folder. At
    // the end, the mask 0x0077 covers the permission bits of group and others, which must all be
    // clear.
    MyWindowComponentInfo = TWindowComponentInfo{};
    MyAppControl.MyHistoryInfo = THistoryInfo{};
    const TConfigInfo written = MyConfigInfo;
    MyConfigInfo = TConfigInfo{};
    ASSERT_TRUE(TUtil::ReadConfigIni(QStringLiteral("none")));
    ASSERT_TRUE(TUtil::ReadCustomIni());
    EXPECT_EQ(MyConfigInfo.sAudioDeviceIn, written.sAudioDeviceIn);
    EXPECT_EQ(MyConfigInfo.sAudioDeviceOut, written.sAudioDeviceOut);
    EXPECT_EQ(MyConfigInfo.sAudioDeviceRing, written.sAudioDeviceRing);
    // The rest of the settings file is left as it was.
    EXPECT_EQ(MyConfigInfo.sDatabaseIPs[0].sConfig, QStringLiteral("127.0.0.1"));
    EXPECT_EQ(MyWindowComponentInfo.MyPanelTelephonyInfo.vLastCalls, saved.MyPanelTelephonyInfo.vLastCalls);
    EXPECT_EQ(MyWindowComponentInfo.MyPanelChatInfo.vLastCalls, saved.MyPanelChatInfo.vLastCalls);
    EXPECT_EQ(MyAppControl.MyHistoryInfo.MyRNAHistory.nLastCounter, 17);
    EXPECT_EQ(MyAppControl.MyHistoryInfo.MyRNAHistory.nLastUpdateDay, 7);
    // Only the agent may read the agent's file.
    EXPECT_EQ(QFile::permissions(MyAppInfo.sUserHomePath + QStringLiteral("Lib/Custom.ini")) & 0x0077, 0);
}

TEST_F(SaveGeneralIniCloseAppTest, UnseenRingNoAnswerNoticeIsStoredAsMinusOne)
{
    FillSettings();
    QWidget window;
    auto *indicator = new QWidget(&window);
    indicator->setObjectName(QStringLiteral("imgHistorySideBarHistoryRNA"));
    // The indicator's Tag decides what is stored: 1 gives -1, and 0 gives the counter itself. The
    // second pass still expects 17, so the -1 goes to the file only and the counter in memory is
    // unchanged.
    for (const auto &[nTag, nStored] : {std::pair{1, -1}, std::pair{0, 17}}) {
        indicator->setProperty("Tag", nTag);

        ASSERT_TRUE(TValidate::SaveGeneralIniCloseApp());

        EXPECT_EQ(TUtil::ReadIniValue(MyAppInfo.sUserHomePath + QStringLiteral("Lib/"), QStringLiteral("Custom.ini"),
                                      INI_KIND_INTEGER, QStringLiteral("LASTHISTORY"), QStringLiteral("RNA")),
                  QString::number(nStored));
    }
}

// A settings file carried over from a workstation whose profile functions
// wrote it in the single-byte code page: the save at exit must not turn its
// accented letters into replacement characters.
TEST_F(SaveGeneralIniCloseAppTest, ASingleByteSettingsFileKeepsItsAccentsThroughTheSave)
{
    // The bytes E3 and F4 are ã and ô in Latin-1. On their own before a plain letter they are not
    // valid UTF-8, so a reader that assumed UTF-8 would lose them.
    const QByteArray host = "PROXY=127.0.0.1,Matriz S\xe3o Paulo";
    const QByteArray corporate = "CORPORATE_NAME=Telef\xf4nica Vendas";
    const struct {
        QString sDevice;
        bool bStaysSingleByte;
    } cases[] = {
        {QStringLiteral("Microfone anal\u00f3gico"), true},
        // Beyond Latin-1: the whole file goes to UTF-8, every letter kept.
        {QStringLiteral("Fone \u201cUSB\u201d"), false},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.sDevice.toStdString());
        // Writes the file anew for each case, as the save before may have changed its encoding.
        WriteConfig("[BD]\r\n" + host + "\r\n[CUSTOM_CORPORATE]\r\n" + corporate + "\r\n");
        FillSettings();
        MyConfigInfo.sAudioDeviceIn = c.sDevice;

        ASSERT_TRUE(TValidate::SaveGeneralIniCloseApp());

        QFile file(folder->Path() + QStringLiteral("Lib/Config.ini"));
        ASSERT_TRUE(file.open(QIODevice::ReadOnly));
        const QByteArray bytes = file.readAll();
        // Looks for the raw single-byte line. It is found only if the file kept its encoding; in
        // UTF-8 the ô is the two bytes C3 B4 and the search fails. The new device name decides: ó
        // exists in Latin-1, the curly quotes do not.
        EXPECT_EQ(bytes.contains(corporate), c.bStaysSingleByte);
        // These three bytes are the replacement character U+FFFD in UTF-8, the sign of a letter
        // already lost.
        EXPECT_FALSE(bytes.contains("\xef\xbf\xbd"));
        MyConfigInfo = TConfigInfo{};
        ASSERT_TRUE(TUtil::ReadConfigIni(QStringLiteral("none")));
        EXPECT_EQ(MyConfigInfo.sCorporateName, QStringLiteral("Telef\u00f4nica Vendas"));
        EXPECT_EQ(MyConfigInfo.sDatabaseIPs[0].sConfig, QStringLiteral("127.0.0.1,Matriz S\u00e3o Paulo"));
        EXPECT_EQ(MyConfigInfo.sAudioDeviceIn, c.sDevice);
    }
}

TEST_F(SaveGeneralIniCloseAppTest, UnwritableUserFolderFailsAfterTheAudioDevices)
{
    FillSettings();
    // A file where the per-user folder should be: nothing can be created below it.
    QFile blocker(folder->Path() + QStringLiteral("user"));
    ASSERT_TRUE(blocker.open(QIODevice::WriteOnly));
    blocker.close();

    // The result is false although part of the work was done: the device names are already in
    // Config.ini, and exactly one error line names the process.
    EXPECT_FALSE(TValidate::SaveGeneralIniCloseApp());

    EXPECT_EQ(ReadConfigValue(QStringLiteral("AUDIO"), QStringLiteral("DeviceRing")), QStringLiteral("Speakers"));
    const QStringList errors = LogLines().filter(QStringLiteral(" during SaveGeneralIniCloseApp Process."));
    ASSERT_EQ(errors.size(), 1);
    EXPECT_TRUE(errors.first().contains(QStringLiteral("Error: "))) << errors.first().toStdString();
}

} // namespace
