/*
 * Tests where the main window puts its toolbar, pages, status strip and lead chooser, and when a
 * page is laid out again. One test calls the geometry rule alone; the others drive a real window,
 * mostly through its navigation, and read the results back. What has been laid out is noted in the
 * shared MyWindowComponentInfo, so a test clears its resize record to make the pages count as new.
 * A toolbar 90 high and a status strip 22 high run through the expected numbers.
 */
#include "core/records/Variables.h"
#include "core/util/ThemeColours.h"
#include "platform/ui/controls/PageControl.h"
#include "support/RecordingNotifier.h"
#include "support/ScratchProgramFolder.h"
#include "ui/shell/navigation/GoBackTrail.h"
#include "ui/shell/navigation/ModuleButton.h"
#include "ui/shell/navigation/ModuleButtons.h"
#include "ui/shell/navigation/ModuleNavigation.h"
#include "ui/shell/layout/WindowLayout.h"
#include "ui/shell/window/frmPrincipal.h"

#include <QAction>
#include <QDir>
#include <QLabel>
#include <QStatusBar>
#include <QTest>

#include <gtest/gtest.h>

namespace {

class WindowLayoutTest : public ::testing::Test
{
protected:
    // The records are shared by the whole process, so they are put back before the window is
    // built; otherwise the new window would start from what the previous test left.
    void SetUp() override
    {
        MyAppControl = TAppControl{};
        MyThemeColors = ComposeThemeColours({});
        MyWindowComponentInfo.MyMainPageControlResizeInfo = TMainPageControlResizeInfo{};
        GoBackTrail::Reset(MyWindowComponentInfo.MyHistoryGoBackInfo);
        nLanguage = LANGUAGE_BR;
        window = std::make_unique<TfrmPrincipal>();
        // As for the demo agent: the datebook and the FAQ are off.
        TModuleControls controls;
        controls.bTelephony = controls.bChat = controls.bOfflineMessage = controls.bCRM = true;
        controls.bContacts = controls.bLeads = controls.bProposals = controls.bSelfManagement = true;
        window->moduleButtons->Translate();
        window->moduleButtons->Enable(controls);
    }

    // Searches the whole widget tree by object name and gives null where no child bears it, so a
    // renamed widget breaks the callers, which use the result unchecked.
    QWidget *Named(const char *name) const { return window->findChild<QWidget *>(QString::fromLatin1(name)); }

