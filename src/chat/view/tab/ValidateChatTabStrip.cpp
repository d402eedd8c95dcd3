// The strip of position tabs on the shown view's action bar, and switching positions.
#include "chat/positions/ValidateChat.h"

#include "chat/positions/ChatPositionRecords.h"
#include "chat/positions/ValidateChatGuard.h"
#include "chat/view/tab/ChatPositionView.h"
#include "chat/view/tab/ChatViewImages.h"
#include "chat/view/tab/ChatViewTexts.h"
#include "core/records/Translate.h"
#include "platform/ui/look/IndexedImage.h"

namespace {

// Picture numbers follow from the position. Position 2 gives 12 hidden and 14 shown, or 48 and 49
// with an alert. The hover hooks rely on this spacing, so both must change together.
int TabPicture(int nChatPos, bool bShown)
{
    if (ChatView(nChatPos).bAlert)
        return (bShown ? 45 : 44) + 2 * nChatPos;
    return (bShown ? 6 : 4) + 4 * nChatPos;
}

} // namespace

// Asks isHidden instead of isVisible, so the selected position is still found while the whole chat
// tab is off the screen. Returns -1 when no view is selected.
int TValidateChat::VisiblePosition() const
{
    for (int nChatPos = 0; nChatPos < static_cast<int>(vViews.size()); ++nChatPos)
        if (vViews[static_cast<std::size_t>(nChatPos)] && !vViews[static_cast<std::size_t>(nChatPos)]->isHidden())
            return nChatPos;
    return -1;
}

bool TValidateChat::ChatBuild_TabControl(bool bOnlyResize)
{
    return ValidateChatGuard("ChatBuild_TabControl", false, [&] {
        const int nShown = VisiblePosition();
        // With no view shown, the strip goes on position 0's bar; if that view is missing too,
        // there is nothing to build and the call still succeeds.
        ChatPositionView *owner = PositionView(nShown >= 0 ? nShown : 0);
        if (!owner)
            return true;
        QWidget *bar = owner->Find<QWidget>("pnlChatViewActions");
        if (!bOnlyResize) {
            // A tab's own click rebuilds the strip: the old tabs go once their events are done.
            for (QPointer<IndexedImage> &tab : vTabs)
                if (tab) {
                    tab->hide();
                    // The old tab lives on until the event loop deletes it. Without its name it
                    // cannot be found in place of the new tab of the same position.
                    tab->setObjectName(QString());
                    tab->deleteLater();
                }
            vTabs.fill(nullptr);
        }
        const QMap<int, QPixmap> images = ChatTabImages();
        int nOffset = 7;
        for (int nChatPos = 9; nChatPos >= 0; --nChatPos) {
            if (!PositionView(nChatPos))
                continue;
            // Runs from position 9 down, so the highest position ends up rightmost, and positions
            // without a view take no room. With views 0 and 1 on a bar 1000 wide, tab 1 goes to
            // 966 and tab 0 to 939.
            nOffset += nChatPos == 9 ? 37 : nChatPos == 8 ? 32 : 27;
            QPointer<IndexedImage> &tab = vTabs[static_cast<std::size_t>(nChatPos)];
            if (!bOnlyResize) {
                tab = new IndexedImage(bar);
                tab->setObjectName(QStringLiteral("imgChatTabControl") + QString::number(nChatPos));
                tab->setProperty("Tag", nChatPos);
                tab->SetImages(images);
                tab->SetImageIndex(TabPicture(nChatPos, nChatPos == nShown));
                tab->setToolTip(Tr(untChatViewTexts::VIEW_CHAT) + QString::number(nChatPos + 1));
                tab->setCursor(Qt::PointingHandCursor);
                QObject::connect(tab, &IndexedImage::clicked, tab, [this, nChatPos] { imgChatViewTabControlClick(nChatPos); });
                ConnectTabHoverLooks(*tab, nChatPos);
                tab->show();
            }
            if (tab)
                tab->move(bar->width() - nOffset, -1);
        }
        return true;
    });
}

bool TValidateChat::ChatUpdateAlert_TabControl(int nChatPos)
{
    return ValidateChatGuard("ChatUpdateAlert_TabControl", false, [&] {
        const QPointer<IndexedImage> &tab = vTabs.at(static_cast<std::size_t>(nChatPos));
        ChatPositionView *view = PositionView(nChatPos);
        if (tab && view)
            tab->SetImageIndex(TabPicture(nChatPos, !view->isHidden()));
        return true;
    });
}

bool TValidateChat::FlagWrapUpEnding(int nChatPos)
{
    return ValidateChatGuard("FlagWrapUpEnding", false, [&] {
        // The position on screen needs no alert, since the agent is already looking at it.
        if (!PositionView(nChatPos) || VisiblePosition() == nChatPos)
            return true;
        ChatView(nChatPos).bAlert = true;
        return ChatUpdateAlert_TabControl(nChatPos);
    });
}

void TValidateChat::imgChatViewTabControlClick(int nChatPos)
{
    ValidateChatGuard("imgChatViewTabControlClick", false, [&] {
        // A panel opened for the position shown must not act for the next one.
        CloseSlideInPanels();
        const int nCurrent = VisiblePosition();
        ChatPositionView *target = PositionView(nChatPos);
        if (nChatPos == nCurrent && target)
            return true;
        // All views are hidden before the target is checked, so choosing a position without a view
        // leaves none shown.
        for (ChatPositionView *view : vViews)
            if (view)
                view->hide();
        if (!target)
            return true;
        // The order matters: the alert is cleared first so the tab gets its plain picture, and the
        // view is shown first because the strip is built on the bar of the view that is not
        // hidden.
        ChatView(nChatPos).bAlert = false;
        target->show();
        ChatBuild_TabControl(false);
        return ChatUpdateAlert_TabControl(nChatPos);
    });
}

// Picks the lowest other position in use, not the next higher one: leaving 3 with 1 and 5 in use
// selects 1. If there is none, the current view stays.
void TValidateChat::SelectNextUsedPosition(int nChatPos)
{
    for (int nOther = 0; nOther < static_cast<int>(vViews.size()); ++nOther)
        if (nOther != nChatPos && ChatView(nOther).bUsed && PositionView(nOther)) {
            imgChatViewTabControlClick(nOther);
            return;
        }
}
