// Placing a call, its switches and do-not-disturb through the controller,
// over a recording SIP agent and the development database.

#include "HostFixture.h"

#include "core/records/ConfigLists.h"
#include "core/records/Translate.h"
#include "core/util/time/DayCountDateTime.h"
#include "platform/audio/AudioPlayer.h"
#include "platform/os/Clock.h"
#include "telephony/calls/DialString.h"
#include "core/util/NumberEditing.h"
#include "telephony/calls/ValidateTelephony.h"
#include "telephony/host/Vax.h"

#include <QDeadlineTimer>
#include <QTest>

#include <functional>

// Drives the telephony controller through dialling, dial pad digits, ring volume, hold and
// do-not-disturb, and checks the results in the call record, the panel's data, the audio player,
// the database and the calls noted by the fake SIP agent. The fixture starts each test with a
// registered host, an idle line and a known route, country and time. The plain tests between need
// no host: they check the dial string and number editing functions by themselves.
class CallOperationsTest : public HostFixture
{
protected:
    void SetUp() override
    {
        HostFixture::SetUp();
        StartRegisteredHost();
        MyLoginConf.bFoneDialpadAct = true;
        MyLoginConf.sAgentePais = QStringLiteral("55");
        // A fixed time makes the call's id predictable, as the dial string takes it from this
        // clock.
        MyLoginConf.tSYSDataHora = QDateTime(QDate(2026, 12, 14), QTime(10, 0, 7));
        MyAppControl.MyPauseControl.tState = PAUSE_UNPAUSED;
        // The one route: its name "Local" is what DialNumber passes, its code 31 is what appears
        // in the dial string.
        MyCentroCustoConf = TCentroCustoConf{1, {{QStringLiteral("31")}, {QStringLiteral("Local")}, {QStringLiteral("Y")}}};
        Tel().tSIPState = STATE_ONLINE;
    }

    // Clock and language are global and would carry over into later tests.
    void TearDown() override
    {
        Clock::SetForTests({});
        nLanguage = 0;
        HostFixture::TearDown();
    }

    bool DialNumber(const QString &sNumber, const QString &sRoute = QStringLiteral("Local"))
    {
        return ValidateTelephony->Dial(sRoute, 0, 0, QString(), sNumber, QString(), QString(), MODULE_TELEPHONY,
                                       QString(), false, false, 0);
    }

    // Entries keep the order they were made in, so last() is the newest call.
    QStringList Connects() const { return fake->calls.filter(QStringLiteral("connectCall")); }
};

TEST_F(CallOperationsTest, DialStringCarriesIdRouteAgentCountryAndNumber)
{
    const QString sId = DialString::IdFromClock(DayCountDateTime::fromQDateTime(MyLoginConf.tSYSDataHora));
    ASSERT_TRUE(DialNumber(QStringLiteral(" 1123456789 ")));
    // After the id come route 31, agent 1, country 55 and the number, its outer blanks gone.
    EXPECT_EQ(Connects(), QStringList{QStringLiteral("connectCall 0 sip:%1*31*1*55*1123456789@127.0.0.1").arg(sId)});
    ASSERT_TRUE(ValidateTelephony->HangUp(false, false, BY_AGENT));
    // Cleared by hand so that the second dial starts with no classification open from the first
    // call.
    Tel().bInCallClassification = Tel().bInCallAutoClassification = false;
    // A colleague's extension needs no route.
    ASSERT_TRUE(DialNumber(QStringLiteral("20123"), QString()));
    EXPECT_TRUE(Connects().last().contains(QStringLiteral("*00000*1*55*20123@"))) << Connects().last().toStdString();
    // The list of last calls runs from newest to oldest.
    EXPECT_EQ(MyWindowComponentInfo.MyPanelTelephonyInfo.vLastCalls[0], QStringLiteral("20123"));
    EXPECT_EQ(MyWindowComponentInfo.MyPanelTelephonyInfo.vLastCalls[1], QStringLiteral("1123456789"));
}

// The agent refuses only at connectCall, so whatever Dial wrote to the record before that point
// has to be undone: number, direction, dial string and state.
TEST_F(CallOperationsTest, RefusedDialLeavesTheCallRecordAsBefore)
{
    fake->refused.insert(QStringLiteral("connectCall"));
    ASSERT_FALSE(DialNumber(QStringLiteral("1123456789")));
    EXPECT_TRUE(Tel().sNumber.isEmpty());
    EXPECT_EQ(Tel().tCallDirection, CALL_NONE);
    EXPECT_TRUE(Tel().MyOutgoingCallInfo.sSIPDialExten.isEmpty());
    EXPECT_EQ(Tel().tSIPState, STATE_ONLINE);
}

