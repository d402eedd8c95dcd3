#include "HistoryTabFixture.h"

#include "support/WindowClicks.h"

#include "core/records/Customer360ViewControls.h"
#include "core/records/Variables.h"
#include "history/controllers/ValidateHistory.h"
#include "history/pages/HistoryPageParts.h"
#include "history/pages/HistoryTab.h"
#include "history/pages/SummaryHistoryPage.h"
#include "history/reads/SummaryFigures.h"
#include "platform/ui/look/IndexedImage.h"
#include "platform/ui/controls/ServiceTimeline.h"

#include <QLabel>
#include <QScrollArea>
#include <QTest>
#include <QTableWidget>
#include <QTimer>

#include <gtest/gtest.h>

namespace {

using SummaryFigures::TChannel;

QStringList GridColumn(const QTableWidget &grid, int nColumn)
{
    QStringList v;
    for (int r = 0; r < grid.rowCount(); ++r)
        v.append(grid.item(r, nColumn) ? grid.item(r, nColumn)->text() : QString());
    return v;
}

QHash<QString, QString> CounterRow(qint64 nIn, qint64 nInTalk, qint64 nInAt, qint64 nInSince, qint64 nOut, qint64 nOutTalk,
                                qint64 nOutAt, qint64 nOutSince)
{
    return {{QStringLiteral("indicador_recebidas"), QString::number(nIn)},
            {QStringLiteral("indicador_tempo_falado_recebidas"), QString::number(nInTalk)},
            {QStringLiteral("indicador_ultima_ligacao_recebida_timestamp"), QString::number(nInAt)},
            {QStringLiteral("indicador_tempo_desde_ultima_ligacao_recebida"), QString::number(nInSince)},
            {QStringLiteral("indicador_ativas"), QString::number(nOut)},
            {QStringLiteral("indicador_tempo_falado_ativas"), QString::number(nOutTalk)},
            {QStringLiteral("indicador_ultima_ligacao_ativa_timestamp"), QString::number(nOutAt)},
            {QStringLiteral("indicador_tempo_desde_ultima_ligacao_ativa"), QString::number(nOutSince)}};
}

TEST(SummaryFiguresTest, AveragesRoundHalvesToTheEvenSecond)
{
    const struct {
        qint64 nDuration, nCount, nAverage;
    } vCases[] = {{150, 3, 50}, {5, 2, 2}, {7, 2, 4}, {95, 2, 48}, {1, 3, 0}, {2, 3, 1}, {100, 0, 0}, {0, 5, 0}};
    for (const auto &c : vCases)
        EXPECT_EQ(SummaryFigures::Average(c.nDuration, c.nCount), c.nAverage) << c.nDuration << "/" << c.nCount;
}

TEST(SummaryFiguresTest, TotalsComeFromTheDirectionsThatHadServices)
{
    // Incoming only: the total's elapsed time is the incoming one, not the missing outgoing side's 0.
    const SummaryFigures::TFigures incoming =
        SummaryFigures::FromRow(TChannel::Call, CounterRow(3, 150, 1765800000, 3600, 0, 0, 0, 0));
    EXPECT_EQ(incoming.incoming.nTMA, 50);
    EXPECT_EQ(incoming.total.nACW, 3600);
    EXPECT_EQ(incoming.total.nCount, 3);
    EXPECT_EQ(incoming.total.tLast, QDateTime::fromSecsSinceEpoch(1765800000));

    const SummaryFigures::TFigures both =
        SummaryFigures::FromRow(TChannel::Call, CounterRow(3, 150, 1765800000, 3600, 2, 95, 1765803000, 600));
    EXPECT_EQ(both.outgoing.nTMA, 48);
    EXPECT_EQ(both.total.nACW, 600);
    EXPECT_EQ(both.total.nDuration, 245);
    EXPECT_EQ(both.total.nTMA, 49);
    EXPECT_EQ(both.total.tLast, QDateTime::fromSecsSinceEpoch(1765803000));

    // Equal last dates give the incoming one; nothing on either side gives no elapsed time.
    const SummaryFigures::TFigures equal = SummaryFigures::FromRow(TChannel::Call, CounterRow(1, 0, 100, 5, 1, 0, 100, 7));
    EXPECT_EQ(equal.total.nACW, 5);
    EXPECT_EQ(SummaryFigures::FromRow(TChannel::Call, CounterRow(0, 0, 0, 0, 0, 0, 0, 0)).total.nACW, 0);

    // Values that are no numbers count as 0.
    QHash<QString, QString> vBad = CounterRow(1, 10, 100, 5, 0, 0, 0, 0);
    vBad[QStringLiteral("indicador_recebidas")] = QStringLiteral("x");
    EXPECT_EQ(SummaryFigures::FromRow(TChannel::Call, vBad).incoming.nCount, 0);
}

class SummaryPageTest : public HistoryTabFixture
{
};

// A call of today at 09:05 as the day's service read lists it.
QStringList TodaysIncomingCall()
{
    QStringList v(45);
    v[0] = QStringLiteral("0000005301");
    v[1] = QDate::currentDate().toString(QStringLiteral("dd/MM/yyyy")) + QStringLiteral(" 09:05");
    v[2] = QDate::currentDate().toString(QStringLiteral("yyyy-MM-dd")) + QStringLiteral(" 09:05:00");
    v[3] = QStringLiteral("Receptiva");
    return v;
}

TEST_F(SummaryPageTest, ADayWithoutServicesShowsDashesZeroTimesAndNoAverageForMessages)
{
    SummaryHistoryPage &page = *tab->summaryPage;
    EXPECT_EQ(tab->ActivePage(), THistoryPage::Summary);
    QTableWidget &calls = *page.grdHistorySummaryHistoryCall;
    ASSERT_EQ(calls.rowCount(), 5);
    ASSERT_EQ(calls.columnCount(), 4);
    for (int c = 1; c <= 3; ++c)
        EXPECT_EQ(GridColumn(calls, c), (QStringList{QStringLiteral("-"), QStringLiteral("00:00:00"), QStringLiteral("0"),
                                                     QStringLiteral("00:00:00"), QStringLiteral("00:00:00")}));
    EXPECT_EQ(calls.horizontalHeaderItem(2)->text(), QStringLiteral("Ativo"));
    EXPECT_EQ(calls.horizontalHeaderItem(3)->text(), QStringLiteral("Receptivo"));
    QTableWidget &messages = *page.grdHistorySummaryHistoryOfflineMessage;
    EXPECT_EQ(GridColumn(messages, 0), (QStringList{QStringLiteral("Última mensagem"),
                                                    QStringLiteral("Tempo desde a última mensagem"),
                                                    QStringLiteral("Total de mensagens")}));
    EXPECT_EQ(page.Controls().lblIndicatorTotalValue->text(), QStringLiteral("0"));
    EXPECT_EQ(page.Controls().tlnMainGeneral->BarCount(), 0);
}

TEST_F(SummaryPageTest, CountersShowTotalOutgoingAndIncomingWithTheirTimes)
{
    TCallHistorySummary &calls = MyAppControl.MyHistoryInfo.MySummaryCallHistory;
    SummaryFigures::Apply(SummaryFigures::FromRow(TChannel::Call, CounterRow(3, 150, 1765800000, 3725, 0, 0, 0, 0)), calls);
    MyAppControl.MyHistoryInfo.MySummaryChatHistory.nIncomingACW = 90000;
    ASSERT_TRUE(ValidateHistory->CreateSummaryHistory());
    const SummaryHistoryPage &page = *tab->summaryPage;
    const QStringList vIncoming = GridColumn(*page.grdHistorySummaryHistoryCall, 3);
    EXPECT_NE(vIncoming[0], QStringLiteral("-"));
    EXPECT_EQ(vIncoming.mid(1), (QStringList{QStringLiteral("01:02:05"), QStringLiteral("3"), QStringLiteral("00:00:50"),
                                             QStringLiteral("00:02:30")}));
    // The outgoing side had no call: no last date; the total follows the incoming side.
    EXPECT_EQ(GridColumn(*page.grdHistorySummaryHistoryCall, 2)[0], QStringLiteral("-"));
    EXPECT_EQ(GridColumn(*page.grdHistorySummaryHistoryCall, 1).mid(0, 3),
              (QStringList{vIncoming[0], QStringLiteral("01:02:05"), QStringLiteral("3")}));
    EXPECT_EQ(GridColumn(*page.grdHistorySummaryHistoryChat, 3)[1], QStringLiteral("25:00:00"));

    ASSERT_TRUE(ValidateHistory->ClearSummaryHistory());
    EXPECT_EQ(page.grdHistorySummaryHistoryCall->item(0, 0)->text(), QStringLiteral("Aguarde, atualizando Lista..."));
    EXPECT_FALSE(page.grdHistorySummaryHistoryCall->isEnabled());
}

// A machine without a locale of its own (C/POSIX) writes the last service's
// date in one format, day/month/year as the History's lists, whatever the
// agent's language: not "16 Dec 2026", nor "12/16/26 9:20 AM" in English.
TEST_F(SummaryPageTest, OnAMachineWithoutALocaleTheLastDateHasOneFormatInEveryLanguage)
{
    if (QLocale::system().language() != QLocale::C)
        GTEST_SKIP() << "this machine's own locale gives the format";
    const QDateTime tLast(QDate(2026, 12, 16), QTime(9, 20));
    const struct {
        int nLanguage;
        const char *sShown;
    } vCases[] = {{LANGUAGE_BR, "16/12/2026 09:20"}, {LANGUAGE_US, "16/12/2026 09:20"}, {LANGUAGE_ES, "16/12/2026 09:20"}};
    const int nAgentLanguage = nLanguage;
    for (const auto &c : vCases) {
        SCOPED_TRACE(c.nLanguage);
        nLanguage = c.nLanguage;
        SummaryFigures::Apply(SummaryFigures::FromRow(TChannel::Call, CounterRow(1, 60, tLast.toSecsSinceEpoch(), 5, 0, 0,
                                                                                0, 0)),
                              MyAppControl.MyHistoryInfo.MySummaryCallHistory);
        ASSERT_TRUE(ValidateHistory->CreateSummaryHistory());
        EXPECT_EQ(GridColumn(*tab->summaryPage->grdHistorySummaryHistoryCall, 3)[0], QString::fromUtf8(c.sShown));
    }
    nLanguage = nAgentLanguage;
}

TEST_F(SummaryPageTest, LabelsSwitchTheInnerPagesAndTheSearchPanelBelongsToTheSummary)
{
    SummaryHistoryPage &page = *tab->summaryPage;
    ASSERT_EQ(page.ActiveInnerPage(), SummaryHistoryPage::PAGE_TIMELINE);
    QTest::mouseClick(page.labels[SummaryHistoryPage::PAGE_CHAT], Qt::LeftButton);
    EXPECT_EQ(page.ActiveInnerPage(), SummaryHistoryPage::PAGE_CHAT);
    page.labels[SummaryHistoryPage::PAGE_CALL]->hovered(true);
    EXPECT_TRUE(page.labels[SummaryHistoryPage::PAGE_CALL]->styleSheet().contains(QStringLiteral("#000000")));
    page.labels[SummaryHistoryPage::PAGE_CALL]->hovered(false);
    EXPECT_TRUE(page.labels[SummaryHistoryPage::PAGE_CALL]->styleSheet().contains(QStringLiteral("#CCCCCC")));
    EXPECT_TRUE(page.labels[SummaryHistoryPage::PAGE_CHAT]->styleSheet().contains(QStringLiteral("#000000")));

    // The summary has no filter: its image only closes the open search panel.
    auto *search = tab->findChild<IndexedImage *>(QStringLiteral("imgHistoryGeneralHistorySearch"));
    tab->SearchClick();
    EXPECT_FALSE(tab->summarySearch.panel->isHidden());
    tab->SearchClick();
    EXPECT_TRUE(tab->summarySearch.panel->isHidden());
    EXPECT_EQ(search->ImageIndex(), 41);
    tab->SearchClick();
    tab->FilterClick();
    EXPECT_TRUE(tab->summarySearch.panel->isHidden());
}

// A search puts the chat page, not on view, into its waiting state (what the
// search button clears before its reads); the agent turns to that page while
// the reads run and reads the waiting texts whole across the grids.
TEST_F(SummaryPageTest, AnInnerPageOpenedWhileItsReadsRunShowsTheWaitingTextsAcrossItsGrids)
{
    tabHistory.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&tabHistory));
    SummaryHistoryPage &page = *tab->summaryPage;
    ASSERT_EQ(page.ActiveInnerPage(), SummaryHistoryPage::PAGE_TIMELINE);
    ASSERT_TRUE(ValidateHistory->ClearSummaryHistory());
    ASSERT_TRUE(ValidateHistory->ClearSummaryServicesHistory());
    WindowClicks::Click(page.labels[SummaryHistoryPage::PAGE_CHAT]);
    ASSERT_EQ(page.ActiveInnerPage(), SummaryHistoryPage::PAGE_CHAT);
    QTest::qWait(0);
    for (const char *sGrid : {"grdHistorySummaryHistoryChat", "grdHistorySummaryServiceHistoryChat"}) {
        const auto *grid = page.findChild<QTableWidget *>(QString::fromLatin1(sGrid));
        ASSERT_TRUE(grid && grid->isVisible() && grid->item(0, 0)) << sGrid;
        EXPECT_FALSE(grid->isEnabled()) << sGrid;
        EXPECT_EQ(grid->columnWidth(0), grid->viewport()->width()) << sGrid;
        EXPECT_GT(grid->columnWidth(0), grid->fontMetrics().horizontalAdvance(grid->item(0, 0)->text())) << sGrid;
    }
}