    // Declared ahead of the window because members are destroyed in reverse order: the folder and
    // the notifier are still there while the window closes down.
    ScratchProgramFolder program;
    RecordingNotifier notifier;
    std::unique_ptr<TfrmPrincipal> window;
};

TEST_F(WindowLayoutTest, PageControlRuleHidesItsTabRowUnderTheToolbar)
{
    struct Case {
        const char *sPage;
        QSize client;
        QRect expected;
    };
    // The rules count a 16 x 39 frame around the client area.
    const std::vector<Case> cases{
        {"tabTelephony", {1024, 708}, {-4, 66, 1032, 624}},
        {"tabChat", {1600, 900}, {-4, 66, 1608, 816}},
        {"tabContacts", {1024, 708}, {-4, -24, 1032, 714}},
        {"tabDatebook", {1600, 900}, {-4, -24, 1608, 906}},
        {"tabTicketsOld", {1024, 708}, {-4, -24, 1032, 714}},
    };
    // With the toolbar, the top is 90 - 24 = 66; without it, -24. The bottom edge is the same
    // either way, 4 below the top of the status strip: for 708 high, 66 + 624 and -24 + 714 both
    // give 690, which is 708 - 22 + 4.
    for (const Case &c : cases)
        EXPECT_EQ(WindowLayout::PgcMainGeometry(QString::fromLatin1(c.sPage), c.client, 90, 22), c.expected) << c.sPage;
}

TEST_F(WindowLayoutTest, ToolbarAndPagesFitAtTheSmallestAndALargeSize)
{
    window->show();
    // The language matters to the layout because button widths follow their captions.
    for (const int nLang : {LANGUAGE_BR, LANGUAGE_US, LANGUAGE_ES})
    for (const QSize size : {QSize(1024, 708), QSize(1366, 768), QSize(1600, 900)}) {
        SCOPED_TRACE(nLang);
        SCOPED_TRACE(size.width());
        nLanguage = nLang;
        window->moduleButtons->Translate();
        window->resize(size);
        // With the record cleared, the pages count as not laid out at this size and language.
        // Going to chat first makes the telephony click a real change of page.
        MyWindowComponentInfo.MyMainPageControlResizeInfo = TMainPageControlResizeInfo{};
        window->navigation->cmdChatClick();
        window->navigation->cmdTelephonyClick();

        int nButtonsWidth = 0;
        for (const ModuleButton *button : window->moduleButtons->All()) {
            // A caption narrower than 60 counts as 60, then 8 is added, and CRM and
            // self-management get their extra on top. A caption 50 wide gives 68 on a plain
            // button, 86 on CRM and 76 on self-management.
            EXPECT_EQ(button->width(), std::max(60, button->Caption()->width()) + 8 +
                                           (button == window->moduleButtons->pnlCmdCRM            ? 18
                                            : button == window->moduleButtons->pnlCmdSelfManagement ? 8
                                                                                                    : 0))
                << button->objectName().toStdString();
            nButtonsWidth += button->width();
        }
        const ModuleButton *last = window->moduleButtons->pnlCmdSelfManagement;
        const int nRightEdge = last->mapTo(window.get(), QPoint(last->width(), 0)).x();
        EXPECT_LE(nRightEdge, size.width()) << "every module button whole on screen";
        if (size.width() >= 1366)
            EXPECT_GE(nRightEdge, size.width() - 17);
        // Where the window is too narrow, the agent box gives up what is missing.
        EXPECT_EQ(Named("pnlUserInfo")->width(), std::min(256, size.width() - 236 - nButtonsWidth));
        EXPECT_EQ(Named("pnlPauseInfo")->x(), Named("pnlUserInfo")->width()) << "the boxes side by side";
        // This fixed 236 is what the agent box's width above leaves room for. At 1024 the agent
        // box keeps its full 256 while the buttons take up to 532; with 600 of buttons it shrinks
        // to 188.
        EXPECT_EQ(Named("pnlPauseInfo")->width(), 236);
        EXPECT_EQ(window->pgcMain->geometry(), QRect(-4, 66, size.width() + 8, size.height() - 84));
        // The page control starts at 66, but its hidden tab row takes the first 24, which brings
        // the page itself to 90.
        EXPECT_EQ(window->pgcMain->currentWidget()->mapTo(window.get(), QPoint(0, 0)).y(), 90)
            << "the page starts right below the toolbar";
        EXPECT_EQ(Named("pnlMainHistoryGoBack")->geometry(), QRect(0, 90, 37, 44));
        const auto *status = window->findChild<QStatusBar *>(QStringLiteral("stbAppInfo"));
        EXPECT_EQ(status->mapTo(window.get(), QPoint(0, 0)).y(), size.height() - 22);
        // Only the first four direct labels share the strip, a quarter each. A strip 1366 wide
        // gives 341.5, which qRound takes up to 342.
        for (const QLabel *panel : status->findChildren<QLabel *>(Qt::FindDirectChildrenOnly).mid(0, 4))
            EXPECT_EQ(panel->width(), qRound(status->width() / 4.0));
    }
    nLanguage = LANGUAGE_BR;
}

TEST_F(WindowLayoutTest, HiddenWindowIsLaidOutOnlyWhenForcedAndEachPageOncePerSize)
{
    int nTelephonyLayouts = 0;
    window->windowLayout->SetPageLayout(QStringLiteral("tabTelephony"), [&] { ++nTelephonyLayouts; });
    // An unforced call on a hidden window must refuse and leave the record untouched, so that the
    // real layout is still due later.
    EXPECT_FALSE(window->windowLayout->ResizeWindow(false));
    EXPECT_FALSE(MyWindowComponentInfo.MyMainPageControlResizeInfo.bGeneralResized);
    EXPECT_TRUE(window->windowLayout->ResizeWindow(true));
    EXPECT_TRUE(MyWindowComponentInfo.MyMainPageControlResizeInfo.bGeneralResized);
    EXPECT_EQ(nTelephonyLayouts, 1);

    // The size is unchanged since the forced layout, so coming back to telephony must not run its
    // layout again.
    window->navigation->cmdChatClick();
    window->navigation->cmdTelephonyClick();
    EXPECT_EQ(nTelephonyLayouts, 1);
    // A module opened while the window is hidden (in the tray) is laid out
    // once the window shows, at its real size.
    MyWindowComponentInfo.MyMainPageControlResizeInfo = TMainPageControlResizeInfo{};
    window->navigation->cmdChatClick();
    window->navigation->cmdTelephonyClick();
    EXPECT_EQ(nTelephonyLayouts, 1);
    window->show();
    EXPECT_EQ(nTelephonyLayouts, 2);

    // The resize happens while chat is in front. Telephony then owes one layout for the new size,
    // and the second visit must add none.
    window->navigation->cmdChatClick();
    const int nBefore = nTelephonyLayouts;
    window->resize(1300, 800);
    window->navigation->cmdTelephonyClick();
    window->navigation->cmdChatClick();
    window->navigation->cmdTelephonyClick();
    EXPECT_EQ(nTelephonyLayouts, nBefore + 1);
}

TEST_F(WindowLayoutTest, LeadChooserFollowsTheWindowWhileOpen)
{
    QWidget overlay;
    QWidget chooser;
    QWidget panel;
    // The odd width puts half the panel at 150.5, so the expected position shows which way the
    // rounding goes.
    panel.resize(301, 200);
    window->windowLayout->SetLeadChooser(&overlay, &chooser, &panel);
    window->resize(1024, 708);
    // Moved off the screen's origin so that global and window coordinates differ; the overlay and
    // the chooser are placed in global ones.
    window->move(100, 50);
    window->windowLayout->ResizeWindow(true);
    EXPECT_EQ(overlay.pos(), QPoint()) << "closed: left alone";

    // This flag alone decides whether the chooser follows the window; the same forced call left
    // the overlay alone before it was set.
    MyAppControl.MyTelephonyInfo.MyClickToCallLeadsInfo.bIsInSelectLead = true;
    window->windowLayout->ResizeWindow(true);
    // Over the client area from the toolbar's last row down to the bottom strip,
    // whatever frame the desktop draws around the window (none here).
    const QPoint client = window->mapToGlobal(QPoint(0, 0));
    // The top is one less than the toolbar's 90 so that its last row is covered, while the height
    // is still counted from 90: 708 - 90 - 22 = 596.
    EXPECT_EQ(overlay.geometry(), QRect(client.x(), client.y() + 89, 1024, 708 - 90 - 22));
    // Halves rounded each on its own, ties to even: 301 / 2 is 150.
    EXPECT_EQ(chooser.pos(), QPoint(overlay.x() + 512 - 150, overlay.y() + overlay.height() / 2 - 100));
}

// Each enabled module shown at the smallest and a large size; with
// KYT_SCREENSHOT_DIR set, each look is saved there for a person to look at.
TEST_F(WindowLayoutTest, WindowShowsEachModuleAtBothSizes)
{
    const QString sFolder = qEnvironmentVariable("KYT_SCREENSHOT_DIR");
    TModuleControls all;
    all.bTelephony = all.bChat = all.bOfflineMessage = all.bDatebook = all.bCRM = all.bContacts = true;
    all.bFaq = all.bSelfManagement = true;
    // The order must match moduleButtons->All(), since the loop below uses one index for both
    // lists. A module added in the wrong place would be checked against another module's button.
    const std::vector<std::pair<const char *, std::function<void()>>> modules{
        {"telephony", [this] { window->navigation->cmdTelephonyClick(); }},
        {"chat", [this] { window->navigation->cmdChatClick(); }},
        {"offline", [this] { window->navigation->cmdOfflineMessageClick(); }},
        {"datebook", [this] { QTest::mouseClick(window->moduleButtons->pnlCmdDatebook, Qt::LeftButton); }},
        {"crm", [this] { window->moduleButtons->MenuItem("mniContacts")->trigger(); }},
        {"faq", [this] { window->navigation->cmdFaqClick(); }},
        {"selfmanagement", [this] { window->moduleButtons->MenuItem("mniHistory")->trigger(); }},
    };
    window->show();
    window->resize(1024, 708);
    window->navigation->cmdTelephonyClick();
    if (!sFolder.isEmpty())
        window->grab().save(QDir(sFolder).filePath(QStringLiteral("main-1024x708-demo-agent.png")));
    // Switched on only after the first picture, which is meant to show the demo agent's smaller
    // set of modules.
    window->moduleButtons->Enable(all);
    for (const QSize size : {QSize(1024, 708), QSize(1366, 768), QSize(1600, 900)}) {
        window->resize(size);
        for (int n = 0; n < static_cast<int>(modules.size()); ++n) {
            modules[n].second();
            // A Tag of 1 marks the button of the module just opened, so this checks that the click
            // or menu item reached its module.
            EXPECT_EQ(window->moduleButtons->All()[n]->Tag, 1) << modules[n].first;
            if (!sFolder.isEmpty())
                window->grab().save(QDir(sFolder).filePath(
                    QStringLiteral("main-%1x%2-%3.png").arg(size.width()).arg(size.height()).arg(modules[n].first)));
        }
    }
}

} // namespace
