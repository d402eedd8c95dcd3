/*
 * Feeds command line parameters one at a time to TUtil::ProcessParam and checks the two paths they
 * can take. Login parameters advance a step held in the global MyAppStartByParams, while telephone
 * links end in the dial function registered with ClickToCall. CommandLinePassword::Resolve comes
 * before that: it takes the whole parameter list, and what it returns goes through the same
 * ProcessParam calls. Because MyAppStartByParams and MyLoginConf outlive a single test, ArmFrom
 * and the fixture reset them before use. The last test covers the splitting of a caller's display
 * name.
 */
#include "core/records/Variables.h"
#include "core/util/ClickToCall.h"
#include "core/util/machine/CommandLinePassword.h"
#include "core/util/Util.h"
#include "support/RecordingNotifier.h"

#include <QWidget>

#include <gtest/gtest.h>

#include <sstream>

namespace {

// Tray notices begin on a line of their own.
const QString sRefusal3185 = QStringLiteral(
    "\r\n3185 - Erro ao efetuar uma discagem, é necessário possuir o módulo de Telefonia habilitado.\rContate o "
    "administrador do sistema.");

// Starts from a fresh record because the step reached by one parameter decides how the next is
// taken, so a leftover step would spoil the following case. ProcessParam has to return true even
// for a parameter it passes over; whether a login was armed can only be read from
// MyAppStartByParams.
void ArmFrom(const QStringList &params)
{
    MyAppStartByParams = TAppStartByParams{};
    for (const QString &sParam : params)
        EXPECT_TRUE(TUtil::ProcessParam(sParam));
}

// The sequence is --startapp, username, password, proxy, and a parameter counts only when its turn
// has come. In the third case password=x arrives while the user name is awaited and proxy=1 while
// the password is awaited, so both are skipped and the login is armed with y and 3.
TEST(CommandLine, ArmsAnAutomaticLoginOnlyInItsOrder)
{
    struct Case {
        QStringList params;
        bool bArmed;
        QString sUser;
        QString sPassword;
        // Zero stands both for a value that is no number, as in proxy=abc, and for a proxy that
        // was never reached.
        int nProxy;
    };
    // A value runs from the first equals sign to the end of the parameter, so password=s3cr=t
    // keeps its second sign. A blank user name is stored although the step stays where it is,
    // hence the two blanks expected there beside an empty password.
    const std::vector<Case> cases{
        {{"--startapp", "username=ana", "password=s3cr=t", "proxy=2"}, true, "ana", "s3cr=t", 2},
        {{"--startapp", "username=ana", "password=x", "proxy=abc"}, true, "ana", "x", 0},
        // A parameter out of turn is passed over.
        {{"--startapp", "password=x", "username=ana", "proxy=1", "password=y", "proxy=3"}, true, "ana", "y", 3},
        // A blank user name does not move on.
        {{"--startapp", "username=  ", "password=x", "proxy=1"}, false, "  ", "", 0},
        {{"--startapp", "username=", "username=ana", "password=x", "proxy=1"}, true, "ana", "x", 1},
        {{"username=ana", "password=x", "proxy=1"}, false, "", "", 0},
        // Without its password, or with the host before it, nothing is armed.
        {{"--startapp", "username=ana", "proxy=1"}, false, "ana", "", 0},
        {{"--startapp", "username=ana", "proxy=1", "password=x"}, false, "ana", "x", 0},
        {{"--startapp", "proxy=1", "username=ana", "password=x"}, false, "ana", "x", 0},
        // Once armed, later login parameters change nothing.
        {{"--startapp", "username=ana", "password=x", "proxy=1", "--startapp", "username=bob"}, true, "ana", "x", 1},
    };
    for (const Case &c : cases) {
        ArmFrom(c.params);
        EXPECT_EQ(MyAppStartByParams.bStartByParams, c.bArmed) << c.params.join(' ').toStdString();
        EXPECT_EQ(MyAppStartByParams.sUsernameParam, c.sUser);
        EXPECT_EQ(MyAppStartByParams.sPasswordParam, c.sPassword);
        EXPECT_EQ(MyAppStartByParams.nProxyParam, c.nProxy);
    }
}

TEST(CommandLine, PasswordComesFromTheEnvironmentAndLeavesIt)
{
    qputenv("KYT_TEST_LOGIN_SECRET", "pa ss=wörd");
    // With nothing to read here, the password below can only have come from the environment.
    std::istringstream noInput;
    const QStringList params = CommandLinePassword::Resolve(
        {"--startapp", "username=ana", "--password-env=KYT_TEST_LOGIN_SECRET", "proxy=2"}, noInput);
    // Checked before ArmFrom runs, so it is Resolve itself that removes the variable. Child
    // processes started later then do not inherit the password.
    EXPECT_FALSE(qEnvironmentVariableIsSet("KYT_TEST_LOGIN_SECRET"));
    ArmFrom(params);
    EXPECT_TRUE(MyAppStartByParams.bStartByParams);
    EXPECT_EQ(MyAppStartByParams.sPasswordParam, QStringLiteral("pa ss=wörd"));
    EXPECT_EQ(MyAppStartByParams.nProxyParam, 2);
}

TEST(CommandLine, PasswordComesFromTheFirstLineOfStandardInput)
{
    // The carriage return belongs to the line ending and must not end up in the password; the
    // second line is left out.
    std::istringstream input("s3cret\r\nsecond line\n");
    ArmFrom(CommandLinePassword::Resolve({"--startapp", "username=ana", "--password-stdin", "proxy=1"}, input));
    EXPECT_TRUE(MyAppStartByParams.bStartByParams);
    EXPECT_EQ(MyAppStartByParams.sPasswordParam, QStringLiteral("s3cret"));
}

// The sources fail in three ways: a variable that is not set, an empty variable name and a stream
// without a line. None of them may lead to a login with an empty password.
TEST(CommandLine, AMissingPasswordSourceArmsNothing)
{
    qunsetenv("KYT_TEST_LOGIN_UNSET");
    for (const QString &sSource : {QStringLiteral("--password-env=KYT_TEST_LOGIN_UNSET"),
                                   QStringLiteral("--password-env="), QStringLiteral("--password-stdin")}) {
        std::istringstream empty;
        ArmFrom(CommandLinePassword::Resolve({"--startapp", "username=ana", sSource, "proxy=1"}, empty));
        EXPECT_FALSE(MyAppStartByParams.bStartByParams) << sSource.toStdString();
        // This is the step reached after the user name, still waiting for a password, so proxy=1
        // came out of turn and could not complete the sequence.
        EXPECT_EQ(MyAppStartByParams.tAppStartByParamStep, APPSTART_BY_PARAM_STEP_STEP2);
    }
}

// Starts each test in a state where a click-to-call succeeds, so that a test can take away one
// condition and see its effect alone.
class ClickToCallTest : public ::testing::Test
{
protected:
    // One test calls this again between its cases, so it has to set every condition that a case
    // may change. It does not empty the list of dialled numbers.
    void SetUp() override
    {
        MyAppStartByParams = TAppStartByParams{};
        MyLoginConf.bFoneClickToCallAct = true;
        MyLoginConf.bFoneAct = true;
        MyLoginConf.bFoneBringToFrontAct = false;
        // The function captures the fixture, which is why TearDown has to unregister it before the
        // fixture is destroyed.
        ClickToCall::SetDial([this](const QString &sNumber) {
            dialled.append(sNumber);
            return true;
        });
    }
    void TearDown() override
    {
        ClickToCall::SetDial({});
        MyLoginConf = TLoginConf{};
    }

