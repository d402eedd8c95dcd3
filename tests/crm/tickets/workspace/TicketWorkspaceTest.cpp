/*
 * Works the ticket workspace as an agent does, with clicks and typed search fields, and reads the
 * outcome from the slots of the global MyTickets. A new ticket takes a slot, finds its company
 * through a search, shows its form once a select cell is pressed, and frees the slot when it is
 * closed. Confirmations are answered from notifier->scriptedButtons, which has to be filled before
 * the click that asks. Closed views are destroyed by deferred deletion, so tests call FreeReleased
 * before checking that they are gone. The globals are set up and cleared around each test, on top
 * of the database fixture.
 */
#include "support/DevDatabaseFixture.h"
#include "support/HostileSearchTexts.h"

#include "core/records/Variables.h"
#include "crm/ValidateCRM.h"
#include "crm/tickets/TicketCompanySearch.h"
#include "crm/tickets/TicketsModuleRecord.h"
#include "crm/tickets/TicketsWorkspace.h"
#include "crm/tickets/TicketsWorkspaceHandlers.h"
#include "platform/ui/look/IndexedImage.h"
#include "platform/ui/controls/PageControl.h"

#include <QApplication>
#include <QComboBox>
#include <QDir>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QScrollArea>
#include <QHeaderView>
#include <QStyle>
#include <QTableWidget>
#include <QTest>

#include <memory>

namespace {

namespace H = TicketsWorkspaceHandlers;
namespace S = TicketCompanySearch;

// Answers that tests queue in notifier->scriptedButtons for the confirmation a click is about to
// raise.
constexpr int nYes = 6;
constexpr int nNo = 7;
// What a box the close-down put away (the session's end, the server's logout) answers.
constexpr int nDismissed = 0;

// The workspace on a page of its own, the CRM controller and company 1 of
// the development database (its demo companies 69001-69003).
class TicketWorkspaceTest : public DevDatabaseFixture
{
protected:
    // The base fixture is set up first here and torn down last in TearDown, so all that is built
    // in between lives within it.
    void SetUp() override
    {
        DevDatabaseFixture::SetUp();
        nLanguage = LANGUAGE_BR;
        MyLoginConf.nEmpresaCod = 1;
        // MyTickets is a global, and a fresh value gives each test a set of slots with none in
        // use.
        MyTickets = TTickets{};
        ValidateCRM = new TValidateCRM();
        page = std::make_unique<QWidget>();
        page->resize(1024, 620);
        workspace = new TicketsWorkspace(*page);
        // The handlers are given just a slot number or the control that changed, so the workspace
        // they belong to is registered globally.
        SetCurrentTicketsWorkspace(workspace);
        workspace->SetWindowLanguage();
        // Without a shown page each isVisible() check would be false, whatever the workspace did.
        page->show();
    }

    void TearDown() override
    {
        // The registration is withdrawn before the page goes, so it never points to a destroyed
        // workspace. The slots are emptied after the widgets they refer to, and std::exchange
        // clears ValidateCRM before the object is deleted, so the global is already null while its
        // destructor runs.
        SetCurrentTicketsWorkspace(nullptr);
        page.reset();
        MyTickets = TTickets{};
        delete std::exchange(ValidateCRM, nullptr);
        DevDatabaseFixture::TearDown();
    }

    void AddTicket() { QTest::mouseClick(workspace->imgTicketsTicketsListAddTicket, Qt::LeftButton); }
    // Returns the live slot and not a copy: what a test writes here is what the application reads.
    // The reference outlives the ticket, so a test can still look at the slot after closing it.
    static TTicketsViewDynamic &Slot(int n) { return MyTickets.Slot(n); }
    static QList<int> UsedSlots()
    {
        QList<int> vUsed;
        for (int n = 0; n < nTicketViewSlots; ++n)
            if (MyTickets.SlotInUse(n))
                vUsed << n;
        return vUsed;
    }
    // deleteLater() destroys a widget only once its DeferredDelete event is delivered. This
    // delivers them for all objects at once, so a QPointer has gone null and child counts are
    // settled when the test looks.
    static void FreeReleased() { QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete); }

    // Types the search fields of the slot as the agent does and presses search.
    void Search(int n, const QString &sName, const QString &sDoc = {}, const QString &sPhone = {},
                const QString &sMail = {})
    {
        // All four fields are written on each call, with an empty text for those left out, so
        // nothing typed for an earlier search narrows this one.
        Slot(n).txtTicketsTicketsViewMainTicketSelectCustomerName->setText(sName);
        Slot(n).txtTicketsTicketsViewMainTicketSelectCustomerDoc->setText(sDoc);
        Slot(n).txtTicketsTicketsViewMainTicketSelectCustomerPhone->setText(sPhone);
        Slot(n).txtTicketsTicketsViewMainTicketSelectCustomerMail->setText(sMail);
        QTest::mouseClick(Slot(n).cmdTicketsTicketsViewMainTicketSelectCustomerExec, Qt::LeftButton);
    }
    static QStringList GridNames(int n)
    {
        QStringList vNames;
        // Row 0 holds the column titles as ordinary cells, so reading starts at row 1; the name is
        // in column 1. Missing and empty cells are skipped, so the blank row left by a search
        // without results gives an empty list.
        const QTableWidget *grid = Slot(n).grdTicketsTicketsViewMainTicketSelectCustomerList;
        for (int r = 1; r < grid->rowCount(); ++r)
            if (grid->item(r, 1) && !grid->item(r, 1)->text().isEmpty())
                vNames << grid->item(r, 1)->text();
        return vNames;
    }
    // A press on a cell of the slot's company grid.
    static void PressCell(int n, int nRow, int nColumn)
    {
        // visualRect answers in the viewport's coordinates, so the mouse events go to the viewport
        // and not to the grid itself.
        QTableWidget *grid = Slot(n).grdTicketsTicketsViewMainTicketSelectCustomerList;
        const QRect cell = grid->visualRect(grid->model()->index(nRow, nColumn));
        QTest::mousePress(grid->viewport(), Qt::LeftButton, {}, cell.center());
        QTest::mouseRelease(grid->viewport(), Qt::LeftButton, {}, cell.center());
    }
    static QStringList ContactItems(int n)
    {
        QStringList vItems;
        const QComboBox *contact = Slot(n).cboTicketsTicketsViewMainTicketContactValue;
        for (int k = 0; k < contact->count(); ++k)
            vItems << contact->itemText(k);
        return vItems;
    }