// What reaches the SIP address is what a person could dial: anything else is
// refused before a call is placed.
TEST_F(CallOperationsTest, NumbersThatCouldChangeTheSipAddressAreNeverDialled)
{
    // The list covers letters, a second host, an added parameter, angle brackets, a line break
    // that would begin a new header, an escaped @ and a plus with no digits.
    for (const char *sHostile : {"12ab34", "100@203.0.113.9", "100;transport=tcp", "<sip:100@evil>", "100\r\nVia: x",
                                 "1%402", "100>", "+"}) {
        EXPECT_FALSE(DialNumber(QString::fromLatin1(sHostile))) << sHostile;
        EXPECT_TRUE(Tel().sNumber.isEmpty()) << sHostile;
    }
    EXPECT_TRUE(Connects().isEmpty()) << Connects().join('\n').toStdString();
}

// Brackets, blanks, dots, dashes, tabs and line breaks are dropped, but another character empties
// the whole result: "12ab34" gives nothing, not "1234". A plus is kept only in front.
TEST(DialStringTest, PastedSeparatorsAreDroppedAndOnlyDialCharactersKept)
{
    const struct {
        const char *sTyped;
        const char *sDialled;
    } vCases[] = {
        {"(11) 2345-6789", "1123456789"}, {"+55 11 2345.6789", "+551123456789"}, {"*240", "*240"},
        {"11\t2345\n6789", "1123456789"}, {"12ab34", ""}, {"11+23", ""}, {"", ""},
    };
    for (const auto &c : vCases)
        EXPECT_EQ(DialString::Dialable(QString::fromLatin1(c.sTyped)), QString::fromLatin1(c.sDialled)) << c.sTyped;
}

TEST(DialStringTest, ClockEndingInFiveZerosGivesARandomIdAndNoValidIdGivesNone)
{
    // The id is the last five digits of the clock's Unix seconds, here 1800000000, hence "00000",
    // which is no valid id. DialId then asks the generator: 42 is padded to "00042", while 0 gives
    // "00000" again and so an empty id.
    const double tRound = DayCountDateTime::UNIX_EPOCH_DAYS + 1800000000.0 / 86400;
    ASSERT_EQ(DialString::IdFromClock(tRound), QStringLiteral("00000"));
    EXPECT_EQ(DialString::DialId(tRound, [] { return 42; }), QStringLiteral("00042"));
    EXPECT_TRUE(DialString::DialId(tRound, [] { return 0; }).isEmpty());
}

TEST(NumberEditingTest, DigitsAndDeletionsFollowCaretAndSelection)
{
    using NumberEditing::Delete;
    using NumberEditing::Insert;
    // After the text come the caret, the selection's start (-1 for none) and its length. The flag
    // set makes Insert append at the end, whatever the caret.
    EXPECT_EQ(Insert("1234", 2, -1, 0, false, "9").sText, QStringLiteral("12934"));
    EXPECT_EQ(Insert("1234", 2, -1, 0, true, "9").sText, QStringLiteral("12349"));
    // Two characters from position 1, "23", give way to the 9, and the caret lands just behind it.
    const NumberEditing::TEdit replaced = Insert("1234", 3, 1, 2, false, "9");
    EXPECT_EQ(replaced.sText, QStringLiteral("194"));
    EXPECT_EQ(replaced.nCaret, 2);
    // The number box's limit: a 51st digit goes in, a 52nd does not.
    EXPECT_EQ(Insert(QString(50, u'1'), 50, -1, 0, false, "2").sText.size(), 51);
    EXPECT_EQ(Insert(QString(51, u'1'), 51, -1, 0, false, "2").sText, QString(51, u'1'));
    EXPECT_EQ(Delete("1234", 0, -1, 0, false).sText, QStringLiteral("1234"));
    EXPECT_EQ(Delete("1234", 4, -1, 0, true).sText, QStringLiteral("1234"));
    // For Delete the flag chooses the side: unset removes the character before the caret, set the
    // one after it. At either end of the text with nothing on that side, the text stays as it is.
    EXPECT_EQ(Delete("1234", 2, -1, 0, false).sText, QStringLiteral("134"));
    EXPECT_EQ(Delete("1234", 2, -1, 0, true).sText, QStringLiteral("124"));
    const NumberEditing::TEdit cut = Delete("123456", 4, 1, 3, false);
    EXPECT_EQ(cut.sText, QStringLiteral("156"));
    EXPECT_EQ(cut.nCaret, 1);
}

// An incoming call is taken only from one of the agent's two proxies, as its
// From header names it.
TEST_F(CallOperationsTest, TheCallersFromMustNameOneOfTheAgentsProxies)
{
    MyLoginConf.sSipProxyMaster = QStringLiteral("10.0.0.5");
    MyLoginConf.sSipProxySlave = QStringLiteral("10.0.0.6");
    const std::pair<const char *, bool> vCases[] = {
        {"\"Cliente\" <sip:1133334444@10.0.0.5:5060>;tag=ab", true},
        {"\"Cliente\" <sip:1133334444@10.0.0.6:5060>", true},
        {"sip:1133334444@10.0.0.5:5060", true},
        {"\"Cliente\" <sip:1133334444@10.0.0.7:5060>", false},
        {"\"Cliente\" <sip:10.0.0.5:5060>", false},
        {"\"10.0.0.5\" <tel:1133334444>", false},
        {"\"Cliente\" <sip:x@10.0.0.5.evil.example:5060>", false},
    };
    // The address must be the whole host after the user part: one that only begins with a proxy's
    // address, stands in the display name or lacks a user is refused. Port and tag make no
    // difference.
    for (const auto &[sFrom, bTaken] : vCases)
        EXPECT_EQ(ValidateTelephony->ValidateFromURI(QString::fromUtf8(sFrom)), bTaken) << sFrom;
}

