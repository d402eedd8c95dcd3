#pragma once

#include "core/util/Util.h"

#include <QFrame>
#include <QPointer>

#include <array>

class ChatHistoryPage;
struct TTextTriple;
class ChatLeadPhonePanel;
class EmbeddedBrowser;
class IndexedImage;
class PageControl;
class QCheckBox;
class QCalendarWidget;
class QComboBox;
class QLabel;
class QLineEdit;
class QPlainTextEdit;
class QPushButton;
class QScrollArea;
class QTextBrowser;
class QTextEdit;

// The view of one chat position on the chat tab: the action bar, the left
// bar with the state, the conversation's data and the classification, the
// page control with the conversation, customer data and additional fields,
// and the right bar's page buttons. Every control is named after its role
// and the position ("lblChatViewInfoStatus0"), so timers and handlers find
// it, and carries the position as its "Tag" property.
class ChatPositionView : public QFrame
{
public:
    // Built hidden under the chat tab, sized to it, with nothing of a chat shown.
    ChatPositionView(int nChatPos, QWidget *tabChat, bool bOutgoingEnabled, bool bAutoClassification,
                     bool bCanUpdateService);
    ~ChatPositionView() override;

    int Position() const { return nChatPos; }
    // The control named sRole + this position, or null.
    template <typename Control>
    Control *Find(const char *sRole) const
    {
        return findChild<Control *>(QString::fromLatin1(sRole) + QString::number(nChatPos));
    }
    // The captions, hints and prompts in the language.
    void SetWindowLanguage(int nLanguage);
    // The start/hang-up button's hint, which follows what the button does now.
    void SetDialHangUpHint(const TTextTriple &hint, int nWindowLanguage);

    IndexedImage *imgChatViewDND = nullptr;
    IndexedImage *imgChatViewCopyInfo = nullptr;
    IndexedImage *imgChatViewOpenURL = nullptr;
    IndexedImage *imgChatViewHold = nullptr;
    IndexedImage *imgChatViewTransfer = nullptr;
    IndexedImage *imgChatViewRoute = nullptr;
    QComboBox *cboChatViewNumber = nullptr;
    IndexedImage *imgChatViewDialPad = nullptr;
    IndexedImage *imgChatViewDialHangUp = nullptr;
    IndexedImage *imgChatViewMain = nullptr;
    IndexedImage *imgChatViewHistory = nullptr;
    IndexedImage *imgChatViewBrowser = nullptr;

    QFrame *pnlChatViewStatus = nullptr;
    QFrame *pnlChatViewMainActionsMainLine = nullptr;
    QLabel *lblChatViewInfoStatus = nullptr;
    QLabel *lblChatViewInfoProtocolValue = nullptr;
    QLabel *lblChatViewInfoNameValue = nullptr;
    QLabel *lblChatViewInfoEMailValue = nullptr;
    QLabel *lblChatViewInfoPhoneValue = nullptr;
    QLabel *lblChatViewInfoQueueValue = nullptr;
    QLabel *lblChatViewInfoStartValue = nullptr;
    QLabel *lblChatViewInfoDurationValue = nullptr;
    QFrame *pnlChatViewClassification = nullptr;
    QComboBox *cboChatViewClassClassificationValue = nullptr;
    QComboBox *cboChatViewClassSubClassificationValue = nullptr;
    QComboBox *cboChatViewClassScheduleValue = nullptr;
    QLineEdit *txtChatViewClassScheduleDateValue = nullptr;
    // The date edit's calendar, popped up under it.
    QCalendarWidget *calChatViewClassScheduleDateValue = nullptr;
    QLineEdit *txtChatViewClassScheduleTimeValue = nullptr;
    QPlainTextEdit *memChatViewClassObservationValue = nullptr;
    QPushButton *cmdChatViewClassSave = nullptr;
    IndexedImage *imgChatViewClassClassificationPhoneOpen = nullptr;
    // Lies on the chat tab beside the classification; freed with the view.
    QPointer<ChatLeadPhonePanel> pnlChatViewClassClassificationPhone;