    std::unique_ptr<QWidget> page;
    // Not deleted by this fixture: TearDown releases only the page it was built on.
    TicketsWorkspace *workspace = nullptr;
};

TEST_F(TicketWorkspaceTest, NewTicketsTakeTheLowestFreeSlotAndAnEleventhIsRefused)
{
    // Showing the list takes no slot; only adding a ticket does.
    EXPECT_TRUE(ValidateCRM->TicketsViewAtTicketsList(CRM_TICKET_VIEW_UPDATE_BY_LIST));
    EXPECT_TRUE(UsedSlots().isEmpty());

    for (int n = 0; n < nTicketViewSlots; ++n)
        AddTicket();
    EXPECT_EQ(UsedSlots().size(), nTicketViewSlots);
    for (int n = 0; n < nTicketViewSlots; ++n) {
        EXPECT_EQ(Slot(n).sTicketID, sNewTicketID);
        // A new ticket counts as modified from the start, before anything is typed. That is why
        // closing an untouched one still asks for confirmation.
        EXPECT_TRUE(Slot(n).bModified && Slot(n).bInserting);
    }
    EXPECT_EQ(workspace->pgcTicketsTickets->currentWidget(), workspace->tabTicketsTicketsView);
    // Nothing has been warned about so far, so the message read below can only come from the
    // refusal.
    ASSERT_TRUE(notifier->trayMessages.isEmpty());

    // With the slots used up, the refusal is a tray message and not a question. It turns back to
    // the list and leaves the open tickets as they were.
    AddTicket();
    ASSERT_EQ(notifier->trayMessages.size(), 1);
    // Only the message number is compared, with any blanks around the text left out.
    EXPECT_TRUE(notifier->trayMessages[0].sText.trimmed().startsWith(QStringLiteral("7065 - ")));
    // 5 seconds, and the one the tray adds to every balloon.
    EXPECT_EQ(notifier->trayMessages[0].nTimeoutMs, 6000);
    EXPECT_EQ(workspace->pgcTicketsTickets->currentWidget(), workspace->tabTicketsTicketsList);
    EXPECT_EQ(UsedSlots().size(), nTicketViewSlots);

    // A closed slot is the next one taken.
    notifier->scriptedButtons = {nYes};
    // The handler is called directly because the list is shown at this point and the cancel image
    // of slot 3 is not on screen. One answer is queued for the one question it asks.
    H::imgTicketsTicketsViewCancelClick(3);
    EXPECT_FALSE(MyTickets.SlotInUse(3));
    AddTicket();
    EXPECT_TRUE(MyTickets.SlotInUse(3));
}

// Slot 1 is shown with input, slot 0 hidden with input; slot 2 was closed.
TEST_F(TicketWorkspaceTest, TheStripShowsEachOpenTicketAndWhichOneIsShown)
{
    // The tickets take slots 0 to 2 and the last one added is shown, so the cancel image of slot 2
    // can be clicked straight away.
    for (int n = 0; n < 3; ++n)
        AddTicket();
    notifier->scriptedButtons = {nYes};
    QTest::mouseClick(Slot(2).imgTicketsTicketsViewCancel, Qt::LeftButton);
    // The entries are indexed by slot number, not by position on the bar, so slot 1 is still entry
    // 1 whatever else is closed.
    QTest::mouseClick(MyTickets.MyTicketsTabControlDynamic.imgTicketsTicketsTabControl[1], Qt::LeftButton);
    FreeReleased();

    const TTicketsTabControlDynamic &strip = MyTickets.MyTicketsTabControlDynamic;
    ASSERT_TRUE(strip.imgTicketsTicketsTabControl[0] && strip.imgTicketsTicketsTabControl[1]);
    // A closed slot leaves a null entry, and the others do not move up to fill it.
    EXPECT_FALSE(strip.imgTicketsTicketsTabControl[2]);
    // The sums are a base of 4, then 4 for each slot before this one, 2 when the slot is shown and
    // 1 when it has input. Slot 0, hidden with input, gives 5; slot 1, shown with input, gives 11.
    EXPECT_EQ(strip.imgTicketsTicketsTabControl[0]->ImageIndex(), 4 + 0 + 1);
    EXPECT_EQ(strip.imgTicketsTicketsTabControl[1]->ImageIndex(), 4 + 4 + 2 + 1);
    // The strip stands on the action bar of whatever is shown: the bar of slot 1 here, the list's
    // own bar after going back.
    EXPECT_EQ(strip.imgTicketsTicketsTabControl[1]->parentWidget(), Slot(1).pnlTicketsTicketsViewActions);
    EXPECT_TRUE(strip.imgTicketsTicketsBackControl);
    // Slot 0 leftmost, both right-aligned on the bar.
    EXPECT_LT(strip.imgTicketsTicketsTabControl[0]->x(), strip.imgTicketsTicketsTabControl[1]->x());
    EXPECT_FALSE(Slot(0).pnlTicketsTicketsViewControl->isVisible());
    EXPECT_TRUE(Slot(1).pnlTicketsTicketsViewControl->isVisible());

    // The image of the slot already shown changes nothing.
    IndexedImage *shown = strip.imgTicketsTicketsTabControl[1];
    QTest::mouseClick(shown, Qt::LeftButton);
    // The same pointer means that the strip was not built again for a slot that is already shown.
    EXPECT_EQ(strip.imgTicketsTicketsTabControl[1], shown);

    // Going back hides the ticket without closing it, so it asks nothing and no answer is queued.
    // The image of slot 1 stays on the strip, while the back image exists only when a ticket is
    // shown.
    QTest::mouseClick(strip.imgTicketsTicketsBackControl, Qt::LeftButton);
    EXPECT_EQ(workspace->pgcTicketsTickets->currentWidget(), workspace->tabTicketsTicketsList);
    EXPECT_FALSE(Slot(1).pnlTicketsTicketsViewControl->isVisible());
    EXPECT_FALSE(strip.imgTicketsTicketsBackControl);
    EXPECT_EQ(strip.imgTicketsTicketsTabControl[1]->parentWidget(), workspace->pnlTicketsTicketsListActions);
}