TEST_F(CallOperationsTest, SixtyDigitsFromTheDialPadStopAtFiftyOne)
{
    // Digits past the limit are dropped without an error, so all sixty calls return true.
    for (int n = 0; n < 60; ++n)
        ASSERT_TRUE(ValidateTelephony->SendDigit(QStringLiteral("7")));
    EXPECT_EQ(MyWindowComponentInfo.MyPanelTelephonyInfo.sDigits, QString(51, u'7'));
}

// The ring's bar and mute set the loudness the sounds play at; a muted ring
// stays silent whatever the bar does until it is unmuted.
TEST_F(CallOperationsTest, RingVolumeAndMuteReachTheSoundsLoudness)
{
    // The steps build on each other and must keep their order. The bar counts in tens, so 7 gives
    // 70. Moved to 3 under mute it changes nRingVol to 30 but not the loudness, and unmuting then
    // brings 30, not the earlier 70.
    const struct {
        const char *sStep;
        std::function<bool()> act;
        int nRingVol;
        int nLoudness;
    } vSteps[] = {
        {"bar at 7", [] { return ValidateTelephony->SetRingVol(7); }, 70, 70},
        {"mute", [] { return ValidateTelephony->SetRingMute(); }, 70, 0},
        {"bar at 3 while muted", [] { return ValidateTelephony->SetRingVol(3); }, 30, 0},
        {"unmute", [] { return ValidateTelephony->SetRingMute(); }, 30, 30},
        {"bar at 0", [] { return ValidateTelephony->SetRingVol(0); }, 0, 0},
    };
    for (const auto &step : vSteps) {
        ASSERT_TRUE(step.act()) << step.sStep;
        EXPECT_EQ(Tel().nRingVol, step.nRingVol) << step.sStep;
        EXPECT_EQ(AudioPlayer::Volume(), step.nLoudness) << step.sStep;
    }
    // The player's volume is global and the last step left it at 0.
    AudioPlayer::SetVolume(100);
}

TEST_F(CallOperationsTest, HoldAcrossMidnightKeepsItsLength)
{
    Tel().tSIPState = STATE_INCALL;
    fake->busyLines.insert(0);
    // SetHold is a toggle: the first call starts the hold at 23:59:50, the second ends it at
    // 00:00:10 the next day, 20 seconds later.
    Clock::SetForTests([] { return QDateTime(QDate(2026, 12, 14), QTime(23, 59, 50)); });
    ASSERT_TRUE(ValidateTelephony->SetHold());
    ASSERT_TRUE(Tel().bInHold);
    Clock::SetForTests([] { return QDateTime(QDate(2026, 12, 15), QTime(0, 0, 10)); });
    ASSERT_TRUE(ValidateTelephony->SetHold());
    EXPECT_FALSE(Tel().bInHold);
    // tHoldEndTime holds a length here, not a moment. Both values are fractions of a day, so 86400
    // turns them into seconds, with a small margin for rounding.
    EXPECT_NEAR(Tel().tHoldEndTime * 86400, 20, 0.01);
    EXPECT_NEAR(Tel().tHoldTotalTime * 86400, 20, 0.01);
}

TEST_F(CallOperationsTest, ManualDoNotDisturbRowNamesTheModuleInTheAgentsLanguage)
{
    MyLoginConf.bFoneExibirBotaoDND = true;
    // Rows from earlier runs stay in the table, so only ids above this one count; an empty table
    // gives 0.
    const QString sFirst = QueryValue(QStringLiteral("SELECT COALESCE(MAX(id), 0) FROM kytcore_log_dnd_hist"));
    // Each press toggles, so the three write START, END, START, and do-not-disturb is on at the
    // end.
    for (int nLanguageIndex : {0, 1, 2}) {
        nLanguage = nLanguageIndex;
        ASSERT_TRUE(ValidateTelephony->SetManualDoNotDisturb());
    }
    EXPECT_TRUE(Tel().bInManualDND);
    const auto rows = [&] {
        // Sorted by event and then by bytes, the result doesn't depend on the order of writing,
        // and "Telefonia" and "Telefonía" don't tie under a collation that ignores accents.
        return QueryValue(QStringLiteral("SELECT GROUP_CONCAT(CONCAT(event, ':', data1) ORDER BY event, CAST(data1 AS BINARY)) FROM "
                                         "kytcore_log_dnd_hist WHERE agent = '1' AND id > ") + sFirst);
    };
    // The rows are written in the background, in no set order.
    QDeadlineTimer deadline(5000);
    // Three rows joined hold two commas; fewer means a row is still to come.
    while (rows().count(u',') < 2 && !deadline.hasExpired())
        QTest::qWait(50);
    EXPECT_EQ(rows(), QStringLiteral("END:Telephony,START:Telefonia,START:Telefonía"));
}
