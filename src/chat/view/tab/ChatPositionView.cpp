/*
 * Builds and runs the view of one chat position: an action bar on top, and under it a left bar,
 * the pages and a right bar of page images. The tab bars are hidden, so ShowPage and
 * ShowMainSubPage switch pages and keep the images and menu entries in step. The lead-phone panel
 * is created on the chat tab instead of inside this frame, so the view shows, hides and deletes it
 * itself. The picture on the phone image records whether that panel is open: the click handlers
 * set it, and showEvent reads it when the position comes back.
 */
#include "chat/view/tab/ChatPositionView.h"

#include "chat/view/tab/ChatEventHook.h"
#include "chat/view/pages/ChatHistoryPage.h"
#include "chat/view/panels/ChatLeadPhonePanel.h"
#include "chat/view/pages/ChatViewControls.h"
#include "chat/view/tab/ChatViewImages.h"
#include "chat/view/tab/ChatViewTexts.h"
#include "core/records/Variables.h"
#include "platform/ui/look/IndexedImage.h"
#include "platform/ui/controls/PageControl.h"

#include <QComboBox>
#include <QEvent>
#include <QHBoxLayout>
#include <QHideEvent>
#include <QShowEvent>
#include <QTabBar>
#include <QVBoxLayout>

using namespace ChatViewControls;

namespace {

constexpr int nActionBarHeight = 44;
constexpr int nRightBarWidth = 50;
// Where a sub-classification's scheduling parameters say what may be done with the lead's phones.
constexpr int PARAM_ADD_PHONE = 4;
constexpr int PARAM_CHANGE_PHONE = 5;
constexpr int PARAM_REMOVE_PHONE = 6;
constexpr int PARAM_CHOOSE_NEXT_PHONE = 7;
// Room beside the sub-classification list for the panel's open image.
constexpr int nOpenImageRoom = 30;
// The lead-phone image's pictures while its panel is closed and open.
constexpr int nPhonesClosedImage = 11;
constexpr int nPhonesOpenImage = 12;
// The right bar's pictures of each page, at rest and lit.
constexpr std::array<std::pair<int, int>, 3> vPageImages{{{40, 41}, {42, 43}, {66, 67}}};

} // namespace

// The left bar has to be built before the phone panel, whose left edge is worked out from the
// bar's width. With the frame at x -1 and a bar 300 wide the panel starts at -1 + 300 - 1 = 298,
// on the bar's last pixel column.
ChatPositionView::ChatPositionView(int nPos, QWidget *tabChat, bool bOutgoingEnabled, bool bAutoClassification,
                                   bool bCanUpdateService)
    : QFrame(tabChat), nChatPos(nPos)
{
    Named(this, "pnlChatViewControl");
    setAutoFillBackground(true);
    QPalette palette = this->palette();
    palette.setColor(QPalette::Window, Qt::white);
    setPalette(palette);
    hide();
    // The frame reaches one pixel past the tab at the top and bottom: in a tab 600 high it covers
    // rows -1 to 600, so its outermost rows are not seen.
    setGeometry(-1, -1, tabChat->width(), tabChat->height() + 2);
    tabChat->installEventFilter(this);

    auto *column = new QVBoxLayout(this);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(0);
    column->addWidget(BuildActionBar(bOutgoingEnabled));
    auto *row = new QHBoxLayout;
    row->setSpacing(0);
    column->addLayout(row, 1);
    row->addWidget(BuildLeftBar(bAutoClassification));
    // BuildPages returns nothing but sets pgcChatViewInfo, so it must run before that control is
    // added to the row. The stretch of 1 gives the pages the width the two bars leave.
    BuildPages(bCanUpdateService);
    row->addWidget(pgcChatViewInfo, 1);
    row->addWidget(BuildRightBar());
    lower();
    // Beside the classification panel, which fills the left bar from the frame's left edge.
    pnlChatViewClassClassificationPhone =
        new ChatLeadPhonePanel(nChatPos, tabChat, x() + Find<QWidget>("pnlChatViewLeftBar")->width() - 1);
    QObject::connect(imgChatViewClassClassificationPhoneOpen, &IndexedImage::clicked, this,
                     [this] { imgChatViewClassClassificationPhoneOpenClick(); });
    // The panel's close image is handled by the view, because closing also has to change the
    // picture on the opening image.
    QObject::connect(pnlChatViewClassClassificationPhone->imgChatViewClassClassificationPhoneClose,
                     &IndexedImage::clicked, this, [this] { imgChatViewClassClassificationPhoneCloseClick(); });
}

