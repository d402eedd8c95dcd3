/*
 * Fills the History tab's lists with hand-made rows, drives the tab through its own clicks and
 * handlers, and reads back cells, labels, image indexes and positions. Rows go into
 * MyAppControl.MyHistoryInfo first; a Create call on ValidateHistory or a filter handler then
 * draws them, and a Clear call puts the waiting text in their place. Captions follow nLanguage
 * through SetWindowLanguage, while grid texts take the language at the moment they are filled, so
 * a test sets the language before it fills. Tests that change nLanguage set it back to 0 at their
 * end. The ring-no-answer and NPS tests run with a recording dial function that their own fixture
 * installs and removes.
 */
#include "HistoryTabFixture.h"

#include "core/records/Variables.h"
#include "core/util/ListDial.h"
#include "history/controllers/ValidateHistory.h"
#include "history/pages/HistoryGrid.h"
#include "history/pages/HistoryTab.h"
#include "history/pages/LoginHistoryPage.h"
#include "history/pages/NPSHistoryPage.h"
#include "history/pages/PauseHistoryPage.h"
#include "history/pages/RNAHistoryPage.h"
#include "platform/ui/look/IndexedImage.h"
#include "platform/ui/controls/PageControl.h"
#include "support/DayDigitsClick.h"
#include "support/RecordingNotifier.h"
#include "ui/shell/navigation/DynamicPanelClosers.h"

#include <QAbstractButton>
#include <QButtonGroup>
#include <QCoreApplication>
#include <QDateEdit>
#include <QHeaderView>
#include <QLabel>
#include <QPushButton>
#include <QTableWidget>
#include <QTest>

#include <gtest/gtest.h>

