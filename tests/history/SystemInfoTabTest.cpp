/*
 * Tests the system information lists at two levels: the functions that turn records into rows, and
 * the tab that shows those rows in three grids. The tab's tests put rows into global records, let
 * the controller or a click build a grid, then compare its cells, total label and slide-in panels.
 * The records and nLanguage are shared by the whole process, so what a test changes there has to
 * be put back. The fixture does this in TearDown, and the plain row tests do it by hand. The tab
 * must be registered as the current one before the controller builds a list.
 */
#include "core/records/ConfigLists.h"
#include "core/records/ConfigListsTelephony.h"
#include "core/records/Variables.h"
#include "core/util/ListDial.h"
#include "history/controllers/ValidateSystemInfo.h"
#include "history/pages/ListHistoryPage.h"
#include "history/systeminfo/SystemInfoRows.h"
#include "history/systeminfo/SystemInfoTab.h"
#include "platform/ui/look/IndexedImage.h"
#include "platform/ui/controls/PageControl.h"
#include "support/RecordingNotifier.h"

#include <QAbstractButton>
#include <QButtonGroup>
#include <QDir>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTableWidget>
#include <QTest>

#include <gtest/gtest.h>

namespace {

// A cell that has no item reads as an empty string, so the result has one entry for each column
// even for an empty row.
QStringList GridRow(const QTableWidget &grid, int nRow)
{
    QStringList v;
    for (int c = 0; c < grid.columnCount(); ++c)
        v.append(grid.item(nRow, c) ? grid.item(nRow, c)->text() : QString());
    return v;
}

// Each column must already have a header item, so this is called only after a list has been built
// with its titles.
QStringList GridHeaders(const QTableWidget &grid)
{
    QStringList v;
    for (int c = 0; c < grid.columnCount(); ++c)
        v.append(grid.horizontalHeaderItem(c)->text());
    return v;
}

// Receptive queues [column][row]: code, description, answer flag (5), transfer flag (6), priority (7).
TFilaChamadasReceptivas ReceptiveQueues(const QList<QStringList> &vRows)
{
    // The first member takes the row count and the second starts as eight empty columns. Each row
    // then adds one cell to each column, which keeps them equally long so that one index finds the
    // same queue in all of them.
    TFilaChamadasReceptivas queues{static_cast<int>(vRows.size()), TBidimensionalStringArray(8)};
    for (const QStringList &vRow : vRows) {
        // The three columns between the description and the flags stay empty. {"10", "Suporte",
        // "S", "N", "1"} becomes 10, Suporte, three blanks, S, N, 1, which puts S at column 5, N
        // at 6 and the priority at 7.
        const QStringList vCells{vRow[0], vRow[1], {}, {}, {}, vRow[2], vRow[3], vRow[4]};
        for (int c = 0; c < 8; ++c)
            queues.vFila[c].append(vCells[c]);
    }
    return queues;
}

// The tab on a stand-in tabSystemInfo, in Portuguese, with its controller,
// the teams list, the colleagues' statuses and a recording stand-in for the
// telephony's half of a list dial.
class SystemInfoTabTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        nLanguage = 0;
        MyAppControl.MySystemInfoInfo = TSystemInfoInfo{};
        // Each inner list is a column, so a team is read downwards: the second one is 310, "Equipe
        // Suporte", 311, "Carla Suporte".
        MyTeamsConf = {2,
                       {{"Y", "Y"}, {"1", "310"}, {"Equipe Demo", "Equipe Suporte"}, {"1", "311"},
                        {"Supervisora Demo", "Carla Suporte"}},
                       QStringLiteral("1,310")};
        // Here each inner list is a row: extension, name, team, supervisor and, last, the status
        // that the user grid looks up by extension.
        MyUserExtensionsListByTeamWithHas = {2,
                                             {{"2", "Ana Agente", "Equipe Demo", "Supervisora Demo", "Disponível"},
                                              {"311", "Carla Suporte", "Equipe Suporte", "Carla Suporte", "Em Pausa"}}};
        ValidateSystemInfo = new TValidateSystemInfo();
        tabSystemInfo.resize(1024, 708);
        tab = new SystemInfoTab(tabSystemInfo);
        // The controller is not handed the tab, so the tab is registered here before a test asks
        // for a list to be built.
        SetCurrentSystemInfoTab(tab);
        tab->SetWindowLanguage();
        // Each dial is kept as number|module|dial flag|feature, the flag written as 1 or 0, so a
        // test can compare a whole call as one string.
        ListDial::SetDial([this](const QString &sNumber, TMainModuleType_OPT tModule, bool bDial, const QString &sFeature) {
            vDials.append(QStringList{sNumber, QString::number(tModule), QString::number(bDial), sFeature}.join(u'|'));
            return true;
        });
    }
    void TearDown() override
    {
        // The handler holds a pointer to this fixture, so it is removed before the fixture and
        // vDials are destroyed.
        ListDial::SetDial({});
        // The global already reads null when the old controller's destructor runs.
        delete std::exchange(ValidateSystemInfo, nullptr);
        // The window and the tab pointer are still there at this point, since the fixture's
        // members are destroyed only after TearDown has returned.
        MyAppControl.MySystemInfoInfo = TSystemInfoInfo{};
        MyTeamsConf = TTeamsConf{};
        MyUserExtensionsListByTeamWithHas = TUsersConf{};
        MyFilaChamadasReceptivas = TFilaChamadasReceptivas{};
        MyLoginConf.bFoneAct = false;
        nLanguage = 0;
    }

    // Takes the place of a finished read. The count is kept apart from the rows, so both are set
    // together, and the update flags are left as they were.
    static void Read(TSystemInfoGeneric &list, const QList<QStringList> &vRows)
    {
        list.vList = vRows;
        list.nTotal = static_cast<int>(vRows.size());
    }
    // sName must be the objectName of a QLabel below the tab, as the text is read straight from
    // the pointer found.
    QString Label(const char *sName) const { return tab->findChild<QLabel *>(QString::fromLatin1(sName))->text(); }
    IndexedImage *Image(const char *sName) const { return tab->findChild<IndexedImage *>(QString::fromLatin1(sName)); }

    // Declared before the window, so it is built first and destroyed last.
    RecordingNotifier notifier;
    QWidget tabSystemInfo;
    SystemInfoTab *tab = nullptr;
    QStringList vDials;
};

