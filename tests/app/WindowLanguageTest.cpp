/*
 * Builds the main window once per test, logs an agent in through Login() in one or more languages,
 * and reads the resulting controls back by object name. The data comes from global records that
 * Login() refills before it starts the working day, so a second login in the same test shows what
 * is reused, relabelled or cleared. Switches of the fixture must be set before Login(), because it
 * applies them to the fresh login record. Many checks measure geometry, fonts or pixels, and these
 * first let events run, polish the widgets or grab them so that the values are settled.
 */
#include "NoDatabaseSettings.h"
#include "app/ModuleHooksInstall.h"
#include "app/WorkingDayWiring.h"
#include "chat/view/panels/ChatBusyBar.h"
#include "core/records/ConfigLists.h"
#include "core/records/Variables.h"
#include "core/util/ThemeColours.h"
#include "crm/contacts/ContactsTabTextRows.h"
#include "crm/datebook/tab/DatebookTabTextRows.h"
#include "crm/leads/LeadsTabTextRows.h"
#include "crm/leads/view/LeadViewTextRows.h"
#include "crm/proposals/ProposalsTabTextRows.h"
#include "crm/proposals/view/ProposalViewTextRows.h"
#include "crm/tickets/TicketsTabTextRows.h"
#include "history/pages/HistoryTabTextRows.h"
#include "history/systeminfo/SystemInfoTabTextRows.h"
#include "login/workingday/StartWorkingDay.h"
#include "login/workingday/WorkingDayParts.h"
#include "offline_messages/state/ValidateOfflineMessage.h"
#include "offline_messages/tab/preview/MessagePreviewTextRows.h"
#include "offline_messages/tab/OfflineMessageTab.h"
#include "platform/ui/look/IndexedImage.h"
#include "platform/ui/controls/PageControl.h"
#include "support/RecordingNotifier.h"
#include "support/ScratchProgramFolder.h"
#include "support/SourceTexts.h"
#include "core/records/Translate.h"
#include "telephony/customer/TelephonyCustomerInfoPanel.h"
#include "telephony/tab/TelephonyTabTextRows.h"
#include "ui/shell/layout/ShellTextRows.h"
#include "ui/shell/navigation/ModuleNavigation.h"
#include "ui/shell/reads/BusyBars.h"
#include "telephony/calls/ValidateTelephony.h"
#include "ui/shell/window/frmPrincipal.h"

#include <QAbstractButton>
#include <QAbstractSpinBox>
#include <QApplication>
#include <QComboBox>
#include <QDir>
#include <QElapsedTimer>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QScopeGuard>
#include <QStackedWidget>
#include <QTest>
#include <QTableWidget>
#include <QTimer>

#include <cmath>
#include <functional>
#include <map>
#include <string>

#include <gtest/gtest.h>

namespace {

// The main window started for an agent in a language.
class WindowLanguageTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        UseNoDatabase();
        MyAppInfo.sUserHomePath = program.Path() + QStringLiteral("/home/");
        MyClassificacaoConfForHistory = TClassificacaoConf{};
        ValidateTelephony = new TValidateTelephony();
        window = std::make_unique<TfrmPrincipal>();
        // MyThemeColors is the record the busy-bar test compares drawn pixels with, so it is
        // filled before a login takes place.
        MyThemeColors = ComposeThemeColours({});
        WireWorkingDay(*window);
    }

    // Stand-ins, hidden, for the panels that other parts of the tab bring.
    void AddPanelsOfOtherParts()
    {
        // The panels become children of the telephony tab, so a search by name from the window
        // finds them and the window deletes them. The test on Named() makes a repeated call
        // harmless: what already exists is not added a second time.
        auto *tab = window->findChild<QWidget *>(QStringLiteral("pnlTelephonyTab"));
        for (const char *name : {"pnlTelephonyCallClassificationSlideBar", "pnlTelephonyCustomerInfoHistoryTimelineDataMain"})
            if (!Named(name)) {
                auto *standIn = new QWidget(tab);
                standIn->setObjectName(QString::fromLatin1(name));
                // The explicit hide() matters: a child that was merely never shown would appear
                // together with its parent.
                standIn->hide();
            }
        for (const char *name : {"cboTelephonyCustomerInfoHistorySearchClassValue",
                                 "cboTelephonyCustomerInfoHistorySearchModuleTypeValue"})
            if (!Named(name)) {
                auto *standIn = new QComboBox(tab);
                standIn->setObjectName(QString::fromLatin1(name));
                standIn->hide();
            }
    }

    // The agent's login in a language, as the login reads it from the database.
    bool Login(int nLanguageIndex)
    {
        nLanguage = nLanguageIndex;
        // The records are replaced by assignment, which keeps their addresses. References into
        // MyAppControl taken before a login therefore stay valid, and they see the new values
        // afterwards.
        MyAppControl = TAppControl{};
        MyFilaChamadasReceptivas = TFilaChamadasReceptivas{};
        MyAppInfo.sUserHomePath = program.Path() + QStringLiteral("/home/");
        MyLoginConf = TLoginConf{};
        MyLoginConf.sAgenteCod = QStringLiteral("4901");
        MyLoginConf.sAgenteDesc = QStringLiteral("Maria Aparecida dos Santos Oliveira");
        MyLoginConf.nEquipeCod = 7;
        MyLoginConf.sEquipeDesc = QStringLiteral("Atendimento Receptivo");
        // 08:05 is the time the tests expect back as "08h05" in lblUserLoginTime.
        MyLoginConf.tSYSHora = QTime(8, 5);
        MyLoginConf.bFoneAct = MyLoginConf.bChatAct = MyLoginConf.bContactsAct = true;
        MyLoginConf.bFoneExibirHistorico = MyLoginConf.bMensageriaAct = MyLoginConf.bDatebookAct = true;
        MyLoginConf.bWfaqAct = true;
        MyLoginConf.bFoneExibirClientesEspera = true;
        MyLoginConf.bPausaLoginAct = true;
        // The extra switches come after the record was replaced, since the reset would wipe them.
        // That is why a test sets the fixture's flag instead of writing to MyLoginConf before
        // calling Login().
        if (bEveryRowShown)
            ShowEveryRow(MyLoginConf);
        if (bEveryModule)
            MyLoginConf.bLeadsAct = MyLoginConf.bProposalsAct = MyLoginConf.bTicketsAct = true;
        return StartWorkingDay(PROXY_TYPE_LOCAL);
    }

    void TearDown() override
    {
        // The window goes first, while the working-day parts and the telephony controller are
        // still set. The two globals are then cleared, so that the next test's SetUp() starts
        // without pointers to freed objects.
        window.reset();
        SetWorkingDayParts(nullptr);
        delete std::exchange(ValidateTelephony, nullptr);
    }

    template <typename Widget = QWidget>
    Widget *Named(const char *name) const
    {
        // The search goes through all descendants. It gives null when no object has the name, and
        // also when the object is not of the type asked for, so a wrong Widget type looks the same
        // as a wrong name.
        return window->findChild<Widget *>(QString::fromLatin1(name));
    }

    // The running window's timers tick between logins, as they do in the program.
    static void RunAWhile()
    {
        // 1100 ms gives a timer with a period of one second the chance to fire at least once. The
        // deferred deletes are sent by hand because processEvents() does not carry them out here;
        // without that step, objects released with deleteLater() would still be found and counted
        // as children of the window.
        QElapsedTimer running;
        running.start();
        while (running.elapsed() < 1100)
            QApplication::processEvents(QEventLoop::AllEvents, 50);
        // What the login let go is freed as the program's event loop frees it.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }

    // Every row of the transfer panels and of the customer form switched on, quality stars too.
    static void ShowEveryRow(TLoginConf &conf)
    {
        // The list holds addresses of the record's own fields, so the assignment in the loop
        // changes conf itself. A switch that is not in this list keeps its default, and its row
        // may then stay hidden and go unchecked.
        for (bool *bSwitch : {&conf.bFoneXFerBlindFilaAct, &conf.bFoneXFerBlindPesquisaAct, &conf.bFoneXFerBlindRamalVirtualAct,
                              &conf.bFoneXFerBlindURAAct, &conf.bFoneXFerBlindUsuarioAct, &conf.bFoneXFerBlindDestinoLivreAct,
                              &conf.bFoneXFerAttendedConsultaAct, &conf.bFoneXFerAttendedRamalVirtualAct,
                              &conf.bFoneXFerAttendedUsuarioAct, &conf.bFoneXFerAttendedDestinoLivreAct,
                              &conf.bFonePenduloRamalVirtualAct, &conf.bFonePenduloUsuarioAct,
                              &conf.bFonePenduloDestinoLivreAct, &conf.bFonePenduloConferencia3Act,
                              &conf.bFoneExibirDDRAct, &conf.bFoneExibirTelefoneAct, &conf.bFoneExibirCampanhaAct,
                              &conf.bFoneExibirMailingAct, &conf.bFoneExibirCodigoAct, &conf.bFoneExibirPedidoAct,
                              &conf.bFoneExibirNomeAct, &conf.bFoneExibirEMailAct, &conf.bFoneExibirDocumentoAct,
                              &conf.bFoneExibirCodigoExternoAct, &conf.bFoneAtualizarAtendimento,
                              &conf.bFoneQualificarChamadaAct})
            *bSwitch = true;
    }

    // A picture of a widget as <language>-<what>.png, only when a folder for them is given.
    static void SaveShot(QWidget &widget, int nLanguageIndex, const char *sWhat)
    {
        const QString sShots = qEnvironmentVariable("KYT_SCREENSHOT_DIR");
        if (sShots.isEmpty())
            return;
        // The array is indexed by the language constant, so it relies on LANGUAGE_BR, LANGUAGE_US
        // and LANGUAGE_ES being 0, 1 and 2. Spanish with "window" gives es-window.png.
        static const char *const vLanguages[] = {"pt", "en", "es"};
        QDir().mkpath(sShots);
        widget.grab().save(sShots + QStringLiteral("/%1-%2.png")
                                        .arg(QString::fromLatin1(vLanguages[nLanguageIndex]), QString::fromLatin1(sWhat)));
    }

    ScratchProgramFolder program;
    RecordingNotifier notifier;
    // GoogleTest makes a new fixture for each test, so both flags are false again at the start of
    // the next one.
    bool bEveryRowShown = false;
    bool bEveryModule = false;
    // Declared last so that it would be destroyed before the notifier and the scratch folder, even
    // if TearDown() had not already reset it.
    std::unique_ptr<TfrmPrincipal> window;
};

