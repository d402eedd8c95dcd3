/*
 * Runs the start-up checks of TValidate against a scratch program folder and examines what they
 * leave behind: the end request, the message boxes, the log, the global records and Config.ini.
 * Apart from the digest comparison, a test first prepares files, settings or scripted answers,
 * then calls CreateAndEnd, and reads the results only afterwards. The tests share process-wide
 * globals such as nLanguage and MyConfigInfo, which the fixture resets around each test. Tables
 * that need a clean folder for each row call TearDown and SetUp themselves.
 */
#include "ValidateFixture.h"

#include "core/records/Translate.h"
#include "core/validate/Validate.h"
#include "core/validate/ValidateDigests.h"
#include "core/util/Util.h"
#include "core/records/Variables.h"
#include "platform/ui/browser/BrowserEngine.h"

#include <QDir>
#include <QFile>

#include <functional>

namespace {

class ValidateCreateTest : public ValidateFixture
{
protected:
    // Runs the set-up; the controller is freed again at once.
    bool CreateAndEnd()
    {
        TValidate validate;
        return validate.EndRequested();
    }

    // The one error box the set-up shows, as the list of its messages.
    QStringList ComposedBox()
    {
        QStringList boxes;
        for (const RecordingNotifier::Shown &shown : notifier->messages)
            if (shown.sKind == QStringLiteral("error"))
                boxes.append(shown.sText);
        // Leaving here keeps first() from running on an empty list, and the empty result makes the
        // caller's comparison fail too.
        if (boxes.size() != 1) {
            ADD_FAILURE() << "error boxes shown: " << boxes.size();
            return {};
        }
        QString sText = boxes.first();
        const QString sHeading = Tr(untTranslate::CAPTION_COMPOSED_MESSAGE_HEADING);
        EXPECT_TRUE(sText.startsWith(sHeading)) << sText.toStdString();
        EXPECT_TRUE(sText.endsWith(QStringLiteral("\r\n"))) << sText.toStdString();
        // The box is the heading followed by messages that each end in CR LF. With the heading cut
        // off, "A\r\nB\r\n" loses its last two characters and splits into A and B; without the
        // chop an empty third entry would appear.
        sText = sText.mid(sHeading.size());
        sText.chop(2);
        return sText.split(QStringLiteral("\r\n"));
    }
};

TEST_F(ValidateCreateTest, SoundWorkstationPassesWithoutAnyBox)
{
    // The fixture does not reset MyLoginConf, so the last line of the test turns this switch off
    // again.
    MyLoginConf.bLogNavigateAct = true;
    // A start value other than zero, so that the zero expected below must come from the set-up.
    nLoginAttempts = 3;

    EXPECT_FALSE(CreateAndEnd());

    EXPECT_TRUE(notifier->messages.isEmpty());
    EXPECT_EQ(MyComposedMessage.nMsgPos, 0);
    EXPECT_EQ(nLoginAttempts, 0);
    EXPECT_FALSE(MyMachineInfo.sComputer_Name.isEmpty());
    EXPECT_LE(MyMachineInfo.sComputer_Name.size(), 255);
    EXPECT_FALSE(MyMachineInfo.sMainBoard_SerialNumber.isEmpty());
    // The modern engine serves when this build has it; otherwise the log says why not.
    EXPECT_EQ(MyAppInfo.bHasEdgeBrowser, BrowserEngine::IsAvailable());
    EXPECT_EQ(LogLines().filter(QStringLiteral("0056 - ")).isEmpty(), MyAppInfo.bHasEdgeBrowser);
    EXPECT_EQ(LogLines().filter(QStringLiteral("Browser engine: ") + BrowserEngine::Description()).size(), 1);
    MyLoginConf.bLogNavigateAct = false;
}

TEST_F(ValidateCreateTest, ShippedDataFilesMatchTheDigestsInTheCode)
{
    // SetUp copies these same files into the scratch folder, so a file replaced without its digest
    // would also look damaged to the tests that expect a sound installation.
    const struct {
        const char *sFile;
        std::string_view sDigest;
    } shipped[] = {
        {"SkinKyt.asz", ValidateDigests::sSkinKyt},
        {"DTMF.wav", ValidateDigests::sDTMF},
        {"BeepChat.wav", ValidateDigests::sBeepChat},
        {"BeepOfflineMessage.wav", ValidateDigests::sBeepOfflineMessage},
        {"BeepDatebook.wav", ValidateDigests::sBeepDatebook},
    };
    for (const auto &file : shipped)
        EXPECT_EQ(TUtil::FileMD5(ShippedFile(QString::fromLatin1(file.sFile))).toStdString(), file.sDigest)
            << file.sFile;
    EXPECT_TRUE(QFile::exists(ShippedFile(QStringLiteral("Images/imgDialogAttachment.png"))));
}

TEST_F(ValidateCreateTest, LanguageIsTakenOnlyAsOneOfThreeUpperCaseCodes)
{
    // The comparison is exact: "us" differs from "US" only in case and still falls back to BR, as
    // do an unknown code and an empty value. A configured BR gives the same language but no error
    // line.
    const struct {
        const char *sConfigured;
        int nIndex;
        const char *sKept;
        bool bLoggedAsError;
    } cases[] = {
        {"BR", LANGUAGE_BR, "BR", false}, {"US", LANGUAGE_US, "US", false}, {"ES", LANGUAGE_ES, "ES", false},
        {"us", LANGUAGE_BR, "BR", true},  {"PT", LANGUAGE_BR, "BR", true},  {"", LANGUAGE_BR, "BR", true},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.sConfigured);
        nLanguage = LANGUAGE_ES;
        WriteConfig(QByteArray("[PANEL]\nLANGUAGE=") + c.sConfigured + "\n[BD]\nPROXY=127.0.0.1\n");
        LogLines();
        // LogLines returns everything captured since the test began, so this count marks where the
        // row starts. Without the cut at nBefore, the error line of the "us" row would satisfy the
        // two rows after it.
        const qsizetype nBefore = LogLines().size();

        EXPECT_FALSE(CreateAndEnd());

        EXPECT_EQ(nLanguage, c.nIndex);
        EXPECT_EQ(MyConfigInfo.sLanguage.toStdString(), c.sKept);
        const QStringList fresh = LogLines().mid(nBefore);
        EXPECT_EQ(!fresh.filter(QStringLiteral("Error Reading Config Language, Set Default to BR.")).isEmpty(),
                  c.bLoggedAsError);
    }
}

