/*
 * Exercises the main window's controls through a window built anew for each test: the red help
 * button, the pause selector with its placeholder, the closing of slide-in panels, the tray double
 * click, the hints and the end of a sound. Tests either send real mouse and key events or call the
 * window's handlers directly, then read back widget text, item lists and the global records. Those
 * records outlive a test, so the fixture resets MyAppControl before it builds the window. Hint
 * legibility is measured from pixels: one helper grabs the hint as drawn, the other turns colours
 * into the luminance its contrast is computed from.
 */
#include "core/records/LoginGeneration.h"
#include "core/records/Variables.h"
#include "support/RecordingNotifier.h"
#include "support/ScratchProgramFolder.h"
#include "support/WindowClicks.h"
#include "ui/shell/navigation/DynamicPanelClosers.h"
#include "ui/shell/navigation/ModuleButtons.h"
#include "ui/shell/navigation/ModuleNavigation.h"
#include "ui/shell/pause/PauseBar.h"
#include "ui/shell/layout/RedButton.h"
#include "ui/shell/window/frmPrincipal.h"

#include <QComboBox>
#include <QDialog>
#include <QHelpEvent>
#include <QLabel>
#include <QToolTip>
#include <QKeyEvent>
#include <QLineEdit>
#include <QStyle>
#include <QTest>
#include <QThread>

#include <gtest/gtest.h>

#include <algorithm>
#include <atomic>
#include <cmath>

namespace {

// Relative luminance as WCAG defines it for sRGB: each channel is made linear, then weighted by
// how bright the eye sees it. The weights add up to 1, so black gives 0 and white gives 1. Alpha
// is ignored.
double Luminance(QRgb colour)
{
    const auto channel = [](int n) {
        // The curve is linear near black and a power above it: 10/255 is about 0.0392 and takes
        // the division, 11/255 is about 0.0431 and takes the power.
        const double c = n / 255.0;
        return c <= 0.03928 ? c / 12.92 : std::pow((c + 0.055) / 1.055, 2.4);
    };
    return 0.2126 * channel(qRed(colour)) + 0.7152 * channel(qGreen(colour)) + 0.0722 * channel(qBlue(colour));
}

// The hint the agent gets on hovering the widget, as shown on screen: the
// contrast of its text against its background (1 to 21).
double HintContrast(QWidget *widget)
{
    // Sending the event directly shows the hint without moving the real pointer or waiting for the
    // hover delay.
    QHelpEvent hover(QEvent::ToolTip, QPoint(5, 5), widget->mapToGlobal(QPoint(5, 5)));
    QApplication::sendEvent(widget, &hover);
    const QWidgetList windows = QApplication::topLevelWidgets();
    // Qt's hint window is a private class, so it can only be recognised by its class name among
    // the top-level windows.
    const auto tip = std::find_if(windows.cbegin(), windows.cend(), [](const QWidget *window) {
        return window->inherits("QTipLabel") && window->isVisible();
    });
    // 0 lies below the lowest real contrast of 1, so a hint that never appeared fails any sensible
    // threshold.
    if (tip == windows.cend())
        return 0;
    // The picture must be taken before the hint is told to hide.
    const QImage shot = (*tip)->grab().toImage();
    QToolTip::hideText();
    QMap<QRgb, int> counts;
    for (int y = 0; y < shot.height(); ++y)
        for (int x = 0; x < shot.width(); ++x)
            ++counts[shot.pixel(x, y)];
    // The background is taken to be the colour covering the most pixels, which holds as long as
    // the text leaves most of the hint free.
    const QRgb background = std::max_element(counts.keyValueBegin(), counts.keyValueEnd(), [](auto a, auto b) {
                                return a.second < b.second;
                            })->first;
    const double nBackground = Luminance(background);
    // The text colour is the one whose luminance lies farthest from the background, in either
    // direction. Smoothed glyph edges fall in between and are passed over. A hint of one single
    // colour keeps the starting value and ends with a contrast of 1.
    double nFarthest = nBackground;
    for (auto it = counts.keyBegin(); it != counts.keyEnd(); ++it)
        if (std::abs(Luminance(*it) - nBackground) > std::abs(nFarthest - nBackground))
            nFarthest = Luminance(*it);
    const double dark = std::min(nFarthest, nBackground);
    const double light = std::max(nFarthest, nBackground);
    // White on black gives (1 + 0.05) / (0 + 0.05) = 21. The 0.05 also keeps the division away
    // from zero.
    return (light + 0.05) / (dark + 0.05);
}

// Holds a window that is built but not shown; tests that need focus, exposure or a visible hint
// show it themselves.
class ShellControlsTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        MyAppControl = TAppControl{};
        nLanguage = LANGUAGE_BR;
        window = std::make_unique<TfrmPrincipal>();
        selector = window->pnlPauseInfo->findChild<QComboBox *>(QStringLiteral("cboPause"));
    }

    QStringList Items() const
    {
        QStringList items;
        for (int n = 0; n < selector->count(); ++n)
            items << selector->itemText(n);
        return items;
    }

    ScratchProgramFolder program;
    RecordingNotifier notifier;
    // Declared after the program folder and the notifier, so it is destroyed while both still
    // exist.
    std::unique_ptr<TfrmPrincipal> window;
    // Owned by the window; valid only as long as the window is.
    QComboBox *selector = nullptr;
};