TEST(SystemInfoRowsTest, TeamsAreLookedUpAndTheTeamSearchKeepsItsTeamInAnyCase)
{
    // A row's last value is a team code, looked up in the second column here; the third and fifth
    // then give the team and its supervisor. "310" is the second code, so Carla gets "Equipe
    // Suporte" and "Carla". "77" is no team's code, so both cells become " - ".
    MyTeamsConf = {2, {{"Y", "Y"}, {"1", "310"}, {"Vendas Sul", "Equipe Suporte"}, {"1", "311"}, {"Ana", "Carla"}}, {}};
    const QList<QStringList> vRead{{"2", "Ana", "1"}, {"311", "Carla", "310"}, {"9", "Sem Equipe", "77"}};
    EXPECT_EQ(SystemInfoRows::UserExtensions(vRead, QString()),
              (QList<QStringList>{{"2", "Ana", "Vendas Sul", "Ana"},
                                  {"311", "Carla", "Equipe Suporte", "Carla"},
                                  {"9", "Sem Equipe", " - ", " - "}}));
    // All three are parts of "Vendas Sul": its start, the same in capitals, and a piece across the
    // space. The search therefore matches anywhere in the team's name, and it drops the row
    // without a team as well as the other team's.
    for (const char *sTeam : {"vend", "VEND", "s Su"})
        EXPECT_EQ(SystemInfoRows::UserExtensions(vRead, QString::fromUtf8(sTeam)),
                  (QList<QStringList>{{"2", "Ana", "Vendas Sul", "Ana"}}))
            << sTeam;
    // A search that fits no team gives no rows at all, not rows with dashes.
    EXPECT_TRUE(SystemInfoRows::UserExtensions(vRead, QStringLiteral("Financeiro")).isEmpty());
    // No fixture clears the teams for this test. The checks above are EXPECTs, so this line is
    // reached even when one of them fails.
    MyTeamsConf = TTeamsConf{};
}

