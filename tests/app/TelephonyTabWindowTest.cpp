/*
 * Starts a working day on a real main window with no database behind it, then checks that the
 * telephony page holds the tab and that the shared widget table points at the controls of that
 * page. The global records are filled before the window is built and the day started. After that
 * the SIP state is written into the telephony record and pushed to the screen through
 * ValidateTelephony, with one picture saved per state and size. The settings dialog is checked
 * last, and the globals are released while the window still exists.
 */
#include "NoDatabaseSettings.h"
#include "app/WorkingDayWiring.h"
#include "core/records/Variables.h"
#include "login/workingday/StartWorkingDay.h"
#include "login/commands/TelephonyPanelWidgets.h"
#include "login/workingday/WorkingDayParts.h"
#include "platform/ui/look/IndexedImage.h"
#include "platform/ui/controls/PageControl.h"
#include "support/RecordingNotifier.h"
#include "support/ScratchProgramFolder.h"
#include "telephony/tab/TelephonyTab.h"
#include "telephony/calls/ValidateTelephony.h"
#include "telephony/settings/frmConfiguration.h"
#include "ui/shell/window/frmPrincipal.h"

#include <QApplication>
#include <QDir>
#include <QLabel>
#include <QStackedWidget>
#include <QTimer>

#include <gtest/gtest.h>

namespace {

// The telephony tab as the start-up builds it into the main window, looked
// at in the free, ringing and talking states at the smallest and a wide size;
// its settings image opens the settings dialog.
TEST(TelephonyTabWindowTest, TheMainWindowsTelephonyPageCarriesTheTabAndHandsOverItsCallControls)
{
    // Declared before the window and so destroyed after it: the folder behind the home path and
    // the notifier outlive the window that may use them.
    ScratchProgramFolder program;
    RecordingNotifier notifier;
    UseNoDatabase();
    nLanguage = LANGUAGE_BR;
    // Assigning fresh records wipes what an earlier test in the same process left in these
    // globals, so the switches below start from their defaults.
    MyAppControl = TAppControl{};
    MyLoginConf = TLoginConf{};
    MyLoginConf.sAgenteCod = QStringLiteral("2");
    MyLoginConf.bFoneAct = true;
    MyLoginConf.bFoneExibirClientesEspera = true;
    MyLoginConf.bFoneExibirBotaoMute = MyLoginConf.bFoneExibirBotaoHold = true;
    MyLoginConf.bPausaLoginAct = true;
    MyAppInfo.sUserHomePath = program.Path() + QStringLiteral("/home/");
    ValidateTelephony = new TValidateTelephony();
    TfrmPrincipal window;
    WireWorkingDay(window);
    ASSERT_TRUE(StartWorkingDay(PROXY_TYPE_LOCAL));

    TelephonyTab *tab = CurrentTelephonyTab();
    ASSERT_NE(tab, nullptr);
    auto *page = window.pgcMain->findChild<QWidget *>(QStringLiteral("tabTelephony"));
    EXPECT_EQ(tab->parentWidget(), page);
    // Comparing pointers proves that the table entry and the named control are one object, not two
    // that happen to look alike.
    const TTelephonyPanelWidgets &widgets = CurrentTelephonyPanelWidgets();
    EXPECT_EQ(widgets.lblTelephonyCallInfoQueueWaiting,
              page->findChild<QLabel *>(QStringLiteral("lblTelephonyCallInfoQueueWaiting")));
    EXPECT_EQ(widgets.imgTelephonyRecord, page->findChild<IndexedImage *>(QStringLiteral("imgTelephonyRecord")));
    EXPECT_NE(widgets.lblTelephonyCallInfoHistID, nullptr);
    // isVisible() needs all the ancestors shown too, so this also proves that the started window
    // is on screen with its telephony page in front.
    EXPECT_TRUE(page->findChild<QLabel *>(QStringLiteral("lblTelephonyCallInfoQueueWaitingDesc"))->isVisible());
    // Before the SIP host starts the tab already says the line is not there.
    EXPECT_EQ(page->findChild<QLabel *>(QStringLiteral("lblTelephonyCallInfoStatus"))->text(),
              QStringLiteral("Ramal Reconectando"));

    // A call's values as the call-information operations write them, to look at.
    widgets.lblTelephonyCallInfoProtocol->setText(QStringLiteral("00012345678"));
    widgets.lblTelephonyCallInfoCtrlID->setText(QStringLiteral("90017"));
    widgets.lblTelephonyCallInfoHistID->setText(QStringLiteral("90018"));
    widgets.imgTelephonyCallInfoAnswerDuration->SetImageIndex(1);
    widgets.imgTelephonyCallInfoAnswerDuration->show();
    widgets.lblTelephonyCallInfoAnswerDuration->setText(QStringLiteral("00:01:12"));
    widgets.lblTelephonyCallInfoAnswerDuration->show();

    TTelephonyInfo &tel = MyAppControl.MyTelephonyInfo;
    tel.sNumber = QStringLiteral("5511988887777");
    tel.MyIncomingCallInfo.sAgentToAgentUserName = QStringLiteral("Maria Souza (20017)");
    // The pictures go to the temporary folder when the variable is not set. A file name reads like
    // telephony_ringing_1024x708.png.
    const QString sShots = qEnvironmentVariable("KYT_SCREENSHOT_DIR", QDir::tempPath());
    struct Look {
        TSIPState_OPT tState;
        const char *sName;
    };
    for (const QSize size : {QSize(1024, 708), QSize(1600, 900)}) {
        window.resize(size);
        for (const Look &look : {Look{STATE_ONLINE, "online"}, Look{STATE_RINGING, "ringing"},
                                 Look{STATE_INCALL, "incall"}}) {
            tel.tSIPState = look.tState;
            // SetState is not given the SIP state, so the record has to be written first.
            // SetRingMode is called with false as well, which ends the ringing look before the
            // talking state is drawn.
            ValidateTelephony->SetState(false, false, false);
            ValidateTelephony->SetRingMode(look.tState == STATE_RINGING);
            QApplication::processEvents();
            EXPECT_EQ(tab->width(), page->width());
            window.grab().save(sShots + QStringLiteral("/telephony_%1_%2x%3.png")
                                            .arg(QString::fromLatin1(look.sName))
                                            .arg(size.width())
                                            .arg(size.height()));
        }
    }

    // The settings image builds the settings dialog and opens it over the main window.
    ASSERT_EQ(frmConfiguration, nullptr);
    QWidget *shownOver = nullptr;
    // The click runs the dialog modally and does not return until it closes. The timer must
    // therefore be queued beforehand: it fires inside the dialog's own event loop, notes the
    // dialog and closes it, or the test would hang.
    QTimer::singleShot(0, [&] {
        shownOver = QApplication::activeModalWidget();
        if (shownOver)
            shownOver->close();
    });
    emit page->findChild<IndexedImage *>(QStringLiteral("imgTelephonyConfig"))->clicked();
    ASSERT_NE(frmConfiguration, nullptr);
    EXPECT_EQ(shownOver, frmConfiguration);
    // std::exchange puts null back into the global and hands the old pointer to delete, so the
    // null check above holds again for a later test.
    delete std::exchange(frmConfiguration, nullptr);

    SetWorkingDayParts(nullptr);
    delete std::exchange(ValidateTelephony, nullptr);
    window.hide();
}

} // namespace
