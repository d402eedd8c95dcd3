#include "crm/leads/list/LeadsCharts.h"

#include "core/log/Logger.h"
#include "core/records/Translate.h"
#include "core/records/Variables.h"
#include "core/util/Guard.h"
#include "crm/leads/list/LeadsListPage.h"
#include "crm/leads/LeadsModuleRecord.h"
#include "crm/leads/LeadsLock.h"
#include "crm/leads/LeadsTab.h"

#include <QBarCategoryAxis>
#include <QBarSet>
#include <QChart>
#include <QChartView>
#include <QHorizontalStackedBarSeries>
#include <QLayout>
#include <QLineSeries>
#include <QPointer>
#include <QStackedBarSeries>
#include <QValueAxis>

namespace {

constexpr TTextTriple FUNNEL_NEW{{u"Leads Novos", u"New Leads", u"Leads Nuevos"}};
constexpr TTextTriple FUNNEL_CONTACTED{{u"Leads Contatados", u"Contacted Leads", u"Leads Contactados"}};
constexpr TTextTriple FUNNEL_VIEWED{{u"Leads Visualizados", u"Viewed Leads", u"Leads Visualizados"}};
constexpr TTextTriple FUNNEL_TOTAL{{u"Total de Leads", u"Total Leads", u"Total de Leads"}};
constexpr TTextTriple GOAL{{u"Meta: ", u"Goal: ", u"Meta: "}};
constexpr TTextTriple GOAL_HINT{{u"Meta de Leads Contatados por dia: ", u"Goal of Contacted Leads per day: ",
                                 u"Meta de Leads Contactados por día: "}};
constexpr TTextTriple AGENT{{u"Agente", u"Agent", u"Agente"}};

const QColor clNew(0x29, 0xDB, 0xE6);
const QColor clContacted(0x0E, 0xB3, 0x60);
const QColor clViewed(0xFD, 0x99, 0x20);
const QColor clTotal(0xF3, 0x37, 0x1F);

QPointer<QChartView> funnelView;
QPointer<QChartView> contactedView;

// What the funnel shows: its four counts in a language. A filter changes
// neither, so the chart drawn for them is kept rather than built again.
struct TFunnelDrawn {
    std::array<int, 4> vValues{};
    int nLanguage = -1;
    bool operator==(const TFunnelDrawn &) const = default;
};
TFunnelDrawn funnelDrawn;

// The chart view on its page, made the first time; its chart is replaced on every build.
QChartView *ChartView(QPointer<QChartView> &view, QWidget *page, const char *sName)
{
    if (!view && page) {
        view = new QChartView(page);
        view->setObjectName(QString::fromLatin1(sName));
        view->setRenderHint(QPainter::Antialiasing);
        page->layout()->addWidget(view);
    }
    return view;
}

QChart *FreshChart(QChartView *view)
{
    auto *chart = new QChart;
    chart->legend()->hide();
    chart->setFont(QFont(QStringLiteral("Open Sans")));
    chart->setMargins(QMargins(10, 10, 10, 10));
    chart->setBackgroundPen(QPen(Qt::white));
    QChart *old = view->chart();
    view->setChart(chart);
    delete old;
    return chart;
}

} // namespace