TEST_F(SummaryPageTest, TheTimelineAndServiceGridsBuildFromTheThreeLists)
{
    THistoryInfo &history = MyAppControl.MyHistoryInfo;
    QStringList vCall(45);
    vCall[0] = QStringLiteral("0000005301");
    vCall[1] = QDate::currentDate().addDays(-1).toString(QStringLiteral("dd/MM/yyyy")) + QStringLiteral(" 09:05");
    vCall[2] = QDate::currentDate().addDays(-1).toString(QStringLiteral("yyyy-MM-dd")) + QStringLiteral(" 09:05:00");
    vCall[3] = QStringLiteral("Receptiva");
    history.MySummaryServicesCallHistory.vServices = {vCall, vCall};
    history.MySummaryServicesCallHistory.nTotal = 2;
    QStringList vMessage(40);
    vMessage[0] = QStringLiteral("0000005391");
    vMessage[1] = vCall[1];
    vMessage[2] = vCall[2];
    vMessage[29] = QStringLiteral("2");
    history.MySummaryServicesOfflineMessageHistory.vServices = {vMessage};
    history.MySummaryServicesOfflineMessageHistory.nTotal = 1;
    ASSERT_TRUE(ValidateHistory->CreateSummaryServicesHistory());
    const TCustomer360ViewControls &c = tab->summaryPage->Controls();
    EXPECT_EQ(c.lblIndicatorTotalValue->text(), QStringLiteral("3"));
    EXPECT_EQ(c.lblIndicatorCallValue->text(), QStringLiteral("2"));
    EXPECT_EQ(c.lblIndicatorOfflineMessageValue->text(), QStringLiteral("1"));
    EXPECT_EQ(c.tlnMainGeneral->BarCount(), 3);
    EXPECT_EQ(c.grdCall->rowCount(), 2);
    EXPECT_EQ(c.grdOfflineMessage->rowCount(), 1);

    ASSERT_TRUE(ValidateHistory->ClearSummaryServicesHistory());
    EXPECT_EQ(history.MySummaryServicesCallHistory.nTotal, 0);
    EXPECT_EQ(c.lblIndicatorCallValue->text(), QStringLiteral("0"));
    EXPECT_EQ(c.tlnMainGeneral->BarCount(), 0);
}

