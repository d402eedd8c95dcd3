/*
 * Tests how the agent moves between the modules of the main window: by buttons, menus and the
 * go-back arrow. A click passes through the navigation object, which shows a page, marks one
 * button and records the module in the go-back trail; the tests read the result from the page
 * control, the buttons' Tag and colour, and the trail. The fixture builds a real window for each
 * test on freshly reset global records, with some modules switched on and others left off. Refused
 * clicks on the modules left off are part of what is tested.
 */
#include "core/records/Variables.h"
#include "platform/ui/look/IndexedImage.h"
#include "platform/ui/controls/PageControl.h"
#include "support/RecordingNotifier.h"
#include "support/ScratchProgramFolder.h"
#include "ui/shell/navigation/GoBackTrail.h"
#include "ui/shell/navigation/ModuleButton.h"
#include "ui/shell/navigation/ModuleButtons.h"
#include "ui/shell/navigation/ModuleNavigation.h"
#include "ui/shell/window/MainWindowWorkingDayParts.h"
#include "ui/shell/window/frmPrincipal.h"
#include "support/WindowClicks.h"

#include <QAction>
#include <QApplication>
#include <QMenu>
#include <QLabel>
#include <QLineEdit>
#include <QTabBar>
#include <QTest>

#include <gtest/gtest.h>

namespace {

// Both colours read the same with their first and last bytes swapped, so the comparisons do not
// depend on the order of red and blue.
constexpr unsigned nNormal = 0x5A5B5A;
constexpr unsigned nHover = 0x444444;

class ModuleNavigationTest : public ::testing::Test
{
protected:
    // Colours, trail and language are global and are set before the window is built, since the
    // window takes them up from there. The modules are enabled last, as that needs the window's
    // buttons.
    void SetUp() override
    {
        MyAppControl = TAppControl{};
        MyThemeColors.nToolbarNormal = nNormal;
        MyThemeColors.nToolbarHover = nHover;
        GoBackTrail::Reset(MyWindowComponentInfo.MyHistoryGoBackInfo);
        nLanguage = LANGUAGE_BR;
        window = std::make_unique<TfrmPrincipal>();
        // Borrowed from the window, which keeps ownership; the pointer is good only as long as the
        // window is.
        buttons = window->moduleButtons.get();
        navigation = window->navigation;
        TModuleControls controls;
        // Offline messages and datebook stay off; several tests rely on them as the modules that
        // refuse a click.
        controls.bTelephony = controls.bChat = controls.bFaq = controls.bCRM = controls.bContacts = true;
        controls.bSelfManagement = true;
        buttons->Enable(controls);
    }

    QString ShownPage() const { return window->pgcMain->currentWidget()->objectName(); }
    // The Tag of each button, left to right.
    QString Tags() const
    {
        // One digit for each button: "0100000" means that the second of seven is marked and no
        // other.
        QString sTags;
        for (const ModuleButton *button : buttons->All())
            sTags += QString::number(button->Tag);
        return sTags;
    }
    QLabel *GoBack() const { return navigation->imgMainHistoryGoBack; }