    PageControl *pgcChatViewInfo = nullptr;
    QWidget *tabChatViewMain = nullptr;
    QWidget *tabChatViewHistory = nullptr;
    QWidget *tabChatViewBrowser = nullptr;
    std::array<IndexedImage *, 4> vChannelIcons{};
    IndexedImage *imgChatViewMainContact = nullptr;
    IndexedImage *imgChatViewMainLead = nullptr;
    IndexedImage *imgChatViewMainIntegrator = nullptr;
    std::array<QLabel *, 3> vMenuEntries{};
    std::array<QFrame *, 3> vMenuLines{};
    PageControl *pgcChatViewMain = nullptr;
    QTextBrowser *rtfChatViewConversationText = nullptr;
    QComboBox *cboChatViewGroupResponseValue = nullptr;
    QComboBox *cboChatViewDefaultResponseValue = nullptr;
    QTextEdit *rtfChatViewTextType = nullptr;
    IndexedImage *imgChatViewAttachFile = nullptr;
    QCheckBox *chkChatViewAutoScroll = nullptr;
    QPushButton *cmdChatViewSendMsg = nullptr;
    QScrollArea *pnlChatViewMainChatInfo = nullptr;
    TGenericMainCustomerInfoFields MyGenericMainCustomerInfoFields{};
    std::array<QLabel *, 20> lblChatViewAdditionalFieldDesc{};
    QScrollArea *pnlChatViewCustom = nullptr;
    // The line under the additional fields' title.
    QFrame *pnlChatViewAdditionalTitle = nullptr;
    std::array<QLineEdit *, 20> txtChatViewAdditionalFieldValue{};
    // Stands under the buttons so that the scroll range reaches them.
    QLineEdit *txtChatViewAdditionalProvideScroll = nullptr;
    ChatHistoryPage *pnlChatViewInfoHistory = nullptr;
    QLineEdit *txtChatViewBrowser = nullptr;
    IndexedImage *imgChatViewBrowserExtended = nullptr;
    QFrame *pnlChatViewMainBrowser = nullptr;
    // Held by the detached-browser window while it is detached.
    QPointer<EmbeddedBrowser> webChatViewBrowser;
    QLabel *lblChatViewBrowserRestore = nullptr;

    // The view's pages in the right bar's order.
    enum TViewPage { nMainPage = 0, nHistoryPage = 1, nBrowserPage = 2 };
    // Shows the page and lights its right-bar image, the others at rest.
    void ShowPage(int nPage);
    // Shows the main page's sub-page n (0 conversation, 1 customer data,
    // 2 additional fields) and marks its menu entry.
    void ShowMainSubPage(int nPage);
    // The menu entry black and underlined, or grey without its line.
    void MarkMenuEntry(int nEntry, bool bMarked);
    // The open image shows or hides the lead's phones and points the way it would move them;
    // the close image hides them. Neither acts while its image is disabled.
    void imgChatViewClassClassificationPhoneOpenClick();
    void imgChatViewClassClassificationPhoneCloseClick();
    // What a chosen sub-classification's 13 scheduling parameters allow on
    // the lead's phones (4 add, 5 change, 6 remove, 7 choose the next dial):
    // nothing for a chat without a lead; the panel opens by itself, its open
    // image beside a narrowed sub-classification list, when anything is allowed.
    void SetLeadPhoneActions(bool bLeadChat, int nPhones, const QStringList &vScheduleParams);
    // The panel closed and its rows emptied and disabled, as for a position without a chat.
    void ResetLeadPhones();
    // Pops the date edit's calendar up under it at the date it shows, while the edit is enabled.
    void OpenScheduleCalendar();
    // Moves the page's browser into the detached-browser window.
    void imgChatViewBrowserExtendedClick();

private:
    const TTextTriple *dialHangUpHint = nullptr;
    // Names the control after its role and the position, and tags it with the position.
    template <typename Control>
    Control *Named(Control *control, const char *sRole)
    {
        control->setObjectName(QString::fromLatin1(sRole) + QString::number(nChatPos));
        control->setProperty("Tag", nChatPos);
        return control;
    }
    QWidget *BuildActionBar(bool bOutgoingEnabled);
    QWidget *BuildRightBar();
    QWidget *BuildLeftBar(bool bAutoClassification);
    QWidget *BuildStatusAndInfo();
    // The data strip's values 65 pixels from its left, or further when a
    // caption in the language needs it, so that no caption runs into its value.
    void PlaceInfoValues();
    QWidget *BuildClassification(bool bAutoClassification);
    // The observation memo down to 35 pixels above the classification panel's
    // bottom, the finish button 5 pixels above it, right edges aligned.
    void PlaceObservationAndFinish();
    void BuildPages(bool bCanUpdateService);
    QWidget *BuildMainHeader();
    QWidget *BuildMainMenu();
    QWidget *BuildConversationPage();
    QWidget *BuildCustomerDataPage();
    QWidget *BuildAdditionalFieldsPage(bool bCanUpdateService);
    void BuildBrowserPage();
    bool BrowserPageEvent(QObject *watched, QEvent *event);
    void CentreRestoreLabel();
    bool eventFilter(QObject *watched, QEvent *event) override;
    // The lead-phone panel lies on the chat tab, not on the frame: it leaves
    // and comes back with the frame, so that no other position shows it.
    void showEvent(QShowEvent *event) override;
    void hideEvent(QHideEvent *event) override;

    const int nChatPos;
};