namespace {

// Ten texts per login: day and hour in at 2 and 3, day and hour out at 4 and 5, registered seconds
// at 6, interval and confirmed seconds at 8 and 9. The last two are totals of the whole day, so
// rows of one day repeat the same values.
QStringList LoginRow(const QString &sIn, const QString &sOut, const QString &sRegistered, const QString &sInterval,
                     const QString &sConfirmed)
{
    // An open login reads a blank logout, day and hour.
    return {QStringLiteral("2"), QStringLiteral("Ana"), QStringLiteral("14/12/2026"), sIn,
            sOut.isEmpty() ? QString() : QStringLiteral("14/12/2026"), sOut, sRegistered, QStringLiteral("100"),
            sInterval, sConfirmed};
}

QStringList PauseListRow(const QString &sNr17, const QString &sSeconds)
{
    // The kind stands at 4, the NR 17 mark at 5 and the seconds at 6. The kind is fixed here; a
    // test that needs another one overwrites index 4.
    return {QStringLiteral("1"), QStringLiteral("Café"), QStringLiteral("14/12/2026 10:00"),
            QStringLiteral("14/12/2026 10:15"), QStringLiteral("Manual"), sNr17, sSeconds};
}

QStringList Column(const QTableWidget &grid, int nColumn)
{
    // A cell without an item reads as an empty text, so an untouched cell and a blank one compare
    // alike and the list has one entry per row.
    QStringList v;
    for (int r = 0; r < grid.rowCount(); ++r)
        v.append(grid.item(r, nColumn) ? grid.item(r, nColumn)->text() : QString());
    return v;
}

QString Cell(const QTableWidget &grid, int r, int c)
{
    // QTableWidget gives a null item for an unset cell and also for a row or column outside the
    // grid. A blank result therefore does not prove that the row exists, and needs a rowCount
    // check beside it.
    return grid.item(r, c) ? grid.item(r, c)->text() : QString();
}

class HistoryPagesTest : public HistoryTabFixture
{
};

TEST(HistoryGridTest, DurationsAndSumsTakeWholeSecondsOnly)
{
    // 3725 is 1 x 3600 + 2 x 60 + 5. Hours do not roll over into days, so 360000 seconds give 100
    // hours in three digits.
    EXPECT_EQ(HistoryGrid::Duration(QStringLiteral("3725")), QStringLiteral("01:02:05"));
    EXPECT_EQ(HistoryGrid::Duration(QStringLiteral("360000")), QStringLiteral("100:00:00"));
    // Blank stays blank instead of turning into 00:00:00, and a text that is no whole number comes
    // back as it was, so a value already written as a time survives.
    EXPECT_EQ(HistoryGrid::Duration(QString()), QString());
    EXPECT_EQ(HistoryGrid::Duration(QStringLiteral("12:00")), QStringLiteral("12:00"));
    // The second argument is the column to add up: 60 + 15 = 75, the blank and the "x" counting as
    // nothing.
    EXPECT_EQ(HistoryGrid::SumSeconds({{QStringLiteral("60")}, {QString()}, {QStringLiteral("x")}, {QStringLiteral("15")}}, 0),
              75);
}

TEST(LoginSummaryTest, FirstLastIntervalAndConfirmedTime)
{
    // With no rows the days and hours are blank but the two durations still read zero, so the
    // header has a time to show.
    const TLoginSummary none = LoginHistoryPage::Summarise({});
    EXPECT_EQ(none.sFirstDay, QString());
    EXPECT_EQ(none.sLastHour, QString());
    EXPECT_EQ(none.sInterval, QStringLiteral("00:00:00"));
    EXPECT_EQ(none.sConfirmed, QStringLiteral("00:00:00"));

    // The confirmed time of the whole day comes with the rows, whatever the row limit let through.
    const TLoginSummary limited = LoginHistoryPage::Summarise(
        {LoginRow(QStringLiteral("07:58"), QStringLiteral("12:02"), QStringLiteral("14640"), QStringLiteral("30000"),
                  QStringLiteral("20000"))});
    // 30000 seconds are 8 hours and 1200 seconds over, 08:20:00; 20000 are 5 hours and 2000
    // seconds over, 05:33:20. The row's own 14640 seconds would have given 04:04:00, which shows
    // that the day's total wins over the registered durations.
    EXPECT_EQ(limited.sFirstHour, QStringLiteral("07:58"));
    EXPECT_EQ(limited.sLastHour, QStringLiteral("12:02"));
    EXPECT_EQ(limited.sInterval, QStringLiteral("08:20:00"));
    EXPECT_EQ(limited.sConfirmed, QStringLiteral("05:33:20"));

    // Without the day's total the rows' registered durations add up; a text that is no number adds nothing.
    const TLoginSummary summed = LoginHistoryPage::Summarise(
        {LoginRow(QStringLiteral("07:58"), QStringLiteral("12:02"), QStringLiteral("14640"), QString(), QString()),
         LoginRow(QStringLiteral("13:01"), QStringLiteral("00:00"), QString(), QString(), QString()),
         LoginRow(QStringLiteral("14:00"), QStringLiteral("15:00"), QStringLiteral("3600"), QString(), QString())});
    // The last row's logout is taken, not the "00:00" of the row before. 14640 + 3600 = 18240
    // seconds make 05:04:00, and a blank interval falls back to zero rather than being worked out
    // from the hours.
    EXPECT_EQ(summed.sLastHour, QStringLiteral("15:00"));
    EXPECT_EQ(summed.sInterval, QStringLiteral("00:00:00"));
    EXPECT_EQ(summed.sConfirmed, QStringLiteral("05:04:00"));

    // The login still open has no logout: the last one is the login's before it.
    const TLoginSummary open = LoginHistoryPage::Summarise(
        {LoginRow(QStringLiteral("07:58"), QStringLiteral("12:02"), QStringLiteral("14640"), QString(), QString()),
         LoginRow(QStringLiteral("13:01"), QString(), QStringLiteral("0"), QString(), QString())});
    // LoginRow blanks the day together with the hour of an open login, so both have to come from
    // the earlier row; mixing the two rows would pair a blank with a real value.
    EXPECT_EQ(open.sLastDay, QStringLiteral("14/12/2026"));
    EXPECT_EQ(open.sLastHour, QStringLiteral("12:02"));
}

TEST(PauseFilterTest, TheNr17ItemChoosesTheRows)
{
    // Three spellings on purpose: "Sim" and "Não" match their filters, while the lower-case "sim"
    // matches neither and is seen under FILTER_ALL alone. That makes the counts 1, 1 and 3, and
    // pins the comparison as case-sensitive.
    const QList<QStringList> vList{PauseListRow(QStringLiteral("Sim"), QStringLiteral("900")),
                                   PauseListRow(QStringLiteral("Não"), QStringLiteral("300")),
                                   PauseListRow(QStringLiteral("sim"), QStringLiteral("60"))};
    // The mark stands at 3 in a summary row but at 5 in a list row, so Shown needs the view beside
    // the filter to read the right text.
    const QList<QStringList> vSummary{{QStringLiteral("2"), QStringLiteral("Café"), QStringLiteral("1500"), QStringLiteral("Sim")},
                                      {QStringLiteral("2"), QStringLiteral("Banheiro"), QStringLiteral("300"), QStringLiteral("Não")}};
    const struct {
        PauseHistoryPage::TView tView;
        PauseHistoryPage::TFilter tFilter;
        qsizetype nShown;
    } vCases[] = {
        {PauseHistoryPage::VIEW_MANUAL, PauseHistoryPage::FILTER_YES, 1},
        {PauseHistoryPage::VIEW_MANUAL, PauseHistoryPage::FILTER_NO, 1},
        {PauseHistoryPage::VIEW_MANUAL, PauseHistoryPage::FILTER_ALL, 3},
        {PauseHistoryPage::VIEW_SUMMARY, PauseHistoryPage::FILTER_YES, 1},
        {PauseHistoryPage::VIEW_SUMMARY, PauseHistoryPage::FILTER_NO, 1},
    };
    for (const auto &c : vCases) {
        const auto &vRows = c.tView == PauseHistoryPage::VIEW_SUMMARY ? vSummary : vList;
        EXPECT_EQ(PauseHistoryPage::Shown(vRows, c.tView, c.tFilter).size(), c.nShown)
            << c.tView << " " << c.tFilter;
    }
}

TEST_F(HistoryPagesTest, LoginGridShowsTitlesAndOneEmptyRowWithoutLogins)
{
    // Before any fill the grid already has its titles and one blank row. The total comes from the
    // logins, not from the grid's row count, so it reads 0 beside that row.
    QTableWidget &grid = *tab->loginPage->grdHistoryLoginHistory;
    EXPECT_EQ(grid.columnCount(), 6);
    EXPECT_EQ(grid.rowCount(), 1);
    EXPECT_EQ(grid.horizontalHeaderItem(1)->text(), QStringLiteral("Usuário"));
    EXPECT_EQ(Label("lblHistoryLoginHistoryInfoTotalValue"), QStringLiteral("0"));
    EXPECT_EQ(Label("lblHistoryLoginHistoryInfoConfirmedValue"), QStringLiteral("00:00:00"));

    // Both rows carry the same day totals at the end, as rows of one day do; what differs is the
    // hours and the registered seconds.
    MyAppControl.MyHistoryInfo.MyLoginHistory.vCalls = {
        LoginRow(QStringLiteral("07:58"), QStringLiteral("12:02"), QStringLiteral("14640"), QStringLiteral("30000"),
                 QStringLiteral("14640")),
        LoginRow(QStringLiteral("13:01"), QStringLiteral("00:00"), QStringLiteral("0"), QStringLiteral("30000"),
                 QStringLiteral("14640"))};
    ASSERT_TRUE(ValidateHistory->CreateLoginHistory());
    EXPECT_EQ(grid.rowCount(), 2);
    // The day and the hour, two texts in the row, are joined into one cell. In column 4 the
    // registered seconds become a duration, 14640 giving 04:04:00.
    EXPECT_EQ(Column(grid, 2), (QStringList{QStringLiteral("14/12/2026 07:58"), QStringLiteral("14/12/2026 13:01")}));
    EXPECT_EQ(Column(grid, 4), (QStringList{QStringLiteral("04:04:00"), QStringLiteral("00:00:00")}));
    EXPECT_EQ(Label("lblHistoryLoginHistoryInfoTotalValue"), QStringLiteral("2"));
    EXPECT_EQ(Label("lblHistoryLoginHistoryInfoFirstHValue"), QStringLiteral("07:58"));
    // A "00:00" logout counts as a real hour and is shown as the last one; an open login is known
    // by its blank logout, not by midnight.
    EXPECT_EQ(Label("lblHistoryLoginHistoryInfoLastHValue"), QStringLiteral("00:00"));

    // Clearing is the waiting state, different from an empty result: one column with the waiting
    // text, a disabled grid and "000" as the total, where an empty list keeps its titles and shows
    // "0". A later Create has to bring the columns back.
    ASSERT_TRUE(ValidateHistory->ClearLoginHistory());
    EXPECT_FALSE(grid.isEnabled());
    EXPECT_EQ(grid.columnCount(), 1);
    EXPECT_EQ(grid.item(0, 0)->text(), QStringLiteral("Aguarde, atualizando Histórico..."));
    EXPECT_EQ(Label("lblHistoryLoginHistoryInfoTotalValue"), QStringLiteral("000"));
}

TEST_F(HistoryPagesTest, PauseGridsCloseWithABoldTotalOfTheShownRows)
{
    THistoryInfo &history = MyAppControl.MyHistoryInfo;
    // 900 + 300 + 600 = 1800 seconds, the 00:30:00 expected in the closing line.
    history.MyPauseHistoryManual.vCalls = {PauseListRow(QStringLiteral("Sim"), QStringLiteral("900")),
                                           PauseListRow(QStringLiteral("Não"), QStringLiteral("300")),
                                           PauseListRow(QStringLiteral("Sim"), QStringLiteral("600"))};
    ASSERT_TRUE(ValidateHistory->CreatePauseHistoryManual());
    const QTableWidget &grid = *tab->pausePage->grids[PauseHistoryPage::VIEW_MANUAL];
    // nARowTotal is the index of the total line, not a sum: three pauses fill rows 0 to 2, the
    // total stands in row 3, and the grid has four rows.
    EXPECT_EQ(history.MyPauseHistoryManual.nARowTotal, 3);
    EXPECT_EQ(grid.rowCount(), 4);
    EXPECT_EQ(grid.item(3, 5)->text(), QStringLiteral("Total"));
    EXPECT_TRUE(grid.item(3, 5)->font().bold());
    EXPECT_TRUE(grid.item(3, 5)->textAlignment() & Qt::AlignRight);
    EXPECT_EQ(grid.item(3, 6)->text(), QStringLiteral("00:30:00"));

    // "Não" with only NR-17 pauses left: titles, one empty row, no total line.
    history.MyPauseHistoryManual.vCalls = {PauseListRow(QStringLiteral("Sim"), QStringLiteral("900"))};
    // Setting the property checks the button without a click, and Qt sends the clicked signal for
    // real or simulated clicks alone. The handler is therefore called by hand on the next line.
    tab->findChild<QWidget *>(QStringLiteral("optHistoryPauseHistoryFilter_1"))->setProperty("checked", true);
    tab->optHistoryPauseHistoryFilterClick();
    // -1 marks a grid without a total line. Code that uses nARowTotal as a row index has to test
    // for it first.
    EXPECT_EQ(history.MyPauseHistoryManual.nARowTotal, -1);
    EXPECT_EQ(grid.rowCount(), 1);
    EXPECT_EQ(grid.columnCount(), 7);

    // The switches show each grid's shown rows without reading again.
    tab->findChild<QWidget *>(QStringLiteral("optHistoryPauseHistoryFilter_2"))->setProperty("checked", true);
    // The summary is filled only after the filter's third item, which lets every row through, is
    // checked; with "Não" still chosen just its second row would show.
    history.MyPauseHistorySummary.vCalls = {{QStringLiteral("2"), QStringLiteral("Café"), QStringLiteral("1500"), QStringLiteral("Sim")},
                                            {QStringLiteral("2"), QStringLiteral("Login"), QStringLiteral("60"), QStringLiteral("Não")}};
    tab->optHistoryPauseHistoryFilterClick();
    // The label counts the shown rows of the view in front, without the total line: 2 in the
    // summary, 1 in the manual list, which keeps the "Sim" row set above, and 0 in the systemic
    // list.
    EXPECT_EQ(Label("lblHistoryPauseHistoryInfoTotal"), QStringLiteral("2"));
    tab->pausePage->SwitchTo(PauseHistoryPage::VIEW_MANUAL);
    EXPECT_EQ(Label("lblHistoryPauseHistoryInfoTotal"), QStringLiteral("1"));
    tab->pausePage->SwitchTo(PauseHistoryPage::VIEW_SYSTEMIC);
    EXPECT_EQ(Label("lblHistoryPauseHistoryInfoTotal"), QStringLiteral("0"));
}

// The statement writes the kind and the NR 17 mark in Portuguese; the agent
// reads them, the filter's items and the switches in the window's language,
// and the filter still chooses by the statement's words.
TEST_F(HistoryPagesTest, PauseListsShowKindAndNr17InTheAgentsLanguage)
{
    // The kind is tested by its spelling in the statement, "Sistemica" without the accent.
    // Portuguese shows it unchanged, and the other two languages show their own word.
    const struct {
        int nLanguage;
        const char *sNo, *sSystemic, *sFilterNo, *sSwitch;
    } vCases[] = {
        {0, "Não", "Sistemica", "Não", "Pausas Sistêmicas"},
        {1, "No", "System", "No", "System Pauses"},
        {2, "No", "Sistémica", "No", "Pausas Sistemicas"},
    };
    THistoryInfo &history = MyAppControl.MyHistoryInfo;
    for (const auto &c : vCases) {
        nLanguage = c.nLanguage;
        // This call writes the captions of the filter items and switches. It comes before the fill
        // below because the kind and mark in the cells are translated as the rows are drawn.
        tab->SetWindowLanguage();
        QStringList vSystemic = PauseListRow(QStringLiteral("Não"), QStringLiteral("300"));
        vSystemic[4] = QStringLiteral("Sistemica");
        // The "Sim" row is there to be dropped. Had the filter compared with the translated "No"
        // instead of the statement's "Não", the other row would disappear too in English and
        // Spanish.
        history.MyPauseHistorySystemic.vCalls = {PauseListRow(QStringLiteral("Sim"), QStringLiteral("900")), vSystemic};
        auto *filterNo = tab->findChild<QAbstractButton *>(QStringLiteral("optHistoryPauseHistoryFilter_1"));
        EXPECT_EQ(filterNo->text(), QString::fromUtf8(c.sFilterNo));
        EXPECT_EQ(Label("lblHistoryPauseViewSystemic"), QString::fromUtf8(c.sSwitch));
        filterNo->setChecked(true);
        tab->optHistoryPauseHistoryFilterClick();
        const QTableWidget &grid = *tab->pausePage->grids[PauseHistoryPage::VIEW_SYSTEMIC];
        // Two rows are the one "Não" pause and the total line. It is an ASSERT because the cells
        // read below mean something only when the pause is in row 0.
        ASSERT_EQ(grid.rowCount(), 2) << c.nLanguage;
        EXPECT_EQ(Cell(grid, 0, 4), QString::fromUtf8(c.sSystemic)) << c.nLanguage;
        EXPECT_EQ(Cell(grid, 0, 5), QString::fromUtf8(c.sNo)) << c.nLanguage;
        // Goes back to the item that shows everything, so that each language starts from the same
        // filter and checking "Não" is a real change again.
        tab->findChild<QAbstractButton *>(QStringLiteral("optHistoryPauseHistoryFilter_2"))->setChecked(true);
    }
    nLanguage = 0;
    tab->SetWindowLanguage();
}

// The agent's own mouse: the side bar, the filter and search images open what
// they show, and only a click on the bare bar closes the open panel.
TEST_F(HistoryPagesTest, TheMouseOpensThePanelsAndTheBareBarClosesThem)
{
    tabHistory.show();
    QTest::mouseClick(Image("imgHistorySideBarHistoryPause"), Qt::LeftButton);
    ASSERT_EQ(tab->ActivePage(), THistoryPage::Pause);

    // One pair of images serves all pages: each opens the panel of the page in front, here the
    // pause page opened just above. Opening the search has to close the filter, as the next checks
    // show.
    QTest::mouseClick(Image("imgHistoryGeneralHistoryFilter"), Qt::LeftButton);
    EXPECT_FALSE(tab->pauseFilter.panel->isHidden());
    QTest::mouseClick(Image("imgHistoryGeneralHistorySearch"), Qt::LeftButton);
    EXPECT_TRUE(tab->pauseFilter.panel->isHidden());
    EXPECT_FALSE(tab->pauseSearch.panel->isHidden());

    QWidget *bar = tab->findChild<QWidget *>(QStringLiteral("pnlHistoryActions"));
    // Five pixels from the right edge, at half height, the click lands on the bar itself and not
    // on one of its images, which would open a panel instead of closing it.
    QTest::mouseClick(bar, Qt::LeftButton, {}, QPoint(bar->width() - 5, bar->height() / 2));
    EXPECT_TRUE(tab->pauseSearch.panel->isHidden());
    // 40 is the search image at rest and 42 the one shown while its panel is open, so the index
    // tells whether image and panel went back together.
    EXPECT_EQ(Image("imgHistoryGeneralHistorySearch")->ImageIndex(), 40);
}

// The summary's and the pause page's bars of labels: a white bar 40 high
// across the tab, the first label 34 in and 10 down, each next one 34 right
// of the one before it, the shown label's line 17 past it on each side; the
// shown view's grid stands 17 inside its page.
TEST_F(HistoryPagesTest, InnerTabBarsSpaceTheirLabelsAlikeOnBothPages)
{
    tabHistory.show();
    // Sizes and positions are settled by the layouts once the window is on screen; measuring
    // before that would read provisional geometry.
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&tabHistory));
    // Each entry names the side bar image that opens the page, the bar, its labels from left to
    // right and the line under the first label, which is the one shown when the page opens. The
    // label order matters, since each place is computed from the label before.
    const struct {
        const char *sSideBar, *sBar;
        std::vector<const char *> vLabels;
        const char *sFirstLine;
    } vBars[] = {
        {"imgHistorySideBarHistorySummary", "pnlHistorySummaryHistoryMainActions",
         {"lblHistorySummaryHistoryTimeline", "lblHistorySummaryHistoryCall", "lblHistorySummaryHistoryChat",
          "lblHistorySummaryHistoryOfflineMessage"},
         "pnlHistorySummaryHistoryTimelineLine"},
        {"imgHistorySideBarHistoryPause", "pnlHistoryPauseViewMain",
         {"lblHistoryPauseViewSummary", "lblHistoryPauseViewSystemic", "lblHistoryPauseViewManual"},
         "pnlHistoryPauseViewMainLineSummary"},
    };
    for (const auto &c : vBars) {
        QTest::mouseClick(Image(c.sSideBar), Qt::LeftButton);
        const QWidget *page = tab->pgcHistory->currentWidget();
        const auto *bar = tab->findChild<QWidget *>(QString::fromLatin1(c.sBar));
        ASSERT_TRUE(bar && bar->isVisible()) << c.sBar;
        EXPECT_EQ(bar->height(), 40) << c.sBar;
        EXPECT_EQ(bar->mapTo(page, QPoint(0, 0)).x(), 0) << c.sBar;
        EXPECT_EQ(bar->width(), page->width()) << c.sBar;
        // Running left edge: a first label 60 wide would put the second at 34 + 60 + 34 = 128. The
        // widths are read from the labels, so the check holds whatever the font.
        int nLeft = 34;
        for (const char *sLabel : c.vLabels) {
            const auto *label = tab->findChild<QLabel *>(QString::fromLatin1(sLabel));
            // mapTo gives the place inside the bar even when the label sits in a container of its
            // own; pos() would be relative to that container.
            EXPECT_EQ(label->mapTo(bar, QPoint(0, 0)), QPoint(nLeft, 10)) << sLabel;
            nLeft += label->width() + 34;
        }
        const auto *first = tab->findChild<QLabel *>(QString::fromLatin1(c.vLabels[0]));
        const auto *line = tab->findChild<QWidget *>(QString::fromLatin1(c.sFirstLine));
        ASSERT_TRUE(line && line->isVisible()) << c.sFirstLine;
        // The line starts 17 before the label and is 34 wider, which leaves 17 past it on the
        // right as well.
        EXPECT_EQ(line->mapTo(bar, QPoint(0, 0)).x(), 34 - 17) << c.sFirstLine;
        EXPECT_EQ(line->width(), first->width() + 34) << c.sFirstLine;
    }
    // The pause page is still in front from the last turn of the loop with its summary view
    // showing, so this panel has its final size. Reordering the entries above would measure a page
    // that is hidden.
    const QWidget *panel = tab->pausePage->grids[PauseHistoryPage::VIEW_SUMMARY]->parentWidget();
    // 17 off each edge: a page of 800 x 500 would give a panel at (17, 17) of 766 x 466.
    EXPECT_EQ(panel->geometry(), panel->parentWidget()->rect().adjusted(17, 17, -17, -17));
}

