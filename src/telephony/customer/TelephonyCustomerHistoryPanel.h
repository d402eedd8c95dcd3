#pragma once

#include <QList>
#include <QWidget>

class CustomerHistoryTimelinePage;
class QComboBox;
class QDateEdit;
class QGridLayout;
class QHBoxLayout;
class QLabel;
class QLineEdit;
class QPushButton;
class QStackedWidget;
class QScrollArea;
class QTableWidget;
class QToolButton;
struct TCustomer360ViewControls;
struct TGenericCustomerHistory;

// The customer history page of the telephony tab: counters, the search panel
// with its condition rows, and one list per channel. The telephony
// controller fills it; the page holds layout and handlers only.
class TelephonyCustomerHistoryPanel : public QWidget
{
public:
    explicit TelephonyCustomerHistoryPanel(QWidget *parent);

    // Counters, timeline and lists from the three reads, through the 360 view's builder.
    bool ShowLists(TGenericCustomerHistory &history, bool bHasContactID);
    // The field list, once per run: the fixed items, then the custom fields
    // the read filters by, by their captions or as "Campo n".
    void FillSearchFields(const QStringList &vCustomCaptions);
    // The views shown after a read; hidden, as the page is cleared, with its sections locked.
    void ShowContent(bool bVisible);
    // Counters at 0 and the lists waiting for the next read.
    bool ClearLists(TGenericCustomerHistory &history);
    // The forty detail boxes of the service last clicked emptied, their links dropped.
    void ClearDetails(TGenericCustomerHistory &history);
    TCustomer360ViewControls Controls() const;

    void cmdTelephonyCustomerInfoHistorySearchExecClick();
    void cmdTelephonyCustomerInfoHistoryClearExecClick();
    // The search as a new call or a new agent finds it: the filters of the
    // last one gone and the fixed "Telefone" item chosen, as at the first fill.
    void ResetSearch();
    void lnkTelephonyCustomerInfoHistorySearchFieldAddClick();
    void lnkTelephonyCustomerInfoHistorySearchFieldDelClick(int nRow);
    void cboTelephonyCustomerInfoHistorySearchClassValueChange();
    // Folds the search fields away or brings them back.
    void imgTelephonyCustomerInfoHistorySearchCollapsedActionClick();
    void tlnTelephonyCustomerInfoHistoryMainGeneralIndicatorClick(int nBar);
    // Shows one of the four views: 0 timeline, 1 calls, 2 chats, 3 offline messages.
    void ShowView(int nView);
    // As each login leaves the view: the search folded, the timeline chosen.
    void ShowFoldedOnTimeline();
    // The search's right captions in the language shown: their column is as
    // wide in the fields' grid as in the search rows' grid, so the rows stay
    // aligned; a caption longer than its room widens both alike.
    void AlignSearchColumns();

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    // Chooses the "Telefone" item of the field list.
    void ChoosePhoneField(bool bLast);
    void ClearFilters(bool bLastPhone);
    QWidget *BuildHeader();
    QWidget *BuildSearch();
    QWidget *BuildViews();
    void FitViews();
    static QHBoxLayout *LinkLine();
    void PlaceAddLink();

    struct TSearchRow {
        QWidget *lnkSearchFieldDel = nullptr;
        QLabel *lblSearchFieldDesc = nullptr;
        QComboBox *cboSearchFieldValue = nullptr;
        QLabel *lblSearchValueDesc = nullptr;
        QLineEdit *txtSearchValueValue = nullptr;
        QHBoxLayout *linkLine = nullptr;
    };

    QList<QLabel *> vCounters;
    QDateEdit *txtTelephonyCustomerInfoHistorySearchDateBeginValue = nullptr;
    QDateEdit *txtTelephonyCustomerInfoHistorySearchDateEndValue = nullptr;
    QComboBox *cboTelephonyCustomerInfoHistorySearchModuleTypeValue = nullptr;
    QComboBox *cboTelephonyCustomerInfoHistorySearchClassValue = nullptr;
    QComboBox *cboTelephonyCustomerInfoHistorySearchSubClassValue = nullptr;
    QComboBox *cboTelephonyCustomerInfoHistorySearchFieldValue = nullptr;
    QLineEdit *txtTelephonyCustomerInfoHistorySearchValueValue = nullptr;
    QGridLayout *searchRows = nullptr;
    QHBoxLayout *firstLinkLine = nullptr;
    QPushButton *lnkTelephonyCustomerInfoHistorySearchFieldAdd = nullptr;
    QList<TSearchRow> vRows;
    QStringList vCustomCaptions;
    QStackedWidget *pgcTelephonyCustomerInfoHistoryView = nullptr;
    QWidget *header = nullptr;
    QWidget *pnlTelephonyCustomerInfoHistoryScroll = nullptr;
    QScrollArea *scroll = nullptr;
    QWidget *searchBar = nullptr;
    QToolButton *searchArrow = nullptr;
    QWidget *searchFields = nullptr;
    QWidget *views = nullptr;
    QWidget *viewBar = nullptr;
    CustomerHistoryTimelinePage *timelinePage = nullptr;
    QTableWidget *grdTelephonyCustomerInfoHistoryCall = nullptr;
    QTableWidget *grdTelephonyCustomerInfoHistoryChat = nullptr;
    QTableWidget *grdTelephonyCustomerInfoHistoryOfflineMessage = nullptr;
};

TelephonyCustomerHistoryPanel *CurrentCustomerHistoryPanel();
void SetCurrentCustomerHistoryPanel(TelephonyCustomerHistoryPanel *panel);