TEST(SystemInfoRowsTest, EachVirtualFilterItemTakesItsTypeInAnyCaseAndAllTakesEveryType)
{
    // nFilter is the index of the filter's button. 2 takes QUEUE in either case, 0 ALTADEMANDA, 8
    // EXTERNO and 9 CUSTONS, while 10 takes every type, even FAX, which has no text of its own. An
    // empty type does not pass the queue filter, and -1, which is no button, lets QUEUE through
    // neither.
    const struct {
        int nFilter;
        const char *sTipo;
        bool bShown;
    } cases[] = {
        {2, "QUEUE", true},      {2, "queue", true},   {2, "VOICEMAIL", false}, {0, "ALTADEMANDA", true},
        {9, "CUSTONS", true},    {8, "EXTERNO", true}, {5, "QUEUE", false},     {10, "FAX", true},
        {10, "QUEUE", true},     {2, "FAX", false},    {2, "", false},          {-1, "QUEUE", false},
    };
    for (const auto &c : cases)
        EXPECT_EQ(SystemInfoRows::VirtualShown(c.nFilter, QString::fromLatin1(c.sTipo)), c.bShown)
            << c.nFilter << ' ' << c.sTipo;
    // Language 2 is Spanish, so "queue" in small letters still gives "Cola". A type without a text
    // gives an empty string, and that is what the grid shows for it.
    nLanguage = 2;
    EXPECT_EQ(SystemInfoRows::VirtualTypeText(QStringLiteral("queue")), QStringLiteral("Cola"));
    EXPECT_EQ(SystemInfoRows::VirtualTypeText(QStringLiteral("FAX")), QString());
    // Back to Portuguese by hand, since no fixture resets the language here.
    nLanguage = 0;
}

TEST(SystemInfoRowsTest, QueuesFollowTheFilterAndTheDescriptionSearched)
{
    // The flags come in several spellings. S, sim, 1, Y, TRUE and yes count as yes; N, 0 and an
    // empty flag count as no.
    const TFilaChamadasReceptivas queues = ReceptiveQueues({{"10", "Suporte", "S", "N", "1"},
                                                   {"11", "Vendas", "sim", "TRUE", "2"},
                                                   {"12", "Vendas Sul", "N", "yes", "3"},
                                                   {"13", "Cobrança", "N", "N", "4"},
                                                   {"14", "Retenção", "1", "0", "5"},
                                                   {"15", "Ouvidoria", "Y", "", "6"}});
    // Keeps only the codes, so each expected list shows which queues passed and in what order.
    const auto codes = [&](const QString &sName, int nFilter) {
        QStringList v;
        for (const QStringList &vRow : SystemInfoRows::Queues(queues, sName, nFilter))
            v.append(vRow[0]);
        return v;
    };
    // Column 5 decides here: 10, 11, 14 and 15 hold S, sim, 1 and Y. The transfer filter below
    // goes by column 6 in the same way.
    EXPECT_EQ(codes({}, SystemInfoRows::QUEUE_FILTER_ANSWER), QStringList({"10", "11", "14", "15"}));
    EXPECT_EQ(codes({}, SystemInfoRows::QUEUE_FILTER_TRANSFER), QStringList({"11", "12"}));
    EXPECT_EQ(codes({}, SystemInfoRows::QUEUE_FILTER_ALL), QStringList({"10", "11", "12", "13", "14", "15"}));
    EXPECT_EQ(codes(QStringLiteral("vendas"), SystemInfoRows::QUEUE_FILTER_ALL), QStringList({"11", "12"}));
    // The name and the filter must both fit: "VENDAS" finds 11 and 12 in any case, but 12 has N as
    // its answer flag and drops out.
    EXPECT_EQ(codes(QStringLiteral("VENDAS"), SystemInfoRows::QUEUE_FILTER_ANSWER), QStringList({"11"}));
    // A row to be shown has five cells: the blank columns are gone, and the flags N and yes have
    // become words in the current language.
    EXPECT_EQ(SystemInfoRows::Queues(queues, QStringLiteral("Vendas Sul"), SystemInfoRows::QUEUE_FILTER_ALL),
              (QList<QStringList>{{"12", "Vendas Sul", "Não", "Sim", "3"}}));
}

TEST(SystemInfoRowsTest, AVirtualExtensionIsDialledAsTheFeatureStringFromTheOwnExtension)
{
    // The parts are 89, the own extension, the virtual extension and two runs of zeros, each
    // followed by the separator, the last one too. The second check changes all three arguments,
    // so neither the extensions nor the separator can be fixed in the function.
    EXPECT_EQ(SystemInfoRows::VirtualExtensionDial(QStringLiteral("1234"), QStringLiteral("5000"), QStringLiteral("*")),
              QStringLiteral("89*1234*5000*00000000000*00000000000*"));
    EXPECT_EQ(SystemInfoRows::VirtualExtensionDial(QStringLiteral("2001"), QStringLiteral("7"), QStringLiteral("#")),
              QStringLiteral("89#2001#7#00000000000#00000000000#"));
}

