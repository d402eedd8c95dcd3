#pragma once

#include <array>

class QWidget;

// The two charts beside the leads list: the funnel of the leads laid out,
// drawn by every layout of the list, and today's contacted leads against the
// daily goal, drawn when a goal read has finished. Both are built anew each
// time on the pages the leads tab gives them.
namespace LeadsCharts {

// The funnel's four values, widest last: new (not viewed), contacted,
// viewed, all workable leads.
std::array<int, 4> FunnelValues(int nTotal, int nNotViewed, int nNotContacted);

// Hidden while a list read runs, and when no workable lead was laid out.
void HideFunnel();
bool BuildLeadsChartFunnel();
bool BuildLeadsChartContacted();

// The charts' views, for a look from the tests; null before the first build.
QWidget *FunnelView();
QWidget *ContactedView();

} // namespace LeadsCharts