TEST_F(ValidateCreateTest, ReconnectionIntervalBelowFiveSecondsIsRaisedForTheRunOnly)
{
    // Values around the lower limit: 4999 is raised to 5000, 5000 stays, and a negative number is
    // raised like any other that is too small.
    const struct {
        const char *sConfigured;
        int nExpected;
    } cases[] = {{"1000", 5000}, {"4999", 5000}, {"-7", 5000}, {"5000", 5000}, {"12000", 12000}};
    for (const auto &c : cases) {
        SCOPED_TRACE(c.sConfigured);
        WriteConfig(QByteArray("[BD]\nPROXY=127.0.0.1\nRECONNECTION=") + c.sConfigured + "\n");

        EXPECT_FALSE(CreateAndEnd());

        EXPECT_EQ(MyConfigInfo.nDatabaseRecInterval, c.nExpected);
        EXPECT_EQ(ReadConfigValue(QStringLiteral("BD"), QStringLiteral("RECONNECTION")).toStdString(),
                  c.sConfigured);
    }
}

TEST_F(ValidateCreateTest, BlankTransferSeparatorBecomesAsterisk)
{
    WriteConfig("[BD]\nPROXY=127.0.0.1\n[OTHER_OPTIONS]\nXFer_Separator=   \n");

    EXPECT_FALSE(CreateAndEnd());

    EXPECT_EQ(MyConfigInfo.sXFerSeparator, QStringLiteral("*"));
    EXPECT_FALSE(LogLines().filter(QStringLiteral("Error Reading Config XFer Separator, Set Default to *")).isEmpty());
}