// Two siblings' rectangles that share pixels.
bool Overlap(const QWidget *a, const QWidget *b)
{
    // geometry() is relative to the parent, so the answer means something only for widgets with
    // the same parent. Widgets that merely touch do not overlap: one at x 0 with width 10 ends at
    // pixel 9, and its neighbour may start at 10. A hidden widget counts as not overlapping, so a
    // check that expects false also passes while one of the two is not on screen.
    return a->isVisible() && b->isVisible() && a->geometry().intersects(b->geometry());
}

TEST_F(WindowLanguageTest, EachLanguageDressesTheFrameAndTheTelephonyTabWithoutClippingOrOverlap)
{
    struct Case {
        int nLanguage;
        const char *sRedButton;
        const char *sNumberPrompt;
        const char *sPauseHint;
        const char *sLastDataRow;
    };
    const Case cases[] = {
        {LANGUAGE_BR, "Off", "Digite o número de destino", "Opções de Pausa", "Campo 20"},
        // English where the texts give none: the program writes them (the red
        // button's "Off", the number box's prompt, as the chat's does).
        {LANGUAGE_US, "Off", "Type the destination number", "Pause Options", "Field 20"},
        {LANGUAGE_ES, "Off", "Escriba el numero de destino", "Opciones de Pausa", "Campo 20"},
    };
    // Filled before the logins, which build the choice from it; Login() does not reset this
    // record. The three spellings of "Venda" in the third list become one entry, so with "Recusa"
    // and the entry at index 0 the box is expected to hold 3 items.
    MyClassificacaoConfForHistory.nTotalClassificacao = 5;
    MyClassificacaoConfForHistory.vClassificacao = {{}, {}, {QStringLiteral(" Venda"), QStringLiteral("Venda "),
                                                              QStringLiteral(""), QStringLiteral("Recusa"),
                                                              QStringLiteral("Venda")}};
    for (const Case &c : cases) {
        SCOPED_TRACE(c.nLanguage);
        // The Portuguese pass runs without the added panels and so shows that a login works when
        // they are absent. They are added before the English login and, since the window stays the
        // same, are still there for the Spanish one.
        const bool bWithOtherParts = c.nLanguage != LANGUAGE_BR;
        if (c.nLanguage == LANGUAGE_US)
            AddPanelsOfOtherParts();
        ASSERT_TRUE(Login(c.nLanguage));
        // Lets the pending layout and resize events run, since the checks below read positions and
        // widths.
        QApplication::processEvents();

        EXPECT_EQ(Named<QLabel>("pnlAppRedButton")->text(), QString::fromUtf8(c.sRedButton));
        EXPECT_EQ(Named<QComboBox>("cboTelephonyNumber")->currentText(), QString::fromUtf8(c.sNumberPrompt));
        EXPECT_EQ(Named("cboPause")->toolTip(), QString::fromUtf8(c.sPauseHint));
        EXPECT_EQ(Named<QLabel>("lblUserLoginTime")->text(), QStringLiteral("08h05"));
        EXPECT_TRUE(Named<QLabel>("lblUserName")->text().startsWith(QStringLiteral("(4901) Maria")));
        EXPECT_EQ(Named<QLabel>("lblUserTeam")->text(), QStringLiteral("(7) Atendimento Receptivo"));
        if (bWithOtherParts) {
            // The rows are numbered from 0, so this is the fortieth and last, although its caption
            // ends in 20.
            EXPECT_EQ(Named<QLabel>("lblHistoryField_39")->text(), QString::fromUtf8(c.sLastDataRow));
            // The classification choice: each description once, trimmed, blank ones left out.
            auto *classes = Named<QComboBox>("cboTelephonyCustomerInfoHistorySearchClassValue");
            ASSERT_EQ(classes->count(), 3);
            EXPECT_EQ(classes->itemText(1), QStringLiteral("Venda"));
            EXPECT_EQ(classes->itemText(2), QStringLiteral("Recusa"));
            EXPECT_EQ(Named<QComboBox>("cboTelephonyCustomerInfoHistorySearchModuleTypeValue")->count(), 4);
        }

        // The pause box's selector leaves its change image free; no caption of
        // the toolbar's boxes is cut.
        auto *number = Named<QComboBox>("cboTelephonyNumber");
        // The prompt has to fit with 20 pixels to spare: a text 180 pixels wide needs a box of at
        // least 200.
        EXPECT_LE(number->fontMetrics().horizontalAdvance(number->currentText()) + 20, number->width());
        EXPECT_FALSE(Overlap(number, Named("imgTelephonyDialPad")));
        EXPECT_FALSE(Overlap(Named("cboPause"), Named("imgPauseRefreshControl")));
        EXPECT_FALSE(Overlap(Named("cboPause"), Named("imgPauseControl")));
        EXPECT_FALSE(Overlap(Named("lblUserLoginTime"), Named("imgUserDurFirstLogin")));
        EXPECT_FALSE(Overlap(Named("lblUserDurFirstLogin"), Named("imgUserDurLastLogin")));
        // right() is the last pixel a child covers, not the one after it. In a box 300 wide, a
        // child ending at 299 passes and one ending at 300 is cut off. childrenRect() leaves
        // hidden children out, so they do not disturb the result.
        for (const char *box : {"pnlPauseInfo", "pnlUserInfo"})
            EXPECT_LT(Named(box)->childrenRect().right(), Named(box)->width()) << box;
        for (const char *name : {"lblUserName", "lblUserTeam", "lblUserLoginTime", "lblUserDurFirstLogin", "lblUserDurLastLogin", "lblPauseManagement",
                                 "lblPauseDuration", "lblPauseMaxDuration", "lblCmdSelfManagement"}) {
            const auto *label = Named<QLabel>(name);
            // sizeHint() is the room the label wants for its current text and font, so a smaller
            // width would mean a cut caption.
            EXPECT_LE(label->sizeHint().width(), label->width()) << name;
        }
        SaveShot(*window, c.nLanguage, "window");
    }
}

