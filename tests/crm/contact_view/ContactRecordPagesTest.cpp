/*
 * Checks how a contact's appointments, proposals, tickets and events become grid texts, addresses
 * to open and values for an opener. The first tests call the ContactRecordRows functions with
 * tables of cases and need no view, only the global language where a name is translated. The
 * others build a view for contact 42, fill the slot's records directly, draw them or press their
 * cells, and then read the grids, the slot's flags, the browser and the notifier. Module switches
 * and ticket addresses sit in the global login settings, filled before the build and emptied in
 * TearDown, so one test's changes do not reach the next.
 */
#include "ContactViewFixture.h"

#include "core/records/Variables.h"
#include "crm/ProposalsOpeners.h"
#include "crm/contact_view/pages/ContactHistoryPage.h"
#include "crm/contact_view/pages/ContactRecordPages.h"
#include "crm/contact_view/ContactViewHandlers.h"
#include "crm/contacts/records/ContactEvents.h"
#include "crm/contacts/records/ContactPageReads.h"
#include "crm/contacts/records/ContactRecordRows.h"
#include "platform/ui/browser/EmbeddedBrowser.h"

#include <QCoreApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QHeaderView>
#include <QLineEdit>
#include <QScrollBar>
#include <QStyle>
#include <QTableWidget>
#include <QTextLayout>
#include <QTest>
#include <QThread>

#include <functional>