TEST_F(ShellControlsTest, RedButtonChangesOnlyWhenTheDatabaseTookThePress)
{
    RedButton *button = window->pnlAppRedButton;
    QList<bool> written;
    bool bSucceeds = false;
    // Receives the state before the press: false asks for help, true withdraws the request. It
    // runs on the write's thread, so the test changes bSucceeds and reads the list only between
    // presses.
    button->RedButtonAct = [&](bool bInRedButton) {
        written << bInRedButton;
        return bSucceeds;
    };
    EXPECT_EQ(button->text(), QStringLiteral("Off"));
    // The write runs on a thread of its own: a press ends when the button takes presses again.
    const auto press = [button] {
        QTest::mouseClick(button, Qt::LeftButton);
        return QTest::qWaitFor([button] { return button->isEnabled(); }, 5000);
    };

    ASSERT_TRUE(press());
    EXPECT_FALSE(MyAppControl.bInRedButton);
    EXPECT_EQ(button->text(), QStringLiteral("Off"));
    EXPECT_EQ(button->toolTip(), QStringLiteral("Solicitar ajuda do supervisor"));

    bSucceeds = true;
    ASSERT_TRUE(press());
    EXPECT_TRUE(MyAppControl.bInRedButton);
    EXPECT_EQ(button->text(), QStringLiteral("On"));
    EXPECT_EQ(button->toolTip(), QStringLiteral("Cancelar ajuda do supervisor"));
    EXPECT_TRUE(button->styleSheet().contains(QStringLiteral("#8aff0c")));

    // A failed withdrawal must leave the request standing, just as the failed raise left it off.
    bSucceeds = false;
    ASSERT_TRUE(press());
    EXPECT_TRUE(MyAppControl.bInRedButton);
    EXPECT_EQ(button->text(), QStringLiteral("On"));
    bSucceeds = true;
    ASSERT_TRUE(press());
    EXPECT_FALSE(MyAppControl.bInRedButton);
    EXPECT_TRUE(button->styleSheet().contains(QStringLiteral("#d4d4d4")));
    // Raise (false) twice, then withdraw (true) twice.
    EXPECT_EQ(written, QList<bool>({false, false, true, true}));
}

// A raise the database takes only after the agent's next login has begun
// belongs to the login that pressed: the new one keeps its request off.
TEST_F(ShellControlsTest, ARaiseThatEndsInTheNextLoginLeavesThatLoginsRequestOff)
{
    RedButton *button = window->pnlAppRedButton;
    // Atomic because the write's thread polls it while the test's thread sets it.
    std::atomic<bool> bLetGo = false;
    button->RedButtonAct = [&](bool) {
        while (!bLetGo)
            QThread::msleep(5);
        return true;
    };
    window->show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(window.get()));
    WindowClicks::Click(button);
    // The disabled button shows the write is still pending, so the new login really begins between
    // the press and its result.
    ASSERT_FALSE(button->isEnabled());
    LoginGeneration::Begin();
    MyAppControl.bInRedButton = false;
    bLetGo = true;
    ASSERT_TRUE(QTest::qWaitFor([button] { return button->isEnabled(); }, 5000));
    EXPECT_FALSE(MyAppControl.bInRedButton);
    EXPECT_EQ(button->text(), QStringLiteral("Off"));
}