TEST_F(ValidateCreateTest, EveryDamagedDataFileIsListedInOneBoxInTheOrderOfTheChecks)
{
    using untTranslate::MSG_0008;
    using untTranslate::MSG_0011;
    using untTranslate::MSG_0053;
    using untTranslate::MSG_0054;
    using untTranslate::MSG_0055;
    using untTranslate::MSG_0060;
    // WriteConfig replaces the whole file, so each row with its own settings must repeat the host.
    // Without it the set-up would stop to ask for one.
    const QByteArray baseConfig("[BD]\nPROXY=127.0.0.1\n");
    const struct {
        const char *sCase;
        std::function<void()> damage;
        QList<const TTextTriple *> expected;
    } cases[] = {
        {"chat beep with one byte changed",
         [this] {
             // ReadWrite without Truncate keeps the rest of the file, so the sound still exists
             // and only its content differs. A failing ASSERT inside a lambda leaves the lambda,
             // not the test.
             QFile file(folder->Path() + QStringLiteral("Lib/BeepChat.wav"));
             ASSERT_TRUE(file.open(QIODevice::ReadWrite));
             file.seek(100);
             file.write("\x7f", 1);
         },
         {&MSG_0053}},
        {"DTMF sound missing", [this] { RemoveLibFile(QStringLiteral("DTMF.wav")); },
         {&MSG_0011}},
        {"replaced skin archive and missing attachment image",
         [this] {
             WriteLibFile(QStringLiteral("SkinKyt.asz"), qCompress(QByteArray("{\"format\":1}")));
             RemoveLibFile(QStringLiteral("Images/imgDialogAttachment.png"));
         },
         {&MSG_0008, &MSG_0060}},
        {"settings name sounds of their own",
         [this, baseConfig] {
             // BeepChat.wav is an intact shipped sound, yet it is refused for the datebook: the
             // digest belongs to the role, not to the file that fills it.
             WriteLibFile(QStringLiteral("Mine.wav"), QByteArray("RIFF"));
             WriteConfig(baseConfig + "[OTHER_OPTIONS]\nBEEP_OFFLINEMESSAGE_FILENAME=Mine.wav\n"
                                        "BEEP_DATEBOOK_FILENAME=BeepChat.wav\n");
         },
         {&MSG_0054, &MSG_0055}},
        {"skin named in the settings is not ours",
         [this, baseConfig] {
             WriteConfig(baseConfig + "[PANEL]\nSKIN=Other\n");
         },
         {&MSG_0008}},
        {"the ring sounds are not checked",
         [this] { WriteLibFile(QStringLiteral("RingIn.wav"), QByteArray("changed")); }, {}},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.sCase);
        // GoogleTest calls these only around the whole test, so each row repeats them to get a
        // fresh folder and notifier. SetUp does not clear the captured log lines; keep the row
        // that expects no message last, or the lines of its completed run could reach the checks
        // of later rows.
        TearDown();
        SetUp();
        c.damage();

        const bool bEnd = CreateAndEnd();

        QStringList expected;
        for (const TTextTriple *message : c.expected)
            expected.append(Tr(*message));
        // ComposedBox demands exactly one error box, so a row without messages is judged here and
        // skips the rest.
        if (expected.isEmpty()) {
            EXPECT_FALSE(bEnd);
            EXPECT_TRUE(notifier->messages.isEmpty());
            continue;
        }
        EXPECT_TRUE(bEnd);
        EXPECT_EQ(ComposedBox(), expected);
        // A damaged installation never gets as far as the browser check.
        EXPECT_TRUE(LogLines().filter(QStringLiteral("Edge Chromium")).isEmpty());
        // Seven characters cover a numbered prefix of the form "0056 - ", so each message is
        // looked up in the log by its number.
        for (const QString &sMessage : expected)
            EXPECT_FALSE(LogLines().filter(sMessage.left(7)).isEmpty()) << sMessage.toStdString();
    }
}