ChatPositionView::~ChatPositionView()
{
    // The panel was created on the tab, so destroying this frame would not remove it. Deleting a
    // null pointer does nothing, which covers a panel that is already gone.
    delete pnlChatViewClassClassificationPhone.data();
    TUtil::DestroyGenericMainCustomerInfoFields(MyGenericMainCustomerInfoFields);
}

void ChatPositionView::showEvent(QShowEvent *event)
{
    QFrame::showEvent(event);
    // hideEvent hides the panel but leaves the picture alone. A position left with picture 12
    // therefore gets its panel back on return, while one left with 11 stays closed.
    const bool bPhonesOpen = imgChatViewClassClassificationPhoneOpen->ImageIndex() == nPhonesOpenImage;
    if (pnlChatViewClassClassificationPhone && bPhonesOpen) {
        pnlChatViewClassClassificationPhone->show();
        pnlChatViewClassClassificationPhone->raise();
    }
}

void ChatPositionView::hideEvent(QHideEvent *event)
{
    QFrame::hideEvent(event);
    // A spontaneous hide comes from the window system, as when the window is minimised; the panel
    // goes with the window then and needs no hiding of its own.
    if (pnlChatViewClassClassificationPhone && !event->spontaneous())
        pnlChatViewClassClassificationPhone->hide();
}

void ChatPositionView::imgChatViewClassClassificationPhoneOpenClick()
{
    if (!imgChatViewClassClassificationPhoneOpen->isEnabled() || !pnlChatViewClassClassificationPhone)
        return;
    // isHidden looks at the panel's own state. isVisible would also be false for an open panel
    // whose tab is not on screen, and the click would then open it instead of closing it.
    const bool bShow = pnlChatViewClassClassificationPhone->isHidden();
    pnlChatViewClassClassificationPhone->setVisible(bShow);
    if (bShow)
        pnlChatViewClassClassificationPhone->raise();
    imgChatViewClassClassificationPhoneOpen->SetImageIndex(bShow ? nPhonesOpenImage : nPhonesClosedImage);
}

void ChatPositionView::imgChatViewClassClassificationPhoneCloseClick()
{
    // The check on the close image holds for calls from SetLeadPhoneActions and ResetLeadPhones as
    // well as for clicks: while it is disabled, nothing changes.
    if (!pnlChatViewClassClassificationPhone ||
        !pnlChatViewClassClassificationPhone->imgChatViewClassClassificationPhoneClose->isEnabled())
        return;
    pnlChatViewClassClassificationPhone->hide();
    imgChatViewClassClassificationPhoneOpen->SetImageIndex(nPhonesClosedImage);
}

void ChatPositionView::SetLeadPhoneActions(bool bLeadChat, int nPhones, const QStringList &vScheduleParams)
{
    // The full width is taken from the classification list because the sub-classification list may
    // still be narrowed from an earlier call. With 200 the result is 170 each time; measured on
    // the narrowed list, a second call would give 140.
    const int nFullWidth = cboChatViewClassClassificationValue->width();
    cboChatViewClassSubClassificationValue->resize(nFullWidth, cboChatViewClassSubClassificationValue->height());
    imgChatViewClassClassificationPhoneOpen->hide();
    imgChatViewClassClassificationPhoneCloseClick();
    if (!pnlChatViewClassClassificationPhone)
        return;
    ChatLeadPhonePanel &panel = *pnlChatViewClassClassificationPhone;
    // Rows are disabled before the lead check, so a chat without a lead does not keep the rows
    // allowed for an earlier one.
    panel.DisableRows();
    if (!bLeadChat)
        return;
    // value() gives an empty string past the end of the list, so a list of five parameters can
    // still be asked for numbers 5 to 7.
    const auto allowed = [&](int nParam) { return TUtil::StrToBoolEx(vScheduleParams.value(nParam)); };
    if (!panel.AllowRows(nPhones, allowed(PARAM_ADD_PHONE), allowed(PARAM_CHANGE_PHONE), allowed(PARAM_REMOVE_PHONE),
                         allowed(PARAM_CHOOSE_NEXT_PHONE)))
        return;
    cboChatViewClassSubClassificationValue->resize(nFullWidth - nOpenImageRoom,
                                                   cboChatViewClassSubClassificationValue->height());
    imgChatViewClassClassificationPhoneOpen->show();
    // This handler is a toggle, so opening here relies on the close at the top having hidden the
    // panel.
    imgChatViewClassClassificationPhoneOpenClick();
}