// Nothing stores a ticket: save and cancel both ask before typed input goes,
// No and a box the session's end dismissed keep the view, Yes closes it and
// frees what the view built.
TEST_F(TicketWorkspaceTest, SaveAndCancelAskBeforeInputGoesAndAClosedSlotLeavesNothingBehind)
{
    // Each round ends with the ticket closed, so the second round finds slot 0 free again and
    // starts from the same state.
    for (const char *sImage : {"save", "cancel"}) {
        SCOPED_TRACE(sImage);
        AddTicket();
        TTicketsViewDynamic &slot = Slot(0);
        IndexedImage *image = QByteArray(sImage) == "save" ? slot.imgTicketsTicketsViewSave.data()
                                                           : slot.imgTicketsTicketsViewCancel.data();
        EXPECT_TRUE(image->isEnabled());
        // A dismissed box counts as No: only an explicit Yes may discard the input. Both answers
        // leave the ticket open, so the same image can be clicked again.
        for (const int nAnswer : {nNo, nDismissed}) {
            // Cleared before each click, so the single message counted below is the one this click
            // raised.
            notifier->messages.clear();
            notifier->scriptedButtons = {nAnswer};
            QTest::mouseClick(image, Qt::LeftButton);
            ASSERT_EQ(notifier->messages.size(), 1);
            EXPECT_EQ(notifier->messages[0].sText, QStringLiteral("7066 - Deseja cancelar as alterações do ticket?"));
            EXPECT_TRUE(MyTickets.SlotInUse(0)) << nAnswer;
            EXPECT_TRUE(slot.pnlTicketsTicketsViewControl->isVisible()) << nAnswer;
        }

        // A QPointer turns null when its widget is destroyed, which is how the check below tells a
        // view that was freed from one that was merely hidden.
        const QPointer<QWidget> view = slot.pnlTicketsTicketsView.data();
        notifier->scriptedButtons = {nYes};
        QTest::mouseClick(image, Qt::LeftButton);
        FreeReleased();
        EXPECT_FALSE(MyTickets.SlotInUse(0));
        EXPECT_EQ(slot.sTicketID, sNoTicketID);
        EXPECT_FALSE(view);
        // The slot's outer frame outlives the ticket and is only hidden; the view inside it is
        // what gets destroyed.
        EXPECT_TRUE(slot.pnlTicketsTicketsViewControl->isHidden());
        EXPECT_EQ(workspace->pgcTicketsTickets->currentWidget(), workspace->tabTicketsTicketsList);
    }
    // Reopening builds one view, not a second beside the one closed.
    const int nBefore = static_cast<int>(workspace->findChildren<QWidget *>().size());
    // The count was taken after slot 0 had been opened and closed, so what the slot keeps is
    // already in it. Another opening and closing must come back to exactly that number.
    AddTicket();
    notifier->scriptedButtons = {nYes};
    QTest::mouseClick(Slot(0).imgTicketsTicketsViewCancel, Qt::LeftButton);
    FreeReleased();
    EXPECT_EQ(workspace->findChildren<QWidget *>().size(), nBefore);
}

// A closed slot that lies above the one shown no longer covers it.
TEST_F(TicketWorkspaceTest, AClosedSlotsFrameDoesNotCoverTheSlotShown)
{
    // The second ticket's frame comes to lie above the first one's, so it would hide slot 0 if
    // closing left it visible.
    AddTicket();
    AddTicket();
    notifier->scriptedButtons = {nYes};
    QTest::mouseClick(Slot(1).imgTicketsTicketsViewCancel, Qt::LeftButton);
    QTest::mouseClick(MyTickets.MyTicketsTabControlDynamic.imgTicketsTicketsTabControl[0], Qt::LeftButton);
    // Lets pending layout and show events take effect before the position is probed.
    QApplication::processEvents();
    const QPoint centre = workspace->tabTicketsTicketsView->rect().center();
    // childAt gives the visible child under the point, which may lie deep inside a slot. The check
    // therefore asks whether the frame of slot 0 contains it and does not compare the two
    // directly.
    QWidget *top = workspace->tabTicketsTicketsView->childAt(centre);
    ASSERT_TRUE(top);
    EXPECT_TRUE(Slot(0).pnlTicketsTicketsViewControl->isAncestorOf(top)) << top->objectName().toStdString();
}