TEST_F(ValidateCreateTest, BoxIsInTheConfiguredLanguage)
{
    WriteConfig("[PANEL]\nLANGUAGE=ES\n[BD]\nPROXY=127.0.0.1\n");
    RemoveLibFile(QStringLiteral("BeepDatebook.wav"));

    EXPECT_TRUE(CreateAndEnd());

    EXPECT_EQ(ComposedBox(), QStringList{TextIn(untTranslate::MSG_0055, LANGUAGE_ES)});
}

TEST_F(ValidateCreateTest, MissingDatabaseHostIsAskedForUntilGivenOrRefused)
{
    // Button 6 in the yes-no box leads to the prompt, button 7 does not. An empty string is a
    // given but blank answer and brings another prompt, while an empty optional cancels; the third
    // row therefore counts two prompts.
    const struct {
        const char *sCase;
        QList<int> buttons;
        QList<std::optional<QString>> answers;
        bool bGiven;
        int nPrompts;
        const char *sStored;
    } cases[] = {
        {"blanks ask again, the answer is trimmed and stored", {6}, {QStringLiteral("   "), QStringLiteral(" 10.0.0.9 ")},
         true, 2, "10.0.0.9"},
        {"No in the box ends the program", {7}, {}, false, 0, ""},
        {"cancelling the prompt ends the program", {6}, {QStringLiteral(""), std::nullopt}, false, 2, ""},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.sCase);
        TearDown();
        SetUp();
        // A PROXY of blanks counts as no host. The answer is read back from a different key,
        // PROXY1.
        WriteConfig("[PANEL]\nLANGUAGE=US\n[BD]\nPROXY=  \nDUSER=vnKytAgent\n");
        // The missing sound shows how far the set-up gets: MSG_0011 appears only if the host
        // question was answered and the file checks ran.
        RemoveLibFile(QStringLiteral("DTMF.wav"));
        notifier->scriptedButtons = c.buttons;
        promptAnswers = c.answers;

        EXPECT_TRUE(CreateAndEnd());

        ASSERT_FALSE(notifier->messages.isEmpty());
        EXPECT_EQ(notifier->messages.first().sKind, QStringLiteral("yes-no"));
        EXPECT_EQ(notifier->messages.first().sText, TextIn(untTranslate::MSG_0019, LANGUAGE_US));
        EXPECT_EQ(promptsShown.size(), c.nPrompts);
        if (c.nPrompts > 0) {
            EXPECT_EQ(promptsShown.first(), TextIn(untTranslate::MSG_0007, LANGUAGE_US));
        }
        EXPECT_EQ(ReadConfigValue(QStringLiteral("BD"), QStringLiteral("PROXY1")).toStdString(), c.sStored);
        if (c.bGiven) {
            EXPECT_EQ(MyConfigInfo.sDatabaseIPs[0].sConfig.toStdString(), c.sStored);
            EXPECT_EQ(ComposedBox(), QStringList{TextIn(untTranslate::MSG_0011, LANGUAGE_US)});
        } else {
            // The set-up stops at the question: the missing sound is never reported.
            EXPECT_EQ(notifier->messages.size(), 1);
        }
    }
}

TEST_F(ValidateCreateTest, MissingSettingsFileAsksForTheHostThenEnds)
{
    RemoveLibFile(QStringLiteral("Config.ini"));
    promptAnswers = {QStringLiteral("192.168.0.10")};

    EXPECT_TRUE(CreateAndEnd());

    EXPECT_EQ(promptsShown.size(), 1);
    // The host can be read back although Config.ini was removed, so storing the answer creates the
    // file anew; the run still ends with MSG_0001.
    EXPECT_EQ(ReadConfigValue(QStringLiteral("BD"), QStringLiteral("PROXY1")), QStringLiteral("192.168.0.10"));
    ASSERT_EQ(notifier->messages.size(), 2);
    EXPECT_EQ(notifier->messages.first().sKind, QStringLiteral("yes-no"));
    EXPECT_EQ(ComposedBox(), QStringList{Tr(untTranslate::MSG_0001)});
    // The reader's defaults stand in for the file.
    EXPECT_EQ(MyConfigInfo.sDatabaseUser, TConfigInfo{}.sDatabaseUser);
}

