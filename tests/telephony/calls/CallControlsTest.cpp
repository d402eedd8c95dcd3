/*
 * Checks which call controls are enabled, shown or read-only in each state of the line. The first
 * tests call CallControlsState directly with a hand-made line state, switches and block flag, so
 * they need no window. The later ones work on the fixture's tab: they set the global login and
 * line records, call SetState to carry them to the controls, and then read or click those
 * controls. The last two also put up a SIP host over a fake stack, because setting the recording
 * mode reaches it.
 */
#include "TelephonyTabFixture.h"
#include "../host/FakeSipUserAgent.h"

#include "core/records/ConfigListsTelephony.h"
#include "core/records/Translate.h"
#include "platform/ui/input/ActionClicks.h"
#include "platform/ui/look/IndexedImage.h"
#include "support/RecordingNotifier.h"
#include "support/WindowClicks.h"
#include "telephony/calls/SipStateLook.h"
#include "telephony/calls/ValidateTelephony.h"
#include "telephony/commands/ServerCommandWindow.h"
#include "telephony/host/Vax.h"
#include "telephony/tab/TelephonyCallPanels.h"
#include "telephony/tab/TelephonyTab.h"

#include <QComboBox>
#include <QImage>
#include <QLineEdit>
#include <QTest>

#include <functional>
#include <memory>
#include <utility>
#include <vector>