// The platform stores a custom field as flag#label#value: the day's calls and
// chats show the value of a shown field, nothing of a hidden or empty one, and
// a plain text as it came, as the call history page does.
TEST_F(SummaryPageTest, TheDaysServicesShowCustomFieldValuesNotTheStoredText)
{
    const struct {
        const char *sStored;
        const char *sShown;
    } vCases[] = {{"SIM#Cidade#São Paulo", "São Paulo"},
                  {"N#Score interno#A+", ""},
                  {"N##", ""},
                  {"Y#Endereço#Rua 7 # fundos", "Rua 7 # fundos"},
                  {"texto sem marcas", "texto sem marcas"}};
    THistoryInfo &history = MyAppControl.MyHistoryInfo;
    QStringList vCall = TodaysIncomingCall();
    QStringList vChat(36);
    vChat[0] = QStringLiteral("0000007301");
    vChat[1] = vCall[1];
    vChat[2] = vCall[2];
    vChat[35] = QStringLiteral("1");
    for (int k = 0; k < static_cast<int>(std::size(vCases)); ++k) {
        vCall[10 + k] = QString::fromUtf8(vCases[k].sStored);
        vChat[8 + k] = QString::fromUtf8(vCases[k].sStored);
    }
    history.MySummaryServicesCallHistory.vServices = {vCall};
    history.MySummaryServicesCallHistory.nTotal = 1;
    history.MySummaryServicesChatHistory.vServices = {vChat};
    history.MySummaryServicesChatHistory.nTotal = 1;
    ASSERT_TRUE(ValidateHistory->CreateSummaryServicesHistory());
    const TCustomer360ViewControls &c = tab->summaryPage->Controls();
    const struct {
        const QTableWidget *grid;
        int nFirstCustom;
    } vGrids[] = {{c.grdCall, 20}, {c.grdChat, 13}};
    for (const auto &g : vGrids) {
        ASSERT_EQ(g.grid->rowCount(), 1);
        EXPECT_EQ(g.grid->horizontalHeaderItem(g.nFirstCustom)->text(), QStringLiteral("Campo 1"));
        for (int k = 0; k < static_cast<int>(std::size(vCases)); ++k)
            EXPECT_EQ(g.grid->item(0, g.nFirstCustom + k)->text(), QString::fromUtf8(vCases[k].sShown))
                << g.grid->objectName().toStdString() << " " << vCases[k].sStored;
    }
    ASSERT_TRUE(ValidateHistory->ClearSummaryServicesHistory());
}