namespace {

using ContactRecordPages::TRecordPage;

// Only the fields that decide state and type are parameters; day, times and subject are the same
// for every row, and the remaining fields stay null. The texts are taken as Latin-1, so accented
// subjects are set by the caller afterwards.
std::array<QString, 30> Appointment(const char *sId, const char *sActive, const char *sReason, const char *sType)
{
    std::array<QString, 30> row;
    row[CONTACT_DATEBOOK_ID] = QLatin1String(sId);
    row[CONTACT_DATEBOOK_ACTIVE] = QLatin1String(sActive);
    row[CONTACT_DATEBOOK_REASON] = QLatin1String(sReason);
    row[CONTACT_DATEBOOK_TYPE] = QLatin1String(sType);
    // Written year first, the form AppointmentToOpen reads as a date; the grid shows this day as
    // 20/01/2027.
    row[CONTACT_DATEBOOK_DATA] = QStringLiteral("2027-01-20");
    row[CONTACT_DATEBOOK_START] = QStringLiteral("09:00:00");
    row[CONTACT_DATEBOOK_END] = QStringLiteral("09:30:00");
    row[CONTACT_DATEBOOK_SUBJECT] = QStringLiteral("Retornar");
    return row;
}

TEST(ContactRecordRows, AppointmentStatesAndTypesFollowTheFlagTheReasonAndTheTypeCode)
{
    // The names below are translated, and no fixture sets the language for this test.
    nLanguage = LANGUAGE_BR;
    struct Case {
        const char *sActive, *sReason, *sType;
        TCRM_Datebook_SchedState_OPT tState;
        const char *sStateName, *sTypeName;
    };
    // The flag comes first: "Y" or an empty flag is active, whatever the reason. With "N" the
    // reason decides: 1 is concluded, 3 anticipated, 0 and 2 canceled, and a reason that is not a
    // number counts as concluded. An empty or non-numeric type falls back to the personal one,
    // while an unknown number such as 9 is shown as it stands.
    const Case cases[] = {
        {"Y", "2", "1", CRM_DATEBOOK_SCHED_STATE_ACTIVE, "Ativo", "Telefone"},
        {"", "2", "", CRM_DATEBOOK_SCHED_STATE_ACTIVE, "Ativo", "Pessoal"},
        {"N", "1", "3", CRM_DATEBOOK_SCHED_STATE_INACTIVE, "Concluído", "Conferência"},
        {"N", "3", "x", CRM_DATEBOOK_SCHED_STATE_ANTICIPATED, "Antecipado", "Pessoal"},
        {"N", "2", "4", CRM_DATEBOOK_SCHED_STATE_CANCELED, "Cancelado", "Mensagem"},
        {"N", "0", "2", CRM_DATEBOOK_SCHED_STATE_CANCELED, "Cancelado", "E-Mail"},
        {"N", "abc", "9", CRM_DATEBOOK_SCHED_STATE_INACTIVE, "Concluído", "9"},
    };
    for (const Case &c : cases) {
        const std::array<QString, 30> row = Appointment("1", c.sActive, c.sReason, c.sType);
        EXPECT_EQ(ContactRecordRows::AppointmentState(row), c.tState) << c.sActive << c.sReason;
        // The expected names hold accents and are stored as UTF-8; the type codes are plain ASCII.
        EXPECT_EQ(ContactRecordRows::AppointmentStateName(c.tState), QString::fromUtf8(c.sStateName));
        EXPECT_EQ(ContactRecordRows::AppointmentTypeName(QString::fromLatin1(c.sType)), QString::fromUtf8(c.sTypeName));
    }
}

// Today is handed in as a parameter, so the fallback date can be checked against a fixed day.
TEST(ContactRecordRows, AnAppointmentOpensWithItsOwnDateAndAnEmptyTypeAsMinusOne)
{
    std::array<QString, 30> row = Appointment("93005", "Y", "0", "");
    // A queue that is not a number must open as 0.
    row[CONTACT_DATEBOOK_QUEUE] = QStringLiteral("x");
    const QDate tToday(2026, 12, 15);
    TAppointmentValues v = ContactRecordRows::AppointmentToOpen(row, QStringLiteral("7"), QStringLiteral("Ana Souza"),
                                                                QStringLiteral("7#0#1#N#N#N"), tToday);
    // An empty type opens as -1, although the grid names the same type as the personal one.
    EXPECT_EQ(v.nType, -1);
    EXPECT_EQ(v.tDate, QDate(2027, 1, 20));
    EXPECT_EQ(v.tStart, QTime(9, 0));
    EXPECT_EQ(v.nQueue, 0);
    EXPECT_TRUE(v.bHasContact);
    EXPECT_EQ(v.sContactShown, QStringLiteral("Ana Souza"));
    // A day the database did not write as a date opens on today, whatever the workstation's format.
    row[CONTACT_DATEBOOK_DATA] = QStringLiteral("20/01/2027");
    // Only the day's form changed, yet the row's own date is no longer used: day-first text is not
    // taken as a date, and the given today replaces it.
    v = ContactRecordRows::AppointmentToOpen(row, QStringLiteral("7"), {}, {}, tToday);
    EXPECT_EQ(v.tDate, tToday);
}

// The text is the contact's id and five fields joined by "#", each worked out from one image
// number. The first field is the image less one, so 3 gives 2 and 7 gives 6, but 0 gives an empty
// field and -1 gives 0. The second is a fixed pairing: 8 gives 2, 9 gives 1, 10 gives 3, 11 gives
// 4 and -1 gives 1. The last three are Y only for 14, 16 and 19 in that order, and N for the other
// images tried.
TEST(ContactRecordRows, TheIndicatedByTextReadsTheContactsStateImages)
{
    using Images = ContactRecordRows::TStateImages;
    EXPECT_EQ(ContactRecordRows::IndicatedBy(QStringLiteral("7"), Images{3, 8, 14, 16, 19}), QStringLiteral("7#2#2#Y#Y#Y"));
    EXPECT_EQ(ContactRecordRows::IndicatedBy(QStringLiteral("7"), Images{7, 9, 15, 17, 18}), QStringLiteral("7#6#1#N#N#N"));
    EXPECT_EQ(ContactRecordRows::IndicatedBy(QStringLiteral("7"), Images{0, 11, 14, 0, 0}), QStringLiteral("7##4#Y#N#N"));
    // With no image set at all the text still has its five fields, filled with their defaults.
    EXPECT_EQ(ContactRecordRows::IndicatedBy(QStringLiteral("7"), Images{-1, -1, -1, -1, -1}), QStringLiteral("7#0#1#N#N#N"));
    EXPECT_EQ(ContactRecordRows::IndicatedBy(QStringLiteral("7"), Images{1, 10, 0, 0, 0}), QStringLiteral("7#0#3#N#N#N"));
}

TEST(ContactRecordRows, AProposalValueThatIsNotMoneyIsShownAsRead)
{
    EXPECT_EQ(ContactRecordRows::ProposalValue(QStringLiteral("sob consulta")), QStringLiteral("sob consulta"));
    const QString sMoney = ContactRecordRows::ProposalValue(QStringLiteral(" 1234.5000 "));
    // Checks only what does not depend on the separators: 1.234,50 and 1,234.50 both pass. The
    // blanks around the number and its two extra decimals must be gone.
    EXPECT_TRUE(sMoney.contains(QStringLiteral("234")) && sMoney.endsWith(QStringLiteral("50"))) << sMoney.toStdString();
}

// An address is the configured page followed by the contact's id and, when there is one, "&id="
// and the ticket's id. An empty result means that there is nothing to load.
TEST(ContactRecordRows, ATicketAddressTakesDigitIdsOnAWebPageOnly)
{
    const QString sPage = QStringLiteral("http://crm.test/tickets/edit/?act=alter&customer=");
    struct Case {
        QString sPage, sContact, sTicket, sAddress;
    };
    // Blanks around an id are dropped. A null ticket leaves the id part off, which suits a new
    // ticket, while a ticket that is present but empty gives no address. An id with anything but
    // digits is refused, because text such as "1&act=delete" would add a parameter of its own to
    // the query. The last three rows show that only http and https pages are taken.
    const Case cases[] = {
        {sPage, "7", "93302", sPage + "7&id=93302"},
        {sPage, " 7 ", " 93302 ", sPage + "7&id=93302"},
        {sPage, "7", QString(), sPage + "7"},
        {sPage, "7", "1&act=delete", ""},
        {sPage, "7", "93302#x", ""},
        {sPage, "7 or 1", "1", ""},
        {sPage, "", "1", ""},
        {sPage, "7", "", ""},
        {"javascript:alert(document.cookie)//", "7", "1", ""},
        {"file:///etc/passwd?", "7", "1", ""},
        {"https://crm.test/t?c=", "7", "1", "https://crm.test/t?c=7&id=1"},
    };
    for (const Case &c : cases)
        EXPECT_EQ(ContactRecordRows::TicketAddress(c.sPage, c.sContact, c.sTicket), c.sAddress)
            << c.sPage.toStdString() << " " << c.sContact.toStdString() << " " << c.sTicket.toStdString();
}

// The contact 42 stored in slot 3, its view built with no database behind it.
class ContactRecordPagesTest : public ContactViewFixture
{
protected:
    void SetUp() override { Start(LANGUAGE_BR); }