    ScratchProgramFolder program;
    RecordingNotifier notifier;
    // Declared after the folder and the notifier, so it is destroyed before them and can still use
    // both while it closes.
    std::unique_ptr<TfrmPrincipal> window;
    ModuleButtons *buttons = nullptr;
    ModuleNavigation *navigation = nullptr;
};

TEST_F(ModuleNavigationTest, EachClickShowsItsPageAndMarksOnlyItsButton)
{
    // The rows run in order on one window, so a refused click must leave the page and the marks of
    // the row before it.
    struct Case {
        const char *sClick;
        std::function<void()> click;
        const char *sPage;
        const char *sTags;
    };
    const std::vector<Case> cases{
        {"telephony", [this] { QTest::mouseClick(buttons->pnlCmdTelephony, Qt::LeftButton); }, "tabTelephony",
         "1000000"},
        {"chat", [this] { navigation->cmdChatClick(); }, "tabChat", "0100000"},
        // Switched off for this agent: nothing changes.
        {"offline messages", [this] { navigation->cmdOfflineMessageClick(); }, "tabChat", "0100000"},
        {"datebook", [this] { QTest::mouseClick(buttons->pnlCmdDatebook, Qt::LeftButton); }, "tabChat", "0100000"},
        {"FAQ", [this] { navigation->cmdFaqClick(); }, "tabFaq", "0000010"},
        {"contacts", [this] { buttons->MenuItem("mniContacts")->trigger(); }, "tabContacts", "0000100"},
        {"history", [this] { buttons->MenuItem("mniHistory")->trigger(); }, "tabHistory", "0000001"},
        {"telephony again", [this] { navigation->cmdTelephonyClick(); }, "tabTelephony", "1000000"},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.sClick);
        c.click();
        EXPECT_EQ(ShownPage(), QString::fromLatin1(c.sPage));
        EXPECT_EQ(Tags(), QString::fromLatin1(c.sTags));
        // The marked button wears the hover colour for as long as it is active, the others the
        // normal one, so Tag and colour must agree.
        for (const ModuleButton *button : buttons->All())
            EXPECT_EQ(button->Colour(), button->Tag == 1 ? nHover : nNormal) << button->objectName().toStdString();
    }
}

// With the skin's one text colour for every state, a menu item the agent may
// not open is drawn grey and an open one black.
TEST_F(ModuleNavigationTest, AMenuItemThatCannotOpenLooksDisabled)
{
    // The palette belongs to the whole application, so the old one is kept and put back at the end
    // for the tests that follow.
    QPalette skin = QApplication::palette();
    const QPalette saved = skin;
    skin.setColor(QPalette::Text, Qt::black);
    skin.setColor(QPalette::WindowText, Qt::black);
    skin.setColor(QPalette::ButtonText, Qt::black);
    QApplication::setPalette(skin);
    QMenu *menu = buttons->mnuCRM;
    // Checks the starting point: one open and one closed item, or the comparison of their colours
    // would mean nothing.
    ASSERT_TRUE(buttons->MenuItem("mniContacts")->isEnabled());
    ASSERT_FALSE(buttons->MenuItem("mniTickets")->isEnabled());
    window->moduleButtons->Translate();
    // Unlike exec, popup returns at once, so the test can go on while the menu is up.
    menu->popup(QPoint(0, 0));
    ASSERT_TRUE(QTest::qWaitForWindowExposed(menu));
    const QImage shot = menu->grab().toImage();
    // The darkest pixel of an item is its text.
    const auto darkest = [&](const char *sItem) {
        // Cut to the picture's own area, so that no pixel outside it is asked for.
        const QRect area = menu->actionGeometry(buttons->MenuItem(sItem)) & shot.rect();
        // Starts at white, the lightest grey value; an item without any area would return 255.
        int nDarkest = 255;
        for (int y = area.top(); y <= area.bottom(); ++y)
            for (int x = area.left(); x <= area.right(); ++x)
                nDarkest = std::min(nDarkest, qGray(shot.pixel(x, y)));
        return nDarkest;
    };
    // On the grey scale from 0 (black) to 255 (white), the gap between 60 and 120 leaves room for
    // smoothed letter edges without letting black and grey text pass for each other.
    EXPECT_LT(darkest("mniContacts"), 60);
    EXPECT_GT(darkest("mniTickets"), 120);
    menu->hide();
    QApplication::setPalette(saved);
}