// Each login makes the run-time rows only once: a later login reuses them.
TEST_F(WindowLanguageTest, ASecondLoginLeavesTheSameNumberOfControls)
{
    AddPanelsOfOtherParts();
    ASSERT_TRUE(Login(LANGUAGE_BR));
    // The first count is taken after the timers have run and the released objects are freed.
    // Otherwise leftovers of the first login would raise nFirst and could hide objects added by
    // the next one.
    RunAWhile();
    // Counting QObject takes in layouts, timers and actions as well as widgets, so a login that
    // adds one more object of such a kind without removing another changes the number.
    const qsizetype nFirst = window->findChildren<QObject *>().size();
    EXPECT_EQ(Named("pnlTelephonyCustomerInfoHistoryTimelineDataMain")->findChildren<QLineEdit *>().size(), 40);
    EXPECT_EQ(Named("pnlTelephonyCallClassificationSlideBar")->findChildren<QLineEdit *>().size(), 10);
    // Two further logins are made, and the number after each has to equal that of the first, so
    // growth that starts only at the third login is caught too.
    for (int nLogin = 2; nLogin <= 3; ++nLogin) {
        SCOPED_TRACE(nLogin);
        ASSERT_TRUE(Login(LANGUAGE_ES));
        RunAWhile();
        EXPECT_EQ(window->findChildren<QObject *>().size(), nFirst);
        // The agent box is filled again at every login.
        EXPECT_EQ(Named<QLabel>("lblUserLoginTime")->text(), QStringLiteral("08h05"));
        EXPECT_TRUE(Named<QLabel>("lblUserName")->text().startsWith(QStringLiteral("(4901) Maria")));
    }
    // Shows that the reused rows were relabelled: the first login wrote them in Portuguese and the
    // later ones in Spanish.
    EXPECT_EQ(Named<QLabel>("lblHistoryField_0")->text(), QStringLiteral("Fecha / Hora"));
}

// The call of the last agent leaves nothing in the 360 view for the next
// one, and the telephony tab opens on the customer form again.
TEST_F(WindowLanguageTest, ASecondLoginShowsAnEmpty360ViewAndTheCustomerForm)
{
    // The 360 view's operations, as the program's start-up installs them.
    InstallModuleHooks(*window);
    AddPanelsOfOtherParts();
    ASSERT_TRUE(Login(LANGUAGE_BR));
    auto *grid = Named<QTableWidget>("grdTelephonyCustomerInfoHistoryCall");
    auto *view = Named("pgcTelephonyCustomerInfoHistoryView");
    auto *total = Named<QLabel>("lblTelephonyCustomerInfoHistoryTotal");
    ASSERT_NE(grid, nullptr);
    ASSERT_NE(view, nullptr);
    ASSERT_NE(total, nullptr);
    // The test plants the leftovers itself: one call in the grid, a total of 7 and a visible view.
    // The second login has to remove all three.
    grid->setRowCount(1);
    grid->setColumnCount(1);
    grid->setItem(0, 0, new QTableWidgetItem(QStringLiteral("Chamada de Mariana Duarte")));
    total->setText(QStringLiteral("7"));
    view->show();
    Named<QAbstractButton>("imgTelephonyCustomerInfoHistory")->click();
    // Makes sure that the history page is the one chosen now. If the customer form were still
    // chosen, the check after the second login would pass without proving anything.
    ASSERT_FALSE(Named<QAbstractButton>("imgTelephonyCustomerInfo")->isChecked());

    // Each login shows the view with its search folded and the Timeline label chosen.
    auto *search = Named("pnlTelephonyCustomerInfoHistorySearchFields");
    auto *timeline = Named("lblTelephonyCustomerInfoHistoryViewTimeline");
    auto *calls = Named("lblTelephonyCustomerInfoHistoryViewCall");
    // isHidden() is used instead of isVisible() because the first call comes before the test's own
    // window->show(): it reports the widget's own state and does not depend on its ancestors. A
    // widget without the "shown" property would also read as false, which the ASSERT on calls
    // further down rules out.
    const auto startsFolded = [&] {
        EXPECT_TRUE(search->isHidden());
        EXPECT_TRUE(timeline->property("shown").toBool());
        EXPECT_FALSE(calls->property("shown").toBool());
        EXPECT_EQ(qobject_cast<QStackedWidget *>(view)->currentIndex(), 0);
    };
    startsFolded();
    window->show();
    // Undoes the starting state by hand, with the search unfolded and the call label chosen. The
    // two ASSERTs confirm that it really changed, so the second startsFolded() tests a reset and
    // not an untouched window.
    QTest::mouseClick(Named("pnlTelephonyCustomerInfoHistorySearchCollapsed"), Qt::LeftButton);
    QTest::mouseClick(calls, Qt::LeftButton);
    ASSERT_FALSE(search->isHidden());
    ASSERT_TRUE(calls->property("shown").toBool());

    ASSERT_TRUE(Login(LANGUAGE_US));
    EXPECT_TRUE(grid->findItems(QStringLiteral("Chamada de Mariana Duarte"), Qt::MatchExactly).isEmpty());
    EXPECT_EQ(total->text(), QStringLiteral("0"));
    EXPECT_TRUE(view->isHidden());
    EXPECT_TRUE(Named<QAbstractButton>("imgTelephonyCustomerInfo")->isChecked());
    startsFolded();
    // The bar of the view's labels stands right under the folded search, not down the empty page.
    QTest::mouseClick(Named("imgTelephonyCustomerInfoHistory"), Qt::LeftButton);
    QApplication::processEvents();
    const QWidget *searchPanel = Named("pnlTelephonyCustomerInfoHistorySearch");
    // The point (0, height) is the first row below the search panel, so the difference is the gap
    // between the two. With the panel at y 200 and 30 high, the point lies at 230: a bar at 235
    // leaves 5 and passes, a bar at 250 leaves 20 and fails. Both points are mapped to the window
    // because the widgets need not share a parent.
    EXPECT_LT(Named("pnlTelephonyCustomerInfoHistoryViewActions")->mapTo(window.get(), QPoint(0, 0)).y() -
                  searchPanel->mapTo(window.get(), QPoint(0, searchPanel->height())).y(),
              20);
}