TEST_F(SystemInfoTabTest, TheUserGridShowsEachExtensionsLiveStatusOrADashWhenTheListDoesNotHoldIt)
{
    // These rows carry no status. The grid puts it in as column 1, taken from the list by team
    // that SetUp filled, and moves the name, team and supervisor one column to the right.
    Read(MyAppControl.MySystemInfoInfo.MyUserExtensionsList,
         {{"2", "Ana Agente", "Equipe Demo", "Supervisora Demo"},
          {"311", "Carla Suporte", "Equipe Suporte", "Carla Suporte"},
          {"31", "Sem Status", "Equipe Demo", "Supervisora Demo"}});
    // The lines below read grid cells directly, so the test stops here if the list was not built.
    ASSERT_TRUE(ValidateSystemInfo->CreateUserExtensionsList());
    const QTableWidget &grid = *tab->userPage->grid;
    EXPECT_EQ(GridHeaders(grid), QStringList({"Ramal", "Status", "Nome", "Equipe", "Responsável"}));
    EXPECT_EQ(GridRow(grid, 0), QStringList({"2", "Disponível", "Ana Agente", "Equipe Demo", "Supervisora Demo"}));
    EXPECT_EQ(GridRow(grid, 1).value(1), QStringLiteral("Em Pausa"));
    // "31" is not "311": the extension is compared whole.
    EXPECT_EQ(GridRow(grid, 2).value(1), QStringLiteral(" - "));
    EXPECT_EQ(Label("lblSystemInfoUserExtensionsListInfoTotal"), QStringLiteral("3"));
    // The underline marks the extension as the cell that dials when it is pressed.
    EXPECT_TRUE(grid.item(0, 0)->font().underline());
    EXPECT_TRUE(grid.isEnabled());

    // Clearing leaves a single column with the waiting text and disables the grid until a list is
    // built again. The total "000" means that nothing has been read yet, unlike the "0" of a read
    // that found no rows.
    ValidateSystemInfo->ClearUserExtensionsList();
    EXPECT_EQ(grid.columnCount(), 1);
    EXPECT_EQ(GridRow(grid, 0), QStringList({"Aguarde, atualizando Lista..."}));
    EXPECT_FALSE(grid.isEnabled());
    EXPECT_EQ(Label("lblSystemInfoUserExtensionsListInfoTotal"), QStringLiteral("000"));

    // No row (or none of the team searched): the titles, one empty row, total 0.
    Read(MyAppControl.MySystemInfoInfo.MyUserExtensionsList, {});
    // Building an empty list also has to bring the grid back from the single waiting column to its
    // five columns.
    ValidateSystemInfo->CreateUserExtensionsList();
    EXPECT_EQ(grid.rowCount(), 1);
    EXPECT_EQ(grid.columnCount(), 5);
    EXPECT_EQ(Label("lblSystemInfoUserExtensionsListInfoTotal"), QStringLiteral("0"));
}

TEST_F(SystemInfoTabTest, TheVirtualFilterRebuildsFromTheLastReadWithoutReading)
{
    // One type is in small letters and one, FAX, has no filter button of its own. Until a filter
    // is chosen all four rows are shown.
    Read(MyAppControl.MySystemInfoInfo.MyVirtualExtensionsList,
         {{"5602", "Fila Suporte", "QUEUE"}, {"5606", "Caixa postal", "VOICEMAIL"}, {"5611", "Legado", "FAX"},
          {"5603", "Fila Vendas", "queue"}});
    ValidateSystemInfo->CreateVirtualExtensionsList();
    const QTableWidget &grid = *tab->virtualPage->grid;
    EXPECT_EQ(GridHeaders(grid), QStringList({"Ramal Virtual", "Descrição", "Tipo"}));
    EXPECT_EQ(grid.rowCount(), 4);
    // A type without a text keeps its row and only leaves the type cell empty.
    EXPECT_EQ(GridRow(grid, 2), QStringList({"5611", "Legado", ""}));

    tab->SideBarClick(TSystemInfoPage::VirtualExtensions);
    // Button 2 is the queue type, so 5602 and 5603 stay, the latter although its type is written
    // "queue". The click also brings the total down to 2 and closes the panel.
    tab->virtualFilter.items->button(2)->click();
    EXPECT_EQ(grid.rowCount(), 2);
    EXPECT_EQ(GridRow(grid, 0), QStringList({"5602", "Fila Suporte", "Fila"}));
    EXPECT_EQ(GridRow(grid, 1), QStringList({"5603", "Fila Vendas", "Fila"}));
    EXPECT_EQ(Label("lblSystemInfoVirtualExtensionsListInfoTotal"), QStringLiteral("2"));
    EXPECT_TRUE(tab->virtualFilter.panel->isHidden());
    // The flag is still down, the sign that the filter worked on the rows already held and started
    // no read.
    EXPECT_FALSE(MyAppControl.MySystemInfoInfo.MyVirtualExtensionsList.bUpdating);
}

