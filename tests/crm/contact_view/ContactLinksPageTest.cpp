/*
 * Drives the contact view's links page in a view built by the fixture, and checks what its two
 * grids show, which presses ask a question, and what a yes, a no or a failed read leaves behind.
 * Tests put rows straight into the slot's records, call the page's build functions to draw them,
 * then press cells and compare the notifier's messages with the records. Answers are scripted
 * before the press, because the question is answered while the press is handled. The view's
 * language is a global set before the build. An NPS history test shares the same fixture, and the
 * last test only saves pictures when an environment variable names a folder.
 */
#include "ContactViewFixture.h"

#include "core/records/Variables.h"
#include "crm/contact_view/pages/ContactHistoryPage.h"
#include "crm/contact_view/pages/ContactIndicationsPage.h"
#include "crm/contact_view/pages/ContactLinksPage.h"
#include "crm/contact_view/ContactViewHandlers.h"
#include "crm/contacts/records/ContactPageReads.h"

#include <QApplication>
#include <QCoreApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QLineEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QHeaderView>
#include <QStyle>
#include <QTableWidget>
#include <QTest>
#include <QThread>

namespace {

// Returns a reference, so a test can both place the rows the page will draw and see what a later
// read left in the slot.
TContactsViewContactsLink &Links()
{
    return MyContactsModule.MyContactsViewContactsLinkLinked[nSlot];
}

TContactsViewContactsSearch &Found()
{
    return MyContactsModule.MyContactsViewContactsLinkSearch[nSlot];
}

// The grid does not follow the order of the fields: it shows the last one, the document, first,
// then the name and the second name. The second record here has an empty second name.
TContactsViewContactsLink TwoLinks()
{
    TContactsViewContactsLink links;
    links.vContactContactsValue = {
        {"86002", "Y", "1", "0000000042", "0000080002", "Bruno", "Sobrenome2", "22222222222"},
        {"86001", "Y", "1", "0000000042", "0000080006", "Empresa 6 Ltda", "", "11111111111116"}};
    // The count is kept apart from the rows, so it has to be set to the number of rows along with
    // them.
    links.nTotalContactContacts = 2;
    return links;
}

// The contact searched for travels with the result. The page compares it with the contact in the
// slot, so "0000000042" makes rows that can be linked and another number makes rows whose presses
// do nothing.
TContactsViewContactsSearch TwoFound(const QString &sSearchedFor)
{
    TContactsViewContactsSearch search;
    // The second row has a blank second name and an apostrophe in the name, which the question's
    // text must handle.
    search.vContactsSearchValue = {{"80101", "Otavio", "Duarte Lima", "11122233396", "21955554444", ""},
                                   {"80103", "Quitanda O'Brien", " ", "12345678000195", "", ""}};
    search.nTotalContactsSearch = 2;
    search.sSearchedFor = sSearchedFor;
    return search;
}

// A press and release of the mouse on a grid's cell, or as many rows below
// the last row as nRow lies beyond it.
void Press(QTableWidget *grid, int nRow, int nColumn)
{
    const int nLast = grid->rowCount() - 1;
    // Cells that do not exist have no rectangle, so a row past the end starts from the last real
    // one. With three rows, nRow 3 takes row 2's rectangle and moves it down by one height; nRow 1
    // is not moved at all.
    QRect cell = grid->visualRect(grid->model()->index(std::min(nRow, nLast), nColumn));
    cell.translate(0, cell.height() * std::max(nRow - nLast, 0));
    // The rectangle is in the viewport's coordinates, so the click must go to the viewport and not
    // to the grid itself.
    QTest::mouseClick(grid->viewport(), Qt::LeftButton, {}, cell.center());
}

// The contact 42 stored in the slot, its view built and showing its links page.
class ContactLinksPageTest : public ContactViewFixture
{
protected:
    void SetUp() override { Start(LANGUAGE_BR); }

    // The view built afresh in a language of its own.
    void Start(int nLang)
    {
        ContactViewFixture::SetUp();
        // Set before the build, because the build already writes the grids' titles in this
        // language.
        nLanguage = nLang;
        // The reads' threads find nothing listening and give up after short waits.
        MyConfigInfo = TConfigInfo{};
        MyConfigInfo.sDatabaseIPDefault = QStringLiteral("127.0.0.1");
        MyConfigInfo.nDatabasePort = 1;
        MyConfigInfo.nDatabaseRecInterval = 20;
        Stored(false);
        ASSERT_TRUE(Build(CRM_CONTACT_VIEW_UPDATE_BY_LIST));
        ContactViewHandlers::ShowSidePage(nSlot, ContactViewHandlers::nContactsLinkPage);
    }