// A drop-down search opened by its image has its button at 140, inside the
// panel, its caption whole in each language.
TEST_F(HistoryPagesTest, ADropDownSearchsButtonStandsAt140UnderItsBoxes)
{
    tabHistory.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&tabHistory));
    for (const int nLanguageIndex : {0, 1, 2}) {
        nLanguage = nLanguageIndex;
        tab->SetWindowLanguage();
        for (const auto &[sPage, search] : {std::pair{"imgHistorySideBarHistorySummary", &tab->summarySearch},
                                            std::pair{"imgHistorySideBarHistoryRNA", &tab->rnaSearch}}) {
            // The page has to be opened first, because the search image opens the panel of
            // whichever page is active.
            QTest::mouseClick(Image(sPage), Qt::LeftButton);
            QTest::mouseClick(Image("imgHistoryGeneralHistorySearch"), Qt::LeftButton);
            ASSERT_TRUE(search->panel->isVisible()) << sPage;
            const QRect button = search->button->geometry();
            EXPECT_EQ(button.left(), 140) << sPage;
            // QRect::right() is the last pixel inside, left + width - 1, so "less than the panel's
            // width" is the exact test for a button that ends within the panel.
            EXPECT_LT(button.right(), search->panel->width()) << sPage;
            // The size hint grows with the caption, so a button at least that wide does not cut
            // the text of the language just set.
            EXPECT_GE(button.width(), search->button->sizeHint().width()) << sPage << " " << nLanguageIndex;
            tab->CloseSlideIns();
        }
    }
    nLanguage = 0;
}

