/*
 * Draws the two charts beside the leads list: a funnel of lead counts, and contacted leads per
 * agent against the goal. The drawing itself is done by a separately loaded program module; the
 * code here gathers the values, texts and colours and hands them over. Each build function gets
 * its view from ChartView, which creates it on first need, then hides it when there is nothing to
 * show, or fills and shows it. The funnel also remembers what it last drew, so that an unchanged
 * chart is only shown again.
 */
#include "crm/leads/list/LeadsCharts.h"

#include "core/log/Logger.h"
#include "core/records/Translate.h"
#include "core/records/Variables.h"
#include "core/util/Guard.h"
#include "crm/leads/list/LeadsListPage.h"
#include "crm/leads/LeadsModuleRecord.h"
#include "crm/leads/LeadsLock.h"
#include "crm/leads/LeadsTab.h"
#include "crm/leads/list/LeadsChartDrawing.h"
#include "platform/os/ProgramModule.h"

#include <QLayout>
#include <QPointer>

namespace {

// Each triple holds Portuguese, English and Spanish in that order, and a new text has to keep it.
constexpr TTextTriple FUNNEL_NEW{{u"Leads Novos", u"New Leads", u"Leads Nuevos"}};
constexpr TTextTriple FUNNEL_CONTACTED{{u"Leads Contatados", u"Contacted Leads", u"Leads Contactados"}};
constexpr TTextTriple FUNNEL_VIEWED{{u"Leads Visualizados", u"Viewed Leads", u"Leads Visualizados"}};
constexpr TTextTriple FUNNEL_TOTAL{{u"Total de Leads", u"Total Leads", u"Total de Leads"}};
// Both goal texts end in a space because the number is appended straight after them, as in "Goal:
// 50".
constexpr TTextTriple GOAL{{u"Meta: ", u"Goal: ", u"Meta: "}};
constexpr TTextTriple GOAL_HINT{{u"Meta de Leads Contatados por dia: ", u"Goal of Contacted Leads per day: ",
                                 u"Meta de Leads Contactados por día: "}};
constexpr TTextTriple AGENT{{u"Agente", u"Agent", u"Agente"}};

// clNew and clContacted serve twice: in the contacted chart they colour the agent's own bar and
// the colleagues' bars.
const QColor clNew(0x29, 0xDB, 0xE6);
const QColor clContacted(0x0E, 0xB3, 0x60);
const QColor clViewed(0xFD, 0x99, 0x20);
const QColor clTotal(0xF3, 0x37, 0x1F);

// Each view is a child of its page and is deleted with it. The QPointer then turns null, which
// makes ChartView create a new one on the next page.
QPointer<QWidget> funnelView;
QPointer<QWidget> contactedView;

// What the funnel shows: its four counts in a language. A filter changes
// neither, so the chart drawn for them is kept rather than built again.
struct TFunnelDrawn {
    std::array<int, 4> vValues{};
    // Starts at -1 so that the first comparison fails for language numbers from 0 up, even when
    // all four counts are 0.
    int nLanguage = -1;
    bool operator==(const TFunnelDrawn &) const = default;
};
// Outlives the view it describes, so a match here does not prove that the present view holds a
// chart.
TFunnelDrawn funnelDrawn;

// The entries of the module that draws the charts.
struct TChartModule {
    TCreateLeadsChartView createView = nullptr;
    TLeadsChartDrawn drawn = nullptr;
    TDrawLeadsFunnel drawFunnel = nullptr;
    TDrawLeadsContacted drawContacted = nullptr;
};

// Loaded with the first chart; without it (logged once) no chart is shown.
const TChartModule &ChartModule()
{
    // The initialiser runs once, and its result is kept even when loading failed: a missing module
    // is not tried again until the program restarts.
    static const TChartModule module = [] {
        const QString sPath = ProgramModule::Path(KYT_LEADS_CHARTS_NAME, KYT_LEADS_CHARTS_BUILT);
        QString sError;
        TChartModule entries;
        entries.createView =
            reinterpret_cast<TCreateLeadsChartView>(ProgramModule::Entry(sPath, "KytCreateLeadsChartView", sError));
        entries.drawn = reinterpret_cast<TLeadsChartDrawn>(ProgramModule::Entry(sPath, "KytLeadsChartDrawn", sError));
        entries.drawFunnel =
            reinterpret_cast<TDrawLeadsFunnel>(ProgramModule::Entry(sPath, "KytDrawLeadsFunnel", sError));
        entries.drawContacted =
            reinterpret_cast<TDrawLeadsContacted>(ProgramModule::Entry(sPath, "KytDrawLeadsContacted", sError));
        // All or nothing: with one entry missing the whole record is returned empty. Testing
        // createView is therefore enough, and the build functions may call the other entries
        // unchecked once they hold a view.
        if (!entries.createView || !entries.drawn || !entries.drawFunnel || !entries.drawContacted) {
            WriteLog(QStringLiteral("TValidateCRM.LeadsCharts"), LOG_TYPE_VALIDATE, LOG_LEVEL_WARNING,
                     QStringLiteral("The leads charts' module could not be loaded: ") + sError);
            return TChartModule{};
        }
        return entries;
    }();
    return module;
}

// The chart view on its page, made the first time; its chart is replaced on
// every build. Null without a page or the charts' module.
QWidget *ChartView(QPointer<QWidget> &view, QWidget *page, const char *sName)
{
    // The page is tested before ChartModule(), so the module is not loaded while there is no page.
    // A view that already exists is returned even when page is null.
    if (!view && page && ChartModule().createView) {
        view = ChartModule().createView(page);
        view->setObjectName(QString::fromLatin1(sName));
        // The page must already have a layout; LeadsListPage::BuildPages sets one on both chart
        // pages.
        page->layout()->addWidget(view);
        view->lower();
    }
    return view;
}

} // namespace