namespace {

// Every switch on: what a case expects is the state's own doing.
TCallButtonSwitches AllSwitchesOn(int nProfile = 2)
{
    // Filled by position, with the profile last. The default profile 2 may spy interactively, so
    // in the state table that button depends on the line alone.
    return {true, true, true, true, true, true, nProfile};
}

// Sets only the line state, the transfer state and the transfer type; the rest of the record keeps
// its defaults.
TTelephonyInfo Line(TSIPState_OPT tState, TTransferState_OPT tTransfer = TRANSFER_NONE,
                    TAttendedOrSwappedTransferType_OPT tType = ATTENDED_CONSULTATION)
{
    TTelephonyInfo tel;
    tel.tSIPState = tState;
    tel.MyTransferCallInfo.tTransferState = tTransfer;
    tel.MyTransferCallInfo.tAttendedOrSwappedTransferType = tType;
    return tel;
}

// One line situation and the controls expected with it. Controls that change together share one
// flag.
struct ControlsCase {
    const char *sName;
    TTelephonyInfo tel;
    // hold and blind, attended, swapped, conference/spy/voice mail, route editable, dial/hang-up
    bool bHold, bAttended, bSwapped, bFeatures, bRoute, bDialHangup;
    int nImage;
    bool bMicMute;
};

// Walks the line states with no transfer and then those in which a transfer changes the picture,
// all with the switches on and nothing blocked.
TEST(CallControlsTest, EachStateAndTransferEnablesItsOwnCallButtons)
{
    // A plain call offers hold and all three transfers. Once an attended transfer dials, only its
    // own button is left, and the same goes for a swapped one; even dial/hang-up is off then. Busy
    // and dial error switch off dial/hang-up too, though its picture stays 33. In these rows
    // picture 33 and a visible microphone mute come together, and a ringing line still has 31.
    const std::vector<ControlsCase> vCases{
        {"none", Line(STATE_NONE), false, false, false, false, false, false, 31, false},
        {"offline", Line(STATE_OFFLINE), false, false, false, false, false, false, 31, false},
        {"registering", Line(STATE_REGISTERING), false, false, false, false, false, false, 31, false},
        {"online", Line(STATE_ONLINE), false, false, false, true, true, true, 31, false},
        {"online, transfer", Line(STATE_ONLINE, TRANSFER_INCALL), false, false, false, false, false, true, 33, true},
        {"in call", Line(STATE_INCALL), true, true, true, false, false, true, 33, true},
        {"attended dialling", Line(STATE_INCALL, TRANSFER_DIALING, ATTENDED_DIAL), false, true, false, false, false,
         false, 33, true},
        {"swapped talking", Line(STATE_INCALL, TRANSFER_INCALL, SWAPPED_VIRTUAL), false, false, true, false, false,
         false, 33, true},
        {"swapped, C left", Line(STATE_INCALL, TRANSFER_INCALL_C_ABORT, SWAPPED_DIAL), false, false, true, false,
         false, false, 33, true},
        {"in call, A left", Line(STATE_INCALL, TRANSFER_INCALL_A_ABORT), false, false, false, false, false, true, 33,
         true},
        {"dialling", Line(STATE_DIALING), false, false, false, false, false, true, 33, true},
        {"busy", Line(STATE_DIAL_BUSY), false, false, false, false, false, false, 33, true},
        {"dial error", Line(STATE_DIAL_ERROR), false, false, false, false, false, false, 33, true},
        {"ringing", Line(STATE_RINGING), false, false, false, false, false, true, 31, false},
    };
    for (const ControlsCase &c : vCases) {
        SCOPED_TRACE(c.sName);
        const TCallControlsState state = CallControlsState(c.tel, AllSwitchesOn(), false);
        // A name missing from the map reads as false. Each flag checked through it is true in at
        // least one row, so a misspelt control would fail there.
        const auto enabled = [&](const char *name) { return state.vEnabled.value(QString::fromLatin1(name)); };
        EXPECT_EQ(enabled("imgTelephonyHold"), c.bHold);
        EXPECT_EQ(enabled("imgTelephonyBlindTransfer"), c.bHold);
        EXPECT_EQ(enabled("imgTelephonyAttendedTransfer"), c.bAttended);
        EXPECT_EQ(enabled("imgTelephonySwappedTransfer"), c.bSwapped);
        for (const char *name : {"cboTelephonyConference", "cmdTelephonyConference", "cboTelephonySpy",
                                 "cmdTelephonySpyConfidential", "cmdTelephonySpyInteractive", "imgTelephonyVoiceMail"})
            EXPECT_EQ(enabled(name), c.bFeatures) << name;
        // The state says read-only while the table says editable, hence the negation.
        EXPECT_EQ(!state.bRouteReadOnly, c.bRoute);
        EXPECT_EQ(enabled("imgTelephonyDialHangup"), c.bDialHangup);
        EXPECT_EQ(state.nDialHangupImage, c.nImage);
        EXPECT_EQ(state.bMicMuteVisible, c.bMicMute);
        // Expected off in each of these states, even with the switches on.
        EXPECT_FALSE(enabled("imgTelephonyAutoAnswer"));
    }
}

// Tries the four combinations of block and mute switch on an idle online line, to show that the
// two do not influence each other.
TEST(CallControlsTest, BlockingLocksTheDialPadNumberAndVolumesButTheMuteImagesFollowTheirSwitch)
{
    for (bool bBlock : {false, true}) {
        for (bool bMute : {false, true}) {
            TCallButtonSwitches switches = AllSwitchesOn();
            switches.bFoneExibirBotaoMute = bMute;
            const TCallControlsState state = CallControlsState(Line(STATE_ONLINE), switches, bBlock);
            EXPECT_EQ(state.bNumberReadOnly, bBlock);
            // A sample of each group that blocking locks: digit keys, the two sign keys, the ring
            // volume bar and a microphone volume button.
            for (const char *name : {"imgTelephonyDPD0", "imgTelephonyDPD9", "imgTelephonyDPDStar",
                                     "imgTelephonyDPDPoundKey", "barTelephonyACRing", "imgTelephonyACMicUp"})
                EXPECT_EQ(state.vEnabled.value(QString::fromLatin1(name)), !bBlock) << name;
            // With the block on and the mute switch on, this image is still enabled while the dial
            // pad is locked.
            EXPECT_EQ(state.vEnabled.value(QStringLiteral("imgTelephonyACSpk")), bMute);
        }
    }
}

TEST(CallControlsTest, SwitchesOffDisableTheirButtonsWhateverTheState)
{
    // A control and the one switch to turn off for it; the function changes a fresh set in which
    // the others stay on.
    struct SwitchCase {
        const char *sControl;
        std::function<void(TCallButtonSwitches &)> turnOff;
    };
    const std::vector<SwitchCase> vCases{
        {"imgTelephonyHold", [](TCallButtonSwitches &s) { s.bFoneExibirBotaoHold = false; }},
        {"imgTelephonyConference", [](TCallButtonSwitches &s) { s.bFoneMeetMeAct = false; }},
        {"imgTelephonySpy", [](TCallButtonSwitches &s) { s.bFoneSpyAct = false; }},
        {"imgTelephonyVoiceMail", [](TCallButtonSwitches &s) { s.bFoneVoiceMailAct = false; }},
        // Voice mail is a call out: without the right to dial it stays off.
        {"imgTelephonyVoiceMail", [](TCallButtonSwitches &s) { s.bFoneDialpadAct = false; }},
    };
    for (const SwitchCase &c : vCases) {
        TCallButtonSwitches switches = AllSwitchesOn();
        c.turnOff(switches);
        // Both states are needed: with the switches on, hold is enabled in a call but not online,
        // and voice mail online but not in a call. With one state alone, some cases would pass
        // whatever the switch did.
        for (TSIPState_OPT tState : {STATE_ONLINE, STATE_INCALL}) {
            const TCallControlsState state = CallControlsState(Line(tState), switches, false);
            // Looking up an unknown name also gives false, so without this check a misspelt
            // control would pass the next one.
            ASSERT_TRUE(state.vEnabled.contains(QString::fromLatin1(c.sControl))) << c.sControl;
            EXPECT_FALSE(state.vEnabled.value(QString::fromLatin1(c.sControl))) << c.sControl << " " << tState;
        }
    }
}

TEST(CallControlsTest, OnlySupervisingProfilesMaySpyInteractively)
{
    for (int nProfile = 0; nProfile <= 7; ++nProfile) {
        // Not a threshold: 5 lies between two profiles that may and may not itself, so the range
        // is tried one by one from 0 to 7.
        const bool bExpected = nProfile == 2 || nProfile == 3 || nProfile == 4 || nProfile == 6;
        EXPECT_EQ(CallControlsState(Line(STATE_ONLINE), AllSwitchesOn(nProfile), false)
                      .vEnabled.value(QStringLiteral("cmdTelephonySpyInteractive")),
                  bExpected)
            << nProfile;
    }
}

using CallControlsOnTabTest = TelephonyTabFixture;

// Takes the tab from registering to online to a call, checking after each SetState that the
// controls have caught up with the line.
TEST_F(CallControlsOnTabTest, TheTabsButtonsAndNumberBoxFollowTheLineState)
{
    // Both switches must be on, or the hold button would stay off in the call whatever the line
    // state.
    MyLoginConf.bFoneExibirBotaoMute = MyLoginConf.bFoneExibirBotaoHold = true;
    auto *dialHangup = Control<IndexedImage>("imgTelephonyDialHangup");
    auto *micMute = Control("imgTelephonyMicMute");
    auto *number = Control<QComboBox>("cboTelephonyNumber");

    Tel().tSIPState = STATE_REGISTERING;
    ValidateTelephony->SetState(false, false, false);
    EXPECT_FALSE(dialHangup->isEnabled());
    // The number box is an editable combo, so its read-only state is that of the line edit inside
    // it.
    EXPECT_TRUE(number->lineEdit()->isReadOnly());
    EXPECT_TRUE(MyWindowComponentInfo.MyPanelTelephonyInfo.bDialPadBlocked);

    Tel().tSIPState = STATE_ONLINE;
    ValidateTelephony->SetState(false, false, false);
    EXPECT_TRUE(dialHangup->isEnabled());
    EXPECT_EQ(dialHangup->ImageIndex(), 31);
    EXPECT_FALSE(number->lineEdit()->isReadOnly());
    EXPECT_TRUE(micMute->isHidden());
    EXPECT_FALSE(MyWindowComponentInfo.MyPanelTelephonyInfo.bDialPadBlocked);

    Tel().tSIPState = STATE_INCALL;
    ValidateTelephony->SetState(false, false, false);
    EXPECT_EQ(dialHangup->ImageIndex(), 33);
    EXPECT_FALSE(micMute->isHidden());
    EXPECT_TRUE(Control("imgTelephonyHold")->isEnabled());
}

// The spy and conference buttons open their panels under the agent's click
// when the team has them, and stay off for good when it has not.
TEST_F(CallControlsOnTabTest, TheSpyAndConferenceButtonsOpenTheirPanelsWhenTheTeamHasThem)
{
    // The member pointer names the login switch that belongs to the button, so one loop body can
    // turn either feature on and off.
    struct PanelCase {
        const char *sButton;
        const char *sPanel;
        bool TLoginConf::*pSwitch;
    };
    for (const PanelCase &c : {PanelCase{"imgTelephonySpy", "pnlTelephonySpy", &TLoginConf::bFoneSpyAct},
                               PanelCase{"imgTelephonyConference", "pnlTelephonyConference",
                                         &TLoginConf::bFoneMeetMeAct}}) {
        SCOPED_TRACE(c.sButton);
        auto *button = Control<IndexedImage>(c.sButton);
        MyLoginConf.*c.pSwitch = true;
        Tel().tSIPState = STATE_ONLINE;
        ValidateTelephony->SetState(false, false, false);
        // The button toggles: the first click opens the panel and the second closes it, which also
        // leaves it closed for the switched-off half below.
        QTest::mouseClick(button, Qt::LeftButton);
        EXPECT_TRUE(Control(c.sPanel)->isVisible());
        QTest::mouseClick(button, Qt::LeftButton);
        EXPECT_FALSE(Control(c.sPanel)->isVisible());

        MyLoginConf.*c.pSwitch = false;
        ValidateTelephony->SetState(false, false, false);
        EXPECT_FALSE(button->isEnabled());
        // Qt hands no click to a disabled control, so the panel closed above must still be closed.
        QTest::mouseClick(button, Qt::LeftButton);
        EXPECT_FALSE(Control(c.sPanel)->isVisible());
    }
}

// Conferência dials the room chosen: until a room is chosen it stays off,
// whatever the line's state turns on.
TEST_F(CallControlsOnTabTest, ConferenceWaitsForARoomToBeChosen)
{
    MyLoginConf.bFoneMeetMeAct = true;
    MyConferenciaConf.nTotalConferencia = 2;
    MyConferenciaConf.vConferencia = {{QStringLiteral("1"), QStringLiteral("Sala Vendas")},
                                      {QStringLiteral("2"), QStringLiteral("Sala Diretoria")}};
    // Called once the rooms are in the global list, so that the box has them to offer.
    ValidateTelephony->SetWindowConference();
    Tel().tSIPState = STATE_ONLINE;
    ValidateTelephony->SetState(false, false, false);
    auto *rooms = Control<QComboBox>("cboTelephonyConference");
    auto *conference = Control("cmdTelephonyConference");
    EXPECT_TRUE(rooms->isEnabled());
    EXPECT_FALSE(conference->isEnabled()) << "a button that would close its panel and dial nothing";
    QTest::mouseClick(Control<IndexedImage>("imgTelephonyConference"), Qt::LeftButton);
    ASSERT_TRUE(Control("pnlTelephonyConference")->isVisible());
    // Choosing a room must enable the button at once, with no SetState in between.
    rooms->setCurrentIndex(1);
    EXPECT_TRUE(conference->isEnabled());
    // SetState works out the buttons anew, and must neither forget the room nor switch its button
    // off.
    ValidateTelephony->SetState(false, false, false);
    EXPECT_TRUE(conference->isEnabled()) << "the room chosen stays chosen";
    // The room list is global, so it is emptied again for the tests that follow.
    MyConferenciaConf = TConferenciaConf{};
}

// A call that begins, dialled or ringing, empties the number box: neither the
// number typed nor the prompt stands in it while the line is busy.
TEST_F(CallControlsOnTabTest, ACallThatBeginsEmptiesTheNumberBoxWithoutThePrompt)
{
    auto *number = Control<QComboBox>("cboTelephonyNumber");
    for (const TSIPState_OPT tState : {STATE_DIALING, STATE_RINGING}) {
        SCOPED_TRACE(int(tState));
        // Each round goes back to online and fills the box again, so the ringing case also starts
        // with a number to clear.
        Tel().tSIPState = STATE_ONLINE;
        ValidateTelephony->SetState(false, false, false);
        tab->CallPanels()->ShowNumber(QStringLiteral("551133334444"));
        Tel().tSIPState = tState;
        ValidateTelephony->SetState(false, false, false);
        // The number is kept twice, as the box's text and as the collected digits, and both must
        // be empty.
        EXPECT_EQ(number->currentText(), QString());
        EXPECT_TRUE(MyWindowComponentInfo.MyPanelTelephonyInfo.sDigits.isEmpty());
    }
}

// The dial pad's keys count every tap: four taps on "5" 240 ms apart, every
// second one a double click to Qt, dial "5555".
TEST_F(CallControlsOnTabTest, FourQuickTapsOnADialPadKeyAreFourDigits)
{
    // Installed before the taps, since it is the handling of quick repeated clicks that is under
    // test.
    ActionClicks::Install();
    Tel().tSIPState = STATE_ONLINE;
    ValidateTelephony->SetState(false, false, false);
    WindowClicks::Click(Control<IndexedImage>("imgTelephonyDialPad"));
    auto *five = Control<IndexedImage>("imgTelephonyDPD5");
    ASSERT_TRUE(five->isVisible());
    // Taken once, so the four taps land on the same point, which Qt requires for a double click.
    const QPoint at = WindowClicks::InWindow(five);
    for (int n = 0; n < 4; ++n) {
        // A press 150 ms after the last release and a release 90 ms later make 240 ms from tap to
        // tap. Click would not do here: it moves the clock on by the double-click interval after
        // each release, which would make each tap a single click.
        WindowClicks::Send(five->window(), at, QEvent::MouseButtonPress, Qt::LeftButton, 150);
        WindowClicks::Send(five->window(), at, QEvent::MouseButtonRelease, Qt::LeftButton, 90);
    }
    // Moves the clock past the double-click interval, so a later click cannot pair with the last
    // tap.
    QTest::lastMouseTimestamp += QTest::mouseDoubleClickInterval;
    EXPECT_EQ(MyWindowComponentInfo.MyPanelTelephonyInfo.sDigits, QStringLiteral("5555"));
}

// The number a server-ordered dial shows is the box's own: a key typed while
// it stands there (the dial refused or awaiting a lead's choice) goes after it.
TEST_F(CallControlsOnTabTest, TheNumberTheServerShowsIsTheOneTheKeysContinue)
{
    Tel().tSIPState = STATE_ONLINE;
    ValidateTelephony->SetState(false, false, false);
    ServerCommandWindow::SetNumberBox(QStringLiteral("1123456789"));
    // The ten digits shown plus the key give eleven: 1123456789 and 5 become 11234567895. A key
    // that started a new number would leave a lone 5.
    ASSERT_TRUE(ValidateTelephony->SendDigit(QStringLiteral("5")));
    EXPECT_EQ(Control<QComboBox>("cboTelephonyNumber")->currentText(), QStringLiteral("11234567895"));
}

// The recording switches reach the SIP host, which the login makes before
// them: a host over a fake stack for the length of a test.
struct SipHostForTheTest {
    SipHostForTheTest() { Vax = new TVax(std::make_unique<FakeSipUserAgent>()); }
    // The global pointer is cleared before the host is destroyed, so it does not point at a host
    // that is going away.
    ~SipHostForTheTest() { delete std::exchange(Vax, nullptr); }
    SipHostForTheTest(const SipHostForTheTest &) = delete;
    SipHostForTheTest &operator=(const SipHostForTheTest &) = delete;
};

// Automatic recording cannot be switched by the agent, yet its button shows
// in colour, not greyed, that calls are recorded and when one is under way.
TEST_F(CallControlsOnTabTest, AutomaticRecordingShowsItsPictureInColourThoughTheButtonIsOff)
{
    const SipHostForTheTest host;
    auto *record = Control<IndexedImage>("imgTelephonyRecord");
    // Recording on and automatic: the mode in which the agent's button is disabled.
    ValidateTelephony->SetAutoRec(true, true);
    ASSERT_FALSE(record->isEnabled());
    for (const bool bUnderWay : {false, true}) {
        SCOPED_TRACE(bUnderWay);
        ValidateTelephony->UpdateAudioRecordInfo(bUnderWay);
        // Checked first, because two grabs of an empty button would also be equal and prove
        // nothing.
        ASSERT_FALSE(record->pixmap().isNull());
        const QImage shown = record->grab().toImage();
        // The same picture drawn with the button enabled is the reference for colour; Qt's usual
        // greying of a disabled control would make the two images differ. The button is disabled
        // again afterwards, so the next round starts from the real state.
        record->setEnabled(true);
        const QImage inColour = record->grab().toImage();
        record->setEnabled(false);
        EXPECT_EQ(shown, inColour);
    }
}

// The record button's hint names the recording mode the login set, and the
// agent's own do-not-disturb switch tells him where he went, in each of the
// three languages: no English agent is left with an empty hint or a bare dot.
TEST_F(CallControlsOnTabTest, TheRecordHintAndTheDoNotDisturbNoticesReadInTheAgentsLanguage)
{
    const SipHostForTheTest host;
    // The texts expected in one language, in the order in which the loops below produce them.
    struct LanguageCase {
        int nLanguage;
        QStringList vHints;  // disabled, automatic, manual
        QStringList vNotices; // switched on, switched off
    };
    const std::vector<LanguageCase> vCases{
        {0,
         {QStringLiteral("Gravação Desabilitada"), QStringLiteral("Gravação Automática"),
          QStringLiteral("Gravação Manual")},
         {QStringLiteral("Você entrou em DND Manual no canal de Telefonia"),
          QStringLiteral("Você saiu de DND Manual no canal de Telefonia")}},
        {1,
         {QStringLiteral("Recording Disabled"), QStringLiteral("Automatic Recording"),
          QStringLiteral("Manual Recording")},
         {QStringLiteral("You entered Manual DND on the Telephony channel"),
          QStringLiteral("You left Manual DND on the Telephony channel")}},
        {2,
         {QStringLiteral("Grabación Deshabilitada"), QStringLiteral("Grabación Automática"),
          QStringLiteral("Grabación Manual")},
         {QStringLiteral("Usted entró en DND Manual en el canal de Telefonía"),
          QStringLiteral("Usted salió de DND Manual en el canal de Telefonía")}},
    };
    MyLoginConf.bFoneExibirBotaoDND = true;
    Tel().tSIPState = STATE_ONLINE;
    ValidateTelephony->SetState(false, false, false);
    auto *record = Control<IndexedImage>("imgTelephonyRecord");
    auto *dnd = Control<IndexedImage>("imgTelephonyDND");
    for (const LanguageCase &c : vCases) {
        SCOPED_TRACE(c.nLanguage);
        // Set before the calls that produce the texts, so that both the hint and the notices come
        // out in this language.
        nLanguage = c.nLanguage;
        QStringList vHints;
        // The pairs follow the order of vHints: not enabled, enabled and automatic, enabled and
        // manual.
        for (const auto &[bEnabled, bAutomatic] : {std::pair{false, false}, {true, true}, {true, false}}) {
            ValidateTelephony->SetAutoRec(bEnabled, bAutomatic);
            vHints.append(record->toolTip());
        }
        EXPECT_EQ(vHints, c.vHints);

        // A new recorder for each language, so its list holds just the notices of this round.
        RecordingNotifier notifier;
        // Two single clicks, since Click lets the double-click interval pass after each. The first
        // switches do-not-disturb on and the second off, so the next language starts with it off
        // again.
        WindowClicks::Click(dnd);
        WindowClicks::Click(dnd);
        QStringList vNotices;
        for (const RecordingNotifier::Shown &shown : notifier.trayMessages)
            vNotices.append(shown.sText.trimmed());
        // Comparing whole lists also catches a notice that is missing, doubled or out of order.
        EXPECT_EQ(vNotices, c.vNotices);
    }
}

} // namespace