TEST_F(TicketWorkspaceTest, ACompanyIsFoundChosenOnlyByItsSelectCellAndOffersItsLinkedContacts)
{
    AddTicket();
    // Part of a name is enough to find a company, here at its end in one and at its start in the
    // other. The comparison also fixes the order in which they are listed.
    Search(0, QStringLiteral("Aurora"));
    // The person called Aurora and the inactive company are not companies to choose.
    EXPECT_EQ(GridNames(0), (QStringList{QStringLiteral("Transportes Aurora"), QStringLiteral("Aurora Sementes")}));
    QTableWidget *grid = Slot(0).grdTicketsTicketsViewMainTicketSelectCustomerList;
    EXPECT_EQ(grid->item(0, 3)->text(), QStringLiteral("Selecionar Empresa"));
    EXPECT_EQ(grid->item(1, 0)->text(), QStringLiteral("11222333000181"));

    // The width is set before the search is run again, because the columns are fitted to the grid
    // during that call.
    grid->resize(700, grid->height());
    ASSERT_TRUE(ValidateCRM->TicketCreateSelectContactSearch(0, false));
    EXPECT_EQ(grid->columnWidth(0), 130);
    EXPECT_EQ(grid->columnWidth(1), 250);
    // The select column keeps 103, or its title's width where that is longer.
    const QTableWidgetItem *title = grid->horizontalHeaderItem(3);
    // The header style's margin is counted on both sides of the title, as the title needs it to
    // fit without being cut.
    const int nMargins = 2 * grid->style()->pixelMetric(QStyle::PM_HeaderMargin, nullptr, grid->horizontalHeader());
    const int nSelect = std::max(103, QFontMetrics(title->font()).horizontalAdvance(title->text()) + nMargins);
    EXPECT_EQ(grid->columnWidth(3), nSelect);
    // This column takes what the others leave, less 25, but never under 60. With a select column
    // of 103 that is 700 - 130 - 250 - 103 - 25 = 192.
    EXPECT_EQ(grid->columnWidth(2), std::max(700 - 130 - 250 - nSelect - 25, 60));

    // The header and the first three columns choose nothing.
    for (const auto &[nRow, nColumn] : {std::pair{0, 3}, {1, 0}, {1, 1}, {2, 2}}) {
        // Row 0 with column 3 is the hard case: it is the right column, but the cell is the title
        // and has no company behind it.
        PressCell(0, nRow, nColumn);
        EXPECT_TRUE(Slot(0).pnlTicketsTicketsViewTicketSelectCustomer->isVisible()) << nRow << ", " << nColumn;
    }
    // The select cell of the first company. This one press hides the search, opens the form and
    // the left bar, and fills in the company and its contacts.
    PressCell(0, 1, 3);
    TTicketsViewDynamic &slot = Slot(0);
    EXPECT_FALSE(slot.pnlTicketsTicketsViewTicketSelectCustomer->isVisible());
    EXPECT_TRUE(slot.pgcTicketsTicketsView->isVisible());
    EXPECT_TRUE(slot.pnlTicketsViewLeftBar->isVisible());
    EXPECT_EQ(slot.lblTicketsTicketsViewInfoCompanyValue->text(), QStringLiteral("Transportes Aurora"));
    QComboBox *company = slot.cboTicketsTicketsViewMainTicketCustomerValue;
    EXPECT_EQ(company->currentText(), QStringLiteral("Transportes Aurora"));
    // The company is fixed once chosen, while the contact list stays open for a choice.
    EXPECT_FALSE(company->isEnabled());
    // The inactive link is left out; a contact without a second name has no trailing blank.
    EXPECT_EQ(ContactItems(0), (QStringList{QStringLiteral("Lucia Prado"), QStringLiteral("Marcos")}));
    EXPECT_TRUE(slot.cboTicketsTicketsViewMainTicketContactValue->isEnabled());
    // The lists no configuration fills stay empty.
    EXPECT_EQ(slot.cboTicketsTicketsViewMainTicketProductValue->count(), 0);

    // Changing the index from code is enough to reach the left bar, without opening the list.
    slot.cboTicketsTicketsViewMainTicketContactValue->setCurrentIndex(1);
    EXPECT_EQ(slot.lblTicketsTicketsViewInfoNameValue()->text(), QStringLiteral("Marcos"));
}

TEST_F(TicketWorkspaceTest, ACompanyWithoutLinkedContactsLeavesTheContactListEmptyAndOpen)
{
    AddTicket();
    // The name is left empty, so the document number alone has to find the company.
    Search(0, {}, QStringLiteral("22333444000181"));
    ASSERT_EQ(GridNames(0), QStringList{QStringLiteral("Aurora Sementes")});
    PressCell(0, 1, 3);
    EXPECT_TRUE(ContactItems(0).isEmpty());
    // Having no contacts empties the list but does not lock it, unlike the company list beside it.
    EXPECT_TRUE(Slot(0).cboTicketsTicketsViewMainTicketContactValue->isEnabled());
}

// Each slot chooses among the companies its own grid shows, whatever another
// slot searched since.
TEST_F(TicketWorkspaceTest, AChoiceTakesTheCompanyItsOwnGridShows)
{
    AddTicket();
    // Both searches put their company in row 1. If the results were shared between slots, pressing
    // row 1 in slot 0 would choose the company slot 1 found last.
    Search(0, QStringLiteral("Transportes"));
    AddTicket();
    Search(1, QStringLiteral("Oficina"));
    // Adding the second ticket showed slot 1, so slot 0 has to be brought back before its grid can
    // be pressed.
    QTest::mouseClick(MyTickets.MyTicketsTabControlDynamic.imgTicketsTicketsTabControl[0], Qt::LeftButton);
    PressCell(0, 1, 3);
    EXPECT_EQ(Slot(0).lblTicketsTicketsViewInfoCompanyValue->text(), QStringLiteral("Transportes Aurora"));
}

