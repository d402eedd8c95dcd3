#pragma once

#include "history/pages/ListHistoryPage.h"

#include <QList>
#include <QStringList>

// The ring-no-answer page (tabHistoryRNA): the calls that rang at the agent
// unanswered, the caller's number drawn as a link that dials it.
class RNAHistoryPage : public ListHistoryPage
{
public:
    // The filter's items: answered, unanswered, all.
    enum TFilter { FILTER_ANSWERED, FILTER_UNANSWERED, FILTER_ALL };
    enum { COL_PHONE = 2, COL_STATUS = 4 };

    explicit RNAHistoryPage(QWidget &tabHistoryRNA);

    // The rows the filter lets through, compared with the statement's own
    // Portuguese words whatever the language.
    static QList<QStringList> Shown(const QList<QStringList> &vCalls, TFilter tFilter);
    // Builds the grid; answers the count of rows shown.
    int Show(const QList<QStringList> &vCalls, TFilter tFilter);
};
