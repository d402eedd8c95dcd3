#pragma once

#include "history/pages/ListHistoryPage.h"

#include <QList>
#include <QStringList>

// The NPS page (tabHistoryNPS): the survey forms of the day, oldest first,
// each with its twenty questions and answers side by side.
class NPSHistoryPage : public ListHistoryPage
{
public:
    explicit NPSHistoryPage(QWidget &tabHistoryNPS);

    // The 46 grid cells of each form row: when, agent, form, kind, id, name,
    // then question 1, answer 1, ... answer 20.
    static QList<QStringList> Cells(const QList<QStringList> &vFields);
    // Builds the grid; answers the count of rows shown.
    int Show(const QList<QStringList> &vFields);
};
