// The transfer, spy and conference panels on the telephony tab: what their
// lists offer and which kind of transfer the control in use stands for.

#include "TelephonyTabFixture.h"

#include "core/records/ConfigListsTelephony.h"
#include "platform/ui/look/IndexedImage.h"
#include "telephony/status/ExtensionStatus.h"
#include "telephony/transfers/SpyItemDelegate.h"
#include "telephony/transfers/TargetCombo.h"
#include "telephony/transfers/TelephonyTargetPanels.h"
#include "telephony/calls/ValidateTelephony.h"

#include <QAbstractButton>
#include <QAbstractItemView>
#include <QClipboard>
#include <QGuiApplication>
#include <QDir>
#include <QLineEdit>
#include <QApplication>
#include <QPushButton>
#include <QTableWidget>
#include <QTest>

#include <atomic>

namespace {

// Fills the global lists that the panels read with small known data before each test, so that
// expected texts and counts can be worked out from SetUp. The tests then call a SetWindow function
// of ValidateTelephony, which fills a panel from those lists, and check the widgets through p. A
// test that needs other data overwrites the global before that call.
class TargetPanelsTest : public TelephonyTabFixture
{
protected:
    void SetUp() override
    {
        // Comes first because the base builds the tab, makes it the current one and resets
        // MyTelephonyInfo. CurrentTargetPanels is asked only after that, and a queue set earlier
        // for the call would be wiped.
        TelephonyTabFixture::SetUp();
        p = CurrentTargetPanels();
        // A fatal failure in SetUp makes GoogleTest skip the test body, so no test goes on to use
        // a null p.
        ASSERT_NE(p, nullptr);
        // These lists hold a count and then one inner list per column: entry n is made of the nth
        // value of each column. Here queue "8" is "Suporte". The count has to match the length of
        // the columns.
        MyXferQueueConf = {3, {{"7", "8", "9"}, {"Vendas", "Suporte", "Cobrança"}}};
        MyXferChamadasPPAConf = {1, {{"1"}, {"Pesquisa NPS"}}};
        MyXferChamadasVirtualExtenConf = {1, {{"900"}, {"Recepção"}, {"QUEUE"}}};
        MyXferChamadasUraConf = {1, {{"3"}, {"URA Principal"}}};
        MyXferChamadasConsultationConf = {1, {{"950"}, {"Consulta Jurídica"}, {"RMLSIP"}}};
        // Columns are extension, name, team number, team name and whether transfers are open ("S")
        // or closed ("N"). Davi Reis is the one with "N".
        MyXferGenericExtenConf = {5,
                                  {{"20001", "20002", "20003", "20004", "20005"},
                                   {"Ana Souza", "Bruno Lima", "Carla Dias", "Davi Reis", "Eva Melo"},
                                   {"1", "1", "2", "2", "2"},
                                   {"Vendas", "Vendas", "Suporte", "Suporte", "Suporte"},
                                   {"S", "S", "S", "N", "S"}}};
        // Builds one status row of six fields, with the extension at index 0 and the status word
        // at index 4; the others stay empty.
        const auto row = [](const char *sExten, const char *sStatus) {
            return QStringList{sExten, "", "", "", sStatus, ""};
        };
        // Unlike the column lists above, each inner list here is one colleague. The four rows
        // cover different cases: 20003 has no row at all, 20005 has a status word outside the
        // known ones, and 20004 has a status but a closed transfer flag.
        MyUserExtensionsListByTeamWithHas = {
            4, {row("20001", "Disponível"), row("20002", "Pausa / Chamando"), row("20004", "Pausa"),
                row("20005", "Algo novo")}};
        // One inner list per room, number first and name second. Both numbers begin with 1 and
        // both names with S, which the test of typed keys relies on.
        MyConferenciaConf = {2, {{"11", "Sala Azul"}, {"12", "Sala Verde"}}};
        // Column lists again, with the status words in the fourth. Each of the three colleagues
        // has a different status, so the texts and looks in the spy list can be told apart.
        MyTelephonySpy = {3,
                          {{"20001", "20002", "20003"},
                           {"Ana Souza", "Bruno Lima", "Carla Dias"},
                           {"", "", ""},
                           {"Disponível", "Em Atendimento", "Deslogado"}}};
        // The call came in through queue 7, "Vendas", which is why the blind transfer list is
        // expected to hold only the other two queues.
        Tel().MyIncomingCallInfo.MyParams.sQueue = QStringLiteral("7");
    }