// The last agent's offline message is not left on show for the next one:
// the preview starts empty and hidden, on its message page.
TEST_F(WindowLanguageTest, ASecondLoginShowsNoOfflineMessageOfTheLastAgent)
{
    InstallModuleHooks(*window);
    AddPanelsOfOtherParts();
    ValidateOfflineMessage = new TValidateOfflineMessage();
    // A failed ASSERT leaves the test body at once, and the guard still frees the controller and
    // sets the global back to null. It runs at the end of the body, before TearDown() destroys the
    // window.
    const auto controller = qScopeGuard([] { delete std::exchange(ValidateOfflineMessage, nullptr); });
    ASSERT_TRUE(Login(LANGUAGE_BR));
    window->show();
    // The tab is asked for after this click because the first opening of a module builds its page.
    QTest::mouseClick(Named("pnlCmdOfflineMessage"), Qt::LeftButton);
    OfflineMessageTab *tab = CurrentOfflineMessageTab();
    ASSERT_NE(tab, nullptr);
    // What selecting the last agent's message left.
    TOfflineMessagePreview preview;
    preview.sSubject = QStringLiteral("[H-7526] Solicitação de orçamento");
    preview.sFrom = QStringLiteral("José Ávila <cliente26@cliente.example>");
    preview.sBody = QStringLiteral("Olá, gostaria de um orçamento.");
    preview.nChannel = 1;
    tab->ShowPreview(preview);
    QTest::mouseClick(Named("imgOfflineMessageListEvents"), Qt::LeftButton);
    // The preview has to be on show here, or finding it hidden after the second login would prove
    // nothing.
    ASSERT_FALSE(Named("pgcOfflineMessageViewAtList")->isHidden());

    ASSERT_TRUE(Login(LANGUAGE_US));
    EXPECT_TRUE(Named("pgcOfflineMessageViewAtList")->isHidden());
    EXPECT_TRUE(Named("pnlOfflineMessageListSideBar")->isHidden());
    // The page is compared by its object name rather than by index, so the check does not depend
    // on the order in which the pages were added.
    EXPECT_EQ(Named<QStackedWidget>("pgcOfflineMessageViewAtList")->currentWidget()->objectName(),
              QStringLiteral("tabOfflineMessageListMain"));
    EXPECT_TRUE(Named<QLabel>("lblOfflineMessageListMessageInfoSubject")->text().isEmpty());
    EXPECT_TRUE(Named<QPlainTextEdit>("memOfflineMessageListMessage")->toPlainText().isEmpty());
}

// Every row of every tab's text table lands on a control of the window the
// working day and the first opening of each module have built: a misnamed row
// would leave its control without text.
TEST_F(WindowLanguageTest, EveryTextRowOfEveryTabNamesAControlOfTheBuiltWindow)
{
    // Login() reads this flag, so it has to be set first; the leads, proposals and tickets modules
    // are switched on through it.
    bEveryModule = true;
    AddPanelsOfOtherParts();
    ASSERT_TRUE(Login(LANGUAGE_BR));
    // Four modules are opened here, while the tables below also name datebook, contacts, leads and
    // tickets controls. Those have to exist from the login on or come with one of the four.
    for (const TMainModuleType_OPT tModule : {MODULE_HISTORY, MODULE_SYSTEMINFO, MODULE_CRM_PROPOSALS, MODULE_OFFLINEMESSAGE})
        window->navigation->OpenModule(tModule);
    const std::pair<const char *, TWindowTextRows> tables[] = {
        {"shell", ShellTextRows()},          {"telephony", TelephonyTabTextRows()},
        {"history", HistoryTabTextRows()},
        {"system information", SystemInfoTabTextRows()},
        {"datebook", DatebookTabTextRows()}, {"contacts", ContactsTabTextRows()},
        {"leads", LeadsTabTextRows()},       {"lead view", LeadViewTextRows()},
        {"proposals", ProposalsTabTextRows()}, {"proposal view", ProposalViewTextRows()},
        {"tickets", TicketsTabTextRows()},     {"offline message view", MessagePreviewTextRows()},
    };
    // The search is for QObject because a row may name something that is not a widget. EXPECT lets
    // the loop go on after a failure, so one run lists all the misnamed rows together with their
    // tables.
    for (const auto &[sTable, rows] : tables)
        for (const TWindowTextRow &row : rows)
            EXPECT_NE(window->findChild<QObject *>(QString::fromLatin1(row.sControl)), nullptr)
                << sTable << ": " << row.sControl;
}

// The whole window with every module open, in each language: every caption
// shown in Portuguese says something in English and Spanish, and no text the
// program holds in the agent's language shows in Portuguese instead.
TEST_F(WindowLanguageTest, EveryTabKeepsTheAgentsLanguageWhereTheProgramHoldsIt)
{
    // The texts are collected from the source tree named by the environment variable. The ASSERT
    // stops the test when nothing was read, since without texts there would be nothing to hold the
    // captions against.
    const QList<TSourceText> vTexts = SourceTexts(qEnvironmentVariable("KYT_SOURCE_DIR") + QStringLiteral("/src"));
    ASSERT_FALSE(vTexts.isEmpty());
    bEveryModule = true;
    AddPanelsOfOtherParts();
    QMap<QString, QString> portuguese;
    // Portuguese has to come first: its captions are kept in the map above and are the base the
    // English and Spanish passes are compared with.
    for (const int nLang : {LANGUAGE_BR, LANGUAGE_US, LANGUAGE_ES}) {
        ASSERT_TRUE(Login(nLang));
        for (const TMainModuleType_OPT tModule : {MODULE_HISTORY, MODULE_SYSTEMINFO, MODULE_CRM_PROPOSALS, MODULE_OFFLINEMESSAGE})
            window->navigation->OpenModule(tModule);
        // Taken after the modules are opened, so that the captions of pages built on first opening
        // are included.
        const QMap<QString, QString> shown = ShownTexts(*window);
        if (nLang == LANGUAGE_BR)
            portuguese = shown;
        else
            EXPECT_EQ(LanguageRuleBreaches(portuguese, shown, vTexts, nLang).join(QLatin1Char('\n')).toStdString(), "")
                << nLang;
        // Lets the timers tick and frees what this login released before the next one starts on
        // the same window.
        RunAWhile();
    }
}

// The controls of the leads, proposal and offline pages that other parts of
// the program and the support scripts find by name carry those names.
TEST_F(WindowLanguageTest, TheOtherTabsControlsCarryTheirWindowNames)
{
    bEveryModule = true;
    AddPanelsOfOtherParts();
    ASSERT_TRUE(Login(LANGUAGE_BR));
    for (const TMainModuleType_OPT tModule : {MODULE_CRM_PROPOSALS, MODULE_OFFLINEMESSAGE})
        window->navigation->OpenModule(tModule);
    const std::pair<const char *, const char *> named[] = {
        {"lblLeadsLeadsListTitleInfo", "Indicadores"},
        {"lblProposalsProposalViewSelectMainWorkflowNoteDesc", "Observação"},
        {"lblProposalsProposalViewSelectDlvWorkflowCurrentStatusDesc", "Status Atual"},
        {"lblProposalsProposalViewSelectDlvWorkflowNewStatusDesc", "Novo Status"},
        {"lblProposalsProposalViewSelectDlvWorkflowNoteDesc", "Observação"},
        {"lblProposalsProposalViewSelectPayWorkflowCurrentStatusDesc", "Status Atual"},
        {"lblProposalsProposalViewSelectPayWorkflowNewStatusDesc", "Novo Status"},
        {"lblProposalsProposalViewSelectPayWorkflowNoteDesc", "Observação"},
        {"lblOfflineMessageListCustomerInfoMainBrowserRestore", "Click para restaurar o seu navegador"},
        {"lblOfflineMessageListInToday", "Hoje"},
        {"lblOfflineMessageListInYesterday", "Ontem"},
        {"lblOfflineMessageListOutOld", ""},
        {"lblOfflineMessageListSearchIn", ""},
    };
    // Captions are compared by their beginning, so "Status Atual:" would satisfy "Status Atual".
    // The ASSERT before it is needed because the label is dereferenced right after.
    for (const auto &[sName, sText] : named) {
        auto *label = Named<QLabel>(sName);
        ASSERT_NE(label, nullptr) << sName;
        EXPECT_TRUE(label->text().startsWith(QString::fromUtf8(sText))) << sName << ": " << label->text().toStdString();
    }
    // These controls hold values that depend on a proposal, so nothing but their existence under
    // these names is checked.
    for (const char *sName : {"txtProposalsProposalViewSelectDlvWorkflowCurrentStatusValue",
                              "cboProposalsProposalViewSelectPayWorkflowNewStatusValue",
                              "memProposalsProposalViewSelectDlvWorkflowNoteValue",
                              "memProposalsProposalViewSelectPayWorkflowNoteValue"})
        EXPECT_NE(Named(sName), nullptr) << sName;
}