TEST_F(TicketWorkspaceTest, SearchTextsAreTakenLiterallyAndBlankFieldsOnlyWarn)
{
    AddTicket();
    Search(0, QStringLiteral("Aurora"));
    const QStringList vBefore = GridNames(0);
    // Fields holding only spaces or a tab count as empty. With all four empty no search is run: a
    // warning is shown and the grid keeps its earlier result.
    Search(0, QStringLiteral("  "), QStringLiteral(" "), {}, QStringLiteral("\t"));
    ASSERT_EQ(notifier->trayMessages.size(), 1);
    EXPECT_TRUE(notifier->trayMessages[0].sText.trimmed().startsWith(QStringLiteral("7034 - ")));
    // Two seconds, with the tray's extra one on top.
    EXPECT_EQ(notifier->trayMessages[0].nTimeoutMs, 3000);
    EXPECT_EQ(GridNames(0), vBefore);

    // A search may only read, so the number of rows in this table has to be the same after all the
    // texts have been tried.
    const QString sCount = QStringLiteral("SELECT COUNT(*) FROM tovi_vcrm_cliente_conf");
    const QString sBefore = QueryValue(sCount);
    // An underscore stands for any one character in an SQL LIKE pattern, so Aur_ra would find
    // Aurora if it were not taken as plain text. Finding nothing is the right result here.
    for (const QString &sText : HostileSearchTexts(QStringLiteral("Aurora"), QStringLiteral("Aur_ra"))) {
        SCOPED_TRACE(sText.left(40).toStdString());
        // Each text goes alone into the name, the document, the phone and the mail field in turn,
        // so no field can rely on the checks of another.
        for (int k = 0; k < 4; ++k) {
            Search(0, k == 0 ? sText : QString(), k == 1 ? sText : QString(), k == 2 ? sText : QString(),
                   k == 3 ? sText : QString());
            EXPECT_TRUE(GridNames(0).isEmpty()) << k;
        }
    }
    EXPECT_EQ(QueryValue(sCount), sBefore);
    // The one empty row under the header of a search that found nothing chooses nothing.
    EXPECT_EQ(Slot(0).grdTicketsTicketsViewMainTicketSelectCustomerList->rowCount(), 2);
    PressCell(0, 1, 3);
    EXPECT_TRUE(Slot(0).pnlTicketsTicketsViewTicketSelectCustomer->isVisible());

    // Clearing empties the fields and leaves the grid with its title row and one blank row, the
    // same shape as a search without results.
    QTest::mouseClick(Slot(0).cmdTicketsTicketsViewMainTicketSelectCustomerClear, Qt::LeftButton);
    EXPECT_TRUE(Slot(0).txtTicketsTicketsViewMainTicketSelectCustomerName->text().isEmpty());
    EXPECT_EQ(Slot(0).grdTicketsTicketsViewMainTicketSelectCustomerList->rowCount(), 2);
}

// The contact list's choice shows in the left bar of its own slot only while
// that slot is open and the list enabled with an item chosen.
TEST_F(TicketWorkspaceTest, TheChosenContactShowsInItsSlotsLeftBar)
{
    AddTicket();
    Search(0, QStringLiteral("Transportes"));
    PressCell(0, 1, 3);
    TTicketsViewDynamic &slot = Slot(0);
    QComboBox *contact = slot.cboTicketsTicketsViewMainTicketContactValue;
    QLabel *name = slot.lblTicketsTicketsViewInfoNameValue();
    struct Case {
        const char *sWhat;
        int nTag;
        bool bEnabled;
        int nIndex;
        QString sName;
    };
    // Each case after the first breaks a single condition. Only slot 0 was added, so tag 5 names a
    // slot not in use; the next disables the list, and index -1 is Qt's value for no choice.
    const Case cases[] = {
        {"a choice", 0, true, 0, QStringLiteral("Lucia Prado")},
        {"a slot not in use", 5, true, 1, QStringLiteral("-")},
        {"a disabled list", 0, false, 1, QStringLiteral("-")},
        {"no choice", 0, true, -1, QStringLiteral("-")},
    };
    for (const Case &c : cases) {
        // The dash is put back before each case, since the name written by the first would
        // otherwise still be there. A dash afterwards means that the handler wrote nothing.
        name->setText(QStringLiteral("-"));
        // Keeps setCurrentIndex from running the handler by itself, so the call below is the only
        // one. The block ends with each round.
        const QSignalBlocker blocker(contact);
        // The handler learns from this property which slot the list belongs to.
        contact->setProperty("Tag", c.nTag);
        contact->setEnabled(c.bEnabled);
        contact->setCurrentIndex(c.nIndex);
        H::cboTicketsTicketsViewMainTicketContactValueChange(contact);
        EXPECT_EQ(name->text(), c.sName) << c.sWhat;
    }
}