    // The view built afresh in a language of its own.
    void Start(int nLang)
    {
        ContactViewFixture::SetUp();
        nLanguage = nLang;
        MyConfigInfo = TConfigInfo{};
        MyConfigInfo.sDatabaseIPDefault = QStringLiteral("127.0.0.1");
        MyConfigInfo.nDatabasePort = 1;
        MyConfigInfo.nDatabaseRecInterval = 20;
        // All three modules are on by default, since presses on a module that is off only warn;
        // the tests about that switch them off themselves.
        MyLoginConf.bDatebookAct = true;
        MyLoginConf.bProposalsAct = true;
        MyLoginConf.bTicketsAct = true;
        // The addresses point at a port of this machine where no server is expected, so the
        // browser gets a well-formed web address without reaching a real page.
        MyLoginConf.sTicketURLNavigateEdit = QStringLiteral("http://127.0.0.1:1/tickets/edit/?act=alter&customer=");
        MyLoginConf.sTicketURLNavigateInsert = QStringLiteral("http://127.0.0.1:1/tickets/edit/?act=insert&customer=");
        Stored(false);
        ASSERT_TRUE(Build(CRM_CONTACT_VIEW_UPDATE_BY_LIST));
    }

    void TearDown() override
    {
        // Waits for the reads' threads before the settings are emptied and the view is taken down.
        EXPECT_TRUE(ReadsEnd());
        MyLoginConf = TLoginConf{};
        MyConfigInfo = TConfigInfo{};
        // Openers set by a test may refer to its local variables, so they must not outlive it.
        SetProposalsOpeners({});
        ContactViewFixture::TearDown();
    }

    // Takes every column the grid has, so comparing with a list checks the number of columns as
    // well as their texts.
    static QStringList Row(QTableWidget *grid, int nRow)
    {
        QStringList vCells;
        for (int k = 0; k < grid->columnCount(); ++k)
            vCells << Cell(grid, nRow, k);
        return vCells;
    }

    TContactsViewDynamic &c() { return MyContactsViewControls[nSlot]; }
    TContactsViewSlot &slot() { return MyContactsModule.MyContactsViewSlots[nSlot]; }