TEST_F(ShellControlsTest, PlaceholderStandsInTheSelectorAtRest)
{
    const QString sPlaceholder = QStringLiteral("-- Selecione --");
    struct Case {
        const char *sName;
        QStringList items;
        int nSelected;
        bool bSelectorEnabled;
        std::function<void(PauseBar &)> act;
        QStringList expectedItems;
        QString sExpectedText;
    };
    // Opening drops the placeholder even from a read-only selector, while closing and leaving
    // change nothing there. Leaving after a choice goes back to the placeholder already in the
    // list and adds no second one.
    const std::vector<Case> cases{
        {"open removes it", {"Almoço", sPlaceholder}, 1, true, [](PauseBar &b) { b.cboPauseDropDown(); }, {"Almoço"},
         QString()},
        {"open without it", {"Almoço"}, 0, true, [](PauseBar &b) { b.cboPauseDropDown(); }, {"Almoço"}, "Almoço"},
        {"open while read-only", {"Almoço", sPlaceholder}, 1, false, [](PauseBar &b) { b.cboPauseDropDown(); },
         {"Almoço"}, QString()},
        {"close without choice", {"Almoço"}, -1, true, [](PauseBar &b) { b.cboPauseCloseUp(); },
         {"Almoço", sPlaceholder}, sPlaceholder},
        {"close with a choice", {"Almoço", "Café"}, 1, true, [](PauseBar &b) { b.cboPauseCloseUp(); },
         {"Almoço", "Café"}, "Café"},
        {"close while read-only", {"Almoço"}, -1, false, [](PauseBar &b) { b.cboPauseCloseUp(); }, {"Almoço"},
         QString()},
        {"leave after a choice", {sPlaceholder, "Almoço"}, 1, true, [](PauseBar &b) { b.cboPauseExit(); },
         {sPlaceholder, "Almoço"}, sPlaceholder},
        {"leave while read-only", {"Almoço"}, 0, false, [](PauseBar &b) { b.cboPauseExit(); }, {"Almoço"}, "Almoço"},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.sName);
        selector->clear();
        selector->addItems(c.items);
        // Must follow the adding of items: a combo box selects its first item when filled from
        // empty, which would spoil the cases that start with -1.
        selector->setCurrentIndex(c.nSelected);
        selector->setEnabled(c.bSelectorEnabled);
        c.act(*window->pnlPauseInfo);
        EXPECT_EQ(Items(), c.expectedItems);
        EXPECT_EQ(selector->currentText(), c.sExpectedText);
    }

    // A disabled pause panel counts as read-only.
    selector->setEnabled(true);
    selector->clear();
    selector->addItem(QStringLiteral("Almoço"));
    // The selector itself has just been enabled again, so only the panel can make it read-only
    // now: Qt disables children along with their parent.
    window->pnlPauseInfo->setEnabled(false);
    window->pnlPauseInfo->cboPauseExit();
    EXPECT_EQ(Items(), QStringList({"Almoço"}));
}

TEST_F(ShellControlsTest, TypingAndLeavingTheSelectorGoThroughItsRules)
{
    window->resize(1024, 708);
    window->show();
    window->activateWindow();
    // Without an active window Qt delivers no focus changes, and the leaving below would go
    // unnoticed.
    ASSERT_TRUE(QTest::qWaitForWindowActive(window.get()));
    selector->addItems({"Almoço", "Banheiro", "Café"});
    selector->setCurrentIndex(0);
    selector->setFocus();
    // A plain combo box would jump to "Café" on this key; the selector must keep its item.
    QTest::keyClicks(selector, QStringLiteral("c"));
    EXPECT_EQ(selector->currentText(), QStringLiteral("Almoço"));

    auto *other = new QLineEdit(window->centralWidget());
    other->show();
    other->setFocus();
    QApplication::processEvents();
    EXPECT_EQ(selector->currentText(), QStringLiteral("-- Selecione --"));
}

