/*
 * Runs the start-up checks of the program in the constructor of TValidate. Problems that need not
 * stop the set-up at once are logged and collected in MyComposedMessage, so that the later checks
 * still run and the user sees them all in one box. The settings come first because the file checks
 * use names read from them. A refused host question, an exception or any collected message, even a
 * warning, ends in bEndRequested; the constructor itself only raises that flag.
 */
#include "core/validate/Validate.h"

#include "core/log/AppMessage.h"
#include "core/util/machine/HardwareId.h"
#include "core/log/Logger.h"
#include "core/db/QuerySQLErrorJournal.h"
#include "core/records/Translate.h"
#include "core/util/AgentLanguage.h"
#include "core/util/Util.h"
#include "core/validate/ValidateDigests.h"
#include "core/records/Variables.h"
#include "platform/audio/SoundModule.h"

#include <QFileInfo>

#include <exception>

namespace {

// Entries the message list gets before the first check runs.
constexpr int nComposedMessageRoom = 100;
// In milliseconds; a shorter reconnection interval from the settings is raised to this.
constexpr int nLowestReconnectionInterval = 5000;
constexpr int nComputerNameLength = 255;

void LogCreate(int nLevel, const QString &sText)
{
    WriteLog(QStringLiteral("TValidate.Create"), LOG_TYPE_VALIDATE, nLevel, sText);
}

// Logs a problem at once; all of them are shown together at the end.
void Collect(int nLevel, const TTextTriple &message)
{
    const QString sText = Tr(message);
    LogCreate(nLevel, sText);
    TUtil::AddComposedMessage(sText);
}

// The path is joined without a separator, so sAppFilePath has to end with one.
QString LibFolder()
{
    return MyAppInfo.sAppFilePath + QStringLiteral("Lib/");
}

struct TLanguageSetting {
    const char *sCode;
    TLanguage nIndex;
};

constexpr TLanguageSetting languages[] = {{"BR", LANGUAGE_BR}, {"US", LANGUAGE_US}, {"ES", LANGUAGE_ES}};

// Sets both nLanguage and the language of AgentLanguage, which have to change together. An unknown
// code also replaces MyConfigInfo.sLanguage in memory, so that the three agree; Config.ini is not
// rewritten here.
void SetLanguage()
{
    for (const TLanguageSetting &language : languages) {
        // Exactly as written: "us" is not a language code.
        if (MyConfigInfo.sLanguage == QLatin1StringView(language.sCode)) {
            nLanguage = language.nIndex;
            AgentLanguage::Apply(nLanguage);
            LogCreate(LOG_LEVEL_VERBOSE,
                QStringLiteral("Set Default Language to ") + MyConfigInfo.sLanguage + QLatin1Char('.'));
            return;
        }
    }
    LogCreate(LOG_LEVEL_WARNING, QStringLiteral("Error Reading Config Language, Set Default to BR."));
    MyConfigInfo.sLanguage = QStringLiteral("BR");
    nLanguage = LANGUAGE_BR;
    AgentLanguage::Apply(nLanguage);
}

// An empty digest from FileMD5 counts as a mismatch. Case is ignored, so "be4f" and "BE4F" are
// equal.
bool MatchesDigest(const QString &sFileName, std::string_view sDigest)
{
    const QString sFound = TUtil::FileMD5(sFileName);
    return !sFound.isEmpty() &&
           sFound.compare(QLatin1StringView(sDigest.data(), static_cast<qsizetype>(sDigest.size())),
                          Qt::CaseInsensitive) == 0;
}

} // namespace