// The login header's five blocks stand one "Tempo Confirmado" caption and 20
// apart (in English "00:00:00" is wider than "Confirmed Time" and widens its
// block); the first and last logins' day 5 under the caption and their
// hour's bottom in line with the other blocks' values, in each language.
TEST_F(HistoryPagesTest, TheLoginHeadersBlocksStandOneConfirmedCaptionApart)
{
    tabHistory.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&tabHistory));
    QTest::mouseClick(Image("imgHistorySideBarHistoryLogin"), Qt::LeftButton);
    const auto label = [this](const char *sName) { return tab->findChild<QLabel *>(QString::fromLatin1(sName)); };
    const QWidget *header = label("lblHistoryLoginHistoryTitle")->parentWidget();
    // The labels may have different parents, so each rectangle is moved into the header's
    // coordinates before any two are compared.
    const auto place = [header](const QLabel *w) { return QRect(w->mapTo(header, QPoint(0, 0)), w->size()); };
    const char *const sCaptions[] = {"lblHistoryLoginHistoryInfoFirstDesc", "lblHistoryLoginHistoryInfoLastDesc",
                                     "lblHistoryLoginHistoryInfoIntervalDesc", "lblHistoryLoginHistoryInfoConfirmedDesc",
                                     "lblHistoryLoginHistoryInfoTotalDesc"};
    for (const int nLanguageIndex : {0, 1, 2}) {
        nLanguage = nLanguageIndex;
        tab->SetWindowLanguage();
        // Setting the language brings the summary page to the front, so the login page is opened
        // again before its labels are measured, and processEvents lets the pending layout work
        // run.
        QTest::mouseClick(Image("imgHistorySideBarHistoryLogin"), Qt::LeftButton);
        QCoreApplication::processEvents();
        // The step comes from the caption in the current language: one 110 wide would put the
        // blocks 130 apart.
        const int nStep = label("lblHistoryLoginHistoryInfoConfirmedDesc")->sizeHint().width() + 20;
        // Five captions have four gaps. The language test sits in the loop's condition, so English
        // skips the gaps alone and still goes through the checks of day and hour below.
        for (int k = 1; k < 5 && nLanguageIndex != 1; ++k)
            EXPECT_EQ(place(label(sCaptions[k])).left() - place(label(sCaptions[k - 1])).left(), nStep)
                << sCaptions[k] << " " << nLanguageIndex;
        const int nValueBottom = place(label("lblHistoryLoginHistoryInfoIntervalValue")).bottom();
        for (const auto &[sCaption, sDay, sHour] :
             {std::tuple{"lblHistoryLoginHistoryInfoFirstDesc", "lblHistoryLoginHistoryInfoFirstDValue",
                         "lblHistoryLoginHistoryInfoFirstHValue"},
              std::tuple{"lblHistoryLoginHistoryInfoLastDesc", "lblHistoryLoginHistoryInfoLastDValue",
                         "lblHistoryLoginHistoryInfoLastHValue"}}) {
            // QRect::bottom() is the last line inside the caption; + 1 gives the first free line
            // under it and + 5 the gap.
            EXPECT_EQ(place(label(sDay)).top(), place(label(sCaption)).bottom() + 1 + 5) << sDay;
            EXPECT_EQ(place(label(sHour)).bottom(), nValueBottom) << sHour;
        }
    }
    nLanguage = 0;
}

