/*
 * Builds a sound installation for each test and takes it down again. SetUp resets the global
 * records, opens the log rings, copies the shipped files and writes a Config.ini with a host, so a
 * set-up run finds nothing to complain about until a test changes something. The file helpers all
 * work below Lib/ of the scratch folder and need SetUp to have run.
 */
#include "ValidateFixture.h"

#include "core/log/LogRings.h"
#include "core/log/Logger.h"
#include "core/util/Util.h"
#include "core/validate/Validate.h"
#include "core/records/Variables.h"

#include <QDir>
#include <QFile>

void ValidateFixture::SetUp()
{
    folder = std::make_unique<ScratchProgramFolder>();
    notifier = std::make_unique<RecordingNotifier>();
    MyConfigInfo = TConfigInfo{};
    MyConfigInfo.nLogVerbose = LOG_LEVEL_INTENSIVE;
    MyMachineInfo = TMachineInfo{};
    MyComposedMessage = TComposedMessage{};
    MyAppInfo.bHasEdgeBrowser = false;
    promptAnswers.clear();
    promptsShown.clear();
    nLanguage = LANGUAGE_BR;
    OpenLogRings();

    const QString sLib = folder->Path() + QStringLiteral("Lib/");
    ASSERT_TRUE(QDir().mkpath(sLib + QStringLiteral("Images")));
    for (const char *name : {"SkinKyt.asz", "DTMF.wav", "BeepChat.wav", "BeepOfflineMessage.wav", "BeepDatebook.wav",
                             "Images/imgDialogAttachment.png"})
        ASSERT_TRUE(QFile::copy(ShippedFile(QString::fromLatin1(name)), sLib + QString::fromLatin1(name))) << name;
    WriteConfig("[PANEL]\nLANGUAGE=BR\n[BD]\nPROXY=127.0.0.1\n");

    // The callback holds this and is stored outside the fixture, so TearDown must replace it
    // before the object is destroyed.
    TValidate::SetServerAddressPrompt([this](const QString &, const QString &sPrompt, QString &sAnswer) {
        promptsShown.append(sPrompt);
        // An exhausted list cancels just like an empty optional, so a set-up that keeps asking
        // cannot loop forever. The empty optional stays in the list, and later prompts are
        // cancelled as well.
        if (promptAnswers.isEmpty() || !promptAnswers.first())
            return false;
        sAnswer = *promptAnswers.takeFirst();
        return true;
    });
}

void ValidateFixture::TearDown()
{
    TValidate::SetServerAddressPrompt({});
    nLanguage = LANGUAGE_BR;
    MyConfigInfo = TConfigInfo{};
    notifier.reset();
    folder.reset();
}

QString ValidateFixture::ShippedFile(const QString &sRelativePath)
{
    return qEnvironmentVariable("KYT_SOURCE_DIR") + QStringLiteral("/assets/Lib/") + sRelativePath;
}

void ValidateFixture::WriteConfig(const QByteArray &content)
{
    WriteLibFile(QStringLiteral("Config.ini"), QByteArray("[LOG]\nVERBOSE=99\n") + content);
}

void ValidateFixture::WriteLibFile(const QString &sRelativePath, const QByteArray &content)
{
    QFile file(folder->Path() + QStringLiteral("Lib/") + sRelativePath);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
    file.write(content);
}

void ValidateFixture::RemoveLibFile(const QString &sRelativePath)
{
    ASSERT_TRUE(QFile::remove(folder->Path() + QStringLiteral("Lib/") + sRelativePath));
}

QString ValidateFixture::ReadConfigValue(const QString &sSection, const QString &sKey) const
{
    return TUtil::ReadIniValue(folder->Path() + QStringLiteral("Lib/"), QStringLiteral("Config.ini"), INI_KIND_TEXT,
                               sSection, sKey);
}

QStringList ValidateFixture::LogLines()
{
    // TakeAll empties the ring, so the lines are gathered in captured; repeated calls then return
    // the earlier lines too.
    std::vector<QString> lines;
    MyLogFifo[LOG_TYPE_GENERAL].TakeAll(lines);
    for (QString &line : lines)
        captured.append(std::move(line));
    return captured;
}
