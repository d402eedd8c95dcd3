// The telephony buttons' hover pictures: which picture each button takes as
// the pointer comes and goes, and that the tab's buttons follow it.

#include "TelephonyTabFixture.h"

#include "platform/ui/look/IndexedImage.h"
#include "telephony/tab/TelephonyButtonHover.h"

#include <QCoreApplication>
#include <QDir>
#include <QEvent>

#include <vector>

namespace {

// The starting point of the cases: the optional buttons are offered, the line is online and
// nothing is active, so that a case differs from it only in the fact it changes.
THoverFacts AllOffered()
{
    THoverFacts facts;
    facts.bDNDButtonOffered = facts.bHoldButtonOffered = facts.bMuteButtonOffered = facts.bVoiceMailOffered = true;
    facts.tSIPState = STATE_ONLINE;
    return facts;
}

// One pointer movement over one button. nShown is the picture before it and image the expected one
// after it; an empty image means the button must keep what it shows, which differs from being
// given the same picture again.
struct HoverCase {
    const char *sName;
    const char *sButton;
    bool bEnter;
    int nShown;
    bool bEnabled;
    THoverFacts facts;
    std::optional<int> image;
};

TEST(ButtonHoverTest, EachButtonTakesItsPictureOnlyUnderItsCondition)
{
    // Works on a fresh copy of the facts, so that no change leaks into the next case.
    const auto with = [](auto change) {
        THoverFacts facts = AllOffered();
        change(facts);
        return facts;
    };
    const THoverFacts idle = AllOffered();
    // Pictures come in pairs of resting and hover, such as 2 and 3 for the do-not-disturb button.
    // Recording has two pairs, 6/7 and 145/146, and the picture shown decides which one applies.
    // The dial button uses 31/32 to dial and 33/34 to hang up, chosen by the call state, and also
    // by the transfer state while the line itself is online. An active state, such as held or
    // muted, blocks the change. Voice mail must be offered for the hover picture, but not for
    // going back to the resting one.
    const std::vector<HoverCase> vCases{
        {"dnd enter", "imgTelephonyDND", true, 2, true, idle, 3},
        {"dnd leave", "imgTelephonyDND", false, 3, true, idle, 2},
        {"dnd on keeps its picture", "imgTelephonyDND", false, 3, true, with([](auto &f) { f.bInManualDND = true; }),
         std::nullopt},
        {"dnd from a pause", "imgTelephonyDND", true, 3, true, with([](auto &f) { f.bInDND = true; }), std::nullopt},
        {"dnd not offered", "imgTelephonyDND", true, 2, true, with([](auto &f) { f.bDNDButtonOffered = false; }),
         std::nullopt},
        {"hold enter", "imgTelephonyHold", true, 4, true, idle, 5},
        {"hold disabled", "imgTelephonyHold", true, 4, false, idle, std::nullopt},
        {"held keeps its picture", "imgTelephonyHold", false, 5, true, with([](auto &f) { f.bInHold = true; }),
         std::nullopt},
        {"record enter", "imgTelephonyRecord", true, 6, true, idle, 7},
        {"record requested, enter", "imgTelephonyRecord", true, 145, true, idle, 146},
        {"record leave", "imgTelephonyRecord", false, 7, true, idle, 6},
        {"recording keeps its picture", "imgTelephonyRecord", false, 7, true, with([](auto &f) { f.bInRec = true; }),
         std::nullopt},
        {"record requested, leave", "imgTelephonyRecord", false, 146, true, idle, 145},
        {"record disabled", "imgTelephonyRecord", true, 6, false, idle, std::nullopt},
        {"voice mail enter", "imgTelephonyVoiceMail", true, 20, true, idle, 21},
        {"voice mail not offered", "imgTelephonyVoiceMail", true, 20, true,
         with([](auto &f) { f.bVoiceMailOffered = false; }), std::nullopt},
        {"voice mail leave", "imgTelephonyVoiceMail", false, 21, true,
         with([](auto &f) { f.bVoiceMailOffered = false; }), 20},
        {"dial enter", "imgTelephonyDialHangup", true, 31, true, idle, 32},
        {"dial leave", "imgTelephonyDialHangup", false, 32, true, idle, 31},
        {"hang up enter", "imgTelephonyDialHangup", true, 33, true, with([](auto &f) { f.tSIPState = STATE_INCALL; }),
         34},
        {"hang up while dialling, disabled", "imgTelephonyDialHangup", true, 33, false,
         with([](auto &f) { f.tSIPState = STATE_DIALING; }), 33},
        {"hang up after the customer left the consultation", "imgTelephonyDialHangup", false, 34, true,
         with([](auto &f) { f.tTransferState = TRANSFER_INCALL_A_ABORT; }), 33},
        {"dial pad blocked", "imgTelephonyDialHangup", true, 31, true,
         with([](auto &f) { f.bDialPadBlocked = true; }), std::nullopt},
        {"mute enter", "imgTelephonyMicMute", true, 138, true, idle, 139},
        {"muted keeps its picture", "imgTelephonyMicMute", true, 139, true,
         with([](auto &f) { f.bInMicMute = true; }), std::nullopt},
        {"config", "imgTelephonyConfig", true, 73, false, idle, 74},
        {"answer", "imgTelephonyCallRingingAnswer", false, 1, true, idle, 0},
        {"reject", "imgTelephonyCallRingingReject", true, 2, true, idle, 3},
    };
    // The fixed true says that the button is visible, which leaves enabling and the facts as the
    // only conditions under test. The name of the case is printed on failure, since the line
    // number is the same for the whole table.
    for (const HoverCase &c : vCases)
        EXPECT_EQ(HoverImage(QString::fromLatin1(c.sButton), c.bEnter, c.nShown, c.bEnabled, true, c.facts), c.image)
            << c.sName;
    // A hidden mute button does not change.
    EXPECT_EQ(HoverImage(QStringLiteral("imgTelephonyMicMute"), true, 138, true, false, idle), std::nullopt);
}

using TabButtonHoverTest = TelephonyTabFixture;

// The tab's own buttons follow the pointer.
TEST_F(TabButtonHoverTest, TheTabsButtonsTakeTheirHoverPictures)
{
    MyLoginConf.bFoneExibirBotaoHold = true;
    for (const char *sButton : {"imgTelephonyHold", "imgTelephonyConfig", "imgTelephonyCallRingingReject"}) {
        auto *button = Control<IndexedImage>(sButton);
        ASSERT_NE(button, nullptr) << sButton;
        // A disabled hold button ignores the pointer, as the table above shows, so the buttons are
        // enabled first.
        button->setEnabled(true);
        // Taken from the button instead of written down, so the loop relies only on the hover
        // picture being the next index after the resting one.
        const int nResting = button->ImageIndex();
        // The event is sent straight to the button, so the test does not depend on where the real
        // pointer is. sendEvent delivers it before returning, and the picture can be checked at
        // once.
        QEvent enter(QEvent::Enter);
        QCoreApplication::sendEvent(button, &enter);
        EXPECT_EQ(button->ImageIndex(), nResting + 1) << sButton;
        QEvent leave(QEvent::Leave);
        QCoreApplication::sendEvent(button, &leave);
        EXPECT_EQ(button->ImageIndex(), nResting) << sButton;
    }
    // The bar as the agent sees it with the pointer on the hold button.
    const QString sFolder = qEnvironmentVariable("KYT_SCREENSHOT_DIR");
    // Saves a picture only when a folder is named and checks nothing. The loop left the hold
    // button in its resting picture, so the pointer has to enter it again.
    if (!sFolder.isEmpty()) {
        QEvent enter(QEvent::Enter);
        QCoreApplication::sendEvent(Control<IndexedImage>("imgTelephonyHold"), &enter);
        Control("pnlTelephonyActions")->grab().save(QDir(sFolder).filePath(QStringLiteral("actions-hold-hover.png")));
    }
}

} // namespace