// The proposal view's workflow sections carry their titles from the login on,
// in the agent's language.
TEST_F(WindowLanguageTest, TheProposalWorkflowSectionsCarryTheirTitlesInEachLanguage)
{
    bEveryModule = true;
    AddPanelsOfOtherParts();
    const struct {
        int nLanguage;
        const char *sProposal, *sDelivery, *sPayment;
    } cases[] = {
        {LANGUAGE_BR, "SELECIONE O NOVO STATUS DA PROPOSTA", "SELECIONE O NOVO STATUS DA ENTREGA", "SELECIONE O NOVO STATUS DO PAGAMENTO"},
        {LANGUAGE_US, "SELECT THE NEW PROPOSAL STATUS", "SELECT THE NEW DELIVERY STATUS", "SELECT THE NEW PAYMENT STATUS"},
        {LANGUAGE_ES, "SELECCIONE EL NUEVO ESTADO DE LA PROPUESTA", "SELECCIONE EL NUEVO ESTADO DE LA ENTREGA",
         "SELECCIONE EL NUEVO ESTADO DEL PAGO"},
    };
    // One window goes through all three languages. A title written at the first login and never
    // again would stay in Portuguese and fail in the English pass.
    for (const auto &c : cases) {
        SCOPED_TRACE(c.nLanguage);
        ASSERT_TRUE(Login(c.nLanguage));
        window->navigation->OpenModule(MODULE_CRM_PROPOSALS);
        const std::pair<const char *, const char *> titles[] = {{"lblProposalsProposalViewSelectMainWorkflowTitle", c.sProposal},
                                                                {"lblProposalsProposalViewSelectDlvWorkflowTitle", c.sDelivery},
                                                                {"lblProposalsProposalViewSelectPayWorkflowTitle", c.sPayment}};
        // The title's font is checked again in every language, so a login that rewrites the text
        // but loses the bold 10-point style is noticed too.
        for (const auto &[sName, sText] : titles) {
            auto *title = Named<QLabel>(sName);
            ASSERT_NE(title, nullptr) << sName;
            EXPECT_EQ(title->text(), QString::fromUtf8(sText)) << sName;
            EXPECT_EQ(title->font().pointSize(), 10) << sName;
            EXPECT_TRUE(title->font().bold()) << sName;
        }
    }
}

// The CRM lists' and the datebook's counter captions are 8-point grey
// (#777777), each above its 16-point grey (#7A7A7A) value at the same left.
TEST_F(WindowLanguageTest, EveryListCounterCaptionIsSmallAndGrey)
{
    bEveryModule = true;
    AddPanelsOfOtherParts();
    ASSERT_TRUE(Login(LANGUAGE_BR));
    for (const TMainModuleType_OPT tModule : {MODULE_DATEBOOK, MODULE_CRM_CONTACTS, MODULE_CRM_LEADS, MODULE_CRM_PROPOSALS,
                                              MODULE_CRM_TICKETS})
        window->navigation->OpenModule(tModule);
    // The pairs are written out because the names follow no single rule: the tickets value ends in
    // "TotalValue" and the proposals value in "Total".
    const struct {
        const char *sCaption;
        const char *sValue;
    } vCounters[] = {{"lblContactsContactsListInfoTotalDesc", "lblContactsContactsListInfoTotal"},
                     {"lblContactsContactsListInfoNotContactedDesc", "lblContactsContactsListInfoNotContacted"},
                     {"lblLeadsLeadsListInfoNotViewedDesc", "lblLeadsLeadsListInfoNotViewed"},
                     {"lblProposalsProposalsListInfoTotalDesc", "lblProposalsProposalsListInfoTotal"},
                     {"lblTicketsTicketsListInfoTotalDesc", "lblTicketsTicketsListInfoTotalValue"},
                     {"lblDatebookDatebookListInfo3Desc", "lblDatebookDatebookListInfo3Value"}};
    for (const auto &counter : vCounters) {
        auto *caption = Named<QLabel>(counter.sCaption);
        auto *value = Named<QLabel>(counter.sValue);
        ASSERT_TRUE(caption && value) << counter.sCaption;
        // A style sheet's font and colours reach a widget when it is polished, which normally
        // happens when it is first shown. Several of these pages are not in front, so without this
        // call the checks could read the plain defaults.
        caption->ensurePolished();
        value->ensurePolished();
        EXPECT_EQ(caption->font().pointSize(), 8) << counter.sCaption;
        EXPECT_EQ(caption->palette().color(QPalette::WindowText), QColor(0x77, 0x77, 0x77)) << counter.sCaption;
        EXPECT_EQ(value->font().pointSize(), 16) << counter.sValue;
        EXPECT_FALSE(value->font().bold()) << counter.sValue;
        EXPECT_EQ(value->palette().color(QPalette::WindowText), QColor(0x7A, 0x7A, 0x7A)) << counter.sValue;
        // Caption and value may have different parents, so both corners are mapped to the window
        // before they are compared.
        const QPoint captionAt = caption->mapTo(window.get(), QPoint());
        const QPoint valueAt = value->mapTo(window.get(), QPoint());
        EXPECT_EQ(valueAt.x(), captionAt.x()) << counter.sValue;
        // The value must start at or below the caption's lower edge: a caption at y 100 that is 14
        // high allows 114 or more.
        EXPECT_GE(valueAt.y(), captionAt.y() + caption->height()) << counter.sValue;
    }
    // The lists' titles over their counters: 16-point grey.
    for (const char *sTitle : {"lblContactsContactsListTitle", "lblLeadsLeadsListTitle", "lblProposalsProposalsListTitle"}) {
        auto *title = Named<QLabel>(sTitle);
        ASSERT_NE(title, nullptr) << sTitle;
        title->ensurePolished();
        EXPECT_EQ(title->font().pointSize(), 16) << sTitle;
        EXPECT_EQ(title->palette().color(QPalette::WindowText), QColor(0x7A, 0x7A, 0x7A)) << sTitle;
    }
}