    static void TwoTickets()
    {
        TContactsViewTickets &tickets = MyContactsModule.MyContactsViewTickets[nSlot];
        // The fields are id, date, state, subject and user; the grid shows them as date, user, id,
        // state and subject. The second id is not made of digits, which gives the tests a ticket
        // whose address cannot be built.
        tickets.vContactTicketsValue = {{"93303", "10/12/2026 17:00", "Aberto", "Sem sinal", "Carla Suporte"},
                                        {"x93", "01/10/2026 08:00", "Fechado", "Troca", " - "}};
        tickets.nTotalContactTickets = 2;
    }
};

// Each kind of record stores its fields in another order than its grid shows them, so whole rows
// are compared rather than single cells.
TEST_F(ContactRecordPagesTest, TheThreeGridsShowTheirRecordsUnderTheirTitles)
{
    MyContactsModule.MyContactsViewDatebook[nSlot].vContactDatebookValue = {Appointment("93003", "N", "3", "")};
    MyContactsModule.MyContactsViewDatebook[nSlot].nTotalContactDatebook = 1;
    MyContactsModule.MyContactsViewOrders[nSlot].vContactOrdersValue = {
        {"0000093104", "04/12/2026 16:45", " - ", "sob consulta", "Carla Suporte", "X'1"}};
    MyContactsModule.MyContactsViewOrders[nSlot].nTotalContactOrders = 1;
    TwoTickets();
    ASSERT_TRUE(ContactRecordPages::ContactViewDatebook(nSlot, false));
    ASSERT_TRUE(ContactRecordPages::ContactViewOrders(nSlot, false));
    ASSERT_TRUE(ContactRecordPages::ContactViewTickets(nSlot, false));
    ASSERT_TRUE(ContactRecordPages::ContactViewHistoryTicket(nSlot, false));

    EXPECT_EQ(Row(c().datebook.grd, 0), QStringList({"Data", "Hora", "Assunto", "Tipo", "Status do Compromisso",
                                                     "Abrir Compromisso"}));
    // Start and end are joined into one cell. The state comes from flag "N" with reason "3", the
    // type from an empty code.
    EXPECT_EQ(Row(c().datebook.grd, 1),
              QStringList({"20/01/2027", "09:00:00 - 09:30:00", "Retornar", "Pessoal", "Antecipado", ""}));
    EXPECT_EQ(Row(c().orders.grd, 0), QStringList({"Data / Hora", "Usuário", "Proposta", "Código Externo", "Status",
                                                   "Valor", "Abrir Proposta"}));
    // The proposal's id is stored first but shown third, and the value, which is not a number, is
    // shown as read.
    EXPECT_EQ(Row(c().orders.grd, 1), QStringList({"04/12/2026 16:45", "Carla Suporte", "0000093104", "X'1", " - ",
                                                   "sob consulta", ""}));
    // One set of ticket records feeds two grids: the tickets page and the ticket sheet of the
    // History page.
    for (QTableWidget *grid : {c().tickets.grd.data(), c().historyGrids[5].grd.data()}) {
        EXPECT_EQ(grid->rowCount(), 3);
        EXPECT_EQ(Row(grid, 1), QStringList({"10/12/2026 17:00", "Carla Suporte", "93303", "Aberto", "Sem sinal", ""}));
    }
    // The note is stored before the user and shown after it.
    MyContactsModule.MyContactsViewHistoryAgent[nSlot].vContactHistoryValue = {{"02/12/2026 09:35:00", "Nota", " - "}};
    MyContactsModule.MyContactsViewHistoryAgent[nSlot].nTotalContactHistory = 1;
    ASSERT_TRUE(ContactHistoryPage::ContactViewHistoryAgent(nSlot));
    EXPECT_EQ(Row(c().historyGrids[0].grd, 0), QStringList({"Data / Hora", "Usuário", "Anotação"}));
    EXPECT_EQ(Row(c().historyGrids[0].grd, 1), QStringList({"02/12/2026 09:35:00", " - ", "Nota"}));
    // A contact without records: the titles and one empty row.
    MyContactsModule.MyContactsViewOrders[nSlot] = {};
    ContactRecordPages::ContactViewOrders(nSlot, false);
    EXPECT_EQ(c().orders.grd->rowCount(), 2);
    EXPECT_EQ(Cell(c().orders.grd, 1, 2), QString());
}

// Scrolled to its last rows, a grid still shows its column titles above them,
// once: the appointments grid, built as the other side grids, and the events grid.
TEST_F(ContactRecordPagesTest, TheTitlesStayInViewWhileTheRowsScroll)
{
    TContactsViewDatebook &datebook = MyContactsModule.MyContactsViewDatebook[nSlot];
    TContactsViewEvents &events = MyContactsModule.MyContactsViewEvents[nSlot];
    // Twenty rows, so that the grids have to scroll.
    for (int k = 0; k < 20; ++k) {
        datebook.vContactDatebookValue.push_back(Appointment("93003", "Y", "2", "1"));
        events.vContactEventsValue.push_back({"17/12/2026 09:00", "viewData", "", "Carla Suporte"});
    }
    datebook.nTotalContactDatebook = 20;
    events.nTotalContactEvents = 20;
    const struct {
        int nPage;
        // The two grids are drawn by functions with different parameters, so each case brings its
        // own call.
        std::function<bool()> build;
        QTableWidget *grid;
        QStringList vTitles;
    } vCases[] = {
        {ContactViewHandlers::nDatebookPage, [] { return ContactRecordPages::ContactViewDatebook(nSlot, false); },
         c().datebook.grd, {"Data", "Hora", "Assunto", "Tipo", "Status do Compromisso", "Abrir Compromisso"}},
        {ContactViewHandlers::nEventsPage, [] { return ContactEvents::ContactViewEvents(nSlot); }, c().events.grd,
         {"Data / Hora", "Usuário", "Evento", "Dados"}},
    };
    for (const auto &page : vCases) {
        ContactViewHandlers::ShowSidePage(nSlot, page.nPage);
        ASSERT_TRUE(page.build());
        QCoreApplication::processEvents();
        QTableWidget *grid = page.grid;
        grid->verticalScrollBar()->setValue(grid->verticalScrollBar()->maximum());
        // Proves that the rows really scrolled: had row 1 still been at the top, the checks below
        // would say nothing.
        ASSERT_GT(grid->rowAt(0), 1) << page.vTitles.join(',').toStdString();
        EXPECT_FALSE(grid->horizontalHeader()->isHidden());
        QStringList vTitles;
        for (int k = 0; k < grid->columnCount(); ++k)
            vTitles << (grid->horizontalHeaderItem(k) ? grid->horizontalHeaderItem(k)->text() : QString());
        EXPECT_EQ(vTitles, page.vTitles);
        // Row 0 still holds the titles as cells, but hidden, so they are seen only in the header,
        // which does not scroll.
        EXPECT_TRUE(grid->isRowHidden(0));
    }
}

// Whether a cell's text stands on one line as the grid lays it out: word
// wrapped within the cell less the style's text margins, at fractional widths.
bool OnOneLine(const QTableWidget &grid, int nRow, int nColumn)
{
    // Qt's item views leave the style's focus margin plus one pixel on each side of a text. With a
    // margin of 3, a cell 212 wide has 206 for its text, so a text of 210 would wrap. The cell
    // must have an item, as its text is read without a check.
    const int nTextMargin = grid.style()->pixelMetric(QStyle::PM_FocusFrameHMargin, nullptr, &grid) + 1;
    const int nRoom = grid.visualRect(grid.model()->index(nRow, nColumn)).width() - 2 * nTextMargin;
    QTextLayout layout(grid.item(nRow, nColumn)->text(), grid.font());
    QTextOption option;
    option.setWrapMode(QTextOption::WordWrap);
    layout.setTextOption(option);
    layout.beginLayout();
    // Each line is given the full room and takes the words that fit; once the text is used up,
    // createLine returns an invalid line and the loop ends.
    for (QTextLine line = layout.createLine(); line.isValid(); line = layout.createLine())
        line.setLineWidth(nRoom);
    layout.endLayout();
    return layout.lineCount() == 1;
}

// The events grid names its columns and every known event in each language;
// an unknown code shows itself.
TEST_F(ContactRecordPagesTest, TheEventsGridSpeaksTheAgentsLanguage)
{
    // The page on screen, its read given up without a database.
    ContactViewHandlers::ShowSidePage(nSlot, ContactViewHandlers::nEventsPage);
    QCoreApplication::processEvents();
    TContactsViewEvents &events = MyContactsModule.MyContactsViewEvents[nSlot];
    // The second field is the event's code, which the grid turns into words, and the third is its
    // data. "newThing" is a code without a translation.
    events.vContactEventsValue = {{"17/12/2026 09:00", "viewData", "", "Carla Suporte"},
                                  {"17/12/2026 09:05", "xferSetQueue", "", " - "},
                                  {"17/12/2026 09:10", "clickCall", "11999990001", "Carla Suporte"},
                                  {"17/12/2026 09:15", "newThing", "", "Carla Suporte"}};
    events.nTotalContactEvents = 4;
    const struct {
        int nLanguage;
        QStringList vTitles, vEvents;
    } vCases[] = {
        {LANGUAGE_BR,
         {"Data / Hora", "Usuário", "Evento", "Dados"},
         {"Visualizou os Dados do Contato", "Transferiu um Contato - Passo 2", "Efetuou uma Discagem", "newThing"}},
        {LANGUAGE_US,
         {"Date / Time", "User", "Event", "Data"},
         {"Viewed the Contact's Data", "Transferred a Contact - Step 2", "Made a Call", "newThing"}},
        {LANGUAGE_ES,
         {"Fecha / Hora", "Usuario", "Evento", "Datos"},
         {"Ha Visualizado los Datos del Contacto", "Ha Transferido un Contacto - Paso 2", "Ha realizado una Marcación",
          "newThing"}}};
    for (const auto &c : vCases) {
        // The grid takes its language when it is drawn, so it is drawn again for each case in the
        // same view.
        nLanguage = c.nLanguage;
        ASSERT_TRUE(ContactEvents::ContactViewEvents(nSlot));
        // The loop's case is also called c and hides the fixture's c(), so the controls are
        // reached through the global array.
        QTableWidget *grid = MyContactsViewControls[nSlot].events.grd;
        ASSERT_NE(grid, nullptr);
        EXPECT_EQ(Row(grid, 0), c.vTitles) << c.nLanguage;
        QStringList vShown;
        for (int r = 1; r <= 4; ++r) {
            vShown << Cell(grid, r, 2);
            // Whole, with the cell's margins, the room taken from the data column.
            EXPECT_LT(grid->fontMetrics().horizontalAdvance(Cell(grid, r, 2)) + 6, grid->columnWidth(2))
                << Cell(grid, r, 2).toStdString();
            EXPECT_TRUE(OnOneLine(*grid, r, 2)) << Cell(grid, r, 2).toStdString();
        }
        EXPECT_EQ(vShown, c.vEvents) << c.nLanguage;
        // The event and data columns share a fixed sum, so what one gains the other loses. A grid
        // 1000 wide gives them 180 + 435 = 615; one 600 wide would leave 35, so the floor of 60
        // makes it 240.
        EXPECT_EQ(grid->columnWidth(2) + grid->columnWidth(3), 180 + std::max(grid->width() - 565, 60));
        // However long the events' names are, the data column keeps at least 100.
        EXPECT_GE(grid->columnWidth(3), 100);
    }
    // The language is global and would otherwise stay Spanish for whatever runs next.
    nLanguage = LANGUAGE_BR;
}

TEST_F(ContactRecordPagesTest, RowsAndNewRecordButtonsOfASwitchedOffModuleOnlyWarn)
{
    MyLoginConf.bDatebookAct = false;
    MyLoginConf.bProposalsAct = false;
    MyLoginConf.bTicketsAct = false;
    MyContactsModule.MyContactsViewDatebook[nSlot].vContactDatebookValue = {Appointment("93001", "Y", "0", "1")};
    MyContactsModule.MyContactsViewDatebook[nSlot].nTotalContactDatebook = 1;
    MyContactsModule.MyContactsViewOrders[nSlot].vContactOrdersValue = {{"0000093101", "", "", "", "", ""}};
    MyContactsModule.MyContactsViewOrders[nSlot].nTotalContactOrders = 1;
    TwoTickets();
    // Each press hits the grid's last column, the one that opens a record: 5 in the grids of six
    // columns, 6 in the proposals grid of seven.
    ContactRecordPages::Pressed(nSlot, TRecordPage::Datebook, 1, 5);
    ContactRecordPages::Pressed(nSlot, TRecordPage::Orders, 1, 6);
    ContactRecordPages::Pressed(nSlot, TRecordPage::Tickets, 1, 5);
    ContactRecordPages::NewAppointment(nSlot);
    ContactRecordPages::NewProposal(nSlot);
    ContactRecordPages::NewTicket(nSlot);
    QStringList vCodes;
    for (const auto &message : notifier.trayMessages)
        vCodes << message.sText.trimmed().left(4);
    // The codes come in the order of the calls, and a row and a new record of the same module give
    // the same warning.
    EXPECT_EQ(vCodes, QStringList({"7036", "7056", "7106", "7036", "7056", "7106"}));
    EXPECT_TRUE(notifier.trayMessages[0].sText.contains(QStringLiteral("módulo de compromissos habilitado")));
    EXPECT_FALSE(slot().bEditingTicket || slot().bInsertingTicket);
    EXPECT_FALSE(c().pnlContactsContactsBrowserMain->isVisible());
    EXPECT_FALSE(ContactPageReads::Busy(nSlot));
}

TEST_F(ContactRecordPagesTest, OnlyTheLastColumnOfADataRowOpens)
{
    // With the module off, a press that counted would put up a warning. An empty list therefore
    // shows that the presses were ignored, not merely that nothing opened.
    MyLoginConf.bProposalsAct = false;
    MyContactsModule.MyContactsViewOrders[nSlot].vContactOrdersValue = {{"0000093101", "", "", "", "", ""}};
    MyContactsModule.MyContactsViewOrders[nSlot].nTotalContactOrders = 1;
    // The title row, the column before the last, the row after the only record, and no row at all.
    const std::pair<int, int> misses[] = {{0, 6}, {1, 5}, {2, 6}, {-1, 6}};
    for (const auto &[nRow, nColumn] : misses)
        ContactRecordPages::Pressed(nSlot, TRecordPage::Orders, nRow, nColumn);
    EXPECT_TRUE(notifier.trayMessages.isEmpty());
}

// The tickets page is not shown beforehand: the press itself must bring it up, show the browser
// panel and set the editing flag.
TEST_F(ContactRecordPagesTest, ATicketRowOpensItsEditPageInTheViewsBrowser)
{
    TwoTickets();
    ContactRecordPages::Pressed(nSlot, TRecordPage::Tickets, 1, 5);
    EXPECT_TRUE(slot().bEditingTicket);
    EXPECT_EQ(ContactViewHandlers::ShownSidePage(nSlot), ContactViewHandlers::nTicketsPage);
    EXPECT_TRUE(c().pnlContactsContactsBrowserMain->isVisible());
    // The contact's id keeps its leading zeros in the address.
    const QString sAddress = MyLoginConf.sTicketURLNavigateEdit + QStringLiteral("0000000042&id=93303");
    EXPECT_EQ(c().txtContactsContactsBrowser->text(), sAddress);
    // The address field and the browser are checked apart, since one could change without the
    // other.
    EXPECT_EQ(c().webContactsContactsBrowser->CurrentAddress(), QUrl(sAddress));
}

TEST_F(ContactRecordPagesTest, ATicketAddressThatIsNotAWebPageOrAnIdThatIsNotDigitsLoadsNothing)
{
    TwoTickets();
    // The second ticket's id is not a number.
    ContactRecordPages::Pressed(nSlot, TRecordPage::Tickets, 2, 5);
    for (const char *sPage : {"javascript:alert(1)//", "file:///etc/passwd?"}) {
        MyLoginConf.sTicketURLNavigateEdit = QString::fromLatin1(sPage);
        MyLoginConf.sTicketURLNavigateInsert = QString::fromLatin1(sPage);
        // Now the ticket's id is good and only the page's address is not, for an existing ticket
        // and for a new one.
        ContactRecordPages::Pressed(nSlot, TRecordPage::Tickets, 1, 5);
        ContactRecordPages::NewTicket(nSlot);
    }
    EXPECT_FALSE(slot().bEditingTicket || slot().bInsertingTicket);
    EXPECT_FALSE(c().pnlContactsContactsBrowserMain->isVisible());
    // Both still hold the blank page they began with, and the agent is told nothing.
    EXPECT_EQ(c().txtContactsContactsBrowser->text(), QStringLiteral("about:blank"));
    EXPECT_EQ(c().webContactsContactsBrowser->CurrentAddress(), QUrl(QStringLiteral("about:blank")));
    EXPECT_TRUE(notifier.trayMessages.isEmpty());
}

TEST_F(ContactRecordPagesTest, WithoutTheProposalsModuleAProposalRowSaysSoAndANewOneReachesItsOpener)
{
    MyContactsModule.MyContactsViewOrders[nSlot].vContactOrdersValue = {{"0000093101", "", "", "", "", ""}};
    MyContactsModule.MyContactsViewOrders[nSlot].nTotalContactOrders = 1;
    // The module is switched on, but no opener has been set, so the press ends in a message.
    ContactRecordPages::Pressed(nSlot, TRecordPage::Orders, 1, 6);
    ASSERT_EQ(notifier.trayMessages.size(), 1);
    EXPECT_EQ(notifier.trayMessages[0].sText.trimmed(), QStringLiteral("O módulo de propostas não faz parte desta versão."));

    QString sOpened;
    TProposalForContact asked;
    TProposalsOpeners openers;
    // The openers stand in for the proposals module and note what they are asked for in this
    // test's variables.
    openers.ProposalsViewAtContactsList = [&](const QString &sId) { sOpened = sId; return true; };
    openers.ProposalsViewAtProposalsList = [&](const TProposalForContact &contact) { asked = contact; return true; };
    SetProposalsOpeners(openers);
    ContactRecordPages::Pressed(nSlot, TRecordPage::Orders, 1, 6);
    EXPECT_EQ(sOpened, QStringLiteral("0000093101"));
    ContactRecordPages::NewProposal(nSlot);
    EXPECT_EQ(asked.sContactID, QStringLiteral("0000000042"));
    // The opener gets the contact's document with its punctuation, along with the stored id and
    // the name.
    EXPECT_EQ(asked.sContactDocValue, QStringLiteral("123.456.789-01"));
    EXPECT_TRUE(asked.sContactNameValue.endsWith(QStringLiteral("Souza")));
    // Still the one message from before: with openers that answer true, neither call adds another.
    EXPECT_EQ(notifier.trayMessages.size(), 1);
}

// The three pages and the History page's ticket sheet with a few rows, in
// the three languages, for a person to look at.
TEST_F(ContactRecordPagesTest, PageLook)
{
    const QString sFolder = qEnvironmentVariable("KYT_RELATIONS_SHOTS");
    if (sFolder.isEmpty())
        GTEST_SKIP() << "KYT_RELATIONS_SHOTS names no folder";
    for (int nLang : {LANGUAGE_BR, LANGUAGE_US, LANGUAGE_ES}) {
        TearDown();
        Start(nLang);
        // The language number picks the code for the file's name, so the constants must be 0, 1
        // and 2 in this order.
        const QLatin1String sLang(std::array{"BR", "US", "ES"}[static_cast<std::size_t>(nLang)]);
        // Shows the page first, then draws its rows, then lets the pending layout and painting run
        // before the picture is taken. Taken earlier, the picture could show the page half laid
        // out.
        const auto shot = [&](int nPage, const char *sName, const std::function<void()> &build) {
            ContactViewHandlers::ShowSidePage(nSlot, nPage);
            build();
            QCoreApplication::processEvents();
            EXPECT_TRUE(page->grab().save(QDir(sFolder).filePath(QString::fromLatin1(sName) + sLang + ".png")));
        };
        // A concluded appointment on another day, so that the picture holds three different
        // states.
        std::array<QString, 30> other = Appointment("93002", "N", "1", "3");
        other[CONTACT_DATEBOOK_DATA] = QStringLiteral("2026-11-10");
        other[CONTACT_DATEBOOK_SUBJECT] = QStringLiteral("Reunião concluída");
        MyContactsModule.MyContactsViewDatebook[nSlot].vContactDatebookValue = {Appointment("93001", "Y", "0", "1"), other,
                                                                               Appointment("93003", "N", "3", "")};
        MyContactsModule.MyContactsViewDatebook[nSlot].nTotalContactDatebook = 3;
        shot(ContactViewHandlers::nDatebookPage, "ContactDatebook", [] { ContactRecordPages::ContactViewDatebook(nSlot, false); });
        // One proposal with " - " for state and user and a value of 0, and one with every field
        // filled in.
        MyContactsModule.MyContactsViewOrders[nSlot].vContactOrdersValue = {
            {"0000093104", "04/12/2026 16:45", " - ", "0", " - ", "X'1"},
            {"0000093101", "20/11/2026 14:05", "Em negociação - aberta", "1234.5000", "Carla Suporte", "ERP-778"}};
        MyContactsModule.MyContactsViewOrders[nSlot].nTotalContactOrders = 2;
        shot(6, "ContactOrders", [] { ContactRecordPages::ContactViewOrders(nSlot, false); });
        TwoTickets();
        shot(ContactViewHandlers::nTicketsPage, "ContactTickets", [] { ContactRecordPages::ContactViewTickets(nSlot, false); });
        MyContactsModule.MyContactsViewHistoryAgent[nSlot].vContactHistoryValue = {
            {"02/12/2026 09:35:00", "Retorno agendado; prefere contato pela manhã.", " - "},
            {"20/11/2026 14:10:00", "Cliente pediu proposta do plano 100.", "Carla Suporte"}};
        MyContactsModule.MyContactsViewHistoryAgent[nSlot].nTotalContactHistory = 2;
        shot(ContactViewHandlers::nHistoryPage, "ContactHistoryNotes", [this] {
            // The click brings up the notes sheet before its rows are drawn. Labels and grids are
            // numbered apart: label 4 goes with historyGrids[0].
            QTest::mouseClick(c().lblHistory[4], Qt::LeftButton);
            ContactHistoryPage::ContactViewHistoryAgent(nSlot);
        });
        shot(ContactViewHandlers::nHistoryPage, "ContactHistoryTicket", [this] {
            // Label 6 brings up the ticket sheet, whose grid is historyGrids[5] and whose rows are
            // the two tickets already drawn on the tickets page.
            QTest::mouseClick(c().lblHistory[6], Qt::LeftButton);
            ContactRecordPages::ContactViewHistoryTicket(nSlot, false);
        });
    }
}

} // namespace
