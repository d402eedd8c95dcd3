/*
 * Lays out a position's customer data and its additional fields again for the present page width.
 * ResizeChatCustomerInfo places the numbered slots first, columns before buttons, since the
 * buttons take their place from the last value, and then calls LayOutAdditionalFields for the
 * second page. On both pages an anchor field under the buttons marks the content's end and gives
 * the scrolled sheet its minimum height.
 */
#include "chat/view/pages/ChatCustomerInfoLayout.h"

#include "chat/view/tab/ChatPositionView.h"

#include "core/util/Guard.h"

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QScrollArea>
#include <QScrollBar>

#include <algorithm>
#include <cmath>

namespace {

constexpr int nCaptionGap = 17;
constexpr int nCustomerValueLeft = 120;
constexpr int nButtonGap = 15;
constexpr int nButtonsBelow = 42;

// The additional fields' buttons under the last shown field, the values as
// wide as the page leaves them (less a scroll bar's width when the rows run
// past the page), the buttons' right edge on the values'.
void LayOutAdditionalFields(ChatPositionView &view)
{
    QScrollArea *custom = view.pnlChatViewCustom;
    custom->verticalScrollBar()->setValue(0);
    const QLabel *last = nullptr;
    // isHidden asks for the caption's own state, so the last shown field is found even while the
    // page itself is not on screen.
    for (const QLabel *caption : view.lblChatViewAdditionalFieldDesc)
        if (!caption->isHidden())
            last = caption;
    // A last caption at 200 puts the buttons at 242; with no field shown they stand at 17.
    const int nButtonsTop = last ? last->y() + nButtonsBelow : nCaptionGap;
    auto *edit = view.Find<QPushButton>("cmdChatViewAdditionalFieldEdit");
    auto *save = view.Find<QPushButton>("cmdChatViewAdditionalFieldSave");
    auto *cancel = view.Find<QPushButton>("cmdChatViewAdditionalFieldCancel");
    // The three as wide as the widest caption needs, so their right edges line up.
    int nButtonWidth = 0;
    for (QPushButton *button : {edit, save, cancel})
        nButtonWidth = std::max(nButtonWidth, button->sizeHint().width());
    for (QPushButton *button : {edit, save, cancel})
        button->setGeometry(button->x(), nButtonsTop, nButtonWidth, button->sizeHint().height());
    QLineEdit *anchor = view.txtChatViewAdditionalProvideScroll;
    // The anchor needs the button's final height and top, so it moves after the loop above; its
    // bottom then decides whether the page scrolls.
    anchor->move(-20, edit->geometry().bottom() + 1);
    anchor->show();
    const int nWidth = custom->width();
    const int nPageHeight = view.Find<QWidget>("tabChatViewMainCustom")->height();
    const bool bScrolls = anchor->geometry().bottom() + 1 > nPageHeight - nCaptionGap;
    // On a page 600 wide the values are 463, or 446 when it scrolls, 17 less. The buttons' right
    // edge follows at 120 + 463 = 583 or 120 + 446 = 566.
    const int nValueWidth = nWidth - (bScrolls ? 154 : 137);
    view.pnlChatViewAdditionalTitle->resize(nValueWidth + 103, view.pnlChatViewAdditionalTitle->height());
    for (QLineEdit *value : view.txtChatViewAdditionalFieldValue)
        value->resize(nValueWidth, value->height());
    // The edit button's width can stand for this one's, as the three were just made equally wide.
    cancel->move(nValueWidth + nCustomerValueLeft - edit->width(), nButtonsTop);
    save->move(cancel->x() - save->width() - nButtonGap, nButtonsTop);
    edit->move(save->x() - edit->width() - nButtonGap, nButtonsTop);
    custom->widget()->setMinimumSize(0, anchor->geometry().bottom() + 1);
}

} // namespace

void ResizeChatCustomerInfo(ChatPositionView &view)
{
    guarded(QStringLiteral("TfrmPrincipal.ResizeChatCustomerInfo"), LOG_TYPE_APP,
            duringProcess(QStringLiteral("ResizeChatCustomerInfo")), false, [&] {
                const auto slot = [&view](int n) { return view.MyGenericMainCustomerInfoFields[static_cast<std::size_t>(n)]; };
                // All thirty slots must be filled before anything moves; a call made earlier
                // changes nothing on either page.
                for (int n = 0; n < 30; ++n)
                    if (!slot(n))
                        return false;
                view.pnlChatViewMainChatInfo->verticalScrollBar()->setValue(0);
                const int nWidth = view.pnlChatViewMainChatInfo->viewport()->width();
                // Halves go to the even pixel: 801 gives 400 and 803 gives 402.
                const int nHalf = static_cast<int>(std::nearbyint(nWidth / 2.0));
                for (int n : {4, 8, 14, 22})
                    slot(n)->move(nHalf + nCaptionGap, slot(n)->y());
                // For a width of 800 the half is 400: the captions above start at 417, these
                // values at 520 and, 246 wide, they end at 766, which leaves 34 free.
                for (int n : {5, 9, 15, 23})
                    slot(n)->setGeometry(nHalf + nCustomerValueLeft, slot(n)->y(), nWidth - (nHalf + nCustomerValueLeft) - 34,
                                         slot(n)->height());
                for (int n : {3, 7, 13, 21})
                    slot(n)->resize(nHalf - 137, slot(n)->height());
                // At width 800 these are 646 wide, so a value starting at 120 also ends at 766.
                // Slot 25 is among them and must have its width before the buttons read its right
                // edge.
                for (int n : {17, 19, 25})
                    slot(n)->resize(nWidth - 154, slot(n)->height());
                for (int n : {1, 11})
                    slot(n)->resize(nWidth - 51, slot(n)->height());
                // Cancel ends where the last value ends; Save and Edit stand to its left.
                int nRight = slot(25)->geometry().right() + 1;
                const int nTop = slot(24)->y() + nButtonsBelow;
                // The order runs from right to left, each button setting the edge for the next.
                // From an edge of 766, buttons 90 wide stand at 676, 571 and 466.
                for (int n : {28, 27, 26}) {
                    slot(n)->move(nRight - slot(n)->width(), nTop);
                    nRight = slot(n)->x() - nButtonGap;
                }
                // Slot 26 must already be in place, because its bottom sets the anchor and the
                // anchor sets the sheet's height.
                slot(29)->move(-20, slot(26)->geometry().bottom() + 1);
                // The scroll range reaches the buttons.
                view.pnlChatViewMainChatInfo->widget()->setMinimumSize(nWidth, slot(29)->geometry().bottom() + 1);
                LayOutAdditionalFields(view);
                return true;
            });
}