    RecordingNotifier notifier;
    QStringList dialled;
};

// Digits, * and # are kept; plus signs, blanks, brackets and hyphens are dropped. Percent-encoding
// has to be resolved before that filter, or the 20 of %20 would be dialled as digits. The part
// from the semicolon on has to go as well, or ext=12 would add 12 to the number.
TEST_F(ClickToCallTest, DialsOnlyTheDialCharactersOfTheLink)
{
    const std::vector<std::pair<QString, QString>> cases{
        {"dial_string=tel:+55 (11) 98765-4321", "5511987654321"},
        {"dial_string=callto:0800-123*45#", "0800123*45#"},
        // As a browser hands it: blanks percent-encoded, the link alone, parameters after ";".
        {"dial_string=tel:+55%2011%2098765-4321", "5511987654321"},
        {"tel:+55-11-98765-4321;ext=12", "5511987654321"},
        {"callto:0800%20555", "0800555"},
    };
    for (const auto &[sParam, sNumber] : cases) {
        dialled.clear();
        EXPECT_TRUE(TUtil::ProcessParam(sParam));
        EXPECT_EQ(dialled, QStringList({sNumber})) << sParam.toStdString();
    }
    EXPECT_TRUE(notifier.trayMessages.isEmpty());
}

// Ignoring differs from refusing: ProcessParam still returns true and no tray message appears. The
// link x-tel:5511 holds a number but does not begin with a known scheme.
TEST_F(ClickToCallTest, IsIgnoredWithoutANumberOrWhenNotAllowed)
{
    for (const QString &sParam : {QStringLiteral("dial_string=tel:"), QStringLiteral("dial_string=tel:   "),
                                  QStringLiteral("dial_string=tel:%20"), QStringLiteral("tel:;ext=1"),
                                  QStringLiteral("x-tel:5511")})
        EXPECT_TRUE(TUtil::ProcessParam(sParam)) << sParam.toStdString();
    // The link that follows carries a proper number, so only this switch can keep it from being
    // dialled.
    MyLoginConf.bFoneClickToCallAct = false;
    EXPECT_TRUE(TUtil::ProcessParam(QStringLiteral("dial_string=tel:5511")));
    EXPECT_TRUE(dialled.isEmpty());
    EXPECT_TRUE(notifier.trayMessages.isEmpty());
}

// The link is valid and click-to-call is allowed, so the user has to learn why nothing happens:
// the call returns false and leaves exactly one warning.
TEST_F(ClickToCallTest, IsRefusedWithATrayWarningWhileTelephonyCannotDial)
{
    const std::vector<std::pair<const char *, std::function<void()>>> cases{
        {"telephony module off", [] { MyLoginConf.bFoneAct = false; }},
        {"no dial yet", [] { ClickToCall::SetDial({}); }},
    };
    for (const auto &[name, setUp] : cases) {
        // SetUp is the fixture's and setUp the case's own change. Without the first, the telephony
        // module would still be off in the second case and hide its real cause.
        SetUp();
        setUp();
        notifier.trayMessages.clear();
        EXPECT_FALSE(TUtil::ProcessParam(QStringLiteral("dial_string=tel:5511"))) << name;
        // Stops the test here on a mismatch, because first() must not be called on an empty list.
        ASSERT_EQ(notifier.trayMessages.size(), 1) << name;
        EXPECT_EQ(notifier.trayMessages.first().sKind, QStringLiteral("warning"));
        EXPECT_EQ(notifier.trayMessages.first().sText, sRefusal3185);
    }
    EXPECT_TRUE(dialled.isEmpty());
}

TEST_F(ClickToCallTest, BringsAMinimizedMainWindowBackOnlyWhenConfigured)
{
    QWidget mainWindow;
    // The window is not handed to ProcessParam, so this object name is what identifies it.
    mainWindow.setObjectName(QStringLiteral("frmPrincipal"));
    for (const bool bBringToFront : {false, true}) {
        MyLoginConf.bFoneBringToFrontAct = bBringToFront;
        // Repeated in each round so that both start from a minimized window. The number is dialled
        // in both rounds, whatever happens to the window.
        mainWindow.showMinimized();
        EXPECT_TRUE(TUtil::ProcessParam(QStringLiteral("dial_string=tel:5511")));
        EXPECT_EQ(mainWindow.isMinimized(), !bBringToFront);
    }
    EXPECT_EQ(dialled.size(), 2);
}

// After the sequence is complete, further login parameters change nothing; a telephone link must
// not be caught by that rule.
TEST_F(ClickToCallTest, AnArmedLoginDoesNotStopAClickToCall)
{
    ArmFrom({"--startapp", "username=ana", "password=x", "proxy=1"});
    EXPECT_TRUE(TUtil::ProcessParam(QStringLiteral("dial_string=tel:5511")));
    EXPECT_EQ(dialled, QStringList({"5511"}));
}

// Items are separated by # and counted from 1, and blanks around an item are removed. For
// TEL#x#12345#0 item 3 is 12345, while item 5 lies past the end and gives an empty text, as item 0
// does.
TEST(CallerIdInfo, GivesTheNumberedItemOfTheDisplayName)
{
    struct Case {
        QString sDisplayName;
        int n;
        QString sItem;
    };
    const std::vector<Case> cases{
        {"TEL#x#12345#0", 3, "12345"}, {"TEL#x#12345#0", 5, ""}, {"TEL#x#12345", 4, ""},
        {"TEL# x #12345", 2, "x"},     {"TEL#x", 0, ""},          {"", 1, ""},
    };
    for (const Case &c : cases) {
        MyAppControl.MyTelephonyInfo.MyIncomingCallInfo.sDisplayName = c.sDisplayName;
        // A text left over from before shows that the result is overwritten even when there is no
        // such item.
        QString sItem = QStringLiteral("old");
        TUtil::ProcessCallerIdInfo(c.n, sItem);
        EXPECT_EQ(sItem, c.sItem) << c.sDisplayName.toStdString() << " " << c.n;
    }
}

} // namespace