    void TearDown() override
    {
        // The reads are waited for first, so that none is still running when the configuration is
        // emptied and the view goes away.
        EXPECT_TRUE(ReadsEnd());
        MyConfigInfo = TConfigInfo{};
        ContactViewFixture::TearDown();
    }

    TContactsViewDynamic &c() { return MyContactsViewControls[nSlot]; }

    bool Modified() const { return MyAppControl.MyCRMInfo.MyContactsViewDynamic[nSlot].bModified; }
};

// Row 0 of both grids holds the titles, so two records make three rows and record k stands in row
// k + 1.
TEST_F(ContactLinksPageTest, GridsShowDocumentNameAndSecondNameUnderTheirTitles)
{
    Links() = TwoLinks();
    Found() = TwoFound(QStringLiteral("0000000042"));
    ASSERT_TRUE(ContactLinksPage::ContactViewContactsLink(nSlot, false));
    ASSERT_TRUE(ContactLinksPage::ContactViewContactsLinkSearch(nSlot, false));
    QTableWidget *links = c().grdContactsContactsViewContactsLink;
    QTableWidget *found = c().grdContactsContactsFindContactsLinkList;
    EXPECT_EQ(links->rowCount(), 3);
    EXPECT_EQ(Cell(links, 0, 3), QStringLiteral("Remover Vínculo"));
    EXPECT_EQ(Cell(found, 0, 3), QStringLiteral("Criar Vínculo"));
    EXPECT_EQ(Cell(links, 2, 0), QStringLiteral("11111111111116"));
    EXPECT_EQ(Cell(links, 2, 1), QStringLiteral("Empresa 6 Ltda"));
    EXPECT_EQ(Cell(found, 1, 2), QStringLiteral("Duarte Lima"));
    // The action column has words only in its title row; the cell of a data row holds no text.
    EXPECT_EQ(Cell(found, 1, 3), QString());
    // Both grids: 130, 250, the rest less 25, then 100 for the action, or
    // its title's width where that is longer.
    for (QTableWidget *grid : {links, found}) {
        const QTableWidgetItem *title = grid->horizontalHeaderItem(3);
        // The header's style margin is counted once for each side of the title.
        const int nMargins = 2 * grid->style()->pixelMetric(QStyle::PM_HeaderMargin, nullptr, grid->horizontalHeader());
        EXPECT_EQ(grid->columnWidth(0), 130) << grid->objectName().toStdString();
        EXPECT_EQ(grid->columnWidth(1), 250);
        // The third column takes what the others leave. A grid 900 wide with an action column of
        // 100 gives it 900 - 130 - 250 - 100 - 25 = 395.
        EXPECT_EQ(grid->columnWidth(2), grid->width() - 130 - 250 - grid->columnWidth(3) - 25) << grid->objectName().toStdString();
        // A title of 110 pixels with margins of 4 on each side makes the column 118 wide; one of
        // 60 stays at the minimum of 100.
        EXPECT_EQ(grid->columnWidth(3), std::max(100, QFontMetrics(title->font()).horizontalAdvance(title->text()) + nMargins));
    }
    // Only the first cell of the first data row can be current.
    found->setCurrentCell(2, 1);
    // Asked for row 2, column 1, the grid settles on row 1, column 0.
    EXPECT_EQ(found->currentRow(), 1);
    EXPECT_EQ(found->currentColumn(), 0);
}

// The result grid is built with the view, while its sheet is still hidden:
// shown before any search, its free column still ends 25 short of the edge.
TEST_F(ContactLinksPageTest, TheResultGridFitsItsSheetBeforeAnySearch)
{
    // Lets the pending layout run, so that the widths below are those of the shown sheet.
    QApplication::processEvents();
    QTableWidget *found = c().grdContactsContactsFindContactsLinkList;
    ASSERT_TRUE(found->isVisible());
    // Guards the next check: at the small size a widget has before its layout, the free column's
    // sum would prove nothing.
    EXPECT_GT(found->width(), 800);
    EXPECT_EQ(found->columnWidth(2), found->width() - 130 - 250 - found->columnWidth(3) - 25);
    EXPECT_EQ(Cell(found, 0, 3), QStringLiteral("Criar Vínculo"));
}

// Presses that must stay silent come first, then one press on each grid that must ask, answered
// first with a no and then with no answer at all.
TEST_F(ContactLinksPageTest, OnlyTheActionColumnOfADataRowAsksAndNoLeavesEverythingAsItWas)
{
    Links() = TwoLinks();
    Found() = TwoFound(QStringLiteral("0000000042"));
    ContactLinksPage::ContactViewContactsLink(nSlot, false);
    ContactLinksPage::ContactViewContactsLinkSearch(nSlot, false);
    // The presses aim at rectangles of laid out cells, so the layout must be done before the first
    // one.
    QApplication::processEvents();
    QTableWidget *found = c().grdContactsContactsFindContactsLinkList;
    QTableWidget *links = c().grdContactsContactsViewContactsLink;
    // The title row, the other columns and the empty room below the last row.
    const std::pair<int, int> misses[] = {{0, 3}, {1, 0}, {1, 2}, {3, 3}};
    for (const auto &[nRow, nColumn] : misses) {
        Press(found, nRow, nColumn);
        Press(links, nRow, nColumn);
    }
    // A row of -1 has no cell to click on, so the handlers are called directly.
    ContactLinksPage::SearchGridPressed(nSlot, -1, 3);
    ContactLinksPage::LinkGridPressed(nSlot, -1, 3);
    EXPECT_TRUE(notifier.messages.isEmpty());

    // Each question takes the next scripted button. 7 leaves everything as it was, while 6, in the
    // next test, goes on to the write.
    notifier.scriptedButtons = {7, 7};
    Press(found, 2, 3);
    Press(links, 1, 3);
    // Asserted, because the lines below index both messages. The first comes from the second
    // record found, the second from the first link.
    ASSERT_EQ(notifier.messages.size(), 2);
    // A second name of blanks adds nothing to the name.
    EXPECT_EQ(notifier.messages[0].sText,
              QStringLiteral("7035 - Deseja adicionar o(a) Quitanda O'Brien na sua lista de Contatos Vinculados?"));
    EXPECT_EQ(notifier.messages[1].sText,
              QStringLiteral("7033 - Deseja remover o(a) Bruno Sobrenome2 da sua lista de Contatos Vinculados?"));
    EXPECT_TRUE(notifier.trayMessages.isEmpty());
    EXPECT_FALSE(Modified());
    EXPECT_EQ(Links().nTotalContactContacts, 2);

    // Boxes the session's end dismissed answer nothing: nothing changes either.
    notifier.scriptedButtons = {Notifier::ButtonNone, Notifier::ButtonNone};
    Press(found, 2, 3);
    Press(links, 1, 3);
    // The list still holds the first two questions, so two more make four.
    EXPECT_EQ(notifier.messages.size(), 4);
    EXPECT_TRUE(notifier.trayMessages.isEmpty());
    EXPECT_FALSE(Modified());
    EXPECT_EQ(Links().nTotalContactContacts, 2);
}

// Follows a yes through its whole course: the failed write and its message, the mark on the view,
// the new read on its thread and the grid that read leaves.
TEST_F(ContactLinksPageTest, AYesTriesTheWriteReadsTheLinksAgainAndMarksTheViewChanged)
{
    Found() = TwoFound(QStringLiteral("0000000042"));
    Links() = TwoLinks();
    ContactLinksPage::ContactViewContactsLinkSearch(nSlot, false);
    QApplication::processEvents();
    notifier.scriptedButtons = {6};
    Press(c().grdContactsContactsFindContactsLinkList, 1, 3);
    // No database here: the write fails and says so, the links are read again all the same.
    ASSERT_EQ(notifier.trayMessages.size(), 1);
    EXPECT_TRUE(notifier.trayMessages[0].sText.trimmed().startsWith(QStringLiteral("3118 - Erro ao criar um Vínculo de Contato.")));
    // The view is marked as changed although the write failed.
    EXPECT_TRUE(Modified());
    // The press starts the read and returns, so the busy bar must be looked at before ReadsEnd
    // waits the read out.
    EXPECT_TRUE(c().barContactsContactsViewBusy->isVisible());
    ASSERT_TRUE(ReadsEnd());
    EXPECT_FALSE(c().barContactsContactsViewBusy->isVisible());
    // The failed read leaves an empty grid, never the rows held before.
    EXPECT_EQ(Links().nTotalContactContacts, 0);
    // Without links the grid keeps its title row and one empty row, hence two.
    EXPECT_EQ(c().grdContactsContactsViewContactsLink->rowCount(), 2);
    EXPECT_EQ(Cell(c().grdContactsContactsViewContactsLink, 1, 1), QString());
}

// Rows are acted on only when they belong to the contact now in the slot. Silence is the proof,
// since the same press on valid rows puts up a question.
TEST_F(ContactLinksPageTest, AResultOfAnotherContactsSearchOrAFormerViewNeverLinks)
{
    Found() = TwoFound(QStringLiteral("0000000099"));
    ContactLinksPage::SearchGridPressed(nSlot, 1, 3);
    EXPECT_TRUE(notifier.messages.isEmpty());

    // The same slot opened again: the former view's rows are gone.
    Found() = TwoFound(QStringLiteral("0000000042"));
    Links() = TwoLinks();
    // Building the view again in the same slot empties both records, so the presses below find no
    // row to act on.
    ASSERT_TRUE(Build(CRM_CONTACT_VIEW_UPDATE_BY_LIST));
    EXPECT_EQ(Found().nTotalContactsSearch, 0);
    EXPECT_EQ(Links().nTotalContactContacts, 0);
    ContactLinksPage::SearchGridPressed(nSlot, 1, 3);
    ContactLinksPage::LinkGridPressed(nSlot, 1, 3);
    EXPECT_TRUE(notifier.messages.isEmpty());
}

TEST_F(ContactLinksPageTest, ASearchOfBlankFieldsOnlyWarns)
{
    Found() = TwoFound(QStringLiteral("0000000042"));
    for (QLineEdit *edit : c().txtFindContactsLink)
        edit->setText(QStringLiteral("   "));
    QTest::mouseClick(c().cmdContactsContactsFindContactsLinkFind, Qt::LeftButton);
    ASSERT_EQ(notifier.trayMessages.size(), 1);
    EXPECT_EQ(notifier.trayMessages[0].sText.trimmed(), QStringLiteral("7034 - Não foi possível pesquisar um contato, é "
                                                             "necessário preencher ao menos um campo de pesquisa."));
    // The warning comes before any read is started, and the rows of the last search stay in place.
    EXPECT_FALSE(ContactPageReads::Busy(nSlot));
    EXPECT_EQ(Found().nTotalContactsSearch, 2);
}

TEST_F(ContactLinksPageTest, AReadForAViewClosedMeanwhileHandsNothingOver)
{
    ContactLinksPage::Open(nSlot);
    ASSERT_TRUE(ContactPageReads::Busy(nSlot));
    // Marks the slot as closed while the read is still running.
    MyAppControl.MyCRMInfo.MyContactsViewDynamic[nSlot].bUsed = false;
    // Placed after the read began. A failed read handed over would bring the count to 0, so
    // finding 2 afterwards shows that the slot was left alone.
    Links() = TwoLinks();
    ASSERT_TRUE(ReadsEnd());
    EXPECT_EQ(Links().nTotalContactContacts, 2);
}

// A form is one row of 52 texts, with questions and answers in pairs from index 4. For k = 2 the
// question goes to 8 and its answer, "10", to 9; the pairs not filled stay empty.
TContactsViewHistoryNPS ThreeQuestionForm()
{
    TContactsViewHistoryNPS history;
    std::array<QString, 52> row;
    row[0] = QStringLiteral("0000086101");
    row[1] = QStringLiteral("05/12/2026 16:30:00");
    for (int k = 0; k < 3; ++k) {
        row[static_cast<std::size_t>(4 + 2 * k)] = QStringLiteral("Pergunta de número %1?").arg(k + 1);
        row[static_cast<std::size_t>(5 + 2 * k)] = QString::number(8 + k);
    }
    row[48] = QStringLiteral("Pesquisa de satisfação");
    row[51] = QStringLiteral(" - ");
    history.vContactHistoryValue.push_back(row);
    history.nTotalContactHistory = 1;
    return history;
}

TEST_F(ContactLinksPageTest, TheNpsSheetShowsAFormsQuestionsAndAnswersSideBySide)
{
    MyContactsModule.MyContactsViewHistoryNPS[nSlot] = ThreeQuestionForm();
    ASSERT_TRUE(ContactHistoryPage::ContactViewHistoryNPS(nSlot));
    QTableWidget *grid = c().historyGrids[4].grd;
    // Three columns for date, user and form, then twenty pairs: 3 + 2 * 20 = 43. The last pair
    // therefore starts at 3 + 2 * 19 = 41.
    ASSERT_EQ(grid->columnCount(), 43);
    EXPECT_EQ(grid->rowCount(), 2);
    EXPECT_EQ(Cell(grid, 0, 41), QStringLiteral("Pergunta 20"));
    EXPECT_EQ(Cell(grid, 0, 42), QStringLiteral("Resposta 20"));
    // The tenth text is the first column after the three answered questions, which must be empty.
    const QStringList vExpected{"05/12/2026 16:30:00", " - ", "Pesquisa de satisfação", "Pergunta de número 1?", "8",
                                "Pergunta de número 2?", "9", "Pergunta de número 3?", "10", ""};
    for (int k = 0; k < vExpected.size(); ++k)
        EXPECT_EQ(Cell(grid, 1, k), vExpected[k]) << k;
}

// The page with a few rows, in the three languages, for a person to look at.
TEST_F(ContactLinksPageTest, PageLook)
{
    const QString sFolder = qEnvironmentVariable("KYT_RELATIONS_SHOTS");
    if (sFolder.isEmpty())
        GTEST_SKIP() << "KYT_RELATIONS_SHOTS names no folder";
    for (int nLang : {LANGUAGE_BR, LANGUAGE_US, LANGUAGE_ES}) {
        // Titles are written when the view is built, so each language needs a view of its own. The
        // one from SetUp, or from the round before, is taken down first.
        TearDown();
        Start(nLang);
        Links() = TwoLinks();
        Found() = TwoFound(QStringLiteral("0000000042"));
        c().txtFindContactsLink[0]->setText(QStringLiteral("Duarte"));
        QCoreApplication::processEvents();
        ContactLinksPage::ContactViewContactsLink(nSlot, false);
        ContactLinksPage::ContactViewContactsLinkSearch(nSlot, false);
        QCoreApplication::processEvents();
        // The language constants serve as indices here, so they must run from 0 to 2 in the order
        // of these codes.
        const QLatin1String sLang(std::array{"BR", "US", "ES"}[static_cast<std::size_t>(nLang)]);
        EXPECT_TRUE(page->grab().save(QDir(sFolder).filePath(QStringLiteral("ContactLinks%1.png").arg(sLang))));

        TContactsViewIndications &indications = MyContactsModule.MyContactsViewIndications[nSlot];
        indications.vContactIndicationsValue = {
            {"0000080030", "Empresa 30 Ltda", "", "15/12/2026 11:58", "10", "3", "N", "N", "0000000042"},
            {"0000080025", "Bruno", "Sobrenome25", "15/12/2026 09:58", "7200", "2", "N", "N", "0000000042"}};
        indications.nTotalContactIndications = 2;
        // The page is brought up before its grid is drawn, so that the grid is filled at its shown
        // size.
        ContactViewHandlers::ShowSidePage(nSlot, ContactViewHandlers::nIndicationsPage);
        ContactIndicationsPage::ContactViewIndications(nSlot, false);
        QCoreApplication::processEvents();
        EXPECT_TRUE(page->grab().save(QDir(sFolder).filePath(QStringLiteral("ContactIndications%1.png").arg(sLang))));

        MyContactsModule.MyContactsViewHistoryNPS[nSlot] = ThreeQuestionForm();
        ContactViewHandlers::ShowSidePage(nSlot, ContactViewHandlers::nHistoryPage);
        // A disabled label takes no mouse click, so it is enabled before the click that brings up
        // the NPS sheet.
        c().lblHistory[5]->setEnabled(true);
        QTest::mouseClick(c().lblHistory[5], Qt::LeftButton);
        ContactHistoryPage::ContactViewHistoryNPS(nSlot);
        QCoreApplication::processEvents();
        EXPECT_TRUE(page->grab().save(QDir(sFolder).filePath(QStringLiteral("ContactHistoryNPS%1.png").arg(sLang))));
    }
}

} // namespace