// The day's calls: an outgoing call whose note is long but fits its column
// on one line stands as high as the others; a note that needs more lines
// raises its own row, as the customer's history does.
TEST_F(SummaryPageTest, ADayCallsRowIsRaisedOnlyForANoteThatNeedsMoreLines)
{
    THistoryInfo &history = MyAppControl.MyHistoryInfo;
    const QStringList vIncoming = TodaysIncomingCall();
    QStringList vOneLine = vIncoming;
    vOneLine[3] = QStringLiteral("Ativa");
    vOneLine[30] = QStringLiteral("Cliente pediu retorno amanhã cedo, antes das dez horas.");
    QStringList vLong = vOneLine;
    vLong[30] = vOneLine[30].repeated(4);
    history.MySummaryServicesCallHistory.vServices = {vIncoming, vOneLine, vIncoming, vLong};
    history.MySummaryServicesCallHistory.nTotal = 4;
    ASSERT_TRUE(ValidateHistory->CreateSummaryServicesHistory());
    const QTableWidget &grid = *tab->summaryPage->Controls().grdCall;
    ASSERT_EQ(grid.rowCount(), 4);
    // Rows past the first screenful come a turn of the event loop later.
    ASSERT_TRUE(QTest::qWaitFor([&grid] { return grid.item(3, 0) != nullptr; }));
    EXPECT_EQ(grid.rowHeight(1), grid.rowHeight(0));
    EXPECT_EQ(grid.rowHeight(2), grid.rowHeight(0));
    EXPECT_GT(grid.rowHeight(3), grid.rowHeight(0));
    ASSERT_TRUE(ValidateHistory->ClearSummaryServicesHistory());
}