TEST_F(ShellControlsTest, ClosersRunToggleThenLeaveForEachOpenPanelInOrder)
{
    // Declared before its children so that they are destroyed first; a parent destroyed earlier
    // would try to delete them from the stack.
    QWidget parent;
    QWidget first(&parent);
    QWidget hidden(&parent);
    QWidget third(&parent);
    // An explicit hide survives the parent's show, while the other two children appear with it.
    // This is the panel the closers must skip.
    hidden.hide();
    parent.show();
    QStringList heard;
    // The click hides the widget, as a real toggle would, and both callbacks note their turn, so
    // the list proves order as well as calls.
    const auto panel = [&heard](QWidget &widget, const QString &sName) {
        return TSlideInPanel{&widget, [&heard, &widget, sName] {
                                 heard << sName + QStringLiteral(" click");
                                 widget.hide();
                             },
                             [&heard, sName] { heard << sName + QStringLiteral(" leave"); }};
    };
    DynamicPanelClosers &closers = *window->panelClosers;
    closers.CloseTelephonyDynamicPanels();
    closers.Register(DynamicPanelClosers::TTab::Telephony, [&](bool) {
        return std::vector<TSlideInPanel>{panel(first, "blind"), panel(hidden, "attended"), panel(third, "route")};
    });
    closers.CloseTelephonyDynamicPanels();
    EXPECT_EQ(heard, QStringList({"blind click", "blind leave", "route click", "route leave"}));
    EXPECT_TRUE(first.isHidden());
    EXPECT_TRUE(third.isHidden());

    bool bAskedForAll = false;
    closers.Register(DynamicPanelClosers::TTab::Chat, [&](bool bAll) {
        bAskedForAll = bAll;
        return std::vector<TSlideInPanel>{};
    });
    closers.CloseChatDynamicPanels(true);
    EXPECT_TRUE(bAskedForAll);
}

TEST_F(ShellControlsTest, TrayDoubleClickUnderAModalWindowOnlyBringsItForward)
{
    QDialog modal;
    // Has to be set before the dialog is shown, since Qt ignores a change of modality on a visible
    // window. Using show instead of exec lets the test carry on.
    modal.setModal(true);
    modal.show();
    window->tryPrincipalDblClick();
    EXPECT_FALSE(window->isVisible());
    modal.hide();
    window->tryPrincipalDblClick();
    EXPECT_TRUE(window->isVisible());
}

TEST_F(ShellControlsTest, HintsShowAtOnce)
{
    EXPECT_EQ(window->style()->styleHint(QStyle::SH_ToolTip_WakeUpDelay), 0);
}

TEST_F(ShellControlsTest, EndOfPlaybackLetsTheNextSoundPlay)
{
    MyAppInfo.bAudioControlRunning = true;
    window->wavPlayAudioDeactivate();
    EXPECT_FALSE(MyAppInfo.bAudioControlRunning);
}

} // namespace

namespace {

// The red button and the go-back button paint themselves in their own
// colours; their hints keep the ordinary hint look, dark text on light.
TEST_F(ShellControlsTest, HintsOfTheColouredButtonsStayReadable)
{
    // Going from one module to another gives the go-back button somewhere to return to, and with
    // it a hint; both modules must be enabled first.
    TModuleControls controls;
    controls.bTelephony = controls.bChat = true;
    window->moduleButtons->Enable(controls);
    window->show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(window.get()));
    ModuleNavigation &navigation = *window->navigation;
    navigation.cmdTelephonyClick();
    navigation.cmdChatClick();
    // Checked apart, because an empty hint would otherwise surface only as a contrast of 0.
    ASSERT_FALSE(navigation.imgMainHistoryGoBack->toolTip().isEmpty());

    // Each function puts its widget into the state named just before the measurement. Order
    // matters: the red button is measured off first, as nothing turns it back after
    // ShowState(true).
    const std::vector<std::pair<const char *, std::function<QWidget *()>>> cases{
        {"red button off", [this] { return window->pnlAppRedButton; }},
        {"red button on",
         [this] {
             window->pnlAppRedButton->ShowState(true);
             return window->pnlAppRedButton;
         }},
        {"go-back", [&] { return navigation.imgMainHistoryGoBack; }},
        {"go-back under the mouse",
         [&] {
             navigation.imgMainHistoryGoBackMouseEnter();
             return navigation.imgMainHistoryGoBack;
         }},
    };
    for (const auto &[sCase, widget] : cases)
        EXPECT_GE(HintContrast(widget()), 4.5) << sCase;
}

} // namespace
