#pragma once

#include "history/pages/HistoryGrid.h"

#include <QWidget>

class QGridLayout;
class QLabel;
class QTableWidget;

// What the login page shows beside its grid, worked out from the rows read.
struct TLoginSummary {
    QString sFirstDay;
    QString sFirstHour;
    QString sLastDay;
    QString sLastHour;
    QString sInterval;
    QString sConfirmed;
};

// The login history page (tabHistoryLogin): its header of day facts and the
// grid of the day's logins.
class LoginHistoryPage : public QWidget
{
public:
    explicit LoginHistoryPage(QWidget &tabHistoryLogin);

    // The first login and last logout of the rows, the day's interval and the
    // confirmed time of every login of the day (read beside the rows, so a
    // row limit does not cut it).
    static TLoginSummary Summarise(const QList<QStringList> &vCalls);

    void Show(const QList<QStringList> &vCalls);
    void ShowWaiting();
    // The header's blocks one "Tempo Confirmado" caption apart in the language's texts.
    void SpaceBlocks();

    QTableWidget *grdHistoryLoginHistory = nullptr;

private:
    QLabel *Value(const char *sName) const;

    QGridLayout *facts = nullptr;
};
