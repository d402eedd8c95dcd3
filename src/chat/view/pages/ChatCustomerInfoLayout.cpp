#include "chat/view/pages/ChatCustomerInfoLayout.h"

#include "chat/view/tab/ChatPositionView.h"

#include "core/util/Guard.h"

#include <QScrollArea>
#include <QScrollBar>

#include <cmath>

namespace {

constexpr int nCaptionGap = 17;
constexpr int nCustomerValueLeft = 120;
constexpr int nButtonGap = 15;
constexpr int nButtonsBelow = 42;

} // namespace

void ResizeChatCustomerInfo(ChatPositionView &view)
{
    guarded(QStringLiteral("TfrmPrincipal.ResizeChatCustomerInfo"), LOG_TYPE_APP,
            duringProcess(QStringLiteral("ResizeChatCustomerInfo")), false, [&] {
                const auto slot = [&view](int n) { return view.MyGenericMainCustomerInfoFields[static_cast<std::size_t>(n)]; };
                for (int n = 0; n < 30; ++n)
                    if (!slot(n))
                        return false;
                view.pnlChatViewMainChatInfo->verticalScrollBar()->setValue(0);
                const int nWidth = view.pnlChatViewMainChatInfo->viewport()->width();
                const int nHalf = static_cast<int>(std::nearbyint(nWidth / 2.0));
                for (int n : {4, 8, 14, 22})
                    slot(n)->move(nHalf + nCaptionGap, slot(n)->y());
                for (int n : {5, 9, 15, 23})
                    slot(n)->setGeometry(nHalf + nCustomerValueLeft, slot(n)->y(), nWidth - (nHalf + nCustomerValueLeft) - 34,
                                         slot(n)->height());
                for (int n : {3, 7, 13, 21})
                    slot(n)->resize(nHalf - 137, slot(n)->height());
                for (int n : {17, 19, 25})
                    slot(n)->resize(nWidth - 154, slot(n)->height());
                for (int n : {1, 11})
                    slot(n)->resize(nWidth - 51, slot(n)->height());
                // Cancel ends where the last value ends; Save and Edit stand to its left.
                int nRight = slot(25)->geometry().right() + 1;
                const int nTop = slot(24)->y() + nButtonsBelow;
                for (int n : {28, 27, 26}) {
                    slot(n)->move(nRight - slot(n)->width(), nTop);
                    nRight = slot(n)->x() - nButtonGap;
                }
                slot(29)->move(-20, slot(26)->geometry().bottom() + 1);
                // The scroll range reaches the buttons.
                view.pnlChatViewMainChatInfo->widget()->setMinimumSize(nWidth, slot(29)->geometry().bottom() + 1);
                return true;
            });
}
