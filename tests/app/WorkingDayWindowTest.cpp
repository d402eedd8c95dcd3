/*
 * Runs the start of the working day against a real main window with no database, and checks what
 * the agent sees afterwards. Each test sets the global state the application reads (login
 * settings, application state, validator objects), then builds a window, wires it and triggers the
 * step under test. The results are read back from widgets looked up by object name, so renaming a
 * widget breaks these tests. The globals outlive a test, so each one resets what it relies on, and
 * at its end clears the wired parts and deletes the validators it created.
 */
#include "NoDatabaseSettings.h"
#include "app/WorkingDayWiring.h"
#include "core/records/Variables.h"
#include "core/validate/Validate.h"
#include "crm/datebook/tab/DatebookToolbarBadge.h"
#include "history/controllers/ValidateHistory.h"
#include "history/pages/CallHistoryPage.h"
#include "history/pages/HistoryTab.h"
#include "history/pages/LoginHistoryPage.h"
#include "history/reads/CallHistoryCalls.h"
#include "login/workingday/StartWorkingDay.h"
#include "login/workingday/WorkingDayParts.h"
#include "offline_messages/state/ValidateOfflineMessage.h"
#include "offline_messages/tab/preview/MessagePreviewPanel.h"
#include "offline_messages/tab/OfflineMessageTab.h"
#include "support/RecordingNotifier.h"
#include "support/ScratchProgramFolder.h"
#include "telephony/calls/ValidateTelephony.h"
#include "platform/ui/controls/PageControl.h"
#include "platform/ui/look/IndexedImage.h"
#include "ui/shell/navigation/ModuleButton.h"
#include "ui/shell/window/frmPrincipal.h"

#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QScrollArea>
#include <QScrollBar>
#include <QStatusBar>
#include <QTableWidget>
#include <QTest>

#include <utime.h>

#include <gtest/gtest.h>