// A reply's body starts with line breaks and holds the quoted message below a
// divider: its cell reads as one line from its first words, and the row stands
// as high as a row of a one-line message.
TEST_F(SummaryPageTest, AMessageOfManyLinesKeepsItsDayRowOneLineHigh)
{
    tabHistory.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&tabHistory));
    const QString sDay = QDate::currentDate().toString(QStringLiteral("dd/MM/yyyy"));
    TGeneric360ViewHistoryServices &messages = MyAppControl.MyHistoryInfo.MySummaryServicesOfflineMessageHistory;
    messages.vServices.clear();
    for (const QString &sBody : {QStringLiteral("Olá, gostaria de um orçamento."),
                                 QStringLiteral("Bom dia!\r\n\r\nSegue o orçamento.\n\n\n---\n--- Responda acima desta linha "
                                                "---\n---\n\nDe: José <cliente@cliente.example>\nData: 18/12/2026")}) {
        QStringList vMessage(40);
        vMessage[0] = QStringLiteral("%1").arg(95001 + messages.vServices.size(), 10, 10, QLatin1Char('0'));
        vMessage[1] = sDay + QStringLiteral(" 09:05");
        vMessage[29] = QStringLiteral("2");
        vMessage[34] = QString::fromLatin1(sBody.toUtf8().toBase64());
        messages.vServices.append(vMessage);
    }
    messages.nTotal = 2;
    ASSERT_TRUE(ValidateHistory->CreateSummaryServicesHistory());
    const QTableWidget &grid = *tab->summaryPage->Controls().grdOfflineMessage;
    ASSERT_TRUE(QTest::qWaitFor([&grid] { return grid.item(1, 10) != nullptr; }));
    EXPECT_TRUE(grid.item(1, 10)->text().startsWith(QStringLiteral("Bom dia! Segue o orçamento. --- --- Responda")))
        << grid.item(1, 10)->text().toStdString();
    EXPECT_FALSE(grid.item(1, 10)->text().contains(QLatin1Char('\n')));
    EXPECT_EQ(grid.rowHeight(1), grid.rowHeight(0));
    ASSERT_TRUE(ValidateHistory->ClearSummaryServicesHistory());
}