void ChatPositionView::ResetLeadPhones()
{
    imgChatViewClassClassificationPhoneOpen->hide();
    imgChatViewClassClassificationPhoneCloseClick();
    if (!pnlChatViewClassClassificationPhone)
        return;
    pnlChatViewClassClassificationPhone->DisableRows();
    // Presenting an empty list replaces the phones of the chat before.
    pnlChatViewClassClassificationPhone->PresentPhones({});
}

QWidget *ChatPositionView::BuildActionBar(bool bOutgoingEnabled)
{
    QFrame *bar = Named(ColourPanel(this, QColor(0xE9, 0xE9, 0xEA)), "pnlChatViewActions");
    bar->setFixedHeight(nActionBarHeight);
    const QMap<int, QPixmap> images = ChatActionImages();
    // The row starts where the main window's go-back button ends.
    const QWidget *goBack = window()->findChild<QWidget *>(QStringLiteral("pnlMainHistoryGoBack"));
    const int nLeft = goBack ? goBack->width() : 0;
    auto place = [&](const char *sRole, int nIndex, int nX, bool bEnabled) {
        IndexedImage *image = Named(Image(bar, images, nIndex), sRole);
        image->move(nX, -1);
        image->setEnabled(bEnabled);
        return image;
    };
    imgChatViewDND = place("imgChatViewDND", 123, nLeft, true);
    imgChatViewCopyInfo = place("imgChatViewCopyInfo", 114, nLeft + 44, false);
    imgChatViewOpenURL = place("imgChatViewOpenURL", 117, nLeft + 88, false);
    imgChatViewHold = place("imgChatViewHold", 4, nLeft + 132, false);
    imgChatViewTransfer = place("imgChatViewTransfer", 119, nLeft + 176, false);
    imgChatViewRoute = place("imgChatViewRoute", 25, nLeft + 220, bOutgoingEnabled);
    cboChatViewNumber = Named(new QComboBox(bar), "cboChatViewNumber");
    cboChatViewNumber->setEditable(true);
    cboChatViewNumber->setGeometry(nLeft + 269, 9, 190, 26);
    cboChatViewNumber->setEnabled(bOutgoingEnabled);
    // With a go-back button 60 wide the number box starts at 329, the dial pad's image at 329 +
    // 190 + 5 = 524 and the hang-up image at 568.
    const int nPadLeft = cboChatViewNumber->x() + cboChatViewNumber->width() + 5;
    imgChatViewDialPad = place("imgChatViewDialPad", 28, nPadLeft, bOutgoingEnabled);
    // One image serves for starting and ending a chat: the flag picks its picture, whether it is
    // enabled, and the matching hint below.
    imgChatViewDialHangUp = place("imgChatViewDialHangUp", bOutgoingEnabled ? 156 : 151, nPadLeft + 44, bOutgoingEnabled);
    SetDialHangUpHint(bOutgoingEnabled ? untChatViewTexts::START_CHAT : untChatViewTexts::END_CHAT, nLanguage);
    return bar;
}

QWidget *ChatPositionView::BuildRightBar()
{
    QFrame *bar = Named(ColourPanel(this, QColor(0xF3, 0xF3, 0xF3)), "pnlChatViewRightBar");
    bar->setFixedWidth(nRightBarWidth);
    const QMap<int, QPixmap> images = ChatPageImages();
    auto place = [&](const char *sRole, int nTop, int nPage) {
        const auto [nIdle, nLit] = vPageImages[static_cast<std::size_t>(nPage)];
        // The main page is the first tab and so the one shown at the start, which is why its image
        // alone begins lit.
        IndexedImage *image = Named(Image(bar, images, nPage == nMainPage ? nLit : nIdle), sRole);
        image->move(0, nTop);
        // Lit under the pointer, even while disabled; at rest again when its page is not shown.
        new ChatEventHook(image, QEvent::Enter, [image, nLit] { image->SetImageIndex(nLit); });
        // The main page's image keeps its look on leaving while it is disabled.
        new ChatEventHook(image, QEvent::Leave, [this, image, nPage, nIdle, nLit] {
            if (nPage == nMainPage && !image->isEnabled())
                return;
            // The current page is read when the pointer leaves, not when the image is built, so a
            // page changed by the click in between keeps its image lit.
            image->SetImageIndex(pgcChatViewInfo->currentIndex() == nPage ? nLit : nIdle);
        });
        return image;
    };
    imgChatViewMain = place("imgChatViewMain", 5, nMainPage);
    imgChatViewHistory = place("imgChatViewHistory", 55, nHistoryPage);
    imgChatViewBrowser = place("imgChatViewBrowser", 105, nBrowserPage);
    return bar;
}