TEST_F(SystemInfoTabTest, TheQueueSearchBuildsAtOnceFromTheLoginsQueuesOnlyWhileTheTabIsShown)
{
    // The queues come from the login's own record and not from MySystemInfoInfo, so this search
    // needs no read.
    MyFilaChamadasReceptivas = ReceptiveQueues({{"10", "Suporte", "S", "N", "1"}, {"11", "Vendas", "N", "S", "2"}});
    tab->SideBarClick(TSystemInfoPage::Queues);
    bool bShown = false;
    // The lambda holds bShown by reference, so changing the variable later changes what the tab is
    // told without setting tabShown again.
    tab->tabShown = [&bShown] { return bShown; };
    tab->findChild<QLineEdit *>(QStringLiteral("txtSystemInfoQueuesListSearchName"))->setText(QStringLiteral("vend"));
    tab->cmdSystemInfoQueuesListSearchExecClick();
    const QTableWidget &grid = *tab->queuePage->grid;
    // With the tab reported as not shown, the search leaves the grid disabled instead of building
    // it.
    EXPECT_FALSE(grid.isEnabled());

    bShown = true;
    // The same search with the same text now builds at once, and "vend" finds only queue 11.
    tab->cmdSystemInfoQueuesListSearchExecClick();
    EXPECT_EQ(GridHeaders(grid), QStringList({"Código da Fila", "Descrição da Fila", "Atender", "Transferir", "Prioridade"}));
    EXPECT_EQ(GridRow(grid, 0), QStringList({"11", "Vendas", "Não", "Sim", "2"}));
    EXPECT_EQ(Label("lblSystemInfoQueuesListInfoTotal"), QStringLiteral("1"));
    // The text in the search box still counts when the filter changes. Queue 11 has N as its
    // answer flag, so nothing is left; if the text were forgotten, queue 10 would pass and the
    // total would be 1.
    tab->queueFilter.items->button(SystemInfoRows::QUEUE_FILTER_ANSWER)->click();
    EXPECT_EQ(Label("lblSystemInfoQueuesListInfoTotal"), QStringLiteral("0"));
}

// A second login in the same run: the virtual-extension and queue lists of
// the session before are gone; the pages show the form's empty grids and
// their totals "000" until this agent searches.
TEST_F(SystemInfoTabTest, ANewSessionShowsNoListOfTheSessionBefore)
{
    // tabShown is not replaced in this test, so the window is really shown for the queue search to
    // build its list.
    tabSystemInfo.show();
    Read(MyAppControl.MySystemInfoInfo.MyVirtualExtensionsList, {{"5602", "Fila Suporte", "QUEUE"}});
    ValidateSystemInfo->CreateVirtualExtensionsList();
    MyFilaChamadasReceptivas = ReceptiveQueues({{"10", "Suporte", "S", "N", "1"}});
    tab->SideBarClick(TSystemInfoPage::Queues);
    tab->cmdSystemInfoQueuesListSearchExecClick();
    // Both grids must hold a row first, or the zero counts below would also pass on grids that
    // were never filled.
    ASSERT_EQ(tab->virtualPage->grid->rowCount(), 1);
    ASSERT_EQ(tab->queuePage->grid->rowCount(), 1);

    // The working day's start empties the module's records, then dresses the window.
    MyAppControl.MySystemInfoInfo = TSystemInfoInfo{};
    // The new login has a queue of its own, so an empty grid below means that the page waits for a
    // search, not that there is nothing to list.
    MyFilaChamadasReceptivas = ReceptiveQueues({{"20", "Cobrança", "S", "S", "1"}});
    tab->SetWindowLanguage();
    for (const auto &[sImage, page, sTotal] :
         {std::tuple{"imgSystemInfoSideBarVirtualExtensionsList", tab->virtualPage, "lblSystemInfoVirtualExtensionsListInfoTotal"},
          std::tuple{"imgSystemInfoSideBarQueuesList", tab->queuePage, "lblSystemInfoQueuesListInfoTotal"}}) {
        QTest::mouseClick(Image(sImage), Qt::LeftButton);
        // No row at all, unlike the one empty row that is built for a list read without results.
        EXPECT_EQ(page->grid->rowCount(), 0) << sTotal;
        EXPECT_EQ(Label(sTotal), QStringLiteral("000"));
    }
}