TValidate::TValidate()
{
    try {
        LogCreate(LOG_LEVEL_VERBOSE, QStringLiteral("Initializing Validate."));
        // The audio layer knows nothing of the program's log: a sound module
        // that cannot be loaded is logged here, once, by whoever first asked for it.
        SoundModule::SetFailureLog([](const QString &sText) {
            WriteLog(QStringLiteral("AudioPlayer.SoundModule"), LOG_TYPE_APP, LOG_LEVEL_WARNING, sText);
        });

        // Has to come before the first check that can add a message: the position is read below as
        // the number of problems found, and the list is filled with empty strings up front.
        MyComposedMessage.nMsgPos = 0;
        MyComposedMessage.sMsgs = QStringList(nComposedMessageRoom);

        if (!StartQuerySQLErrorJournal()) {
            // The folder goes with the message, so the administrator knows which one to mend.
            const QString sText = Tr(untTranslate::MSG_0017) + QLatin1Char('\r') + GetQuerySQLErrorDirectory();
            LogCreate(LOG_LEVEL_WARNING, sText);
            TUtil::AddComposedMessage(sText);
        }

        nLoginAttempts = 0;

        // A missing file does not stop the set-up here; ReadSettings still runs and the message
        // waits for the common box.
        if (!QFileInfo::exists(LibFolder() + QStringLiteral("Config.ini")))
            Collect(LOG_LEVEL_ERROR, untTranslate::MSG_0001);

        if (!ReadSettings()) {
            bEndRequested = true;
            return;
        }
        CheckDataFiles();
        ReadMachineIdentity();

        // The browser is only looked for when nothing was collected. A missing engine is logged
        // but adds no message, so it does not end the program.
        if (MyComposedMessage.nMsgPos == 0) {
            MyAppInfo.bHasEdgeBrowser = CheckEdgeBrowser();
            if (!MyAppInfo.bHasEdgeBrowser)
                WriteLog(QStringLiteral("TValidate.Create"), LOG_TYPE_NAVIGATE, LOG_LEVEL_WARNING,
                         Tr(untTranslate::MSG_0056));
        } else {
            ShowComposedMessage();
        }
    } catch (const std::exception &e) {
        EndWithMessage0006(QString::fromUtf8(e.what()));
    } catch (...) {
        EndWithMessage0006(QStringLiteral("unknown exception"));
    }
}

// Shows its message at once and alone, unlike Collect; messages collected before the exception are
// in the log but not in this box.
void TValidate::EndWithMessage0006(const QString &sFailure)
{
    const QString sText = Tr(untTranslate::MSG_0006_HEAD) + sFailure + Tr(untTranslate::MSG_0006_TAIL);
    LogCreate(LOG_LEVEL_ERROR, sText);
    ShowAppMessage(MSG_KIND_ERROR, sText);
    bEndRequested = true;
}

// False when the agent would not name a missing database host: the set-up
// stops there.
bool TValidate::ReadSettings()
{
    try {
        // The caption is taken in the language nLanguage holds so far, because SetLanguage needs
        // the file to be read first.
        TUtil::ReadConfigIni(TextIn(untTranslate::CAPTION_DEFAULT_DEVICE, nLanguage));
    } catch (const std::exception &) {
        Collect(LOG_LEVEL_ERROR, untTranslate::MSG_0005);
        // True lets the remaining checks run although the language and the defaults below are
        // skipped; the collected message ends the program later.
        return true;
    }
    LogCreate(LOG_LEVEL_VERBOSE, QStringLiteral("Success to Read Config File."));

    SetLanguage();

    TProxiesDataInfo &firstHost = MyConfigInfo.sDatabaseIPs[0];
    // Only the first host is required, and one made of blanks counts as missing.
    if (firstHost.sConfig.trimmed().isEmpty()) {
        LogCreate(LOG_LEVEL_ERROR, Tr(untTranslate::MSG_0019));
        if (AskAppQuestion(Tr(untTranslate::MSG_0019)) != TAnswer::Yes)
            return false;
        QString sAnswer;
        // A blank answer asks again, while a cancelled prompt gives up the whole set-up.
        do {
            if (!AskServerAddress(Tr(untTranslate::PROGRAM_TITLE), Tr(untTranslate::MSG_0007), sAnswer))
                return false;
            sAnswer = sAnswer.trimmed();
        } while (sAnswer.isEmpty());
        // Kept in memory for this run and written to Config.ini for the next; entry 0 of the list
        // is the key PROXY1.
        firstHost.sConfig = sAnswer;
        TUtil::WriteIniValue(LibFolder(), QStringLiteral("Config.ini"), INI_KIND_TEXT, QStringLiteral("BD"),
                             QStringLiteral("PROXY1"), sAnswer);
    }

    // For example 3000 becomes 5000, while 5000 and above stay as configured.
    if (MyConfigInfo.nDatabaseRecInterval < nLowestReconnectionInterval) {
        MyConfigInfo.nDatabaseRecInterval = nLowestReconnectionInterval;
        LogCreate(LOG_LEVEL_VERBOSE, QStringLiteral("Error Reading Config Default Reconnection Interval, Set Default to ") +
                                   QString::number(nLowestReconnectionInterval) + QStringLiteral(" ms."));
    }

    if (MyConfigInfo.sXFerSeparator.trimmed().isEmpty()) {
        MyConfigInfo.sXFerSeparator = QStringLiteral("*");
        LogCreate(LOG_LEVEL_VERBOSE, QStringLiteral("Error Reading Config XFer Separator, Set Default to *"));
    }
    return true;
}