// A day's message whose stored body is not Base64 cannot be laid out: the
// messages grid keeps painting (it showed another page's grid through it) and
// its filling ends there, once, rather than retrying the same rows for ever.
TEST_F(SummaryPageTest, AMessageBodyThatIsNotBase64LeavesTheGridPaintingAndEndsItsFill)
{
    tabHistory.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&tabHistory));
    const QString sDay = QDate::currentDate().toString(QStringLiteral("dd/MM/yyyy"));
    for (const int nBadRow : {0, 27}) {
        SCOPED_TRACE(nBadRow);
        // The search clears the page, then the day's read brings the rows.
        ValidateHistory->ClearSummaryServicesHistory();
        TGeneric360ViewHistoryServices &messages = MyAppControl.MyHistoryInfo.MySummaryServicesOfflineMessageHistory;
        messages.vServices.clear();
        for (int n = 0; n < 30; ++n) {
            QStringList vMessage(40);
            vMessage[0] = QStringLiteral("%1").arg(95039 - n, 10, 10, QLatin1Char('0'));
            vMessage[1] = sDay + QStringLiteral(" 09:%1").arg(39 - n, 2, 10, QLatin1Char('0'));
            vMessage[29] = QStringLiteral("1");
            vMessage[34] = n == nBadRow ? QStringLiteral("Olá, corpo sem codificação")
                                        : QString::fromLatin1(QStringLiteral("Corpo %1").arg(n).toUtf8().toBase64());
            messages.vServices.append(vMessage);
        }
        messages.nTotal = 30;
        ValidateHistory->CreateSummaryServicesHistory();
        QTableWidget &grid = *tab->summaryPage->Controls().grdOfflineMessage;
        const auto filling = [&grid] {
            return !grid.findChildren<QTimer *>(QStringLiteral("View360GridFill"), Qt::FindDirectChildrenOnly).isEmpty();
        };
        EXPECT_TRUE(QTest::qWaitFor([&] { return !filling(); }, 2000));
        EXPECT_TRUE(grid.updatesEnabled());
        // The rows before the one that could not be laid out are there.
        for (int r = 0; r < nBadRow; ++r)
            ASSERT_TRUE(grid.item(r, 11) && grid.item(r, 11)->text() == messages.vServices[r][0]) << r;
    }
}

} // namespace