TEST_F(SystemInfoTabTest, AClickedExtensionIsDialledForTheSystemInfoAndAVirtualOneAsAFeature)
{
    // bFoneAct decides the dial flag, and sSipExten is the own extension that goes into the
    // feature string.
    MyLoginConf.bFoneAct = true;
    MyLoginConf.sSipExten = QStringLiteral("1234");
    Read(MyAppControl.MySystemInfoInfo.MyUserExtensionsList, {{"311", "Carla Suporte", "Equipe Suporte", "Carla"}});
    Read(MyAppControl.MySystemInfoInfo.MyVirtualExtensionsList, {{"5000", "Fila Vendas", "QUEUE"}});
    ValidateSystemInfo->CreateUserExtensionsList();
    ValidateSystemInfo->CreateVirtualExtensionsList();
    QTableWidget &users = *tab->userPage->grid;
    QTableWidget &virtuals = *tab->virtualPage->grid;
    tabSystemInfo.show();
    // The clicks below are aimed at the places of cells on the screen, so the window has to be
    // exposed and laid out first.
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&tabSystemInfo));
    const auto click = [](QTableWidget &grid, int nColumn) {
        // visualItemRect answers in the viewport's coordinates, so the click is sent to the
        // viewport and not to the table itself.
        QTest::mouseClick(grid.viewport(), Qt::LeftButton, {}, grid.visualItemRect(grid.item(0, nColumn)).center());
    };
    // Another column does nothing.
    click(users, 2);
    EXPECT_TRUE(vDials.isEmpty());
    // The hand covers the extension column, header included.
    QWidget *header = users.horizontalHeader()->viewport();
    // Five pixels in from a column's left edge is still within its header section, so this tests
    // column 0 and the next move column 2.
    QTest::mouseMove(header, QPoint(users.columnViewportPosition(0) + 5, 5));
    EXPECT_EQ(header->cursor().shape(), Qt::PointingHandCursor);
    QTest::mouseMove(header, QPoint(users.columnViewportPosition(2) + 5, 5));
    EXPECT_EQ(header->cursor().shape(), Qt::ArrowCursor);

    click(users, 0);
    // The virtual grid can be clicked only on the current page, and index 1 is its page.
    tab->pgcSystemInfo->setCurrentIndex(1);
    click(virtuals, 1);
    // The description column of the virtual grid does not dial, so the user's dial is still the
    // only one.
    EXPECT_EQ(vDials.size(), 1);
    click(virtuals, 0);
    const QString sModule = QString::number(MODULE_SYSTEMINFO);
    // The user's extension goes out with an empty feature, hence the bar at the end. The virtual
    // one carries the feature string with the own 1234 ahead of 5000.
    EXPECT_EQ(vDials, QStringList({"311|" + sModule + "|1|", "5000|" + sModule + "|1|89*1234*5000*00000000000*00000000000*"}));

    // The empty row of an empty list does nothing.
    vDials.clear();
    Read(MyAppControl.MySystemInfoInfo.MyUserExtensionsList, {});
    ValidateSystemInfo->CreateUserExtensionsList();
    // Sending the signal directly reaches the tab's handler without depending on where an empty
    // row is drawn.
    emit users.cellPressed(0, 0);
    EXPECT_TRUE(vDials.isEmpty());

    // With the telephony off the number box still gets the extension and 3185 warns.
    MyLoginConf.bFoneAct = false;
    emit virtuals.cellPressed(0, 0);
    // The same cell now gives the flag 0 and no feature string, but its number is still passed on.
    EXPECT_EQ(vDials, QStringList({"5000|" + sModule + "|0|"}));
    // Exactly one message also proves that the earlier clicks, made with the telephony on, warned
    // of nothing.
    ASSERT_EQ(notifier.trayMessages.size(), 1);
    EXPECT_TRUE(notifier.trayMessages[0].sText.contains(QStringLiteral("3185 - ")));
}