// The list pages' headers: the title 17 in and 17 down, the total's counter
// block at the right (its 40-high picture 15 down, the description 10 right
// of it and 3 above, the value ending 3 below it), the header 70 high and the
// list 17 under it and 17 in.
TEST_F(HistoryPagesTest, TheListPagesHeadersHoldTheTitleAndTheTotalsCounterBlock)
{
    tabHistory.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&tabHistory));
    // The stem is the shared middle of the object names: "lbl" or "img" before it and "Title",
    // "InfoTotal" or "InfoTotalDesc" after it. A null sList leaves out the list check for the
    // pause page, whose grid stands under a bar of labels and not directly under the header.
    const struct {
        const char *sSideBar, *sStem, *sList;
    } vPages[] = {
        {"imgHistorySideBarHistoryCall", "HistoryCallHistory", "pnlHistoryCallHistoryScroll"},
        {"imgHistorySideBarHistoryRNA", "HistoryRNAHistory", "pnlHistoryRNAHistory"},
        {"imgHistorySideBarHistoryNPS", "HistoryNPSHistory", "pnlHistoryNPSHistory"},
        {"imgHistorySideBarHistoryPause", "HistoryPauseHistory", nullptr},
    };
    for (const auto &c : vPages) {
        QTest::mouseClick(Image(c.sSideBar), Qt::LeftButton);
        QCoreApplication::processEvents();
        const QString sStem = QString::fromLatin1(c.sStem);
        const QWidget *page = tab->pgcHistory->currentWidget();
        const auto *title = tab->findChild<QLabel *>(QStringLiteral("lbl") + sStem + QStringLiteral("Title"));
        const QWidget *header = title->parentWidget();
        EXPECT_EQ(header->height(), 15 + 40 + 15) << c.sStem;
        EXPECT_EQ(header->mapTo(page, QPoint(0, 0)), QPoint(0, 0)) << c.sStem;
        // Measured at the corner of the label's contents, so it makes no difference whether the 17
        // comes from the label's position or from its own margins.
        EXPECT_EQ(title->mapTo(header, title->contentsRect().topLeft()), QPoint(17, 17)) << c.sStem;
        const auto at = [header](const QWidget *w) { return QRect(w->mapTo(header, QPoint(0, 0)), w->size()); };
        const QRect picture = at(tab->findChild<QWidget *>(QStringLiteral("img") + sStem + QStringLiteral("InfoTotal")));
        const QRect caption = at(tab->findChild<QLabel *>(QStringLiteral("lbl") + sStem + QStringLiteral("InfoTotalDesc")));
        const QRect value = at(tab->findChild<QLabel *>(QStringLiteral("lbl") + sStem + QStringLiteral("InfoTotal")));
        EXPECT_EQ(picture.top(), 15) << c.sStem;
        EXPECT_EQ(picture.height(), 40) << c.sStem;
        // The size hint is the width of the title's text, while the label itself may be stretched
        // by the layout. The check is that the picture stays clear of the text.
        EXPECT_GT(picture.left(), at(title).left() + title->sizeHint().width()) << c.sStem;
        // With the picture at 15 to 54, the caption starts at 12, over the picture's upper edge,
        // and the value's last line is 57, which still fits in the header's 70.
        EXPECT_EQ(caption.topLeft(), picture.topLeft() + QPoint(10, -3)) << c.sStem;
        EXPECT_EQ(value.left(), caption.left()) << c.sStem;
        EXPECT_EQ(value.bottom(), picture.bottom() + 3) << c.sStem;
        if (c.sList) {
            const auto *list = tab->findChild<QWidget *>(QString::fromLatin1(c.sList));
            // The header's 70 and the gap of 17 put the list at 87 from the page's top; the 34
            // taken off the width is 17 on each side.
            EXPECT_EQ(list->mapTo(page, QPoint(0, 0)), QPoint(17, header->height() + 17)) << c.sList;
            EXPECT_EQ(list->width(), page->width() - 34) << c.sList;
        }
    }
}