void ChatPositionView::ShowPage(int nPage)
{
    pgcChatViewInfo->setCurrentIndex(nPage);
    // The order here has to match both the tabs added in BuildPages and vPageImages, as one index
    // serves all three. ShowPage(1) sets the pictures 40, 43 and 66.
    const std::array vImages{imgChatViewMain, imgChatViewHistory, imgChatViewBrowser};
    for (std::size_t n = 0; n < vImages.size(); ++n)
        vImages[n]->SetImageIndex(static_cast<int>(n) == nPage ? vPageImages[n].second : vPageImages[n].first);
}

void ChatPositionView::BuildPages(bool bCanUpdateService)
{
    pgcChatViewInfo = Named(new PageControl(this), "pgcChatViewInfo");
    pgcChatViewInfo->tabBar()->hide();
    // Paging by keyboard would change the page without going through ShowPage, leaving the right
    // bar's images on the old page.
    pgcChatViewInfo->SetKeyboardPaging(false);
    pgcChatViewInfo->setFocusPolicy(Qt::NoFocus);
    tabChatViewMain = Named(new QWidget, "tabChatViewMain");
    auto *main = new QVBoxLayout(tabChatViewMain);
    main->setContentsMargins(0, 0, 0, 0);
    main->setSpacing(0);
    main->addWidget(BuildMainHeader());
    main->addWidget(BuildMainMenu());
    pgcChatViewMain = Named(new PageControl(tabChatViewMain), "pgcChatViewMain");
    pgcChatViewMain->tabBar()->hide();
    pgcChatViewMain->SetKeyboardPaging(false);
    pgcChatViewMain->setFocusPolicy(Qt::NoFocus);
    pgcChatViewMain->addTab(BuildConversationPage(), QString());
    pgcChatViewMain->addTab(BuildCustomerDataPage(), QString());
    pgcChatViewMain->addTab(BuildAdditionalFieldsPage(bCanUpdateService), QString());
    main->addWidget(pgcChatViewMain, 1);
    // Called after the three sub-pages are added, because it selects one by index and marks the
    // menu entry to match.
    ShowMainSubPage(0);
    tabChatViewHistory = Named(new QWidget, "tabChatViewHistory");
    tabChatViewBrowser = Named(new QWidget, "tabChatViewBrowser");
    pgcChatViewInfo->addTab(tabChatViewMain, QString());
    pgcChatViewInfo->addTab(tabChatViewHistory, QString());
    pgcChatViewInfo->addTab(tabChatViewBrowser, QString());
    pnlChatViewInfoHistory = new ChatHistoryPage(nChatPos, tabChatViewHistory);
    BuildBrowserPage();
}

void ChatPositionView::ShowMainSubPage(int nPage)
{
    pgcChatViewMain->setCurrentIndex(nPage);
    // Entry n stands for sub-page n, so each entry is set again on every change:
    // ShowMainSubPage(1) marks entry 1 and unmarks the others.
    for (int n = 0; n < static_cast<int>(vMenuEntries.size()); ++n)
        MarkMenuEntry(n, n == nPage);
}

void ChatPositionView::MarkMenuEntry(int nEntry, bool bMarked)
{
    // The entry's own palette is copied and only its text colour changed, so its other colours
    // stay. nEntry is not checked and must be valid in both vMenuEntries and vMenuLines.
    QPalette palette = vMenuEntries[nEntry]->palette();
    palette.setColor(QPalette::WindowText, bMarked ? Qt::black : QColor(0xCC, 0xCC, 0xCC));
    vMenuEntries[nEntry]->setPalette(palette);
    vMenuLines[nEntry]->setVisible(bMarked);
}
