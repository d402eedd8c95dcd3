#pragma once

#include <QColor>
#include <QList>
#include <QString>
#include <QStringList>

#include <array>

class QWidget;

// What the leads list's two charts show, as the program hands it to the module
// that draws them with Qt Charts (kyt_leads_charts.so), loaded with the first
// chart drawn: the start and a login that shows no chart do not load Qt Charts.

// The funnel: four centred bars, the widest on top.
struct TLeadsFunnelChart {
    // New (not viewed), contacted, viewed, all workable leads.
    std::array<QString, 4> vLabels;
    std::array<QColor, 4> vColours;
    std::array<int, 4> vValues{};
};

// Today's contacted leads per agent against the daily goal.
struct TLeadsContactedChart {
    QString sSeriesName;
    QColor ownColour;
    QColor othersColour;
    QStringList vCategories;
    // Per category: the agent's own count, or a colleague's.
    QList<qreal> vOwn;
    QList<qreal> vOthers;
    int nGoal = 0;
    int nAxisTop = 0;
};

// The module's entries, by name.
using TCreateLeadsChartView = QWidget *(*)(QWidget *page);                     // KytCreateLeadsChartView
using TLeadsChartDrawn = bool (*)(QWidget *view);                              // KytLeadsChartDrawn
using TDrawLeadsFunnel = void (*)(QWidget *view, const TLeadsFunnelChart &);   // KytDrawLeadsFunnel
using TDrawLeadsContacted = void (*)(QWidget *view, const TLeadsContactedChart &); // KytDrawLeadsContacted
