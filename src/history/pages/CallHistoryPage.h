#pragma once

#include "history/controllers/CallHistorySearch.h"
#include "history/pages/ListHistoryPage.h"

#include <QList>
#include <QStringList>

#include <vector>

class QComboBox;
class QDateEdit;
class QHBoxLayout;
class QLabel;
class QLineEdit;
class QPushButton;
class QToolButton;

// The call history page (tabHistoryCallHistory): a search panel of its own
// (dates, agent, classification, field rows the agent adds and removes) over
// a grid of the company's calls, newest first, the phone drawn as a link
// that dials it.
class CallHistoryPage : public ListHistoryPage
{
public:
    // The filter's items: inbound, outbound, all.
    enum TFilter { FILTER_INCOMING, FILTER_OUTGOING, FILTER_ALL };
    enum { COL_PHONE = 7, ROW_DIRECTION = 3 };

    explicit CallHistoryPage(QWidget &tabHistoryCallHistory);

    // Lays the search out in the language: dates today, the fields folded,
    // the combos filled from the login's lists, no added row.
    void SetWindowLanguage();

    // The rows the filter lets through, by the direction's Portuguese word.
    static QList<QStringList> Shown(const QList<QStringList> &vCalls, TFilter tFilter);
    // The 40 grid cells of a call row in the layout of the customer history.
    static QStringList Cells(const QStringList &vCall);
    // Builds the grid; answers the count of rows shown.
    int Show(const QList<QStringList> &vCalls, TFilter tFilter);

    TCallHistorySearchForm Form() const;
    // lnkHistoryCallHistorySearchFieldAddClick: false (and 3146 shown) at the limit.
    bool AddSearchRow();
    // The remove link of added row nRow (from 0).
    void RemoveSearchRow(int nRow);
    int SearchRowCount() const;
    // cmdHistoryCallHistoryClearExecClick: dates today, no class, the phone
    // field with no value and no added row; the agent and the grid stay.
    void ResetSearch();
    // cboHistoryCallHistorySearchClassValueChange.
    void FillSubClasses();
    // imgHistoryCallHistorySearchCollapsedActionClick.
    void ToggleSearchFields();
    bool SearchFieldsShown() const;

    QDateEdit *dateBegin = nullptr;
    QDateEdit *dateEnd = nullptr;
    QComboBox *agent = nullptr;
    QComboBox *classes = nullptr;
    QComboBox *subClasses = nullptr;
    QComboBox *field = nullptr;
    QLineEdit *value = nullptr;
    QPushButton *searchButton = nullptr;
    QPushButton *clearButton = nullptr;

private:
    // The right captions' column alike in the fields' grid and every added row.
    void AlignSearchColumns();
    // The five controls of an added row, created and freed together.
    struct TSearchRow {
        QWidget *row = nullptr;
        QComboBox *cboSearchFieldValue = nullptr;
        QLineEdit *txtSearchValueValue = nullptr;
        // The line under the value edit that holds the row's remove link.
        QHBoxLayout *linkLine = nullptr;
    };

    void FillFieldItems(QComboBox &combo) const;
    void SetSearchFieldsShown(bool bShown);
    void Renumber();
    // The add link: beside the last added row's remove link, or under the
    // main value edit while no row is added.
    void PlaceAddLink();

    QWidget *pnlHistoryCallHistorySearchFields = nullptr;
    QToolButton *imgHistoryCallHistorySearchCollapsedAction = nullptr;
    QLabel *lnkHistoryCallHistorySearchFieldAdd = nullptr;
    QWidget *addedRows = nullptr;
    std::vector<TSearchRow> vSearchRows;
};
