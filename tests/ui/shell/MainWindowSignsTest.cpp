/*
 * Runs the main window on its real timers and checks two signs at once: the blinking telephony
 * button and the moving busy bar of the contacts list. The test sets the global records the timers
 * read, lets the event loop run, and looks at the widgets; then it clears the updating flag and
 * expects the bar to stop and hide by itself.
 */
#include "core/records/HalfSecTimerRecords.h"
#include "core/records/Variables.h"
#include "core/util/ThemeColours.h"
#include "platform/ui/controls/PageControl.h"
#include "support/RecordingNotifier.h"
#include "support/ScratchProgramFolder.h"
#include "ui/shell/timers/BlinkTimer.h"
#include "ui/shell/reads/BusyBars.h"
#include "ui/shell/window/MainWindowWorkingDayParts.h"
#include "ui/shell/navigation/ModuleButton.h"
#include "ui/shell/window/frmPrincipal.h"

#include <QDir>
#include <QLayout>
#include <QTest>
#include <QTimer>

#include <gtest/gtest.h>

namespace {

// The window's own timers: a ringing call blinks the telephony button while
// the contacts are shown, and the contacts list's busy bar moves.
TEST(MainWindowSignsTest, RingingCallBlinksItsButtonWhileAListsBusyBarMoves)
{
    ScratchProgramFolder program;
    RecordingNotifier notifier;
    // These records are global and keep what earlier tests left, so they are reset before the
    // window is built.
    MyAppControl = TAppControl{};
    MyHalfSecTimer = THalfSecTimer{};
    ApplyConfiguredColours();
    TfrmPrincipal window;
    MainWindowWorkingDayParts parts(window);
    TModuleControls controls;
    controls.bTelephony = controls.bChat = controls.bCRM = controls.bContacts = controls.bSelfManagement = true;
    parts.EnableModuleControls(controls);
    parts.SetWindowLanguage();

    // The contacts page is not built yet: its busy bar stands in for it.
    QWidget *contacts = window.pgcMain->findChild<QWidget *>(QStringLiteral("tabContacts"));
    auto *back = new QWidget(contacts);
    // Nothing hands these two widgets to the window: their object names, and their place under
    // tabContacts, are what it can find them by.
    back->setObjectName(QStringLiteral("pnlContactsListProgressBack"));
    back->setGeometry(17, 40, 700, 6);
    back->setAutoFillBackground(true);
    back->setPalette(QPalette(ThemeColour(MyThemeColors.nProgressBarBackground)));
    auto *bar = new QWidget(back);
    bar->setObjectName(QStringLiteral("pnlContactsListProgressBar"));
    // The bar starts with no width, so a width above 0 later proves that the timer moved it.
    bar->setGeometry(0, 0, 0, 6);
    bar->setAutoFillBackground(true);
    bar->setPalette(QPalette(ThemeColour(MyThemeColors.nProgressBarBar)));
    window.pgcMain->setCurrentWidget(contacts);
    window.show();

    MyAppControl.MyTelephonyInfo.tSIPState = STATE_RINGING;
    MyAppControl.MyCRMInfo.MyContacts.bUpdatingList = true;
    StartBusyBar(MyAppControl.MyCRMInfo.MyContacts.nProgressBarStep);
    window.tmrHalfSec->start();
    // qWait keeps the event loop running; a plain sleep would let no timer fire.
    QTest::qWait(1200);

    const auto *telephony = window.findChild<ModuleButton *>(QStringLiteral("pnlCmdTelephony"));
    ASSERT_NE(telephony, nullptr);
    // Count and colour are those of the moment the 1200 ms are over; another waiting time can meet
    // the blink in another phase.
    EXPECT_EQ(MyHalfSecTimer.nBlinkTelephony, 2);
    EXPECT_EQ(telephony->Colour(), nBlinkColour);
    EXPECT_TRUE(bar->isVisible());
    EXPECT_GT(bar->width(), 0);
    EXPECT_TRUE(window.tmrProgressBar->isActive());
    // The picture is taken only when the variable names a folder, and has no part in the test's
    // result.
    const QString sShots = qEnvironmentVariable("KYT_SCREENSHOT_DIR");
    if (!sShots.isEmpty())
        window.grab().save(QDir(sShots).filePath(QStringLiteral("main-window-blink-busy-bar.png")));

    // Only the flag changes here. The progress timer has to notice it, stop itself and hide the
    // bar within the 100 ms.
    MyAppControl.MyCRMInfo.MyContacts.bUpdatingList = false;
    QTest::qWait(100);
    EXPECT_FALSE(window.tmrProgressBar->isActive());
    EXPECT_FALSE(bar->isVisible());
}

} // namespace