// A click inside a full part of a search date (between the day's digits)
// leaves Qt's field refusing every digit: the part clicked is selected, so
// the digits typed replace it.
TEST_F(HistoryPagesTest, DigitsTypedAfterAClickInASearchDateReplaceThePartClicked)
{
    // The call page appears twice because it has two date fields, both behind the same fold.
    const struct {
        const char *sPage;
        QDateEdit *date;
    } vCases[] = {{"imgHistorySideBarHistorySummary", tab->summarySearch.date},
                  {"imgHistorySideBarHistoryLogin", tab->loginSearch.date},
                  {"imgHistorySideBarHistoryPause", tab->pauseSearch.date},
                  {"imgHistorySideBarHistoryRNA", tab->rnaSearch.date},
                  {"imgHistorySideBarHistoryNPS", tab->npsSearch.date},
                  {"imgHistorySideBarHistoryCall", tab->callPage->dateBegin},
                  {"imgHistorySideBarHistoryCall", tab->callPage->dateEnd}};
    tabHistory.show();
    tabHistory.activateWindow();
    // Typed keys reach a field through the focus, which needs an active window, not just a visible
    // one. Without activation the digits would be lost, so the test stops here.
    ASSERT_TRUE(QTest::qWaitForWindowActive(&tabHistory));
    for (const auto &c : vCases) {
        // The typing and clicking happen in a shared helper, so the field's name is added to any
        // failure reported from there.
        SCOPED_TRACE(c.date->objectName().toStdString());
        QTest::mouseClick(Image(c.sPage), Qt::LeftButton);
        // The call page folds its own search fields; the others slide their panel in.
        QWidget *opener = tab->ActivePage() == THistoryPage::Call
                              ? tab->callPage->findChild<QWidget *>(QStringLiteral("imgHistoryCallHistorySearchCollapsedAction"))
                              : Image("imgHistoryGeneralHistorySearch");
        // The opener is clicked only for a date that is not yet showing: the second call date
        // finds the fields already unfolded by the first, and another click could fold them away.
        if (!c.date->isVisible())
            QTest::mouseClick(opener, Qt::LeftButton);
        ASSERT_TRUE(c.date->isVisible());
        // A fixed start with a full two-digit day: typing 16 over 17 gives the 16th only if the
        // selected day is replaced, with month and year untouched.
        c.date->setDate(QDate(2026, 12, 17));
        ClickInsideTheDayAndType(*c.date, QStringLiteral("16"));
        EXPECT_EQ(c.date->date(), QDate(2026, 12, 16));
        tab->CloseSlideIns();
    }
}

TEST_F(HistoryPagesTest, SlideInPanelsOpenOneAtATimeOnTheActivePage)
{
    IndexedImage *filter = Image("imgHistoryGeneralHistoryFilter");
    IndexedImage *search = Image("imgHistoryGeneralHistorySearch");
    // The language's set-up shows the summary.
    ASSERT_EQ(tab->ActivePage(), THistoryPage::Summary);
    // Here the handlers are called directly, without a mouse. The panels are tested with
    // isHidden(), which reads a panel's own flag and does not depend on its parents being on
    // screen.
    tab->SideBarClick(THistoryPage::Login);

    // The login page has no filter: its image only closes the open search panel.
    tab->FilterClick();
    EXPECT_TRUE(tab->pauseFilter.panel->isHidden());
    tab->SearchClick();
    EXPECT_FALSE(tab->loginSearch.panel->isHidden());
    EXPECT_EQ(search->ImageIndex(), 42);
    // On a page without a filter the click still closes the search and sets its image back to 40,
    // so no panel is left open without its image saying so.
    tab->FilterClick();
    EXPECT_TRUE(tab->loginSearch.panel->isHidden());
    EXPECT_EQ(search->ImageIndex(), 40);

    // A page switch closes the open panel first.
    tab->SearchClick();
    tab->SideBarClick(THistoryPage::Pause);
    EXPECT_TRUE(tab->loginSearch.panel->isHidden());
    EXPECT_EQ(tab->ActivePage(), THistoryPage::Pause);
    // The images of both pages change on a switch: the one in front takes its active index, 29 for
    // the pause page, and the one left behind goes back to its resting index, 26 for the login
    // page.
    EXPECT_EQ(Image("imgHistorySideBarHistoryPause")->ImageIndex(), 29);
    EXPECT_EQ(Image("imgHistorySideBarHistoryLogin")->ImageIndex(), 26);

    tab->FilterClick();
    EXPECT_FALSE(tab->pauseFilter.panel->isHidden());
    // 39 is the filter image with its panel open and 37 at rest; opening the search has to reset
    // it along with the panel.
    EXPECT_EQ(filter->ImageIndex(), 39);
    tab->SearchClick();
    EXPECT_TRUE(tab->pauseFilter.panel->isHidden());
    EXPECT_EQ(filter->ImageIndex(), 37);
    EXPECT_FALSE(tab->pauseSearch.panel->isHidden());
    tab->CloseSlideIns();
    EXPECT_TRUE(tab->pauseSearch.panel->isHidden());
    EXPECT_EQ(search->ImageIndex(), 40);

    // The call page searches in its own panel: only its filter slides in.
    tab->SideBarClick(THistoryPage::Call);
    EXPECT_EQ(tab->ActivePage(), THistoryPage::Call);
    EXPECT_EQ(Image("imgHistorySideBarHistoryCall")->ImageIndex(), 31);
    EXPECT_TRUE(search->isHidden());
    tab->FilterClick();
    EXPECT_FALSE(tab->callFilter.panel->isHidden());
    tab->CloseSlideIns();
    EXPECT_TRUE(tab->callFilter.panel->isHidden());
}

TEST_F(HistoryPagesTest, TextsFollowTheLanguage)
{
    const struct {
        int nLanguage;
        const char *sTitle, *sWaiting, *sSwitch;
    } vCases[] = {
        {0, "HISTÓRICO DE LOGINS", "Aguarde, atualizando Histórico...", "Resumo"},
        {1, "LOGIN HISTORY", "Please wait, updating History...", "Summary"},
        {2, "HISTÓRICO DE LONGINS", "Espere, actualizando Histórico...", "Respumen"},
    };
    for (const auto &c : vCases) {
        nLanguage = c.nLanguage;
        tab->SetWindowLanguage();
        EXPECT_EQ(Label("lblHistoryLoginHistoryTitle"), QString::fromUtf8(c.sTitle));
        EXPECT_EQ(Label("lblHistoryPauseViewSummary"), QString::fromUtf8(c.sSwitch));
        // The waiting text is written when the list is cleared, not by SetWindowLanguage, so it
        // takes a new Clear to see it in the language just set.
        ValidateHistory->ClearPauseHistorySummary();
        EXPECT_EQ(tab->pausePage->grids[0]->item(0, 0)->text(), QString::fromUtf8(c.sWaiting));
    }
    nLanguage = 0;
}

QStringList RNARow(const QString &sPhone, const QString &sStatus)
{
    // The phone stands at 2, the text that says how the call ended at 4, and the filter and dial
    // tests vary these two.
    return {QStringLiteral("5701"), QStringLiteral("14/12/2026 09:12"), sPhone, QStringLiteral("Sistema"), sStatus,
            QStringLiteral("Ana")};
}