// Whatever frame the desktop draws around the window (none here), a click on
// the CRM or self-management button opens its menu right under the button;
// the self-management menu, wider than its button at the window's right
// end, ends at the window's edge instead of past it.
TEST_F(ModuleNavigationTest, AClickOpensTheButtonsMenuRightUnderItInsideTheWindow)
{
    window->moduleButtons->Translate();
    window->show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(window.get()));
    // Both buttons on the test screen, with room for the menu below them.
    window->move(-600, 0);
    // Taken after the move, as it is a screen coordinate: the first column right of the window.
    const int nWindowRight = window->mapToGlobal(QPoint(window->width(), 0)).x();
    struct Case {
        ModuleButton *button;
        QMenu *menu;
        // True where the menu starts at its button's left edge, false where it is pushed left to
        // end at the window's edge.
        bool bAtTheButtonsLeft;
    };
    for (const Case &c : {Case{buttons->pnlCmdCRM, buttons->mnuCRM, true},
                          Case{buttons->pnlCmdSelfManagement, buttons->mnuSelfManagement, false}}) {
        SCOPED_TRACE(c.button->objectName().toStdString());
        // Sent to the native window at the button's place in it, so that Qt finds the widget under
        // the point as it does for a real click.
        QTest::mouseClick(window->windowHandle(), Qt::LeftButton, {}, c.button->mapTo(window.get(), QPoint(10, 10)));
        ASSERT_TRUE(QTest::qWaitForWindowExposed(c.menu));
        // A y equal to the height is the first row below the button, where the menu has to begin.
        const QPoint under = c.button->mapToGlobal(QPoint(0, c.button->height()));
        EXPECT_EQ(c.menu->y(), under.y());
        if (c.bAtTheButtonsLeft)
            EXPECT_EQ(c.menu->x(), under.x());
        else
            EXPECT_EQ(c.menu->geometry().right() + 1, nWindowRight);
        // QRect::right() is the last column inside, x + width - 1, so 1 is added to get the edge.
        EXPECT_LE(c.menu->geometry().right() + 1, nWindowRight);
        EXPECT_LT(c.menu->x(), c.button->mapToGlobal(QPoint(c.button->width(), 0)).x()) << "beside its button";
        c.menu->hide();
    }
}

// Agents double-click by habit: the second click of a double click on CRM or
// Auto Gestão only ends the click that opened the menu, which stays open; the
// next click on the button closes it, as any press outside a menu does.
TEST_F(ModuleNavigationTest, ADoubleClickOnAMenusButtonLeavesItsMenuOpen)
{
    window->moduleButtons->Translate();
    window->show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(window.get()));
    // These buttons only open menus, so the page shown now must still be there at the end.
    const QString sShown = ShownPage();
    for (const auto &[button, menu] : {std::pair{buttons->pnlCmdCRM, buttons->mnuCRM},
                                       std::pair{buttons->pnlCmdSelfManagement, buttons->mnuSelfManagement}}) {
        SCOPED_TRACE(button->objectName().toStdString());
        WindowClicks::DoubleClick(button);
        EXPECT_TRUE(menu->isVisible());
        // A single click with the menu still open: it must close the menu and not open it again.
        WindowClicks::Click(button);
        EXPECT_FALSE(menu->isVisible());
        EXPECT_EQ(ShownPage(), sShown);
    }
}

// A module may put a hint on its button's picture (the datebook's coming
// appointments): it shows when the mouse rests on the picture.
TEST_F(ModuleNavigationTest, AHintOnAButtonsPictureShowsUnderTheMouse)
{
    const QString sHint = QStringLiteral("Você possui 2 Compromisso(s) para as próximas 2 semanas.");
    ModuleButton *button = buttons->pnlCmdDatebook;
    button->Image()->setToolTip(sHint);
    window->show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(window.get()));
    const QPoint centre = button->Image()->geometry().center();
    // Two moves to different points give at least one real movement, wherever the pointer stood
    // before; the hint waits for a movement.
    QTest::mouseMove(button, centre - QPoint(5, 5));
    QTest::mouseMove(button, centre);
    // Qt's tooltip window is a private class, so it is found by its class name among the top-level
    // windows. The answer is empty while no hint is visible.
    const auto shownHint = [] {
        for (const QWidget *window : QApplication::topLevelWidgets())
            if (window->inherits("QTipLabel") && window->isVisible())
                return static_cast<const QLabel *>(window)->text();
        return QString();
    };
    // The wait ends early once the hint is up. Its result is not needed, because the next check
    // reports the text found if it timed out.
    QTest::qWaitFor([&] { return shownHint() == sHint; }, 3000);
    EXPECT_EQ(shownHint(), sHint);
}