TEST_F(SummaryPageTest, CountersUnderlinesAndTimelineStandWhereTheAgentExpectsThem)
{
    tabHistory.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&tabHistory));
    SummaryHistoryPage &page = *tab->summaryPage;
    const TCustomer360ViewControls &c = page.Controls();
    QWidget *panel = page.findChild<QWidget *>(QStringLiteral("pnlHistorySummaryHistoryIndicator"));
    ASSERT_NE(panel, nullptr);
    // Counter k's image at 34 + k quarters of the panel's width, 34 from its
    // top, its caption 2 higher and 10 right of the image; the quarter is
    // rounded once, a half to the even pixel (a 1002-wide panel has quarters
    // of 250, a 1006-wide one of 252).
    const QLabel *vValues[] = {c.lblIndicatorTotalValue, c.lblIndicatorCallValue, c.lblIndicatorChatValue,
                               c.lblIndicatorOfflineMessageValue};
    for (const int nPanelWidth : {1002, 1006, 1000}) {
        tabHistory.resize(tabHistory.width() + nPanelWidth - panel->width(), tabHistory.height());
        QTest::qWait(0);
        ASSERT_EQ(panel->width(), nPanelWidth);
        const int nQuarter = nPanelWidth == 1002 ? 250 : nPanelWidth == 1006 ? 252 : 250;
        for (int k = 0; k < 4; ++k) {
            const QWidget *cell = vValues[k]->parentWidget();
            const QString sStem = vValues[k]->objectName().mid(3).chopped(5);
            const auto *image = cell->findChild<QLabel *>(QStringLiteral("img") + sStem);
            const QPoint picture = image->mapTo(panel, image->contentsRect().topLeft());
            EXPECT_EQ(picture, QPoint(34 + k * nQuarter, 34)) << nPanelWidth << " " << k;
            const auto *caption = cell->findChild<QLabel *>(QStringLiteral("lbl") + sStem + QStringLiteral("Desc"));
            EXPECT_EQ(caption->mapTo(panel, QPoint(0, 0)), picture + QPoint(32 + 10, -2)) << nPanelWidth << " " << k;
        }
    }
    EXPECT_TRUE(c.lblIndicatorTotalValue->font().bold());

    // The title at (17, 17) in its header, as far from the header's bottom as from its top.
    const QWidget *title = page.findChild<QLabel *>(QStringLiteral("lblHistorySummaryHistoryTitle"));
    EXPECT_EQ(title->pos(), QPoint(17, 17));
    EXPECT_EQ(title->parentWidget()->height(), 17 + title->height() + 17);

    // The shown underline reaches 17 past its label on either side.
    const QWidget *label = page.labels[SummaryHistoryPage::PAGE_TIMELINE];
    const QWidget *line = page.findChild<QWidget *>(QStringLiteral("pnlHistorySummaryHistoryTimelineLine"));
    ASSERT_TRUE(line && line->isVisible());
    EXPECT_EQ(line->mapTo(&page, QPoint(0, 0)).x(), label->mapTo(&page, QPoint(0, 0)).x() - 17);
    EXPECT_EQ(line->width(), label->width() + 34);

    // The timeline 17 down in its box, 5 narrower and 25 lower than it.
    const QWidget *viewport = c.scroll->viewport();
    EXPECT_EQ(c.tlnMainGeneral->mapTo(viewport, QPoint(0, 0)), QPoint(0, 17));
    EXPECT_EQ(c.tlnMainGeneral->width(), viewport->width() - 5);
    EXPECT_EQ(c.tlnMainGeneral->height(), viewport->height() - 25);
}