// Every busy bar of the window is 3 pixels high, its track in the theme's
// busy-bar background and its bar in the theme's busy-bar colour.
TEST_F(WindowLanguageTest, EveryBusyBarIsThreePixelsHighInTheThemesColours)
{
    bEveryModule = true;
    AddPanelsOfOtherParts();
    ASSERT_TRUE(Login(LANGUAGE_BR));
    for (const TMainModuleType_OPT tModule : {MODULE_CHAT, MODULE_DATEBOOK, MODULE_CRM_CONTACTS, MODULE_CRM_LEADS,
                                              MODULE_CRM_PROPOSALS, MODULE_CRM_TICKETS})
        window->navigation->OpenModule(tModule);
    // The chat tab's wiring places its bar once the chat controller exists.
    PlaceChatBusyBar(*window);
    const QColor track = ThemeColour(MyThemeColors.nProgressBarBackground);
    const QColor bar = ThemeColour(MyThemeColors.nProgressBarBar);
    // With equal colours the pixel checks below could not tell the track from the bar, so the test
    // stops here.
    ASSERT_NE(track, bar);
    for (const char *sBar : {"pnlTelephonyCustomerInfoHistoryProgress", "pnlChatHistoryConversationProgress",
                             "pnlDatebookListProgress", "pnlContactsListProgress", "pnlLeadsListProgress",
                             "pnlProposalsListProgress", "pnlTicketsListProgress"}) {
        // Each busy bar is a pair of widgets that share a base name: "Back" is the track, and
        // "Bar" is the piece that moves on it.
        auto *back = window->findChild<QWidget *>(QString::fromLatin1(sBar) + QStringLiteral("Back"));
        auto *front = window->findChild<QWidget *>(QString::fromLatin1(sBar) + QStringLiteral("Bar"));
        ASSERT_TRUE(back && front) << sBar;
        EXPECT_EQ(back->height(), 3) << sBar;
        EXPECT_EQ(front->height(), 3) << sBar;
        // Grabbing the track draws its children as well, so the bar is first shrunk to width 0,
        // where it covers nothing. Row 1 is the middle one of the three rows 0 to 2.
        front->resize(0, front->height());
        EXPECT_EQ(back->grab().toImage().pixelColor(back->width() / 2, 1), track) << sBar;
        // The bar gets a known width so that pixel 10 surely lies on it, whatever width its last
        // step had left.
        front->resize(20, front->height());
        EXPECT_EQ(front->grab().toImage().pixelColor(10, 1), bar) << sBar;
    }
}

// While the lists and histories read, each busy bar walks its track where
// the agent sees it: from the moment it has grown until it leaves at the
// right end, the bar stands on its 3-pixel track and inside its page.
TEST_F(WindowLanguageTest, EveryBusyBarWalksOnItsTrackInsideThePageItIsSeenOn)
{
    bEveryModule = true;
    AddPanelsOfOtherParts();
    ASSERT_TRUE(Login(LANGUAGE_BR));
    for (const TMainModuleType_OPT tModule : {MODULE_CHAT, MODULE_DATEBOOK, MODULE_CRM_CONTACTS, MODULE_CRM_LEADS,
                                              MODULE_CRM_PROPOSALS})
        window->navigation->OpenModule(tModule);
    PlaceChatBusyBar(*window);
    // A fixed window size makes the length of the tracks, and with it the walk of the bars, the
    // same in every run.
    window->resize(1366, 740);
    QApplication::processEvents();

    TAppControl &app = MyAppControl;
    // The flags mark the reads as running, which is the situation the bars are there to show. They
    // are set after the login, because Login() replaces the whole MyAppControl record.
    app.MyTelephonyInfo.MyGenericCustomerHistory.MyCallCustomerHistory.bUpdating = true;
    app.MyChatInfo.MyChatControl[0].MyChatHistoryConversation.bUpdating = true;
    app.MyCRMInfo.MyContacts.bUpdatingList = true;
    app.MyCRMInfo.MyLeads.bUpdatingList = true;
    app.MyCRMInfo.MyProposals.bUpdatingList = true;
    app.MyCRMInfo.MyDatebook.bUpdatingList = true;
    // Ties each bar's base name to the step counter in its record. The test reads the counters
    // through these pointers after every tick to know which phase the bar is in.
    const std::pair<const char *, SharedField<int> *> bars[] = {
        {"pnlTelephonyCustomerInfoHistoryProgress", &app.MyTelephonyInfo.MyGenericCustomerHistory.nProgressBarStep},
        {"pnlChatHistoryConversationProgress", &app.MyChatInfo.nProgressBarStep},
        {"pnlContactsListProgress", &app.MyCRMInfo.MyContacts.nProgressBarStep},
        {"pnlLeadsListProgress", &app.MyCRMInfo.MyLeads.nProgressBarStep},
        {"pnlProposalsListProgress", &app.MyCRMInfo.MyProposals.nProgressBarStep},
        {"pnlDatebookListProgress", &app.MyCRMInfo.MyDatebook.nProgressBarStep},
    };
    for (const auto &[sBar, nStep] : bars)
        *nStep = 0;
    // The window's own panels, moved as its busy-bar timer moves them.
    auto *timer = window->findChild<QTimer *>(QStringLiteral("tmrProgressBar"));
    ASSERT_TRUE(timer);
    // The handler is called directly, so 2000 ticks pass without waiting for real time. The loop
    // does not run the event loop itself, so the window's own timer does not add moves in between.
    BusyBars busyBars(*window, *timer);
    std::map<std::string, int> walked;
    std::map<std::string, int> lost;
    for (int nTick = 0; nTick < 2000; ++nTick) {
        busyBars.tmrProgressBarTimer();
        for (const auto &[sBar, nStep] : bars) {
            // Steps 2 to 4 are the part of the walk that is judged; in the others the bar is still
            // growing or has already left, and having no pixels in sight would be normal.
            const int nNow = *nStep;
            if (nNow < 2 || nNow > 4)
                continue;
            auto *back = window->findChild<QWidget *>(QString::fromLatin1(sBar) + QStringLiteral("Back"));
            auto *front = window->findChild<QWidget *>(QString::fromLatin1(sBar) + QStringLiteral("Bar"));
            ASSERT_TRUE(back && front) << sBar;
            const QWidget *page = back->parentWidget();
            // front->pos() is relative to the track, so it is mapped to the page, where the
            // track's geometry() and the page's rect() are measured too. With the track at x 100
            // and the bar at 30 on it, the bar stands at 130 on the page.
            const QRect onPage(back->mapToParent(front->pos()), front->size());
            ++walked[sBar];
            // The three rectangles are intersected, so the bar counts as lost only when not one
            // pixel of it lies both on the track and inside the page. A bar partly past the edge
            // is still seen.
            if ((onPage & back->geometry() & page->rect()).isEmpty())
                ++lost[sBar];
        }
    }
    for (const auto &[sBar, nStep] : bars) {
        // A bar that never reached the judged steps would have nothing lost either, so it must
        // have been seen walking at least once.
        EXPECT_GT(walked[sBar], 0) << sBar;
        EXPECT_EQ(lost[sBar], 0) << sBar << " out of sight in " << lost[sBar] << " of " << walked[sBar] << " ticks";
    }
}