TEST_F(SystemInfoTabTest, TheFilterImageOpensOnlyTheFilterOfAPageThatHasOneAndTheSearchClosesIt)
{
    IndexedImage &filter = *Image("imgSystemInfoGeneralSystemInfoFilter");
    IndexedImage &search = *Image("imgSystemInfoGeneralSystemInfoSearch");
    tab->SearchClick();
    EXPECT_FALSE(tab->userSearch.panel->isHidden());
    // The user page has no filter: the click only closes the search.
    tab->FilterClick();
    EXPECT_TRUE(tab->userSearch.panel->isHidden());
    // The search image shows 40 while its panel is closed and 42 while it is open; the filter
    // image goes between 37 and 39 in the same way.
    EXPECT_EQ(search.ImageIndex(), 40);
    EXPECT_EQ(tab->OpenPanels().size(), 0u);

    tab->SideBarClick(TSystemInfoPage::VirtualExtensions);
    tab->FilterClick();
    EXPECT_FALSE(tab->virtualFilter.panel->isHidden());
    EXPECT_EQ(filter.ImageIndex(), 39);
    // Opening the search closes the filter, so the two panels are not open side by side, and both
    // images change with them.
    tab->SearchClick();
    EXPECT_TRUE(tab->virtualFilter.panel->isHidden());
    EXPECT_FALSE(tab->virtualSearch.panel->isHidden());
    EXPECT_EQ(filter.ImageIndex(), 37);
    EXPECT_EQ(search.ImageIndex(), 42);

    tab->SideBarClick(TSystemInfoPage::Queues);
    // Leaving a page closes the panel that was open on it.
    EXPECT_TRUE(tab->virtualSearch.panel->isHidden());
    EXPECT_EQ(tab->pgcSystemInfo->currentWidget()->objectName(), QStringLiteral("tabSystemInfoQueuesList"));
    EXPECT_EQ(Image("imgSystemInfoSideBarQueuesList")->ImageIndex(), 61);
    EXPECT_EQ(Image("imgSystemInfoSideBarUserExtensionsList")->ImageIndex(), 36);
}

// The same bar on this tab: the images open their panels under the mouse and
// a click on the bare bar closes them. The side bar's images stand 50 apart.
TEST_F(SystemInfoTabTest, TheMouseOpensThePanelsAndTheBareBarClosesThem)
{
    tabSystemInfo.show();
    // The main window's go-back button covers the tab's first 37 by 44 pixels: nothing to click lies there.
    for (const char *sImage : {"imgSystemInfoSideBarUserExtensionsList", "imgSystemInfoGeneralSystemInfoFilter"})
        EXPECT_GE(Image(sImage)->mapTo(tab, QPoint(0, 0)).x(), 37) << sImage;
    const char *const sideImages[] = {"imgSystemInfoSideBarUserExtensionsList", "imgSystemInfoSideBarVirtualExtensionsList",
                                      "imgSystemInfoSideBarQueuesList"};
    // The tops come to 5, 55 and 105. Each image is 50 high, so they touch without overlapping.
    for (int n = 0; n < 3; ++n)
        EXPECT_EQ(Image(sideImages[n])->geometry(), QRect(0, 5 + 50 * n, 50, 50)) << sideImages[n];
    QTest::mouseClick(Image("imgSystemInfoSideBarVirtualExtensionsList"), Qt::LeftButton);
    QTest::mouseClick(Image("imgSystemInfoGeneralSystemInfoFilter"), Qt::LeftButton);
    EXPECT_FALSE(tab->virtualFilter.panel->isHidden());
    QTest::mouseClick(Image("imgSystemInfoGeneralSystemInfoSearch"), Qt::LeftButton);
    EXPECT_TRUE(tab->virtualFilter.panel->isHidden());
    EXPECT_FALSE(tab->virtualSearch.panel->isHidden());

    QWidget *bar = tab->findChild<QWidget *>(QStringLiteral("pnlSystemInfoActions"));
    // Five pixels from the right edge at half height is bare bar, clear of the images, so the bar
    // itself gets the click.
    QTest::mouseClick(bar, Qt::LeftButton, {}, QPoint(bar->width() - 5, bar->height() / 2));
    EXPECT_TRUE(tab->virtualSearch.panel->isHidden());
}