namespace {

// The main window as the start of the working day leaves it, in each language.
TEST(WorkingDayWindowTest, TheMainWindowOffersOnlyTheAgentsModulesAndShowsTheStatusBar)
{
    ScratchProgramFolder program;
    RecordingNotifier notifier;
    UseNoDatabase();
    // The screenshots go to the folder named by the environment variable, or to the system's
    // temporary folder when it is not set.
    const QString sShots = qEnvironmentVariable("KYT_SCREENSHOT_DIR", QDir::tempPath());
    // Indexed by the language constant itself, so the rows must stay in the order of those values.
    // The columns are the telephony button's caption and the second and third status panels.
    const QString texts[][3] = {{"Telefonia", "Log: Desabilitado", "S2V: Desabilitado"},
                                {"Telephony", "Log: Disabled", "S2V: Disabled"},
                                {"Telefonía", "Log Desabilitado", "S2V: Desabilitado"}};
    for (const int nLang : {LANGUAGE_BR, LANGUAGE_US, LANGUAGE_ES}) {
        // Adds the language number to a failure message, as the same checks run once per language.
        SCOPED_TRACE(nLang);
        nLanguage = nLang;
        // Reset in each round, before the window is built, so that neither its constructor nor the
        // start of the day finds values left by the previous language.
        MyAppControl = TAppControl{};
        MyFilaChamadasReceptivas = TFilaChamadasReceptivas{};
        MyLoginConf = TLoginConf{};
        MyLoginConf.sAgenteCod = QStringLiteral("2");
        // Telephony, chat and contacts are switched on. The messaging flags keep their defaults,
        // and the offline-message button is expected to be disabled below.
        MyLoginConf.bFoneAct = MyLoginConf.bChatAct = MyLoginConf.bContactsAct = true;
        MyLoginConf.bPausaLoginAct = true;
        MyAppInfo.sUserHomePath = program.Path() + QStringLiteral("/home/");
        ValidateTelephony = new TValidateTelephony();
        TfrmPrincipal window;
        WireWorkingDay(window);

        ASSERT_TRUE(StartWorkingDay(PROXY_TYPE_LOCAL));
        EXPECT_TRUE(window.isVisible());
        const auto *telephony = window.findChild<ModuleButton *>(QStringLiteral("pnlCmdTelephony"));
        EXPECT_TRUE(telephony->isEnabled());
        EXPECT_EQ(telephony->Tag, 1);
        EXPECT_EQ(window.findChild<QLabel *>(QStringLiteral("lblCmdTelephony"))->text(), texts[nLang][0]);
        EXPECT_FALSE(window.findChild<ModuleButton *>(QStringLiteral("pnlCmdOfflineMessage"))->isEnabled());
        EXPECT_TRUE(window.findChild<ModuleButton *>(QStringLiteral("pnlCmdCRM"))->isEnabled());
        // isVisible() is true only when the ancestors are shown too, so this also depends on the
        // start having shown the window.
        EXPECT_TRUE(window.findChild<QLabel *>(QStringLiteral("imgCmdCRMArrowDown"))->isVisible());
        EXPECT_FALSE(window.findChild<QLabel *>(QStringLiteral("imgCmdSelfManagementArrowDown"))->isVisible());
        EXPECT_EQ(window.pgcMain->currentWidget()->objectName(), QStringLiteral("tabTelephony"));
        // The agent starts the day in the login pause, the selector's last item.
        const auto *cboPause = window.findChild<QComboBox *>(QStringLiteral("cboPause"));
        // With four items the index must be 3. An empty selector would pass here, as both sides
        // would be -1, but its empty text fails the next check.
        EXPECT_EQ(cboPause->currentIndex(), cboPause->count() - 1);
        EXPECT_EQ(cboPause->currentText(), nLang == LANGUAGE_ES ? QStringLiteral("Iniciar sesión") : QStringLiteral("Login"));
        // Direct children only, which leaves out labels nested deeper in the bar. The panels are
        // then told apart by position alone, so a label inserted before them shifts the indexes.
        const QList<QLabel *> panels = window.findChild<QStatusBar *>(QStringLiteral("stbAppInfo"))
                                           ->findChildren<QLabel *>(Qt::FindDirectChildrenOnly);
        EXPECT_EQ(panels.at(1)->text(), texts[nLang][1]);
        EXPECT_EQ(panels.at(2)->text(), texts[nLang][2]);
        EXPECT_EQ(panels.at(3)->text(), QStringLiteral("SN: 0"));
        EXPECT_TRUE(window.tmrMain->isActive());
        EXPECT_EQ(window.tmrMain->interval(), 5000);

        // One picture per language, for a person to look at. The result of save() is not checked,
        // so a folder that cannot be written does not fail the test.
        window.grab().save(sShots + QStringLiteral("/working_day_%1.png").arg(nLang));
        SetWorkingDayParts(nullptr);
        // exchange() sets the global to null before the object is destroyed, so code reached from
        // the destructor finds no half-destroyed validator there. The next round creates a new
        // one.
        delete std::exchange(ValidateTelephony, nullptr);
        window.hide();
    }
}

// A second login in one run: the history pages show nothing of the previous
// agent's day, neither the grids the language lays out from their records nor
// the grids the previous session's searches built.
TEST(WorkingDayWindowTest, ASecondLoginShowsNothingOfThePreviousAgentsHistory)
{
    ScratchProgramFolder program;
    RecordingNotifier notifier;
    UseNoDatabase();
    MyAppControl = TAppControl{};
    MyLoginConf = TLoginConf{};
    MyLoginConf.sAgenteCod = QStringLiteral("2");
    MyLoginConf.sAgenteDesc = QStringLiteral("Ana");
    MyLoginConf.bFoneExibirHistorico = true;
    MyAppInfo.sUserHomePath = program.Path() + QStringLiteral("/home/");
    ValidateTelephony = new TValidateTelephony();
    ValidateHistory = new TValidateHistory();
    {
        // The inner block destroys the window before the validators are deleted below it.
        TfrmPrincipal window;
        frmPrincipal = &window;
        WireWorkingDay(window);
        ASSERT_TRUE(StartWorkingDay(PROXY_TYPE_LOCAL));
        HistoryTab *tab = CurrentHistoryTab();
        ASSERT_NE(tab, nullptr);
        // Ana's searches as the one-second timer builds them once their reads are in.
        THistoryInfo &history = MyAppControl.MyHistoryInfo;
        // One record of ten fields. The name is in column 1, which is checked once the grid is
        // built, and 14640 matches the seconds from 07:58 to 12:02: 244 minutes × 60.
        history.MyLoginHistory.vCalls = {{QStringLiteral("2"), QStringLiteral("Ana"), QStringLiteral("14/12/2026"),
                                          QStringLiteral("07:58"), QStringLiteral("14/12/2026"), QStringLiteral("12:02"),
                                          QStringLiteral("14640"), QStringLiteral("100"), QStringLiteral("30000"),
                                          QStringLiteral("14640")}};
        history.MyLoginHistory.nTotal = 1;
        history.MyLoginHistory.bReadyToRead = true;
        // All 45 fields hold the name, so whichever of them the grid displays, a cell left over
        // from Ana is recognised.
        MyCallHistoryCalls().vCalls = {QStringList(45, QStringLiteral("Ana"))};
        MyCallHistoryCalls().nTotal = 1;
        history.MyCallHistory.bReadyToRead = true;
        ASSERT_TRUE(ValidateHistory->CreateLoginHistory());
        ASSERT_TRUE(ValidateHistory->CreateCallHistory());
        // These references are read again after the second login, so they hold only while that
        // login empties the same grid widgets and does not replace them.
        QTableWidget &logins = *tab->loginPage->grdHistoryLoginHistory;
        QTableWidget &calls = *tab->callPage->grid;
        ASSERT_EQ(logins.item(0, 1)->text(), QStringLiteral("Ana"));
        // The later check for zero rows proves something only if there were rows before.
        ASSERT_GE(calls.rowCount(), 1);
        // The reminder check's badge: five coming appointments of Ana's.
        DatebookToolbarBadge::Show(5);
        // The queue counters' notice of Ana's new missed calls.
        ASSERT_TRUE(TValidate::NotifySelfManagement(true, true));
        auto *selfManagement = window.findChild<IndexedImage *>(QStringLiteral("imgCmdSelfManagement"));
        auto *rnaEntry = window.findChild<IndexedImage *>(QStringLiteral("imgHistorySideBarHistoryRNA"));
        auto *historyItem = window.findChild<QAction *>(QStringLiteral("mniHistory"));
        ASSERT_TRUE(selfManagement && rnaEntry && historyItem);
        ASSERT_EQ(selfManagement->ImageIndex(), 18);
        // A search row Ana added to the call's 360 search, with its text.
        auto *addRow = window.findChild<QPushButton *>(QStringLiteral("lnkTelephonyCustomerInfoHistorySearchFieldAdd"));
        ASSERT_NE(addRow, nullptr);
        QWidget &searchFields = *addRow->parentWidget();
        // Searches afresh on each call, so the count follows boxes added or removed. It serves as
        // baseline, then must be one higher after the click and back at the baseline after the
        // second login.
        const auto searchBoxes = [&searchFields] { return searchFields.findChildren<QLineEdit *>().size(); };
        const qsizetype nBoxes = searchBoxes();
        QTest::mouseClick(addRow, Qt::LeftButton);
        ASSERT_EQ(searchBoxes(), nBoxes + 1);
        searchFields.findChildren<QLineEdit *>().last()->setText(QStringLiteral("Ana"));

        // Only the agent's code and name change. The records, ready flags and widgets stay as Ana
        // left them, so it is StartWorkingDay that has to clear them.
        MyLoginConf.sAgenteCod = QStringLiteral("3");
        MyLoginConf.sAgenteDesc = QStringLiteral("Bruno");
        ASSERT_TRUE(StartWorkingDay(PROXY_TYPE_LOCAL));
        for (const QTableWidget *grid : {&logins, &calls})
            for (int nRow = 0; nRow < grid->rowCount(); ++nRow)
                for (int nColumn = 0; nColumn < grid->columnCount(); ++nColumn) {
                    const QTableWidgetItem *cell = grid->item(nRow, nColumn);
                    // item() returns null for a cell that was never filled, which counts as clean.
                    // The login grid may keep rows as long as none shows the name, while the call
                    // grid must be empty.
                    EXPECT_TRUE(!cell || cell->text() != QStringLiteral("Ana"))
                        << grid->objectName().toStdString() << " " << nRow << "," << nColumn;
                }
        EXPECT_EQ(calls.rowCount(), 0);
        // The records have to go as well as the rows, since a grid laid out again from them would
        // bring Ana's calls back.
        EXPECT_TRUE(MyCallHistoryCalls().vCalls.isEmpty());
        EXPECT_EQ(window.findChild<QLabel *>(QStringLiteral("lblHistoryCallHistoryInfoTotal"))->text(),
                  QStringLiteral("000"));
        // Nor the count of Ana's coming appointments on the datebook button.
        const auto *badge = window.findChild<QLabel *>(QStringLiteral("lblCmdDatebookInfo"));
        ASSERT_NE(badge, nullptr);
        // isHidden() tells whether the badge itself was hidden. A check for not visible would also
        // pass when merely one of its parents is hidden.
        EXPECT_TRUE(badge->isHidden());
        EXPECT_TRUE(badge->toolTip().isEmpty());
        // Nor the mark of Ana's missed calls.
        EXPECT_EQ(selfManagement->ImageIndex(), 12);
        EXPECT_EQ(rnaEntry->ImageIndex(), 32);
        EXPECT_EQ(rnaEntry->property("Tag").toInt(), 0);
        EXPECT_TRUE(historyItem->icon().isNull());
        // Nor Ana's added search row.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        EXPECT_EQ(searchBoxes(), nBoxes);
        SetWorkingDayParts(nullptr);
        // The global points at a window on the stack, so it is cleared before the block ends and
        // the window is destroyed.
        frmPrincipal = nullptr;
        window.hide();
    }
    delete std::exchange(ValidateHistory, nullptr);
    delete std::exchange(ValidateTelephony, nullptr);
}

// The offline-message attachments the agent opened stay in the cache, however
// long ago they came: a new working day removes none of them.
TEST(WorkingDayWindowTest, ANewWorkingDayKeepsTheAttachmentsCachedLongAgo)
{
    ScratchProgramFolder program;
    RecordingNotifier notifier;
    UseNoDatabase();
    MyAppControl = TAppControl{};
    MyLoginConf = TLoginConf{};
    MyLoginConf.sAgenteCod = QStringLiteral("2");
    MyLoginConf.bMensageriaAct = MyLoginConf.bMensageriaMailAct = true;
    MyAppInfo.sUserHomePath = program.Path() + QStringLiteral("/home/");
    const QString sFolder = MyAppInfo.sUserHomePath + QStringLiteral("TempFiles/OfflineMessage_7");
    ASSERT_TRUE(QDir().mkpath(sFolder));
    QFile file(sFolder + QStringLiteral("/orcamento.pdf"));
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write("%PDF-1.4");
    // Counted back from the present, so the age is 400 days whenever the test runs.
    const QDateTime tLongAgo = QDateTime::currentDateTime().addDays(-400);
    ASSERT_TRUE(file.setFileTime(tLongAgo, QFileDevice::FileModificationTime));
    file.close();
    // The folder is dated after the file is created in it, because adding an entry sets a folder's
    // modification time to the present. utime() takes the access time first, then the modification
    // time, both in whole seconds.
    const utimbuf times{static_cast<time_t>(tLongAgo.toSecsSinceEpoch()), static_cast<time_t>(tLongAgo.toSecsSinceEpoch())};
    ASSERT_EQ(::utime(QFile::encodeName(sFolder).constData(), &times), 0);
    ValidateTelephony = new TValidateTelephony();
    ValidateOfflineMessage = new TValidateOfflineMessage();
    {
        TfrmPrincipal window;
        WireWorkingDay(window);
        ASSERT_TRUE(StartWorkingDay(PROXY_TYPE_LOCAL));
        EXPECT_TRUE(QFile::exists(sFolder + QStringLiteral("/orcamento.pdf")));
        SetWorkingDayParts(nullptr);
        window.hide();
    }
    delete std::exchange(ValidateOfflineMessage, nullptr);
    delete std::exchange(ValidateTelephony, nullptr);
}

// Each layout of the offline-message page shows the sender's 360 view from
// its top, as it does the telephony and chat histories.
TEST(WorkingDayWindowTest, ALayoutShowsTheOfflineCustomerHistoryFromItsTop)
{
    RecordingNotifier notifier;
    UseNoDatabase();
    MyAppControl = TAppControl{};
    ValidateOfflineMessage = new TValidateOfflineMessage();
    // This test does not go through StartWorkingDay, so it starts the validator's day and builds
    // the tab itself.
    ValidateOfflineMessage->StartOfTheDay();
    {
        TfrmPrincipal window;
        WireWorkingDay(window);
        OfflineMessageTab *tab = BuildOfflineMessageTab(window);
        ASSERT_NE(tab, nullptr);
        // A page control lays out and shows its current page, so the tab has to be in front for
        // the scroll area to get a real size.
        window.pgcMain->setCurrentWidget(window.pgcMain->findChild<QWidget *>(QStringLiteral("tabOfflineMessage")));
        tab->ShownPreview()->imgOfflineMessageListCustomerInfoHistoryClick();
        window.resize(1024, 708);
        window.show();
        auto *box = window.findChild<QScrollArea *>(QStringLiteral("pnlOfflineMessageListCustomerInfoHistoryScroll"));
        ASSERT_NE(box, nullptr);
        // Makes the content taller than the window, so there is something to scroll. A viewport of
        // at most 708 pixels leaves a range of at least 3000 - 708 = 2292.
        box->widget()->setMinimumHeight(3000);
        // Lets the pending layout run first: setValue() clamps to the current range, which would
        // still be too short for 500.
        QApplication::processEvents();
        box->verticalScrollBar()->setValue(500);
        ASSERT_EQ(box->verticalScrollBar()->value(), 500);
        // The new size triggers another layout. Even at a height of 760 the range stays above
        // 2000, so clamping cannot explain a return to 0; the layout has to scroll to the top
        // itself.
        window.resize(1200, 760);
        QApplication::processEvents();
        EXPECT_EQ(box->verticalScrollBar()->value(), 0);
        SetWorkingDayParts(nullptr);
        window.hide();
    }
    delete std::exchange(ValidateOfflineMessage, nullptr);
}

} // namespace