// A form row as the read hands it over: 53 texts, question k at 4 + 2k.
QStringList NPSRow(const QString &sKind, const QString &sLongAnswer = QString())
{
    QStringList vRow{QStringLiteral("0000005701"), QStringLiteral("2026-12-14 09:20:00"), QStringLiteral("2026-12-14"),
                     QStringLiteral("09:20:00")};
    // With k from 1, as here, question k lands at 2 + 2k of the row and its answer right after it:
    // Q1 at 4, A1 at 5, A20 at 43. The nine closing texts start with the kind at 44. A long text
    // given by the caller replaces answer 3, at index 9.
    for (int k = 1; k <= 20; ++k)
        vRow << QStringLiteral("Q%1").arg(k) << (k == 3 && !sLongAnswer.isEmpty() ? sLongAnswer : QStringLiteral("A%1").arg(k));
    vRow << sKind << QStringLiteral("7") << QStringLiteral("Mariana") << QStringLiteral("1") << QStringLiteral("1")
         << QStringLiteral("Pesquisa") << QStringLiteral("http://forms/1") << QStringLiteral("2") << QStringLiteral("Ana");
    return vRow;
}

// The pages with a recording stand-in for the telephony's half of a list dial.
class RNAAndNPSPagesTest : public HistoryPagesTest
{
protected:
    void SetUp() override
    {
        // The base fixture is set up first. The dial function is held outside the test object and
        // captures this, so it must not outlive it.
        HistoryPagesTest::SetUp();
        ListDial::SetDial([this](const QString &sNumber, TMainModuleType_OPT tModule, bool bDial, const QString &) {
            // One text per dial, "number|module|flag", the flag being 1 for a dial that should
            // ring and 0 for a number that is just handed over. Returning true tells the caller
            // that the dial was taken.
            vDials.append(sNumber + QLatin1Char('|') + QString::number(tModule) + QLatin1Char('|') +
                          QString::number(bDial));
            return true;
        });
    }
    void TearDown() override
    {
        // The function that captures this goes before the base tears the fixture down, and the
        // telephony flag is put back so that the next test starts with it off.
        ListDial::SetDial({});
        MyLoginConf.bFoneAct = false;
        HistoryPagesTest::TearDown();
    }

    // Dials in the order they were asked for; an empty list proves that a click dialled nothing.
    QStringList vDials;
};

TEST_F(RNAAndNPSPagesTest, TheRingNoAnswerFilterChoosesByTheStatementsOwnWords)
{
    TCallHistoryRNA &rna = MyAppControl.MyHistoryInfo.MyRNAHistory;
    // One answered call and two unanswered ones give 1, 2 and 3 rows. Each case runs in another
    // language, so a filter that compared with translated words would miss its rows.
    rna.vCalls = {RNARow(QStringLiteral("1198"), QStringLiteral("Atendida")),
                  RNARow(QStringLiteral("1199"), QStringLiteral("Não Atendida")),
                  RNARow(QStringLiteral("1197"), QStringLiteral("Não Atendida"))};
    const struct {
        int nLanguage;
        RNAHistoryPage::TFilter tFilter;
        int nShown;
    } vCases[] = {{0, RNAHistoryPage::FILTER_ANSWERED, 1},
                  {2, RNAHistoryPage::FILTER_UNANSWERED, 2},
                  {1, RNAHistoryPage::FILTER_ALL, 3}};
    for (const auto &c : vCases) {
        nLanguage = c.nLanguage;
        // The button's id in the group is the filter's own enum value, and click() runs the whole
        // handler, so no separate refill is needed.
        tab->rnaFilter.items->button(c.tFilter)->click();
        QTableWidget &grid = *tab->rnaPage->grid;
        // This grid has no total line: the row count is the number of shown calls, raised to 1 so
        // that an empty list keeps its blank row.
        EXPECT_EQ(grid.rowCount(), std::max(c.nShown, 1)) << c.tFilter;
        EXPECT_EQ(Label("lblHistoryRNAHistoryInfoTotal"), QString::number(c.nShown));
        EXPECT_TRUE(grid.item(0, RNAHistoryPage::COL_PHONE)->font().underline());
    }
    // No answered call: the titles, one empty row and the total 0.
    rna.vCalls.removeFirst();
    // With the answered call removed, two unanswered ones are still in the list, so the zero comes
    // from the filter and not from an empty list.
    tab->rnaFilter.items->button(RNAHistoryPage::FILTER_ANSWERED)->click();
    EXPECT_EQ(tab->rnaPage->grid->rowCount(), 1);
    EXPECT_EQ(Cell(*tab->rnaPage->grid, 0, 2), QString());
    EXPECT_EQ(Label("lblHistoryRNAHistoryInfoTotal"), QStringLiteral("0"));
    nLanguage = 0;
}

TEST_F(RNAAndNPSPagesTest, AClickedNumberIsDialledFromTheHistoryOrRefusedWithTheTelephonyOff)
{
    // The first number carries brackets, a blank and a dash, which are stripped before the dial;
    // the second is made of blanks alone and so leaves nothing to dial.
    MyAppControl.MyHistoryInfo.MyRNAHistory.vCalls = {RNARow(QStringLiteral("(11) 98765-0001"), QStringLiteral("Atendida")),
                                                       RNARow(QStringLiteral("  "), QStringLiteral("Atendida"))};
    ValidateHistory->CreateRNAHistory();
    QTableWidget &grid = *tab->rnaPage->grid;
    // Created before the first press so that every tray message of the test lands in it; the
    // counts below add up over its whole life.
    RecordingNotifier notifier;

    MyLoginConf.bFoneAct = true;
    // Two presses that must do nothing even with the telephony on: one outside the phone column,
    // one on the phone column of the row whose number is blank.
    emit grid.cellPressed(0, 1);
    emit grid.cellPressed(1, RNAHistoryPage::COL_PHONE);
    EXPECT_TRUE(vDials.isEmpty());
    emit grid.cellPressed(0, RNAHistoryPage::COL_PHONE);
    EXPECT_EQ(vDials, QStringList{QStringLiteral("11987650001|%1|1").arg(MODULE_HISTORY)});
    EXPECT_TRUE(notifier.trayMessages.isEmpty());

    // With the telephony off the number still goes into the number box, and 3185 says why nothing rings.
    MyLoginConf.bFoneAct = false;
    emit grid.cellPressed(0, RNAHistoryPage::COL_PHONE);
    // The same digits are handed over with flag 0, and exactly one warning appears.
    EXPECT_EQ(vDials.last(), QStringLiteral("11987650001|%1|0").arg(MODULE_HISTORY));
    ASSERT_EQ(notifier.trayMessages.size(), 1);
    EXPECT_EQ(notifier.trayMessages[0].sKind, QStringLiteral("warning"));
    EXPECT_TRUE(notifier.trayMessages[0].sText.contains(QStringLiteral("3185 - Erro ao efetuar uma discagem")));

    // Without a telephony to take it the dial is refused the same way.
    ListDial::SetDial({});
    // The telephony is on this time, so the second warning can only come from the missing dial
    // function.
    MyLoginConf.bFoneAct = true;
    emit grid.cellPressed(0, RNAHistoryPage::COL_PHONE);
    EXPECT_EQ(notifier.trayMessages.size(), 2);
}

