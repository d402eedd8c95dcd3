// The leads list's charts over Qt Charts, in a module of its own that the
// program loads with the first chart it draws (see LeadsChartDrawing.h).
#include "crm/leads/list/LeadsChartDrawing.h"

#include <QBarCategoryAxis>
#include <QBarSet>
#include <QChart>
#include <QChartView>
#include <QHorizontalStackedBarSeries>
#include <QLineSeries>
#include <QStackedBarSeries>
#include <QValueAxis>

#include <algorithm>

namespace {

// Gives the view a new, empty chart for each drawing, so no series or axes pile up from the last
// one. The cast is unchecked: the widget must come from KytCreateLeadsChartView.
QChart *FreshChart(QWidget *widget)
{
    auto *view = static_cast<QChartView *>(widget);
    auto *chart = new QChart;
    chart->legend()->hide();
    chart->setFont(QFont(QStringLiteral("Open Sans")));
    chart->setMargins(QMargins(10, 10, 10, 10));
    chart->setBackgroundPen(QPen(Qt::white));
    QChart *old = view->chart();
    view->setChart(chart);
    // setChart leaves the previous chart to the caller, so it is deleted here, once the view no
    // longer uses it.
    delete old;
    return chart;
}

} // namespace

// C linkage keeps the exported name plain, so it can be looked up by name once the module is
// loaded. The page, as parent, owns the view.
extern "C" Q_DECL_EXPORT QWidget *KytCreateLeadsChartView(QWidget *page)
{
    auto *view = new QChartView(page);
    view->setRenderHint(QPainter::Antialiasing);
    return view;
}

// A new view already has an empty chart, so the series are what tell a drawn one.
extern "C" Q_DECL_EXPORT bool KytLeadsChartDrawn(QWidget *widget)
{
    const QChart *chart = static_cast<QChartView *>(widget)->chart();
    return chart && !chart->series().isEmpty();
}

// Takes vValues[3] as the largest value: the pads and the axis are both measured against it.
extern "C" Q_DECL_EXPORT void KytDrawLeadsFunnel(QWidget *view, const TLeadsFunnelChart &funnel)
{
    const std::array<int, 4> &vValues = funnel.vValues;
    QChart *chart = FreshChart(view);
    // A funnel as centred bars: an invisible pad of half the missing width before each slice.
    auto *series = new QHorizontalStackedBarSeries;
    auto *pad = new QBarSet(QString());
    pad->setColor(Qt::transparent);
    pad->setBorderColor(Qt::transparent);
    QStringList vCategories;
    std::array<QBarSet *, 4> slices{};
    for (std::size_t k = 0; k < 4; ++k) {
        slices[k] = new QBarSet(funnel.vLabels[k]);
        slices[k]->setColor(funnel.vColours[k]);
        slices[k]->setBorderColor(Qt::white);
    }
    // The widest slice on top.
    for (int k = 3; k >= 0; --k) {
        const auto nSlice = static_cast<std::size_t>(k);
        *pad << (vValues[3] - vValues[nSlice]) / 2.0;
        // Each category adds one value to every set, zero outside its own slice, so that the sets
        // stay aligned. With values 2, 4, 6 and 10, the slice of 4 gets a pad of 3 and runs from 3
        // to 7, centred on 5.
        for (std::size_t j = 0; j < 4; ++j)
            *slices[j] << (j == nSlice ? vValues[nSlice] : 0);
        vCategories.append(funnel.vLabels[nSlice] + QStringLiteral(" (") + QString::number(vValues[nSlice]) +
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
    // The range must end at the widest value, or the centred bars would sit off the middle of the
    // plot.
    axisX->setRange(0, vValues[3]);
    axisX->setVisible(false);
    chart->addAxis(axisX, Qt::AlignBottom);
    series->attachAxis(axisX);
}

extern "C" Q_DECL_EXPORT void KytDrawLeadsContacted(QWidget *view, const TLeadsContactedChart &contacted)
{
    QChart *chart = FreshChart(view);
    auto *series = new QStackedBarSeries;
    series->setName(contacted.sSeriesName);
    auto *own = new QBarSet(QString());
    own->setColor(contacted.ownColour);
    own->append(contacted.vOwn);
    auto *others = new QBarSet(QString());
    others->setColor(contacted.othersColour);
    others->append(contacted.vOthers);
    // The first set appended lies at the bottom of the stack, so the others' counts rest on the
    // user's own.
    series->append(own);
    series->append(others);
    chart->addSeries(series);
    auto *axisX = new QBarCategoryAxis;
    axisX->append(contacted.vCategories);
    chart->addAxis(axisX, Qt::AlignBottom);
    series->attachAxis(axisX);
    auto *axisY = new QValueAxis;
    axisY->setRange(0, contacted.nAxisTop);
    axisY->setLabelFormat(QStringLiteral("%d"));
    chart->addAxis(axisY, Qt::AlignLeft);
    series->attachAxis(axisY);
    const auto nCategories = static_cast<double>(contacted.vCategories.size());
    auto *line = new QLineSeries;
    line->setObjectName(QStringLiteral("GoalLine"));
    line->setPen(QPen(QColor(0x80, 0x80, 0x80), 2));
    // Bars are centred on 0, 1, 2 and so on, so the goal line starts and ends half a category
    // outside: three categories give -0.5 to 2.5.
    line->append(-0.5, contacted.nGoal);
    line->append(nCategories - 0.5, contacted.nGoal);
    chart->addSeries(line);
    // A hidden value axis of the line's own, covering the same span as the bars' categories.
    auto *lineX = new QValueAxis;
    lineX->setRange(-0.5, nCategories - 0.5);
    lineX->setVisible(false);
    chart->addAxis(lineX, Qt::AlignTop);
    line->attachAxis(lineX);
    // Sharing the bars' vertical axis puts the goal on their scale; a goal above nAxisTop falls
    // outside the plot.
    line->attachAxis(axisY);
}