    // Flattens a list into "text#data" strings, so one comparison covers order, wording, indent
    // and the number stored with each entry. A colleague under a team heading reads "  Ana
    // Souza#16", with the two leading spaces kept.
    static QStringList Items(const QComboBox *combo)
    {
        QStringList vItems;
        for (int n = 0; n < combo->count(); ++n)
            vItems.append(combo->itemText(n) + QLatin1Char('#') + combo->itemData(n).toString());
        return vItems;
    }

    // Saves a picture of the widget only when KYT_SCREENSHOT_DIR names a folder, which must
    // already exist since saving does not create it. Without the variable nothing is drawn or
    // written, and no expectation depends on the picture.
    void Shoot(QWidget *widget, const QString &sName)
    {
        const QString sFolder = qEnvironmentVariable("KYT_SCREENSHOT_DIR");
        if (!sFolder.isEmpty())
            widget->grab().save(QDir(sFolder).filePath(sName));
    }

    // Fetched anew in SetUp for each test's own tab; the fixture does not delete it.
    TelephonyTargetPanels *p = nullptr;
};

// Five colleagues go in and three come out, under two headings. Ana is available (16), Bruno is on
// a pause while ringing (14) and Carla has no status row (13). Davi is dropped for his "N" flag
// and Eva for her unknown status word.
TEST_F(TargetPanelsTest, TheBlindPanelOffersItsListsAndTheColleaguesWithTheirStatus)
{
    // A null sender means that no control is in use: the lists are filled and nothing is chosen in
    // them.
    ASSERT_TRUE(ValidateTelephony->SetWindowTelephonyBlindTransfer(nullptr));
    EXPECT_EQ(p->cboTelephonyBlindTransferQueue->count(), 2); // not the call's own queue
    EXPECT_EQ(p->cboTelephonyBlindTransferQueue->itemText(0), QStringLiteral("Suporte"));
    // Team headings, then colleagues by status; no status entry is offline,
    // an unknown status word and a closed transfer flag leave the colleague out.
    EXPECT_EQ(Items(p->cboTelephonyBlindTransferExten),
              QStringList({"Vendas#17", "  Ana Souza#16", "  Bruno Lima#14", "Suporte#17", "  Carla Dias#13"}));
    // Headings are entries too, so index 0 would be "Vendas" and not a colleague. Only -1 means
    // that nothing is chosen, and the transfer button stays off with it.
    EXPECT_EQ(p->cboTelephonyBlindTransferExten->currentIndex(), -1);
    EXPECT_FALSE(p->cmdTelephonyBlindTransfer->isEnabled());
}

// A long virtual extension or colleague name is read in full: those lists
// drop down as wide as their longest item.
TEST_F(TargetPanelsTest, VirtualAndColleagueListsDropDownAsWideAsTheirLongestItem)
{
    // The long text is used twice: as the only virtual extension and, through column 1 of the
    // generic list, as the name of the first colleague. Both have to be in place before the
    // SetWindow calls, which read the lists when they fill the panels.
    const QString sLong = QStringLiteral("Ramal virtual de atendimento prioritário aos clientes corporativos do Sul");
    MyXferChamadasVirtualExtenConf = {1, {{"900"}, {sLong}, {"QUEUE"}}};
    MyXferGenericExtenConf.vXfer[1][0] = sLong;
    ASSERT_TRUE(ValidateTelephony->SetWindowTelephonyBlindTransfer(nullptr));
    ASSERT_TRUE(ValidateTelephony->SetWindowTelephonyAttendedTransfer(nullptr));
    ASSERT_TRUE(ValidateTelephony->SetWindowTelephonySwappedTransfer(nullptr));
    // The bare text, measured in the list's own font, has to be narrower than the drop-down; equal
    // width would leave no room for the indent or the item's margins.
    for (TargetCombo *combo : {p->cboTelephonyBlindTransferVirtual, p->cboTelephonyAttendedTransferVirtual,
                               p->cboTelephonySwappedTransferVirtual, p->cboTelephonyBlindTransferExten,
                               p->cboTelephonyAttendedTransferExten, p->cboTelephonySwappedTransferExten})
        EXPECT_GT(combo->view()->minimumWidth(), combo->fontMetrics().horizontalAdvance(sLong))
            << combo->objectName().toStdString();
}

// The control passed to a SetWindow function is the one in use. Its kind is recorded in
// MyTransferCallInfo, its own choice survives, and what was chosen or typed in the panel's other
// controls is cleared.
TEST_F(TargetPanelsTest, TheControlInUseSetsTheKindAndClearsTheOthers)
{
    ValidateTelephony->SetWindowTelephonyBlindTransfer(p->cboTelephonyBlindTransferExten);
    // Index 1 is "  Ana Souza", the first entry below the "Vendas" heading at index 0.
    p->cboTelephonyBlindTransferExten->setCurrentIndex(1);
    EXPECT_EQ(Tel().MyTransferCallInfo.tBlindTransferType, BLIND_EXTENSION);
    // Calling again with the same control must not lose the choice, although the call also serves
    // to fill the list.
    ValidateTelephony->SetWindowTelephonyBlindTransfer(p->cboTelephonyBlindTransferExten);
    EXPECT_EQ(p->cboTelephonyBlindTransferExten->currentText(), QStringLiteral("  Ana Souza"));

    // With a colleague chosen and a number typed, moving on to the queue list has to clear both,
    // so that a single target is left.
    p->txtTelephonyBlindTransferDial->setText(QStringLiteral("123"));
    ValidateTelephony->SetWindowTelephonyBlindTransfer(p->cboTelephonyBlindTransferQueue);
    EXPECT_EQ(Tel().MyTransferCallInfo.tBlindTransferType, BLIND_QUEUE);
    EXPECT_TRUE(p->cboTelephonyBlindTransferExten->currentText().isEmpty());
    EXPECT_TRUE(p->txtTelephonyBlindTransferDial->text().isEmpty());

    // Attended and swapped transfers share one type field, so the value itself has to say which of
    // the two it is.
    ValidateTelephony->SetWindowTelephonySwappedTransfer(p->txtTelephonySwappedTransferDial);
    EXPECT_EQ(Tel().MyTransferCallInfo.tAttendedOrSwappedTransferType, SWAPPED_DIAL);
    // The typed-number fields take what a keypad sends.
    p->txtTelephonySwappedTransferDial->clear();
    // The letter, the at sign and the semicolon are dropped one by one while the keys around them
    // get through: "1a@;2*#" leaves "12*#". A number in the field is enough to switch the dial
    // button on.
    QTest::keyClicks(p->txtTelephonySwappedTransferDial, QStringLiteral("1a@;2*#"));
    EXPECT_EQ(p->txtTelephonySwappedTransferDial->text(), QStringLiteral("12*#"));
    EXPECT_TRUE(p->cmdTelephonySwappedTransferDial->isEnabled());
}

// With a null sender the entries are plain names; with the list itself as the sender, each gets
// its status in brackets. SpyItemLook works from that finished text, so colour and weight depend
// on how the entry is worded.
TEST_F(TargetPanelsTest, TheSpyListShowsStatusesOnlyWhenOpened)
{
    ValidateTelephony->SetWindowSpy(nullptr);
    EXPECT_EQ(p->cboTelephonySpy->itemText(1), QStringLiteral("Bruno Lima"));
    ValidateTelephony->SetWindowSpy(p->cboTelephonySpy);
    EXPECT_EQ(p->cboTelephonySpy->itemText(1), QStringLiteral("Bruno Lima (Em Atendimento)"));
    // Entry 0 reads "Ana Souza (Disponível)" and gets the green. Of the other two, the colleague
    // in a call is bold and the one logged out is not.
    EXPECT_EQ(SpyItemLook(p->cboTelephonySpy->itemText(0)).colour, QColor(4, 194, 35));
    EXPECT_TRUE(SpyItemLook(p->cboTelephonySpy->itemText(1)).bBold);
    EXPECT_FALSE(SpyItemLook(p->cboTelephonySpy->itemText(2)).bBold);
    // Set before the choice, because the choice is what updates the buttons. With profile type 1,
    // picking a colleague allows the confidential spy but not the interactive one.
    MyLoginConf.nAgentePerfilTipo = 1;
    p->cboTelephonySpy->setCurrentIndex(0);
    EXPECT_TRUE(p->cmdTelephonySpyConfidential->isEnabled());
    EXPECT_FALSE(p->cmdTelephonySpyInteractive->isEnabled());
}

// A refill chooses nothing, whether it shows the names only or the statuses
// too: neither spy button can be pressed before the agent picks a colleague.
TEST_F(TargetPanelsTest, ARefilledSpyListHasNothingChosenAndBothSpyButtonsOff)
{
    // Not type 1: as the previous test shows, that keeps the interactive button off even with a
    // colleague picked, so its being off would say nothing about the refill.
    MyLoginConf.nAgentePerfilTipo = 2;
    // The casts give both values one type, without which the braced list could not be deduced.
    for (QObject *sender : {static_cast<QObject *>(nullptr), static_cast<QObject *>(p->cboTelephonySpy)}) {
        // Both buttons are forced on first, so finding them off afterwards can only be the work of
        // the refill.
        p->cmdTelephonySpyConfidential->setEnabled(true);
        p->cmdTelephonySpyInteractive->setEnabled(true);
        ASSERT_TRUE(ValidateTelephony->SetWindowSpy(sender));
        EXPECT_EQ(p->cboTelephonySpy->currentIndex(), -1);
        EXPECT_FALSE(p->cmdTelephonySpyConfidential->isEnabled());
        EXPECT_FALSE(p->cmdTelephonySpyInteractive->isEnabled());
    }
}

// Any key opens a closed transfer or spy list; a letter typed into the
// conference list chooses no room and leaves its button off.
TEST_F(TargetPanelsTest, KeysOpenTheTargetListsAndTypingChoosesNoConferenceRoom)
{
    // The lists are filled first because a combo box without entries opens no popup, whatever key
    // it gets.
    ValidateTelephony->SetWindowTelephonyBlindTransfer(nullptr);
    ValidateTelephony->SetWindowTelephonyAttendedTransfer(nullptr);
    ValidateTelephony->SetWindowTelephonySwappedTransfer(nullptr);
    ValidateTelephony->SetWindowSpy(nullptr);
    for (TargetCombo *list : {p->cboTelephonyBlindTransferQueue, p->cboTelephonyBlindTransferExten,
                              p->cboTelephonyAttendedTransferConsultation, p->cboTelephonySwappedTransferExten,
                              p->cboTelephonySpy}) {
        list->window()->show();
        QTest::keyClick(list, Qt::Key_Down);
        EXPECT_TRUE(list->view()->isVisible()) << list->objectName().toStdString();
        // Closed before the next round, so that one popup at a time is open.
        list->hidePopup();
    }

    ValidateTelephony->SetWindowConference();
    // In an ordinary combo box S would jump to "Sala Azul" and Space would open the list. The 1
    // begins both room numbers, so a search by number would show up as well.
    for (Qt::Key key : {Qt::Key_S, Qt::Key_1, Qt::Key_Space})
        QTest::keyClick(p->cboTelephonyConference, key);
    EXPECT_EQ(p->cboTelephonyConference->currentIndex(), -1);
    EXPECT_FALSE(p->cmdTelephonyConference->isEnabled());
}

// The customer's side bar and the history lists close a transfer panel
// opened over the tab.
TEST_F(TargetPanelsTest, TheCustomerPagesCloseTheTransferPanels)
{
    Tel().tSIPState = STATE_INCALL;
    Tel().bBlindTransferEnabled = true;
    auto *blind = Control<IndexedImage>("imgTelephonyBlindTransfer");
    ASSERT_TRUE(blind);
    blind->setEnabled(true);
    // Each entry is one way to the customer's pages. The second goes through two steps, opening
    // the call history and then pressing in its table; the press goes to the viewport because that
    // is the widget of a table that receives the mouse.
    const std::function<void()> vClicks[] = {
        [this] { Control<QAbstractButton>("imgTelephonyCustomerInfoHistory")->click(); },
        [this] {
            Control<QAbstractButton>("lblTelephonyCustomerInfoHistoryViewCall")->click();
            QTest::mousePress(Control<QTableWidget>("grdTelephonyCustomerInfoHistoryCall")->viewport(), Qt::LeftButton);
        },
        [this] { Control<QAbstractButton>("imgTelephonyCustomerInfo")->click(); },
    };
    for (const auto &click : vClicks) {
        // Every round opens the panel again, since the round before closed it. The check that it
        // is visible keeps the later one from passing on a panel that never opened.
        emit blind->clicked();
        ASSERT_TRUE(p->pnlTelephonyBlindTransfer->isVisible());
        click();
        EXPECT_FALSE(p->pnlTelephonyBlindTransfer->isVisible());
        // The button must go back to its picture for a closed panel too, although it was not the
        // button that closed it.
        EXPECT_EQ(blind->ImageIndex(), 8);
    }
}

// The spy and conference buttons show their panel open or closed, point at
// themselves only where they can be used, and the spy's colleagues are read
// again both as its panel opens and as it closes.
TEST_F(TargetPanelsTest, SpyAndConferenceButtonsFollowTheirPanels)
{
    // Both login switches have to be on for the hover pictures; the end of the test turns the
    // spy's off and expects no hover.
    MyLoginConf.bFoneSpyAct = true;
    MyLoginConf.bFoneMeetMeAct = true;
    auto *spy = Control<IndexedImage>("imgTelephonySpy");
    auto *conference = Control<IndexedImage>("imgTelephonyConference");
    ASSERT_TRUE(spy && conference);
    spy->setEnabled(true);
    conference->setEnabled(true);
    // Hands the button an enter or leave event directly and returns the picture it shows
    // afterwards. The event is handled before sendEvent returns, so no real pointer or waiting is
    // needed.
    const auto pointer = [](IndexedImage *button, QEvent::Type tType) {
        QEvent event(tType);
        QCoreApplication::sendEvent(button, &event);
        return button->ImageIndex();
    };
    // The flag is read and written atomically because the status pass may run on another thread.
    // As long as this reference exists, the flag must be accessed only through atomic references.
    std::atomic_ref<bool> statusPass(MyAppControl.bInRedisGetInfo);

    // The spy button uses three pictures: 159 at rest, 160 under the pointer and 161 with its
    // panel open. The conference button rests at 17 and shows 19 when open.
    EXPECT_EQ(pointer(spy, QEvent::Enter), 160);
    // Cleared before each click, so that finding it set afterwards shows that this very click
    // asked for the statuses.
    statusPass.store(false);
    emit spy->clicked();
    EXPECT_TRUE(p->pnlTelephonySpy->isVisible());
    EXPECT_EQ(spy->ImageIndex(), 161);
    EXPECT_TRUE(statusPass.load());
    // The open panel's button keeps its picture under the pointer.
    EXPECT_EQ(pointer(spy, QEvent::Leave), 161);
    statusPass.store(false);
    emit spy->clicked();
    EXPECT_FALSE(p->pnlTelephonySpy->isVisible());
    // After the closing click the pointer is still over the button, so it shows the hover picture
    // first and rests only when the pointer leaves.
    EXPECT_EQ(spy->ImageIndex(), 160);
    EXPECT_TRUE(statusPass.load());
    EXPECT_EQ(pointer(spy, QEvent::Leave), 159);

    // Opening the conference closes the spy panel and rests its button.
    emit spy->clicked();
    emit conference->clicked();
    EXPECT_FALSE(p->pnlTelephonySpy->isVisible());
    EXPECT_EQ(spy->ImageIndex(), 159);
    EXPECT_EQ(conference->ImageIndex(), 19);
    emit conference->clicked();
    EXPECT_EQ(pointer(conference, QEvent::Leave), 17);

    // A disabled button shows no hover; one switched off by the login row neither.
    conference->setEnabled(false);
    EXPECT_EQ(pointer(conference, QEvent::Enter), 17);
    MyLoginConf.bFoneSpyAct = false;
    // The spy button itself is still enabled here; the login switch alone keeps it at its resting
    // picture.
    EXPECT_EQ(pointer(spy, QEvent::Enter), 159);
}

TEST_F(TargetPanelsTest, TheTypedNumberFieldsKeepOnlyDialCharactersOfWhatIsPastedOrTyped)
{
    struct Case {
        const char16_t *sPasted;
        const char16_t *sKept;
    };
    // A number as people copy it, and text that would change the SIP address
    // or a statement if it got through.
    const Case vCases[] = {
        {u"(11) 98888-7777", u"11988887777"},
        {u"+55 11 98888.7777", u"551198888777" "7"},
        {u"*230#", u"*230#"},
        {u"2002@evil.example;transport=tcp", u"2002"},
        {u"<sip:9*1@127.0.0.2>", u"9*1127002"},
        {u"1\r\nVia: SIP/2.0/UDP 127.0.0.9", u"120127009"},
        {u"%40%0D%0A", u"4000"},
        {u"' OR 1=1; DROP TABLE tovi_agente; --", u"11"},
        // Nothing to dial: the field stays as it was.
        {u"\u0661\u0662\uFF13\u00B9", u"5"},
        {u"", u"5"},
    };
    for (QLineEdit *edit : {p->txtTelephonyBlindTransferDial, p->txtTelephonyAttendedTransferDial,
                            p->txtTelephonySwappedTransferDial}) {
        for (const Case &c : vCases) {
            // The field starts with a selected "5". A paste with dial characters replaces it; one
            // without any must leave it standing instead of deleting the selection.
            edit->setText(QStringLiteral("5"));
            edit->selectAll();
            QGuiApplication::clipboard()->setText(QString::fromUtf16(c.sPasted));
            QTest::keySequence(edit, QKeySequence::Paste);
            // The pasted characters replace the selection.
            EXPECT_EQ(edit->text(), QString::fromUtf16(c.sKept)) << edit->objectName().toStdString();
        }
        // Other ways in take nothing but dial characters either.
        edit->clear();
        QTest::keyClicks(edit, QStringLiteral("12a b@3*#"));
        EXPECT_EQ(edit->text(), QStringLiteral("123*#"));
        // A direct paste() is all or nothing, unlike the key sequence: "4;5" is refused whole
        // because of the semicolon, and not even the 4 and the 5 are added.
        QGuiApplication::clipboard()->setText(QStringLiteral("4;5"));
        edit->paste();
        EXPECT_EQ(edit->text(), QStringLiteral("123*#"));
        // A long paste stops once the field holds more than 50 characters.
        edit->setText(QString(48, u'1'));
        // Puts the cursor at the end with nothing selected, so the paste adds to the 48 characters
        // instead of replacing them.
        edit->end(false);
        QGuiApplication::clipboard()->setText(QStringLiteral("2-3-4-5-6-7"));
        QTest::keySequence(edit, QKeySequence::Paste);
        // The 2, 3 and 4 bring the length to 49, 50 and 51. At 51 the field holds more than 50 and
        // the paste stops, so 5, 6 and 7 are lost.
        EXPECT_EQ(edit->text(), QString(48, u'1') + QStringLiteral("234"));
    }
}

// A single route is chosen even when its flag is "N", and the list is locked since there is
// nothing to choose. With several routes the last one flagged "S" wins: "Celular" and "DDI" both
// carry it, so "DDI" is chosen. With no flag set, or no routes at all, nothing is chosen and the
// list stays open to the agent.
TEST_F(TargetPanelsTest, TheRouteListChoosesASingleRouteOrTheLastDefault)
{
    struct Case {
        TCentroCustoConf routes;
        const char *sChosen;
        bool bEnabled;
    };
    const Case vCases[] = {
        {{1, {{"31"}, {"Local"}, {"N"}}}, "Local", false},
        {{3, {{"31", "32", "33"}, {"Local", "Celular", "DDI"}, {"N", "S", "S"}}}, "DDI", true},
        {{3, {{"31", "32", "33"}, {"Local", "Celular", "DDI"}, {"S", "N", "N"}}}, "Local", true},
        {{2, {{"31", "32"}, {"Local", "Celular"}, {"N", "N"}}}, "", true},
        {{0, {{}, {}, {}}}, "", true},
    };
    auto *route = Control<QComboBox>("cboTelephonyRoute");
    for (const Case &c : vCases) {
        MyCentroCustoConf = c.routes;
        ASSERT_TRUE(ValidateTelephony->SetWindowTelephonyRoutes());
        // The same list is refilled in every round, so an exact count also shows that the routes
        // of the round before are gone.
        EXPECT_EQ(route->count(), c.routes.nTotalCentroCusto);
        EXPECT_EQ(route->currentText(), QString::fromLatin1(c.sChosen));
        // The state display opens the list while the agent is free, except a single route.
        Tel().tSIPState = STATE_ONLINE;
        ValidateTelephony->SetState(false, false, false);
        EXPECT_EQ(route->isEnabled(), c.bEnabled) << c.sChosen;
        // The colour is read for the state the widget is in, so it has to be the same grey for a
        // locked list and an open one.
        EXPECT_EQ(route->palette().color(QPalette::Text), QColor(122, 122, 122));
    }
}

// The route is chosen with the mouse or the arrows; a typed character or a
// jump to either end changes nothing, and Tab leaves the list as it leaves
// every control.
TEST_F(TargetPanelsTest, TheRouteListTakesTheArrowsAndTabButNoTypedKey)
{
    MyCentroCustoConf = {3, {{"31", "32", "33"}, {"Local", "Celular", "DDI"}, {"N", "N", "S"}}};
    ASSERT_TRUE(ValidateTelephony->SetWindowTelephonyRoutes());
    auto *route = Control<QComboBox>("cboTelephonyRoute");
    route->parentWidget()->show();
    // A widget has keyboard focus only while its window is active, so the test waits for that
    // before it checks the focus and sends keys.
    QApplication::setActiveWindow(page.get());
    ASSERT_TRUE(QTest::qWaitForWindowActive(page.get()));
    route->setFocus();
    ASSERT_TRUE(route->hasFocus());
    struct Key {
        Qt::Key key;
        const char *sRoute;
    };
    // The list starts at "DDI", its only default, and Up moves it to "Celular" in the middle. From
    // there a jump in either direction would show: L or Home would lead to "Local" and End to
    // "DDI". The last Down proves that the arrows still work after the refused keys.
    const Key vKeys[] = {{Qt::Key_Up, "Celular"}, {Qt::Key_L, "Celular"}, {Qt::Key_Space, "Celular"},
                         {Qt::Key_Home, "Celular"}, {Qt::Key_End, "Celular"}, {Qt::Key_Down, "DDI"}};
    for (const Key &k : vKeys) {
        // Sent to the window, not to the list, so that the key takes the normal way to whichever
        // widget has the focus. Tab needs this to move the focus on.
        QTest::keyClick(page->windowHandle(), k.key);
        EXPECT_EQ(route->currentText(), QString::fromLatin1(k.sRoute)) << QKeySequence(k.key).toString().toStdString();
        EXPECT_FALSE(route->view()->isVisible());
    }
    QTest::keyClick(page->windowHandle(), Qt::Key_Tab);
    EXPECT_FALSE(route->hasFocus()) << "Tab moves on";
    EXPECT_EQ(route->currentText(), QStringLiteral("DDI"));
}

// Walks through the panels in a state an agent would meet and saves their pictures if a folder is
// set. The expectations cover only that the panels open and where the blind one lies.
TEST_F(TargetPanelsTest, PanelsAsTheAgentSeesThem)
{
    ValidateTelephony->SetWindowTelephonyBlindTransfer(nullptr);
    ValidateTelephony->SetWindowTelephonyAttendedTransfer(nullptr);
    ValidateTelephony->SetWindowTelephonySwappedTransfer(nullptr);
    ValidateTelephony->SetWindowConference();
    ValidateTelephony->SetWindowSpy(nullptr);
    p->cboTelephonyBlindTransferExten->setCurrentIndex(1);
    p->cmdTelephonyBlindTransfer->setEnabled(true);
    p->cboTelephonyAttendedTransferExten->setCurrentIndex(4);
    Tel().MyTransferCallInfo.tAttendedOrSwappedTransferType = SWAPPED_EXTENSION;
    // The running transfer is set just for the next call, which shows the panel's controls for it,
    // and is taken back before the panels are opened.
    Tel().MyTransferCallInfo.tTransferState = TRANSFER_INCALL;
    ValidateTelephony->SetAttendedOrSwappedTransferState(0);
    Tel().MyTransferCallInfo.tTransferState = TRANSFER_NONE;
    p->cboTelephonyConference->setCurrentIndex(1);
    for (QWidget *panel : {p->pnlTelephonyBlindTransfer, p->pnlTelephonyAttendedTransfer,
                           p->pnlTelephonySwappedTransfer, p->pnlTelephonySpy, p->pnlTelephonyConference}) {
        p->Toggle(panel);
        EXPECT_TRUE(panel->isVisible());
        Shoot(panel, panel->objectName() + QStringLiteral(".png"));
    }
    p->Toggle(p->pnlTelephonySpy);
    p->cboTelephonySpy->showPopup();
    // An open drop-down list is a window of its own, so the picture is taken of the view's window;
    // one of the panel would not contain it.
    Shoot(p->cboTelephonySpy->view()->window(), QStringLiteral("cboTelephonySpy-open.png"));
    p->cboTelephonySpy->hidePopup();
    // Opened from its button during a call, under the button.
    Tel().tSIPState = STATE_INCALL;
    Tel().bBlindTransferEnabled = true;
    emit Control<IndexedImage>("imgTelephonyBlindTransfer")->clicked();
    ASSERT_TRUE(p->pnlTelephonyBlindTransfer->isVisible());
    // The panel's top must not lie above the lower edge of the action bar, or it would cover the
    // buttons it was opened from.
    EXPECT_GE(p->pnlTelephonyBlindTransfer->y(), Control("pnlTelephonyActions")->height());
    p->cboTelephonyBlindTransferExten->showPopup();
    Shoot(p->cboTelephonyBlindTransferExten->view()->window(), QStringLiteral("cboTelephonyBlindTransferExten-open.png"));
    p->cboTelephonyBlindTransferExten->hidePopup();
    Shoot(page.get(), QStringLiteral("telephony-tab-blind-panel.png"));
}

} // namespace