TEST_F(ModuleNavigationTest, GoBackWalksTheTrailAndDisablesAtItsStart)
{
    // With an empty trail the arrow is disabled, and calling its handler directly must leave the
    // position at -1, which means nothing recorded.
    EXPECT_FALSE(GoBack()->isEnabled());
    navigation->imgMainHistoryGoBackClick();
    EXPECT_EQ(MyWindowComponentInfo.MyHistoryGoBackInfo.nCurrentPos, -1);

    navigation->cmdTelephonyClick();
    EXPECT_FALSE(GoBack()->isEnabled()) << "nothing to go back to yet";
    // Telephony went to position 0 and chat goes to 1; the second chat click and the refused
    // offline click add nothing, so FAQ lands on 2.
    navigation->cmdChatClick();
    navigation->cmdChatClick();
    navigation->cmdOfflineMessageClick();
    navigation->cmdFaqClick();
    EXPECT_EQ(MyWindowComponentInfo.MyHistoryGoBackInfo.nCurrentPos, 2) << "repeats and refused clicks record nothing";
    EXPECT_TRUE(GoBack()->isEnabled());
    EXPECT_EQ(GoBack()->toolTip(), QStringLiteral("Voltar para o Módulo de Chat"));

    // A press slid off goes nowhere; a double click goes back one step.
    window->show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(window.get()));
    // Pressed on the arrow and released 20 pixels below its lower edge.
    WindowClicks::SlideOff(GoBack(), WindowClicks::InWindow(GoBack(), QPoint(GoBack()->width() / 2, GoBack()->height() + 20)));
    EXPECT_EQ(ShownPage(), QStringLiteral("tabFaq"));
    WindowClicks::DoubleClick(GoBack());
    // From FAQ at position 2 one step leads to chat at 1. Had both clicks of the double click
    // counted, telephony would be shown.
    EXPECT_EQ(ShownPage(), QStringLiteral("tabChat"));
    EXPECT_EQ(Tags(), QStringLiteral("0100000"));
    EXPECT_EQ(GoBack()->toolTip(), QStringLiteral("Voltar para o Módulo de Telefonia"));

    navigation->imgMainHistoryGoBackClick();
    EXPECT_EQ(ShownPage(), QStringLiteral("tabTelephony"));
    EXPECT_EQ(Tags(), QStringLiteral("1000000"));
    // Back at position 0 there is no earlier module, so the arrow loses both its use and its hint.
    EXPECT_FALSE(GoBack()->isEnabled());
    EXPECT_TRUE(GoBack()->toolTip().isEmpty());

    // A module opened after going back continues the trail from there.
    navigation->cmdFaqClick();
    // The trail stood at telephony, so FAQ follows it directly, and one step back gives telephony
    // and not the chat that once came after it.
    navigation->imgMainHistoryGoBackClick();
    EXPECT_EQ(ShownPage(), QStringLiteral("tabTelephony"));
}