TEST_F(ValidateCreateTest, FailureOutsideTheChecksEndsWithMessage0006)
{
    WriteConfig("[BD]\nPROXY=\n");
    // A host that no settings line can hold: storing it fails.
    promptAnswers = {QStringLiteral("10.0.0.1\n10.0.0.2")};

    EXPECT_TRUE(CreateAndEnd());

    ASSERT_EQ(notifier->messages.size(), 2);
    const RecordingNotifier::Shown &box = notifier->messages.last();
    EXPECT_EQ(box.sKind, QStringLiteral("error"));
    // Only head and tail are compared, because the text between them depends on the failure.
    EXPECT_TRUE(box.sText.startsWith(Tr(untTranslate::MSG_0006_HEAD))) << box.sText.toStdString();
    EXPECT_TRUE(box.sText.endsWith(Tr(untTranslate::MSG_0006_TAIL))) << box.sText.toStdString();
    EXPECT_EQ(LogLines().filter(box.sText).size(), 1);
}

TEST_F(ValidateCreateTest, FailureOfAnyKindEndsWithMessage0006)
{
    WriteConfig("[BD]\nPROXY=\n");
    // An int is not derived from std::exception, so a handler for that class does not catch it and
    // the box carries a fixed wording instead of the exception's own text.
    TValidate::SetServerAddressPrompt([](const QString &, const QString &, QString &) -> bool { throw 42; });

    EXPECT_TRUE(CreateAndEnd());

    ASSERT_EQ(notifier->messages.size(), 2);
    const QString sExpected =
        Tr(untTranslate::MSG_0006_HEAD) + QStringLiteral("unknown exception") + Tr(untTranslate::MSG_0006_TAIL);
    EXPECT_EQ(notifier->messages.last().sKind, QStringLiteral("error"));
    EXPECT_EQ(notifier->messages.last().sText, sExpected);
    EXPECT_EQ(LogLines().filter(sExpected).size(), 1);
}

TEST_F(ValidateCreateTest, UnreadableSettingsFileIsReportedAndTheChecksGoOn)
{
    // A folder in the settings file's place: it exists, but no file can be read from it.
    RemoveLibFile(QStringLiteral("Config.ini"));
    ASSERT_TRUE(QDir().mkpath(folder->Path() + QStringLiteral("Lib/Config.ini")));
    // A second damage proves that the checks continue: its message follows MSG_0005 in the same
    // box.
    RemoveLibFile(QStringLiteral("BeepChat.wav"));

    EXPECT_TRUE(CreateAndEnd());

    // The questions about the settings are skipped with the reading.
    EXPECT_TRUE(promptsShown.isEmpty());
    EXPECT_EQ(ComposedBox(), (QStringList{Tr(untTranslate::MSG_0005), Tr(untTranslate::MSG_0053)}));
}

TEST_F(ValidateCreateTest, SetUpStartsAnEmptyCollection)
{
    // Were these entries kept, "stale" would stand in the box beside MSG_0011 and the comparison
    // with a single entry would fail.
    for (int n = 0; n < 120; ++n)
        TUtil::AddComposedMessage(QStringLiteral("stale"));
    RemoveLibFile(QStringLiteral("DTMF.wav"));

    EXPECT_TRUE(CreateAndEnd());

    // A new set-up starts an empty collection.
    EXPECT_EQ(ComposedBox(), QStringList{Tr(untTranslate::MSG_0011)});
}

} // namespace