// The telephony tab walked through a call's states and panels in each
// language: every caption the text table gives that is on screen reads the
// table's text whole.
TEST_F(WindowLanguageTest, EveryStateOfTheTelephonyTabShowsItsCaptionsWholeInEachLanguage)
{
    // Taken before the logins on purpose: Login() assigns to MyAppControl and does not move it, so
    // this reference goes on naming the live record.
    TTelephonyInfo &tel = MyAppControl.MyTelephonyInfo;
    // Writes all three fields on each call, so a hold or wrap-up left by the state before does not
    // leak into the next. The record is written first because SetState and SetRingMode do not
    // receive these values except for the ringing flag.
    const auto line = [&](TSIPState_OPT tState, bool bHold, bool bWrapUp = false) {
        tel.tSIPState = tState;
        tel.bInHold = bHold;
        tel.bInCallClassification = bWrapUp;
        ValidateTelephony->SetState(false, false, false);
        ValidateTelephony->SetRingMode(tState == STATE_RINGING);
    };
    const auto open = [&](const char *sPanel) {
        // The closure runs long after open() has returned, so it keeps its own copies of sPanel
        // and line. raise() brings the panel to the front, where a sibling in the same place
        // cannot cover it.
        return [this, sPanel, line] {
            line(STATE_INCALL, false);
            auto *panel = Named(sPanel);
            panel->show();
            panel->raise();
        };
    };
    const auto page = [this](const char *sSideImage) {
        return [this, sSideImage] { Named<QAbstractButton>(sSideImage)->click(); };
    };
    // The states run in this order on one window, and what one of them leaves is what the next
    // starts from. Most entries begin with line() to set the call's state anew; "360" only changes
    // the page and keeps the call of the entry before it.
    const std::pair<const char *, std::function<void()>> states[] = {
        {"idle", [&] { line(STATE_ONLINE, false); }},
        {"ringing", [&] { line(STATE_RINGING, false); }},
        {"incall", [&] { line(STATE_INCALL, false); }},
        {"hold", [&] {
             line(STATE_INCALL, true);
             // The hold image as the hold button leaves it while the call waits.
             Named<IndexedImage>("imgTelephonyHold")->SetImageIndex(5);
         }},
        {"wrapup", [&] {
             // The line is free again while the classification is still pending, so the SIP state
             // is online although the wrap-up flag is set.
             line(STATE_ONLINE, false, true);
             Named("pnlTelephonyCallClassification")->setEnabled(true);
         }},
        {"transfer", open("pnlTelephonyBlindTransfer")},
        {"attended", open("pnlTelephonyAttendedTransfer")},
        {"swapped", open("pnlTelephonySwappedTransfer")},
        {"conference", open("pnlTelephonyConference")},
        {"spy", open("pnlTelephonySpy")},
        {"customer", [&] {
             line(STATE_INCALL, false);
             page("imgTelephonyCustomerInfo")();
             // The values are found by position: 25 entries give the indices 0 to 24, so the last
             // one written is also the last in the list. Positions not written stay empty.
             QStringList vInfo(25);
             vInfo[3] = QStringLiteral("1133334444");
             vInfo[4] = QStringLiteral("11988887777");
             vInfo[5] = QStringLiteral("José da Silva Pereira");
             vInfo[6] = QStringLiteral("jose.pereira@example.com");
             vInfo[7] = QStringLiteral("12345678909");
             vInfo[8] = QStringLiteral("PED-2024-0042");
             vInfo[9] = QStringLiteral("Renovação 2024");
             vInfo[10] = QStringLiteral("Base Clientes SP");
             vInfo[24] = QStringLiteral("EXT-981");
             CurrentCustomerInfoPanel()->ShowMainValues(vInfo, false);
         }},
        {"360", page("imgTelephonyCustomerInfoHistory")},
    };
    for (const int nLanguageIndex : {LANGUAGE_BR, LANGUAGE_US, LANGUAGE_ES}) {
        SCOPED_TRACE(nLanguageIndex);
        // Does nothing from the second language on, because the panels added in the first pass are
        // still in the window.
        AddPanelsOfOtherParts();
        bEveryRowShown = true;
        ASSERT_TRUE(Login(nLanguageIndex));
        for (const auto &[sState, show] : states) {
            SCOPED_TRACE(sState);
            // Runs the state's own function from the table. The events that follow let the layout
            // settle before texts and widths are read.
            show();
            QApplication::processEvents();
            for (const TWindowTextRow &row : TelephonyTabTextRows()) {
                auto *control = window->findChild<QWidget *>(QString::fromLatin1(row.sControl));
                // Rows for hints and other properties are passed over, and so are controls that
                // this state does not show. A caption is thus checked in the states in which it is
                // on screen.
                if (row.tProperty != TTextProperty::Caption || !control || !control->isVisible())
                    continue;
                const QString sText = TextIn(row.text, nLanguageIndex);
                if (auto *label = qobject_cast<QLabel *>(control)) {
                    // A label may carry more than the table's text, such as a value beside it, so
                    // containing the text is enough; a button's text has to be equal.
                    EXPECT_TRUE(label->text().contains(sText)) << row.sControl << ": " << label->text().toStdString();
                    // A wrapping label may spread its text over several lines, so its preferred
                    // width says nothing about clipping and is not compared.
                    if (!label->wordWrap()) {
                        EXPECT_GE(label->width(), label->sizeHint().width()) << row.sControl;
                    }
                } else if (auto *button = qobject_cast<QAbstractButton *>(control)) {
                    EXPECT_EQ(button->text(), sText) << row.sControl;
                    EXPECT_GE(button->width(), button->fontMetrics().horizontalAdvance(sText)) << row.sControl;
                }
            }
            // Taken before the loop below hides the panels, so that the picture shows the state
            // just checked.
            SaveShot(*window, nLanguageIndex, sState);
            // open() shows a panel but does not hide the one before, so all five are hidden here;
            // otherwise a transfer panel would still cover the page in the next state.
            for (const char *sPanel : {"pnlTelephonyBlindTransfer", "pnlTelephonyAttendedTransfer",
                                       "pnlTelephonySwappedTransfer", "pnlTelephonyConference", "pnlTelephonySpy"})
                Named(sPanel)->hide();
        }
        // Brings the customer form back in front, since the last state left the 360 view open, and
        // the positions below are measured on that form.
        page("imgTelephonyCustomerInfo")();
        line(STATE_ONLINE, false);
        QApplication::processEvents();
        // The customer form's grid: label at 17, its box at 120, rows 37 apart.
        EXPECT_EQ(Named("lblTelephonyCustomerInfoName")->x(), 17);
        EXPECT_EQ(Named("txtTelephonyCustomerInfoName")->x(), 120);
        EXPECT_EQ(Named("txtTelephonyCustomerInfoEMail")->y() - Named("txtTelephonyCustomerInfoName")->y(), 37);
        // Its inner tab bar: the next caption 34 right of the end of the one
        // before (a caption's box may round its text's width up by a pixel).
        const auto captionLeft = [this](const QLabel *label) {
            return label->mapTo(window.get(), label->contentsRect().topLeft()).x();
        };
        const auto *first = Named<QLabel>("lblTelephonyCustomerInfoMain");
        // The gap runs from the end of the first caption's text to the start of the next one's. A
        // caption that starts at 17 and is 60 wide ends at 77, so the next must start at 111, give
        // or take a pixel.
        EXPECT_NEAR(captionLeft(Named<QLabel>("lblTelephonyCustomerInfoCustom"))
                        - (captionLeft(first) + first->fontMetrics().horizontalAdvance(first->text())),
                    34, 1);
    }
}


// The customer form's right column in each language, at the smallest window
// and a larger one: its captions start 17 right of the form's half and their
// values 120 right of it.
TEST_F(WindowLanguageTest, TheCustomerFormsRightCaptionsStand17RightOfTheHalfAndTheirValues120)
{
    bEveryRowShown = true;
    for (const int nLanguageIndex : {LANGUAGE_BR, LANGUAGE_US, LANGUAGE_ES}) {
        SCOPED_TRACE(nLanguageIndex);
        ASSERT_TRUE(Login(nLanguageIndex));
        window->show();
        for (const QSize size : {QSize(1024, 708), QSize(1366, 768)}) {
            SCOPED_TRACE(size.width());
            window->resize(size);
            QApplication::processEvents();
            // Clicked after each resize so that the customer form is in front; the captions and
            // values must be visible for their positions to be meaningful.
            Named<QAbstractButton>("imgTelephonyCustomerInfo")->click();
            QApplication::processEvents();
            const QWidget *form = Named("pgcTelephonyCustomerInfo");
            // nearbyint() rounds a half to the even number in the default rounding mode: a width
            // of 1001 gives 500, and 1003 gives 502. With 500 the captions have to start at 517
            // and the values at 620. Plain integer division would be one pixel off for some odd
            // widths.
            const int nHalf = static_cast<int>(std::nearbyint(form->width() / 2.0));
            for (const auto &[sCaption, sValue] : {std::pair{"lblTelephonyCustomerInfoTel", "txtTelephonyCustomerInfoPhoneNumber"},
                                                  std::pair{"lblTelephonyCustomerInfoMailingInfo", "txtTelephonyCustomerInfoMailingInfo"}}) {
                const auto *caption = Named<QLabel>(sCaption);
                const auto *value = Named(sValue);
                ASSERT_TRUE(caption->isVisible() && value->isVisible()) << sCaption;
                // Where the caption's text starts: inside its margins and indent.
                const int nTextLeft = caption->contentsRect().left() + std::max(caption->indent(), 0);
                // The start of the text is compared, not the edge of the label's box. QLabel
                // reports an indent of -1 while none is set, and the max() above turns that into
                // 0.
                EXPECT_EQ(caption->mapTo(form, QPoint(nTextLeft, 0)).x(), nHalf + 17) << sCaption;
                EXPECT_EQ(value->mapTo(form, QPoint(0, 0)).x(), nHalf + 120) << sValue;
                EXPECT_LE(caption->sizeHint().width(), caption->width()) << sCaption;
            }
        }
    }
}