TEST_F(ModuleNavigationTest, TrailIsARingOfAHundred)
{
    // A trail of the test's own, so the window's global one is not touched.
    tHistoryGoBackInfo trail;
    GoBackTrail::Reset(trail);
    // Telephony is recorded for even n and chat for odd n, so neighbours always differ. The first
    // 100 records fill positions 0 to 99, and the last, n = 100, comes round to position 0 and
    // overwrites the oldest with telephony.
    for (int n = 0; n < 101; ++n)
        ASSERT_TRUE(GoBackTrail::Record(trail, n % 2 ? MODULE_CHAT : MODULE_TELEPHONY));
    EXPECT_EQ(trail.nCurrentPos, 0);
    EXPECT_EQ(trail.tMainModule[0], MODULE_TELEPHONY);
    // Before position 0 comes position 99, which holds n = 99, a chat. Previous only looks;
    // StepBack also moves there.
    EXPECT_EQ(GoBackTrail::Previous(trail), MODULE_CHAT);
    EXPECT_EQ(GoBackTrail::StepBack(trail), MODULE_CHAT);
    EXPECT_EQ(trail.nCurrentPos, 99);

    GoBackTrail::Reset(trail);
    GoBackTrail::Record(trail, MODULE_FAQ);
    // With a single record there is nothing before it: MODULE_NONE is returned and the position
    // stays at 0.
    EXPECT_EQ(GoBackTrail::StepBack(trail), MODULE_NONE);
    EXPECT_EQ(trail.nCurrentPos, 0);
}

TEST_F(ModuleNavigationTest, HoverColoursOnlyEnabledButtonsThatAreNotActive)
{
    navigation->cmdTelephonyClick();
    ModuleButton *active = buttons->pnlCmdTelephony;
    ModuleButton *other = buttons->pnlCmdChat;
    ModuleButton *off = buttons->pnlCmdDatebook;
    navigation->ModuleButtonMouseEnter(*other);
    EXPECT_EQ(other->Colour(), nHover);
    navigation->ModuleButtonMouseLeave(*other);
    EXPECT_EQ(other->Colour(), nNormal);
    // Entering and leaving the active button must not take its mark away, as the hover colour is
    // also the colour of the active one.
    navigation->ModuleButtonMouseEnter(*active);
    navigation->ModuleButtonMouseLeave(*active);
    EXPECT_EQ(active->Colour(), nHover);
    // The datebook is off in the fixture, so the mouse over it changes nothing.
    navigation->ModuleButtonMouseEnter(*off);
    EXPECT_EQ(off->Colour(), nNormal);

    // Before anything was recorded the go-back panel keeps the toolbar colour.
    GoBackTrail::Reset(MyWindowComponentInfo.MyHistoryGoBackInfo);
    navigation->imgMainHistoryGoBackMouseEnter();
    // "#444444" is nHover as a style sheet writes it.
    EXPECT_FALSE(navigation->pnlMainHistoryGoBack->styleSheet().contains(QStringLiteral("#444444")));
}

TEST_F(ModuleNavigationTest, PgcMainRefusesEveryChangeItDoesNotGetFromCode)
{
    navigation->cmdChatClick();
    window->resize(1024, 708);
    window->show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(window.get()));
    // The tries that follow are the ways a Qt tab control normally lets the user change page: a
    // click on a tab, Ctrl+Tab, Ctrl+PageDown, and an arrow key on the focused tab bar.
    QTabBar *tabs = window->pgcMain->tabBar();
    QTest::mouseClick(tabs, Qt::LeftButton, {}, tabs->tabRect(0).center());
    QTest::keyClick(window->pgcMain, Qt::Key_Tab, Qt::ControlModifier);
    QTest::keyClick(window->pgcMain, Qt::Key_PageDown, Qt::ControlModifier);
    tabs->setFocus();
    QTest::keyClick(tabs, Qt::Key_Right);
    EXPECT_EQ(ShownPage(), QStringLiteral("tabChat"));

    // Starts as true, so the refusal has to be written. The second call then begins with the false
    // left by the first, so the permission for another control has to be written too.
    bool bAllow = true;
    ModuleNavigation::pgcMainChanging(window->pgcMain, bAllow);
    EXPECT_FALSE(bAllow);
    QObject other;
    // Another object name is enough to be let through: only changes of pgcMain itself are refused.
    other.setObjectName(QStringLiteral("pgcHistory"));
    ModuleNavigation::pgcMainChanging(&other, bAllow);
    EXPECT_TRUE(bAllow);
}

