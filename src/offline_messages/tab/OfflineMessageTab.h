#pragma once

#include "offline_messages/lists/ListView.h"
#include "offline_messages/views/ViewHost.h"

#include <QWidget>

#include <array>

class MessageGroupPanel;
class MessagePreviewPanel;
class MessageViewTab;
class NewMessageImage;
class QComboBox;
class QHBoxLayout;
class QLabel;
class QStackedLayout;
class QLineEdit;
class QStackedWidget;
class QToolButton;
class SearchDateBox;
class TfrmPrincipal;

// The offline-message tab of the main window: the action bar with the
// new-message, refresh and filter images and the lists' busy bar on top; on the left the search box, the In,
// Out and Search switches and the three lists of day groups; the preview
// of the selected message beside them. Its second page holds the message
// view tabs, one shown at a time, switched by the strip of numbered images.
class OfflineMessageTab : public QWidget, public OfflineMessageListView, public OfflineMessageViewHost
{
public:
    explicit OfflineMessageTab(QWidget &tabOfflineMessage);
    ~OfflineMessageTab() override;

    // Captions, hints, the search box and the filter images in the agent's language.
    void SetWindowLanguage();

    // The first opening of the module: the list page, a refresh, the In list.
    void FirstVisit();
    void imgOfflineMessageListRefreshClick();
    void imgOfflineMessageListInClick();
    void imgOfflineMessageListOutClick();
    void imgOfflineMessageListSearchClick();
    void imgOfflineMessageListInOutSearchClick();
    void FilterClick(QToolButton *filter);
    // Up and Down move the selection of the list shown.
    void MoveSelection(int nStep);
    // The strip image of a slot (Ctrl+1 ... Ctrl+0): shows that slot's tab.
    void imgOfflineMessageListTabControlClick(int nSlot);
    // The view tab shown, or nullptr while the lists are shown.
    MessageViewTab *ShownViewTab() const;
    // The view tab of a slot, or nullptr while the slot is free.
    MessageViewTab *ViewTab(int nSlot) const;
    // The preview beside the lists, while the lists are shown.
    MessagePreviewPanel *ShownPreview() const;

    bool BuildTab(int nSlot, const TOfflineMessageViewPrefill &fill) override;
    void ShowTab(int nSlot) override;
    void ShowLists() override;
    void FreeTab(int nSlot) override;
    bool TabShown(int nSlot) const override;
    void SetSending(int nSlot, bool bSending) override;
    bool NewMessageEnabled() const override;

    TOfflineMessageFilters Filters() const override;
    void SetListEnabled(TOfflineMessage_List_OPT tList, bool bEnabled) override;
    void ShowGroup(TOfflineMessage_List_OPT tList, TOfflineMessage_Parent_OPT tGroup,
                   const TOfflineMessageGroupPage &page, const QList<TOfflineMessageEntry> &vEntries) override;
    void ExpandGroup(TOfflineMessage_List_OPT tList, TOfflineMessage_Parent_OPT tGroup) override;
    void FoldGroups(TOfflineMessage_List_OPT tList) override;
    void MarkSelected(TOfflineMessage_List_OPT tList, int nRow) override;
    void ShowPreview(const TOfflineMessagePreview &preview) override;
    void ClearPreview() override;
    void MarkRead(TOfflineMessage_List_OPT tList, int nRow) override;
    void MarkDeleted(TOfflineMessage_List_OPT tList, int nRow, bool bInPreview) override;
    void ShowNoQueue() override;
    bool OfflineTabShown() const override;
    QString SearchKind() const override;
    QString SearchText() const override;
    void EnableSearchSwitch() override;
    void ClearCustomerHistory() override;
    bool CreateCustomerHistory(TGenericCustomerHistory &history) override;
    // The integrations' address for the preview's customer browser.
    bool BrowserNavigate(const QString &sURL);

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    QWidget *BuildListPage();
    QWidget *BuildActionBar();
    // The lists' busy bar along the bottom of the action bar, hidden until a read moves it.
    void BuildBusyBar();
    void PlaceBusyBar();
    QWidget *BuildListColumn();
    QWidget *BuildList(TOfflineMessage_List_OPT tList, const QString &sName);
    void ShowList(TOfflineMessage_List_OPT tList);
    MessageGroupPanel *Group(TOfflineMessage_List_OPT tList, TOfflineMessage_Parent_OPT tGroup) const;
    void ChangePage(TOfflineMessage_List_OPT tList, TOfflineMessage_Parent_OPT tGroup, int nPage);
    void RebuildStrip(QHBoxLayout *place);
    void DropStrip();

    QWidget *pnlOfflineMessageListActions = nullptr;
    NewMessageImage *imgOfflineMessageListNewOfflineMessage = nullptr;
    QWidget *pnlOfflineMessageListProgressBack = nullptr;
    QList<QToolButton *> vFilters;
    QComboBox *cboOfflineMessageListInOutSearch = nullptr;
    QLineEdit *txtOfflineMessageListInOutSearch = nullptr;
    SearchDateBox *txtOfflineMessageListInOutSearchDate = nullptr;
    std::array<QToolButton *, 3> vSwitches{};
    QStackedWidget *pgcOfflineMessageList = nullptr;
    std::array<QWidget *, 3> vListPages{};
    std::array<QList<MessageGroupPanel *>, 3> vGroups;
    QLabel *lblOfflineMessageListNoQueue = nullptr;
    MessagePreviewPanel *pnlOfflineMessageListMessageInfo = nullptr;
    TOfflineMessage_List_OPT tShown = OFFLINEMESSAGE_LIST_IN;
    QStackedWidget *pgcOfflineMessage = nullptr;
    QStackedLayout *vViewPages = nullptr;
    std::array<MessageViewTab *, 10> vViewTabs{};
    QHBoxLayout *listStripPlace = nullptr;
    QWidget *pnlOfflineMessageTabControl = nullptr;
};

OfflineMessageTab *CurrentOfflineMessageTab();

// Builds the tab on the main window's offline-message page and makes it the
// list operations' view; once, on the module's first opening.
OfflineMessageTab *BuildOfflineMessageTab(TfrmPrincipal &window);
// The window's keys that act on the tab once it is built.
void InstallOfflineMessageTab(TfrmPrincipal &window);