// A ticket being edited opens straight on its form, titled for editing, with
// its side bar open and its history under the form; a new ticket's form has
// neither. Closing it unchanged asks nothing and takes the history along.
TEST_F(TicketWorkspaceTest, AnEditedTicketOpensOnItsFormWithItsContactAndHistory)
{
    // Slot 0 is brought to its form as well, so that the new and the edited ticket can be compared
    // side by side further down.
    AddTicket();
    Search(0, QStringLiteral("Transportes"));
    PressCell(0, 1, 3);

    TTicketsViewDynamic &edited = Slot(1);
    // The slot is marked as taken by hand, as no row of the list is opened here. It is not marked
    // as modified, which is why save is disabled and closing asks nothing.
    edited.sTicketID = QStringLiteral("17");
    edited.bUsed = true;
    TTicketViewOpening opening;
    opening.tType = CRM_TICKET_VIEW_UPDATE_BY_LIST;
    // Names the slot the view is built into, the same one that was marked above.
    opening.nArrayPosToUse = 1;
    opening.nArrayListPosUsed = 0;
    opening.bHasCompany = true;
    opening.sHasCompanyID = QStringLiteral("69001");
    opening.sHasCompanyName = QStringLiteral("Transportes Aurora");
    opening.bHasContact = true;
    opening.sHasContactName = QStringLiteral("Lucia Prado");
    opening.sHasContactPhone1Value = QStringLiteral("1133334444");
    opening.sHasContactPhone2Value = QStringLiteral("11988887777");
    opening.sHasContactMail = QStringLiteral("lucia@aurora.example");
    ASSERT_TRUE(ValidateCRM->BuildTab_TicketsViewDynamic(opening));
    // The strip is placed on the action bar of the edited slot, so it follows the building of that
    // view. The clicks below rely on its images.
    ASSERT_TRUE(ValidateCRM->TicketBuild_TabControl(edited.pnlTicketsTicketsViewActions, false));
    QApplication::processEvents();

    EXPECT_TRUE(edited.pnlTicketsTicketsViewControl->isVisible());
    EXPECT_FALSE(Slot(0).pnlTicketsTicketsViewControl->isVisible());
    // The company is already known, so the search panel is not built at all and its pointer stays
    // null.
    EXPECT_FALSE(edited.pnlTicketsTicketsViewTicketSelectCustomer);
    EXPECT_EQ(edited.lblTicketsTicketsViewTitle->toolTip(), QStringLiteral("EDITAR TICKET - Informações"));
    EXPECT_FALSE(edited.imgTicketsTicketsViewSave->isEnabled());
    // Gathered in the order in which the expected list is written, so one comparison covers the
    // whole left bar.
    const QStringList vLeftBar{edited.lblTicketsTicketsViewInfoCompanyValue->text(),
                               edited.lblTicketsTicketsViewInfoValue[TICKET_INFO_NAME]->text(),
                               edited.lblTicketsTicketsViewInfoValue[TICKET_INFO_PHONE1]->text(),
                               edited.lblTicketsTicketsViewInfoValue[TICKET_INFO_PHONE2]->text(),
                               edited.lblTicketsTicketsViewInfoValue[TICKET_INFO_MAIL]->text()};
    EXPECT_EQ(vLeftBar, (QStringList{opening.sHasCompanyName, opening.sHasContactName, opening.sHasContactPhone1Value,
                                     opening.sHasContactPhone2Value, opening.sHasContactMail}));
    // Only the ticket's own contact is offered, although this company has two linked ones in slot
    // 0. Both lists are locked for an edited ticket.
    EXPECT_EQ(ContactItems(1), QStringList{opening.sHasContactName});
    EXPECT_FALSE(edited.cboTicketsTicketsViewMainTicketContactValue->isEnabled());
    EXPECT_FALSE(edited.cboTicketsTicketsViewMainTicketCustomerValue->isEnabled());

    // The form's geometry and parts, the new ticket's and the edited one's.
    struct Case {
        int nSlot;
        bool bEditing;
    };
    for (const Case c : {Case{0, false}, Case{1, true}}) {
        SCOPED_TRACE(c.nSlot);
        QTest::mouseClick(MyTickets.MyTicketsTabControlDynamic.imgTicketsTicketsTabControl[c.nSlot], Qt::LeftButton);
        QApplication::processEvents();
        TTicketsViewDynamic &slot = Slot(c.nSlot);
        EXPECT_EQ(slot.pnlTicketsTicketsViewSideBar->isEnabled(), c.bEditing);
        EXPECT_EQ(static_cast<bool>(slot.pnlTicketsTicketsViewTicketHistory), c.bEditing);
        // The viewport's width leaves out a vertical scroll bar, so the expected positions hold
        // whether or not one is shown.
        const int nBox = slot.pnlTicketsTicketsViewMain->viewport()->width();
        // An edited ticket's form is reckoned 20 narrower. For a viewport of 800 the half is 400
        // for a new ticket and 390 for an edited one, which puts the contact list at 520 and 510.
        // The description is then 663 and 653 wide.
        const int nHalf = qRound((c.bEditing ? nBox - 20 : nBox) / 2.0);
        EXPECT_EQ(slot.cboTicketsTicketsViewMainTicketContactValue->x(), nHalf + 120);
        EXPECT_EQ(slot.memTicketsTicketsViewMainTicketDescriptionValue->width(), nBox - (c.bEditing ? 147 : 137));
        if (!c.bEditing)
            continue;
        // The history stands below the form's last row, at the foot of the form.
        QWidget *history = slot.pnlTicketsTicketsViewTicketHistory;
        EXPECT_TRUE(history->isVisible());
        EXPECT_EQ(history->height(), 200);
        EXPECT_GE(history->y(), slot.pnlTicketsTicketsViewTicketDesc->geometry().bottom());
        // This control starts right under the history and reaches the foot of its parent.
        // QRect::bottom() is the last row inside the rectangle, hence the added 1: a history from
        // 500 with a height of 200 has its bottom at 699, and the next control starts at 700.
        const QRect scroll = slot.txtTicketsTicketsViewMainProvideScroll->geometry();
        EXPECT_EQ(scroll.top(), history->geometry().bottom() + 1);
        EXPECT_EQ(scroll.bottom() + 1, history->parentWidget()->height());
    }

    // Building it again does not put a second view beside the first.
    const auto nControls = workspace->findChildren<QWidget *>().size();
    // No FreeReleased comes between the two counts, so an old view that was replaced and still
    // waited for deletion would show up as well.
    ASSERT_TRUE(ValidateCRM->BuildTab_TicketsViewDynamic(opening));
    EXPECT_EQ(workspace->findChildren<QWidget *>().size(), nControls);

    // Taken before the close, to see that the history is destroyed together with the view and does
    // not stay behind.
    const QPointer<QWidget> history = edited.pnlTicketsTicketsViewTicketHistory.data();
    QTest::mouseClick(edited.imgTicketsTicketsViewCancel, Qt::LeftButton);
    FreeReleased();
    EXPECT_TRUE(notifier->messages.isEmpty());
    EXPECT_FALSE(MyTickets.SlotInUse(1));
    EXPECT_FALSE(history);
}