// The user search opened by its image: its button at 140, inside the panel,
// its caption whole in each language.
TEST_F(SystemInfoTabTest, TheUserSearchsButtonStandsAt140UnderItsBoxes)
{
    tabSystemInfo.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&tabSystemInfo));
    for (const int nLanguageIndex : {0, 1, 2}) {
        nLanguage = nLanguageIndex;
        tab->SetWindowLanguage();
        QTest::mouseClick(Image("imgSystemInfoGeneralSystemInfoSearch"), Qt::LeftButton);
        // isVisible is true only if the parents are shown as well, which is why the window is
        // shown first; tests without a shown window ask isHidden instead.
        ASSERT_TRUE(tab->userSearch.panel->isVisible());
        const QRect button = tab->userSearch.button->geometry();
        EXPECT_EQ(button.left(), 140);
        // QRect::right is left + width - 1, the button's last pixel column, so it has to be
        // smaller than the panel's width.
        EXPECT_LT(button.right(), tab->userSearch.panel->width());
        // sizeHint follows the caption of the current language, so a longer translation would fail
        // here if the button did not grow with it.
        EXPECT_GE(button.width(), tab->userSearch.button->sizeHint().width()) << nLanguageIndex;
        // Each language starts with the search closed, so the click has to open it again.
        tab->CloseSlideIns();
    }
}

// The three pages as the agent sees them, in each language.
TEST_F(SystemInfoTabTest, ThePagesFollowTheLanguage)
{
    Read(MyAppControl.MySystemInfoInfo.MyUserExtensionsList,
         {{"2", "Ana Agente", "Equipe Demo", "Supervisora Demo"}, {"311", "Carla Suporte", "Equipe Suporte", "Carla Suporte"}});
    Read(MyAppControl.MySystemInfoInfo.MyVirtualExtensionsList,
         {{"5600", "Alta demanda de fim de mês", "ALTADEMANDA"}, {"5602", "Fila Suporte Técnico", "QUEUE"},
          {"5606", "Caixa postal geral", "VOICEMAIL"}, {"5611", "Serviço legado", "FAX"}});
    MyFilaChamadasReceptivas = ReceptiveQueues({{"10", "Suporte", "S", "N", "1"}, {"11", "Vendas", "N", "S", "2"}});
    // These arrays are all indexed by nLanguage; the codes serve only for picture names and
    // failure messages.
    const char *const vCodes[] = {"BR", "US", "ES"};
    const char *const vTitles[] = {"LISTA DE USUÁRIOS", "USER LIST", "LISTA DE USUARIOS"};
    const char *const vQueueTypes[] = {"Fila", "Queue", "Cola"};
    // Without the variable the pictures go to the temporary folder. The result of save is not
    // checked, so a picture that cannot be written does not fail the test.
    const QString sShots = qEnvironmentVariable("KYT_SCREENSHOT_DIR", QDir::tempPath());
    for (int n = 0; n < 3; ++n) {
        nLanguage = n;
        tab->SetWindowLanguage();
        EXPECT_EQ(Label("lblSystemInfoUserExtensionsListTitle"), QString::fromUtf8(vTitles[n]));
        // Nothing here has asked the controller for the user list: SetWindowLanguage itself builds
        // it from the records.
        EXPECT_EQ(tab->userPage->grid->rowCount(), 2);
        // Every fixed column's title is read whole ("Extension" in English).
        const QHeaderView &header = *tab->userPage->grid->horizontalHeader();
        // A stretched column takes the width left over, so only the others are measured. Each must
        // hold its title and 8 pixels more.
        for (int c = 0; c < tab->userPage->grid->columnCount(); ++c)
            if (header.sectionResizeMode(c) != QHeaderView::Stretch)
                EXPECT_GE(header.sectionSize(c),
                          header.fontMetrics().horizontalAdvance(tab->userPage->grid->horizontalHeaderItem(c)->text()) + 8)
                    << vCodes[n] << " column " << c;
        tabSystemInfo.grab().save(sShots + QStringLiteral("/SystemInfoUsers%1.png").arg(QString::fromLatin1(vCodes[n])));
        tab->SideBarClick(TSystemInfoPage::VirtualExtensions);
        ValidateSystemInfo->CreateVirtualExtensionsList();
        // Row 1 is 5602, of type QUEUE, and column 2 is its type in the current language.
        EXPECT_EQ(tab->virtualPage->grid->item(1, 2)->text(), QString::fromUtf8(vQueueTypes[n]));
        tab->FilterClick();
        tabSystemInfo.grab().save(sShots + QStringLiteral("/SystemInfoVirtual%1.png").arg(QString::fromLatin1(vCodes[n])));
        tab->SideBarClick(TSystemInfoPage::Queues);
        // An empty name leaves the queues unsearched.
        ValidateSystemInfo->CreateQueuesList(QString());
        tab->SearchClick();
        tabSystemInfo.grab().save(sShots + QStringLiteral("/SystemInfoQueues%1.png").arg(QString::fromLatin1(vCodes[n])));
        tab->CloseSlideIns();
    }
}

} // namespace