// The customer history's search fields in each language at two window sizes,
// with a row of search added: two columns of the panel's width, the left
// captions 17 in and their values 120 in up to 17 before the half, the right
// captions 17 past the half and their values 120 past it. A right caption
// longer than its room (Spanish "Texto p/ Búsqueda") moves the right column
// alike on every row, so the rows stay aligned.
TEST_F(WindowLanguageTest, TheCustomerHistorySearchFieldsStandInTwoColumnsOfThePanel)
{
    AddPanelsOfOtherParts();
    for (const int nLanguageIndex : {LANGUAGE_BR, LANGUAGE_US, LANGUAGE_ES}) {
        SCOPED_TRACE(nLanguageIndex);
        ASSERT_TRUE(Login(nLanguageIndex));
        window->show();
        Named<QAbstractButton>("imgTelephonyCustomerInfoHistory")->click();
        auto *fields = Named("pnlTelephonyCustomerInfoHistorySearchFields");
        // The click is sent only while the fields are hidden, as they are expected to be after a
        // login, so fields that are already open are left alone.
        if (!fields->isVisible())
            QTest::mouseClick(Named("imgTelephonyCustomerInfoHistorySearchCollapsedAction"), Qt::LeftButton);
        // Adds a search row in each language, so that the checks at the end have at least one
        // added text box to compare with the first.
        QTest::mouseClick(Named("lnkTelephonyCustomerInfoHistorySearchFieldAdd"), Qt::LeftButton);
        for (const QSize size : {QSize(1024, 708), QSize(1366, 768)}) {
            SCOPED_TRACE(size.width());
            window->resize(size);
            QApplication::processEvents();
            ASSERT_TRUE(fields->isVisible());
            const int nHalf = static_cast<int>(std::nearbyint(fields->width() / 2.0));
            // Measures where the caption's text begins, inside margins and indent, in the
            // coordinates of the whole panel. The fields sit in more than one grid, so positions
            // relative to the parent could not be compared.
            const auto textLeft = [fields](const QLabel *caption) {
                return caption->mapTo(fields, QPoint(caption->contentsRect().left() + std::max(caption->indent(), 0), 0)).x();
            };
            const auto left = [fields](const QWidget *value) { return value->mapTo(fields, QPoint(0, 0)).x(); };
            const std::pair<const char *, const char *> vLeft[] = {
                {"lblTelephonyCustomerInfoHistorySearchDateBeginDesc", "txtTelephonyCustomerInfoHistorySearchDateBeginValue"},
                {"lblTelephonyCustomerInfoHistorySearchClassDesc", "cboTelephonyCustomerInfoHistorySearchClassValue"},
                {"lblTelephonyCustomerInfoHistorySearchFieldDesc", "cboTelephonyCustomerInfoHistorySearchFieldValue"}};
            const std::pair<const char *, const char *> vRight[] = {
                {"lblTelephonyCustomerInfoHistorySearchDateEndDesc", "txtTelephonyCustomerInfoHistorySearchDateEndValue"},
                {"lblTelephonyCustomerInfoHistorySearchSubClassDesc", "cboTelephonyCustomerInfoHistorySearchSubClassValue"},
                {"lblTelephonyCustomerInfoHistorySearchValueDesc", "txtTelephonyCustomerInfoHistorySearchValueValue"}};
            // 137 is the distance from half - 17, where the left values end, to half + 120, where
            // the right values begin. One wider caption is enough to make this false, and the
            // fixed positions are then not checked for this pass, because the whole right column
            // moves.
            bool bCaptionsFit = true;
            for (const auto &[sCaption, sValue] : vRight)
                bCaptionsFit = bCaptionsFit && Named<QLabel>(sCaption)->sizeHint().width() <= 137;
            // The first row of each column is the measure for the rows below it.
            const auto *firstLeft = Named(vLeft[0].second);
            const auto *firstRight = Named(vRight[0].second);
            // The search row is a grid of its own under the others: an odd pixel of
            // the width may fall to the other column there.
            for (const auto &[sCaption, sValue] : vLeft) {
                EXPECT_EQ(textLeft(Named<QLabel>(sCaption)), 17) << sCaption;
                EXPECT_EQ(left(Named(sValue)), 120) << sValue;
                EXPECT_NEAR(Named(sValue)->width(), firstLeft->width(), 1) << sValue;
                // With a panel 1000 wide the half is 500, so a left value runs from 120 to 483.
                // When the right column has moved, this end is no longer fixed, and only the equal
                // widths are compared.
                if (bCaptionsFit)
                    EXPECT_NEAR(left(Named(sValue)) + Named(sValue)->width(), nHalf - 17, 1) << sValue;
            }
            for (const auto &[sCaption, sValue] : vRight) {
                // Alignment with the first row is checked whether or not the captions fit. It is
                // what remains, together with the caption not being cut, when a long caption has
                // moved the column.
                EXPECT_NEAR(textLeft(Named<QLabel>(sCaption)), textLeft(Named<QLabel>(vRight[0].first)), 1) << sCaption;
                EXPECT_NEAR(left(Named(sValue)), left(firstRight), 1) << sValue;
                EXPECT_LE(Named<QLabel>(sCaption)->sizeHint().width(), Named(sCaption)->width()) << sCaption;
                if (bCaptionsFit) {
                    // With a half of 500 the right captions start at 517 and the values at 620,
                    // within a pixel.
                    EXPECT_NEAR(textLeft(Named<QLabel>(sCaption)), nHalf + 17, 1) << sCaption;
                    EXPECT_NEAR(left(Named(sValue)), nHalf + 120, 1) << sValue;
                }
            }
            // Every added row takes the places of the first.
            const auto *firstText = Named("txtTelephonyCustomerInfoHistorySearchValueValue");
            int nAddedTexts = 0;
            // findChildren() also returns the editors inside date, spin and combo boxes. Those are
            // told apart by their parent and skipped, as are hidden boxes and the first row's own
            // text box.
            for (const QLineEdit *text : fields->findChildren<QLineEdit *>())
                if (text != firstText && text->isVisible() && !qobject_cast<QAbstractSpinBox *>(text->parentWidget()) &&
                    !qobject_cast<QComboBox *>(text->parentWidget())) {
                    ++nAddedTexts;
                    // The comparison is exact here, without the pixel of tolerance used above, so
                    // an added row may not shift against the first at all.
                    EXPECT_EQ(left(text), left(firstText));
                    EXPECT_EQ(text->width(), firstText->width());
                }
            // Without an added box the loop would have compared nothing and still passed, so
            // finding at least one is part of the test.
            EXPECT_GE(nAddedTexts, 1);
        }
    }
}

} // namespace