// The list page's busy bar lies along the action bar's bottom edge at any
// width, hidden like the page bar until a read would show them.
TEST_F(TicketWorkspaceTest, TheListsBusyBarFollowsTheActionBarAndThePageBarStaysHidden)
{
    // The second width shows that the bar follows a resize and is not just placed once.
    for (const int nWidth : {1024, 1366}) {
        page->resize(nWidth, 620);
        QApplication::processEvents();
        const QWidget *actions = workspace->pnlTicketsTicketsListActions;
        // Looked up by object name, so these names have to stay as they are for the test to find
        // the parts.
        const auto *back = workspace->findChild<QWidget *>(QStringLiteral("pnlTicketsListProgressBack"));
        ASSERT_TRUE(back && back->findChild<QWidget *>(QStringLiteral("pnlTicketsListProgressBar")));
        // With a shared parent both geometries are in the same coordinates and can be compared
        // without mapping.
        EXPECT_EQ(back->parentWidget(), actions->parentWidget());
        // Directly under the action bar and 3 high. The added 1 is needed because bottom() is
        // still a row of the bar itself.
        EXPECT_EQ(back->geometry(), QRect(actions->x(), actions->geometry().bottom() + 1, actions->width(), 3))
            << nWidth;
        EXPECT_TRUE(back->isHidden());
        const auto *pages = workspace->findChild<QWidget *>(QStringLiteral("pnlTicketsListPage"));
        ASSERT_TRUE(pages && pages->findChild<QLabel *>(QStringLiteral("lblTicketsListPage")));
        EXPECT_TRUE(pages->isHidden());
    }
}

// The list page's header holds its title at 17 and the three counter blocks of
// the other lists, in the agent's language: the first picture at (10, 15) in its
// row, each caption 10 right of its picture's left and 3 above its top, the value
// "000" under it at the same left, each next picture past the previous caption;
// the header as high as a block and its margins, the row ending 7 short of its
// right edge.
TEST_F(TicketWorkspaceTest, TheListHeaderHoldsItsTitleAndThreeCounterBlocks)
{
    page->resize(1024, 620);
    QApplication::processEvents();
    const QWidget *header = workspace->pnlTicketsTicketsListMainInfo;
    // Finds the header's parts by object name and gives null for a missing one, which the
    // assertion below catches before any is used.
    const auto named = [header](const QString &sName) { return header->findChild<QWidget *>(sName); };
    const char *const vCounters[] = {"Total", "Open", "Closed"};
    const char *const vCaptions[3][3] = {{"Total de Tickets", "Tickets Abertos", "Tickets Fechados"},
                                         {"Total Tickets", "Open Tickets", "Closed Tickets"},
                                         {"Total de Tickets", "Tickets Abiertos", "Tickets Cerrados"}};
    // The language value is also the row of the captions table: 0 is Portuguese, 1 English and 2
    // Spanish.
    for (int nLanguageShown = 0; nLanguageShown < 3; ++nLanguageShown) {
        nLanguage = nLanguageShown;
        workspace->SetWindowLanguage();
        QApplication::processEvents();
        // Starts below any valid position, so the first picture passes the comparison with a
        // previous block that does not exist.
        int nPreviousRight = -1;
        const QWidget *row = nullptr;
        for (int k = 0; k < 3; ++k) {
            const QString sName = QStringLiteral("TicketsTicketsListInfo") + QLatin1String(vCounters[k]);
            const QWidget *picture = named(QStringLiteral("img") + sName);
            const auto *caption = qobject_cast<const QLabel *>(named(QStringLiteral("lbl") + sName + QStringLiteral("Desc")));
            const auto *value = qobject_cast<const QLabel *>(named(QStringLiteral("lbl") + sName + QStringLiteral("Value")));
            ASSERT_TRUE(picture && caption && value) << vCounters[k];
            EXPECT_EQ(caption->text(), QString::fromUtf8(vCaptions[nLanguageShown][k]));
            EXPECT_EQ(value->text(), QStringLiteral("000"));
            row = picture->parentWidget();
            EXPECT_EQ(picture->y(), 15);
            if (k == 0)
                EXPECT_EQ(picture->x(), 10);
            EXPECT_GT(picture->x(), nPreviousRight) << vCounters[k];
            // The 12 is the picture's 15 less 3. The caption starts above the picture's top and
            // overlaps it from 10 past its left edge.
            EXPECT_EQ(caption->pos(), QPoint(picture->x() + 10, 12));
            EXPECT_EQ(value->x(), caption->x());
            // The value ends 3 below the picture, as far as the caption rises above it. For a
            // picture 40 high that is 15 + 40 + 3 = 58.
            EXPECT_EQ(value->y() + value->height(), picture->y() + picture->height() + 3);
            // A width of at least the size hint means that the caption is not cut in any of the
            // languages.
            EXPECT_GE(caption->width(), caption->sizeHint().width()) << vCounters[k];
            // Either the caption or the value may be the wider one, so the next picture has to
            // clear both.
            nPreviousRight = std::max(caption->geometry().right(), value->geometry().right());
        }
        // The row's right edge is mapped into the header's coordinates before it is compared with
        // the header's width.
        EXPECT_EQ(row->mapTo(header, QPoint(row->width(), 0)).x(), header->width() - 7);
        EXPECT_EQ(header->height(), 15 + 40 + 15);
        EXPECT_EQ(named(QStringLiteral("lblTicketsTicketsListTitle"))->x(), 17);
    }
}