namespace LeadsCharts {

std::array<int, 4> FunnelValues(int nTotal, int nNotViewed, int nNotContacted)
{
    return {nNotViewed, nTotal - nNotContacted, nTotal - nNotViewed, nTotal};
}

void HideFunnel()
{
    if (funnelView)
        funnelView->hide();
}

bool BuildLeadsChartFunnel()
{
    return guarded(QStringLiteral("TValidateCRM.BuildLeadsChartFunnel"), LOG_TYPE_VALIDATE,
                   duringProcess(QStringLiteral("BuildLeadsChartFunnel")), false, [] {
        const TLeadsListSlots &list = MyLeadsModule.MyLeadsListDynamic;
        LeadsListPage *page = CurrentLeadsListPage();
        QChartView *view = ChartView(funnelView, page ? page->FunnelPage() : nullptr, "chtLeadsLeadsListChartFunnel");
        if (!view)
            return true;
        if (list.nTotalListTotal <= 0) {
            view->hide();
            return true;
        }
        const std::array<int, 4> vValues =
            FunnelValues(list.nTotalListTotal, list.nTotalListNotViewed,
                         MyAppControl.MyCRMInfo.MyLeads.MyLeadsListDynamic.nTotalListNotContacted);
        const TFunnelDrawn drawn{vValues, nLanguage};
        if (view->chart() && !view->chart()->series().isEmpty() && drawn == funnelDrawn) {
            view->show();
            return true;
        }
        funnelDrawn = drawn;
        const TTextTriple *labels[] = {&FUNNEL_NEW, &FUNNEL_CONTACTED, &FUNNEL_VIEWED, &FUNNEL_TOTAL};
        const QColor colours[] = {clNew, clContacted, clViewed, clTotal};
        QChart *chart = FreshChart(view);
        // A funnel as centred bars: an invisible pad of half the missing width before each slice.
        auto *series = new QHorizontalStackedBarSeries;
        auto *pad = new QBarSet(QString());
        pad->setColor(Qt::transparent);
        pad->setBorderColor(Qt::transparent);
        QStringList vCategories;
        std::array<QBarSet *, 4> slices{};
        for (std::size_t k = 0; k < 4; ++k) {
            slices[k] = new QBarSet(Tr(*labels[k]));
            slices[k]->setColor(colours[k]);
            slices[k]->setBorderColor(Qt::white);
        }
        // The widest slice on top.
        for (int k = 3; k >= 0; --k) {
            const auto nSlice = static_cast<std::size_t>(k);
            *pad << (vValues[3] - vValues[nSlice]) / 2.0;
            for (std::size_t j = 0; j < 4; ++j)
                *slices[j] << (j == nSlice ? vValues[nSlice] : 0);
            vCategories.append(Tr(*labels[nSlice]) + QStringLiteral(" (") + QString::number(vValues[nSlice]) +
                               QLatin1Char(')'));
        }
        series->append(pad);
        for (QBarSet *slice : slices)
            series->append(slice);
        series->setBarWidth(0.99);
        chart->addSeries(series);
        auto *axisY = new QBarCategoryAxis;
        axisY->append(vCategories);
        axisY->setGridLineVisible(false);
        chart->addAxis(axisY, Qt::AlignLeft);
        series->attachAxis(axisY);
        auto *axisX = new QValueAxis;
        axisX->setRange(0, vValues[3]);
        axisX->setVisible(false);
        chart->addAxis(axisX, Qt::AlignBottom);
        series->attachAxis(axisX);
        view->show();
        return true;
    });
}

bool BuildLeadsChartContacted()
{
    return guarded(QStringLiteral("TValidateCRM.BuildLeadsChartContacted"), LOG_TYPE_VALIDATE,
                   duringProcess(QStringLiteral("BuildLeadsChartContacted")), false, [] {
        // The goal thread replaces it under the lock.
        const TLeadsListGoalValues goal = UnderLeadsLock([] { return MyLeadsModule.MyLeadsListGoal; });
        LeadsListPage *page = CurrentLeadsListPage();
        QChartView *view =
            ChartView(contactedView, page ? page->ContactedPage() : nullptr, "chtLeadsLeadsListChartContacted");
        if (!view)
            return true;
        if (goal.nTotalLeadGoalValue <= 0) {
            view->hide();
            return true;
        }
        const int nGoal = MyLoginConf.nAgendaLeadMetaMin;
        QChart *chart = FreshChart(view);
        auto *series = new QStackedBarSeries;
        series->setName(Tr(GOAL) + QString::number(nGoal));
        auto *own = new QBarSet(QString());
        own->setColor(clNew);
        auto *others = new QBarSet(QString());
        others->setColor(clContacted);
        QStringList vCategories;
        int nColleague = 0;
        int nHighest = 0;
        for (int i = 0; i < goal.nTotalLeadGoalValue; ++i) {
            const auto &row = goal.vLeadGoalValue[static_cast<std::size_t>(i)];
            bool bNumber = false;
            const int nTotal = row[2].trimmed().toInt(&bNumber);
            if (!bNumber)
                continue;
            nHighest = std::max(nHighest, nTotal);
            // Colleagues are not named.
            const bool bOwn = row[0] == MyLoginConf.sAgenteCod;
            vCategories.append(bOwn ? row[1] : Tr(AGENT) + QLatin1Char(' ') + QString::number(++nColleague));
            *own << (bOwn ? nTotal : 0);
            *others << (bOwn ? 0 : nTotal);
        }
        series->append(own);
        series->append(others);
        chart->addSeries(series);
        auto *axisX = new QBarCategoryAxis;
        axisX->append(vCategories);
        chart->addAxis(axisX, Qt::AlignBottom);
        series->attachAxis(axisX);
        auto *axisY = new QValueAxis;
        axisY->setRange(0, std::max(nGoal + 10, nHighest));
        axisY->setLabelFormat(QStringLiteral("%d"));
        chart->addAxis(axisY, Qt::AlignLeft);
        series->attachAxis(axisY);
        auto *line = new QLineSeries;
        line->setObjectName(QStringLiteral("GoalLine"));
        line->setPen(QPen(QColor(0x80, 0x80, 0x80), 2));
        line->append(-0.5, nGoal);
        line->append(vCategories.size() - 0.5, nGoal);
        chart->addSeries(line);
        auto *lineX = new QValueAxis;
        lineX->setRange(-0.5, vCategories.size() - 0.5);
        lineX->setVisible(false);
        chart->addAxis(lineX, Qt::AlignTop);
        line->attachAxis(lineX);
        line->attachAxis(axisY);
        view->setToolTip(Tr(GOAL_HINT) + QString::number(nGoal));
        view->show();
        return true;
    });
}

QWidget *FunnelView()
{
    return funnelView;
}

QWidget *ContactedView()
{
    return contactedView;
}

} // namespace LeadsCharts