// The skin archive and the four sound files must be the ones delivered with
// the program; the ring, dial-tone and hang-up sounds may be replaced.
void TValidate::CheckDataFiles()
{
    // Each row ties a path to its expected digest and the message for a mismatch. The message is
    // held by reference, so a new row needs one that outlives this call, such as the untTranslate
    // constants.
    const struct {
        QString sFileName;
        std::string_view sDigest;
        const TTextTriple &message;
    } checks[] = {
        {GetSkinDirectory() + GetSkin() + QStringLiteral(".asz"), ValidateDigests::sSkinKyt, untTranslate::MSG_0008},
        {LibFolder() + MyConfigInfo.sDTMFFileName, ValidateDigests::sDTMF, untTranslate::MSG_0011},
        {LibFolder() + MyConfigInfo.sBeepChatFileName, ValidateDigests::sBeepChat, untTranslate::MSG_0053},
        {LibFolder() + MyConfigInfo.sBeepOfflineMessageFileName, ValidateDigests::sBeepOfflineMessage,
         untTranslate::MSG_0054},
        {LibFolder() + MyConfigInfo.sBeepDatebookFileName, ValidateDigests::sBeepDatebook, untTranslate::MSG_0055},
    };
    // No early exit: three changed files give three messages in the same box.
    for (const auto &check : checks)
        if (!MatchesDigest(check.sFileName, check.sDigest))
            Collect(LOG_LEVEL_WARNING, check.message);

    // Only its presence is checked, so this image may be replaced.
    if (!QFileInfo::exists(LibFolder() + QStringLiteral("Images/imgDialogAttachment.png")))
        Collect(LOG_LEVEL_ERROR, untTranslate::MSG_0060);
}

void TValidate::ReadMachineIdentity()
{
    MyMachineInfo.sIP_Address = TUtil::GetIPAddress();
    MyMachineInfo.sMac_Address_Default = TUtil::GetMacAddress();
    // Only the hardware query is guarded here. When it throws, the serial number keeps its earlier
    // value and the computer name is still read, but the collected message makes the constructor
    // end the program.
    try {
        THardwareId hardware(false);
        hardware.GenerateHardwareId();
        MyMachineInfo.sMainBoard_SerialNumber = hardware.FMainBoard_SerialNumber;
    } catch (const std::exception &) {
        Collect(LOG_LEVEL_WARNING, untTranslate::MSG_0014);
    }
    // A name of 300 characters keeps its first 255; a shorter one is unchanged.
    MyMachineInfo.sComputer_Name = TUtil::GetComputerName().left(nComputerNameLength);
}

// Joins the entries below nMsgPos, one per line, under a common heading. The end is requested only
// after the box has been shown.
void TValidate::ShowComposedMessage()
{
    QString sText = Tr(untTranslate::CAPTION_COMPOSED_MESSAGE_HEADING);
    for (int n = 0; n < MyComposedMessage.nMsgPos; ++n)
        sText += MyComposedMessage.sMsgs[n] + QStringLiteral("\r\n");
    ShowAppMessage(MSG_KIND_ERROR, sText);
    bEndRequested = true;
}