// A long text wraps its row; a click on the grid puts the open filter away.
TEST_F(RNAAndNPSPagesTest, TheRingNoAnswerGridWrapsLongTextsAndItsClickClosesTheFilter)
{
    tabHistory.show();
    QTest::mouseClick(Image("imgHistorySideBarHistoryRNA"), Qt::LeftButton);
    // The long text goes into one row of two; the short row beside it is the measure for the
    // height, so no pixel count depends on the font.
    QStringList vLong = RNARow(QStringLiteral("1198"), QStringLiteral("Atendida"));
    vLong[3] = QStringLiteral("Recusada pelo sistema por falta de operador livre na fila de espera");
    MyAppControl.MyHistoryInfo.MyRNAHistory.vCalls = {RNARow(QStringLiteral("1199"), QStringLiteral("Atendida")), vLong};
    ASSERT_TRUE(ValidateHistory->CreateRNAHistory());
    QTableWidget &grid = *tab->rnaPage->grid;
    ASSERT_EQ(grid.rowCount(), 2);
    EXPECT_GT(grid.rowHeight(1), grid.rowHeight(0));

    QTest::mouseClick(Image("imgHistoryGeneralHistoryFilter"), Qt::LeftButton);
    ASSERT_FALSE(tab->rnaFilter.panel->isHidden());
    // A table's cells get their mouse events through the viewport, and visualItemRect is in the
    // viewport's coordinates, so the click is sent there. The first cell is outside the phone
    // column, which is why nothing may be dialled.
    QTest::mouseClick(grid.viewport(), Qt::LeftButton, {}, grid.visualItemRect(grid.item(0, 0)).center());
    EXPECT_TRUE(tab->rnaFilter.panel->isHidden());
    EXPECT_TRUE(vDials.isEmpty());
}

TEST_F(RNAAndNPSPagesTest, NPSFormsShowKindQuestionsBesideAnswersAndWrapLongTexts)
{
    // Before any search the grid shows its 46 titles and one empty row.
    QTableWidget &grid = *tab->npsPage->grid;
    // Six leading columns and 20 pairs of question and answer make 46. In the grid question k
    // stands at 4 + 2k and its answer one further: question 1 at 6, answer 20 at 45.
    ASSERT_EQ(grid.columnCount(), 46);
    EXPECT_EQ(grid.rowCount(), 1);
    EXPECT_EQ(grid.horizontalHeaderItem(6)->text(), QStringLiteral("Pergunta 1"));
    EXPECT_EQ(grid.horizontalHeaderItem(45)->text(), QStringLiteral("Resposta 20"));
    EXPECT_EQ(grid.columnWidth(4), 75);

    const QString sLong = QStringLiteral("Retornar a ligação no horário combinado. ").repeated(8);
    // The three kinds cover both known codes and one unknown, which has to show the word for
    // undefined in the agent's language instead of the bare code.
    MyAppControl.MyHistoryInfo.MyNPSHistory.vCalls = {NPSRow(QStringLiteral("CONTACT")), NPSRow(QStringLiteral("LEAD")),
                                                       NPSRow(QStringLiteral("OTHER"), sLong)};
    const struct {
        int nLanguage;
        const char *sContact, *sLead, *sOther, *sQuestion;
    } vCases[] = {{0, "Contato", "Lead", "Indefinido", "Pergunta 1"},
                  {1, "Contact", "Lead", "Undefined", "Question 1"},
                  {2, "Contacto", "Lead", "Indefinido", "Pregunta 1"}};
    for (const auto &c : vCases) {
        nLanguage = c.nLanguage;
        // Filling again is enough to change both the kind's word and the question titles;
        // SetWindowLanguage is not called here.
        ASSERT_TRUE(ValidateHistory->CreateNPSHistory());
        EXPECT_EQ(grid.rowCount(), 3);
        EXPECT_EQ(Label("lblHistoryNPSHistoryInfoTotal"), QStringLiteral("3"));
        EXPECT_EQ(Cell(grid, 0, 3), QString::fromUtf8(c.sContact));
        EXPECT_EQ(Cell(grid, 1, 3), QString::fromUtf8(c.sLead));
        EXPECT_EQ(Cell(grid, 2, 3), QString::fromUtf8(c.sOther));
        EXPECT_EQ(grid.horizontalHeaderItem(6)->text(), QString::fromUtf8(c.sQuestion));
    }
    // These cells do not depend on the language, so they are read once, from the last fill. They
    // also pin the reordering: the last text of the row becomes column 1 and the form's name
    // column 2.
    EXPECT_EQ(Cell(grid, 0, 0), QStringLiteral("2026-12-14 09:20:00"));
    EXPECT_EQ(Cell(grid, 0, 1), QStringLiteral("Ana"));
    EXPECT_EQ(Cell(grid, 0, 2), QStringLiteral("Pesquisa"));
    EXPECT_EQ(Cell(grid, 0, 5), QStringLiteral("Mariana"));
    EXPECT_EQ(Cell(grid, 0, 6), QStringLiteral("Q1"));
    EXPECT_EQ(Cell(grid, 0, 7), QStringLiteral("A1"));
    EXPECT_EQ(Cell(grid, 0, 45), QStringLiteral("A20"));
    // Answer 3 stands at 4 + 2 x 3 + 1 = 11, and the whole text is kept in the cell; the row grows
    // instead of the text being cut.
    EXPECT_EQ(Cell(grid, 2, 11), sLong);
    EXPECT_GT(grid.rowHeight(2), grid.rowHeight(0));
    nLanguage = 0;
}

TEST_F(RNAAndNPSPagesTest, SearchesWaitWithTheirGridsAndOnlyTheRingNoAnswerPageHasAFilter)
{
    for (THistoryPage tPage : {THistoryPage::RNA, THistoryPage::NPS}) {
        tab->SideBarClick(tPage);
        ASSERT_EQ(tab->ActivePage(), tPage);
        tab->SearchClick();
        EXPECT_EQ(tab->OpenPanels().size(), 1u);
        tab->FilterClick();
        // On the ring-no-answer page the filter takes the search's place, so one panel stays open.
        // On the NPS page the same click closes the search and has nothing to open, which leaves
        // none.
        EXPECT_EQ(tab->OpenPanels().size(), tPage == THistoryPage::RNA ? 1u : 0u);
        tab->CloseSlideIns();
    }
    // The waiting state is the same as on the login page: a disabled grid, the text in its first
    // cell and "000" as the total.
    ValidateHistory->ClearRNAHistory();
    EXPECT_FALSE(tab->rnaPage->grid->isEnabled());
    EXPECT_EQ(Cell(*tab->rnaPage->grid, 0, 0), QStringLiteral("Aguarde, atualizando Histórico..."));
    EXPECT_EQ(Label("lblHistoryRNAHistoryInfoTotal"), QStringLiteral("000"));
}

} // namespace