TEST_F(ModuleNavigationTest, FaqLoadsAtTheFirstOpeningOnly)
{
    MyLoginConf.sWfaqURLNavigate = QStringLiteral("https://faq.example.org/start");
    navigation->cmdFaqClick();
    const auto *address = window->findChild<QLineEdit *>(QStringLiteral("txtFaqBrowser"));
    EXPECT_EQ(address->text(), QStringLiteral("https://faq.example.org/start"));
    EXPECT_FALSE(window->findChild<QWidget *>(QStringLiteral("pnlFaqMainBrowser"))->isHidden());

    // The address changes after the first opening. Leaving the page and coming back must keep what
    // was loaded, so the old address is still expected.
    MyLoginConf.sWfaqURLNavigate = QStringLiteral("https://faq.example.org/other");
    navigation->cmdTelephonyClick();
    navigation->cmdFaqClick();
    EXPECT_EQ(address->text(), QStringLiteral("https://faq.example.org/start"));

    // The next login in the run dresses the window again: the next agent's FAQ loads.
    MainWindowWorkingDayParts parts(*window);
    parts.SetWindowLanguage();
    // Setting the window's texts empties the browser and makes the next opening count as the first
    // again, which then picks up the changed address.
    EXPECT_EQ(address->text(), QStringLiteral("about:blank"));
    navigation->cmdFaqClick();
    EXPECT_EQ(address->text(), QStringLiteral("https://faq.example.org/other"));
}

TEST_F(ModuleNavigationTest, ChatAndOfflineOpeningsClearTheirUnreadMarks)
{
    // Replaces the fixture's choice, which leaves offline messages off; their click would
    // otherwise be refused and clear nothing.
    TModuleControls controls;
    controls.bChat = controls.bOfflineMessage = true;
    buttons->Enable(controls);
    int nFirstVisits = 0;
    navigation->OfflineMessageFirstVisit = [&nFirstVisits] { ++nFirstVisits; };
    // A place in the middle of the array shows that opening the chat page clears more than the
    // first entry.
    MyAppControl.MyChatInfo.MyChatControl[7].bUnreadedMessage = true;
    MyAppControl.MyOfflineMessageInfo.bUnreadedMessageIn = true;
    navigation->cmdChatClick();
    navigation->cmdOfflineMessageClick();
    EXPECT_FALSE(MyAppControl.MyChatInfo.MyChatControl[7].bUnreadedMessage);
    EXPECT_FALSE(MyAppControl.MyOfflineMessageInfo.bUnreadedMessageIn);
    // The second round marks a message again and goes through chat, so the offline page is really
    // opened anew: the mark must go every time, but the first-visit hook must have run only once.
    MyAppControl.MyOfflineMessageInfo.bUnreadedMessageIn = true;
    navigation->cmdChatClick();
    navigation->cmdOfflineMessageClick();
    EXPECT_FALSE(MyAppControl.MyOfflineMessageInfo.bUnreadedMessageIn);
    EXPECT_EQ(nFirstVisits, 1);
}

// The FAQ page is built before the agent's language is known: the window's
// texts put its hint and restore label in that language.
TEST_F(ModuleNavigationTest, TheFaqPageTakesTheAgentsLanguage)
{
    // The fixture built the window with LANGUAGE_BR, so English texts can only come from the
    // SetWindowLanguage call made after the switch.
    MainWindowWorkingDayParts parts(*window);
    nLanguage = LANGUAGE_US;
    parts.SetWindowLanguage();
    EXPECT_EQ(window->findChild<QLabel *>(QStringLiteral("lblFaqBrowserRestore"))->text(),
              QStringLiteral("Click to restore your browser"));
    EXPECT_EQ(window->findChild<QLabel *>(QStringLiteral("imgFaqBrowserExtended"))->toolTip(), QStringLiteral("Maximize"));
    // Windows built by later tests take the language left here.
    nLanguage = LANGUAGE_BR;
}

} // namespace