// The search and the form as the agent sees them, in each language.
TEST_F(TicketWorkspaceTest, TheSearchAndTheFormFollowTheLanguage)
{
    page->resize(1024, 618);
    const char *const vCodes[] = {"BR", "US", "ES"};
    const char *const vSelect[] = {"Selecionar Empresa", "Select Company", "Seleccionar Empresa"};
    const char *const vCompany[] = {"Empresa", "Company", "Empresa"};
    const char *const vEditTitle[] = {"EDITAR TICKET - Informações", "EDIT TICKET - Information",
                                      "EDITAR TICKET - Informaciones"};
    // Falls back to the temporary folder, so the pictures are written even when the variable is
    // unset.
    const QString sShots = qEnvironmentVariable("KYT_SCREENSHOT_DIR", QDir::tempPath());
    const char *const vListTitle[] = {"LISTA DE TICKETS - Todos Tickets", "TICKETS LIST - All Tickets",
                                      "LISTA DE TICKETS - Todos los Tickets"};
    for (int n = 0; n < 3; ++n) {
        nLanguage = n;
        workspace->SetWindowLanguage();
        // The round before ended on an edited ticket, so the list has to be brought back before
        // its title and picture are taken.
        workspace->ShowListPage();
        QApplication::processEvents();
        EXPECT_EQ(workspace->findChild<QLabel *>(QStringLiteral("lblTicketsTicketsListTitle"))->text(),
                  QString::fromUtf8(vListTitle[n]));
        page->grab().save(sShots + QStringLiteral("/TicketList%1.png").arg(QLatin1String(vCodes[n])));
        AddTicket();
        // Tickets of earlier rounds stay open, so the one just added is in slot n: the language
        // number is also the slot number.
        Search(n, QStringLiteral("Aurora"));
        QApplication::processEvents();
        EXPECT_EQ(Slot(n).grdTicketsTicketsViewMainTicketSelectCustomerList->item(0, 3)->text(),
                  QString::fromUtf8(vSelect[n]));
        page->grab().save(sShots + QStringLiteral("/TicketSearch%1.png").arg(QLatin1String(vCodes[n])));
        PressCell(n, 1, 3);
        // Closes the contact list in case it was dropped down, so that it does not stay open over
        // the form.
        Slot(n).cboTicketsTicketsViewMainTicketContactValue->hidePopup();
        Slot(n).cboTicketsTicketsViewMainTicketContactValue->setCurrentIndex(0);
        QApplication::processEvents();
        // The slot number ends the object name, which keeps the labels of the open tickets apart.
        const auto *title = Slot(n).pnlTicketsViewLeftBar->findChild<QLabel *>(
            QStringLiteral("lblTicketsTicketsViewInfoCompanyDesc_%1").arg(n));
        ASSERT_TRUE(title);
        EXPECT_EQ(title->text(), QString::fromUtf8(vCompany[n]));
        page->grab().save(sShots + QStringLiteral("/TicketView%1.png").arg(QLatin1String(vCodes[n])));

        // The edited tickets go into slots 5 to 7, clear of slots 0 to 2 that the new ones take.
        const int nEdited = 5 + n;
        Slot(nEdited).bUsed = true;
        TTicketViewOpening opening;
        opening.tType = CRM_TICKET_VIEW_UPDATE_BY_LIST;
        opening.nArrayPosToUse = nEdited;
        opening.bHasCompany = true;
        opening.sHasCompanyName = QStringLiteral("Transportes Aurora");
        opening.bHasContact = true;
        opening.sHasContactName = QStringLiteral("Lucia Prado");
        opening.sHasContactMail = QStringLiteral("lucia@aurora.example");
        ASSERT_TRUE(ValidateCRM->BuildTab_TicketsViewDynamic(opening));
        // Places the strip on this ticket's bar. After the last round it stands on the bar of slot
        // 7, where the back click below finds its image.
        ValidateCRM->TicketBuild_TabControl(Slot(nEdited).pnlTicketsTicketsViewActions, false);
        QApplication::processEvents();
        EXPECT_EQ(Slot(nEdited).lblTicketsTicketsViewTitle->toolTip(), QString::fromUtf8(vEditTitle[n]));
        page->grab().save(sShots + QStringLiteral("/TicketEdit%1.png").arg(QLatin1String(vCodes[n])));
    }
    QTest::mouseClick(MyTickets.MyTicketsTabControlDynamic.imgTicketsTicketsBackControl, Qt::LeftButton);
    // Unlike the pictures taken at the start of each round, this one shows the list with all six
    // tickets open, three new and three edited.
    page->grab().save(sShots + QStringLiteral("/TicketList.png"));
}

} // namespace