namespace LeadsCharts {

// With 100 leads, 30 not viewed and 60 not contacted this gives {30, 40, 70, 100}. The labels and
// colours in BuildLeadsChartFunnel are matched to these values by position.
std::array<int, 4> FunnelValues(int nTotal, int nNotViewed, int nNotContacted)
{
    return {nNotViewed, nTotal - nNotContacted, nTotal - nNotViewed, nTotal};
}

// Leaves the chart and funnelDrawn as they are, so a following build with the same counts only has
// to show the view again.
void HideFunnel()
{
    if (funnelView)
        funnelView->hide();
}

// Returns true when there was nothing to show as well, so true does not mean that a chart is
// visible.
bool BuildLeadsChartFunnel()
{
    return guarded(QStringLiteral("TValidateCRM.BuildLeadsChartFunnel"), LOG_TYPE_VALIDATE,
                   duringProcess(QStringLiteral("BuildLeadsChartFunnel")), false, [] {
        const TLeadsListSlots &list = MyLeadsModule.MyLeadsListDynamic;
        LeadsListPage *page = CurrentLeadsListPage();
        QWidget *view = ChartView(funnelView, page ? page->FunnelPage() : nullptr, "chtLeadsLeadsListChartFunnel");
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
        // Both tests are needed: after the page was rebuilt the counts may still equal funnelDrawn
        // while the view is new.
        if (ChartModule().drawn(view) && drawn == funnelDrawn) {
            view->show();
            return true;
        }
        funnelDrawn = drawn;
        // Same order as FunnelValues and the colours below.
        const TTextTriple *labels[] = {&FUNNEL_NEW, &FUNNEL_CONTACTED, &FUNNEL_VIEWED, &FUNNEL_TOTAL};
        TLeadsFunnelChart funnel;
        for (std::size_t k = 0; k < 4; ++k)
            funnel.vLabels[k] = Tr(*labels[k]);
        funnel.vColours = {clNew, clContacted, clViewed, clTotal};
        funnel.vValues = vValues;
        ChartModule().drawFunnel(view, funnel);
        view->show();
        return true;
    });
}

// Works on a copy of the goal values, so the lock is held only while copying and not while the
// chart is drawn.
bool BuildLeadsChartContacted()
{
    return guarded(QStringLiteral("TValidateCRM.BuildLeadsChartContacted"), LOG_TYPE_VALIDATE,
                   duringProcess(QStringLiteral("BuildLeadsChartContacted")), false, [] {
        // The goal thread replaces it under the lock.
        const TLeadsListGoalValues goal = UnderLeadsLock([] { return MyLeadsModule.MyLeadsListGoal; });
        LeadsListPage *page = CurrentLeadsListPage();
        QWidget *view =
            ChartView(contactedView, page ? page->ContactedPage() : nullptr, "chtLeadsLeadsListChartContacted");
        if (!view)
            return true;
        if (goal.nTotalLeadGoalValue <= 0) {
            view->hide();
            return true;
        }
        const int nGoal = MyLoginConf.nAgendaLeadMetaMin;
        TLeadsContactedChart contacted;
        contacted.sSeriesName = Tr(GOAL) + QString::number(nGoal);
        contacted.ownColour = clNew;
        contacted.othersColour = clContacted;
        contacted.nGoal = nGoal;
        int nColleague = 0;
        int nHighest = 0;
        for (int i = 0; i < goal.nTotalLeadGoalValue; ++i) {
            const auto &row = goal.vLeadGoalValue[static_cast<std::size_t>(i)];
            bool bNumber = false;
            // A row whose total is not a number is skipped whole: it gets no category and uses up
            // no colleague number.
            const int nTotal = row[2].trimmed().toInt(&bNumber);
            if (!bNumber)
                continue;
            nHighest = std::max(nHighest, nTotal);
            // Colleagues are not named.
            const bool bOwn = row[0] == MyLoginConf.sAgenteCod;
            // The counter rises only for a colleague's row, so the numbers have no gaps. Own 12,
            // colleague 30, an unreadable row and colleague 7 give the own name, "Agent 1" and
            // "Agent 2".
            contacted.vCategories.append(bOwn ? row[1]
                                              : Tr(AGENT) + QLatin1Char(' ') + QString::number(++nColleague));
            // Every category gets a value in both lists, 0 in the one it does not belong to, to
            // keep them aligned: the rows above give own 12, 0, 0 and others 0, 30, 7.
            contacted.vOwn.append(bOwn ? nTotal : 0);
            contacted.vOthers.append(bOwn ? 0 : nTotal);
        }
        // Keeps the goal at least 10 below the top: goal 50 with a highest total of 45 gives 60,
        // with 72 it gives 72.
        contacted.nAxisTop = std::max(nGoal + 10, nHighest);
        ChartModule().drawContacted(view, contacted);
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
