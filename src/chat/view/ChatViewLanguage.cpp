/*
 * Puts the texts of one chat position's view into a language, redoes the layout that depends on
 * their widths, and reacts to events of widgets the view watches. SetWindowLanguage fills the
 * controls named in the text rows, hands the language to the phone panel and the history page,
 * then places the menu entries from their new widths. The event filter keeps the frame and the
 * phone panel fitted to the chat tab and turns a mouse release on a menu entry into a page change.
 */
#include "chat/view/ChatPositionView.h"

#include "chat/view/ChatHistoryPage.h"
#include "chat/view/ChatLeadPhonePanel.h"
#include "chat/view/ChatViewTextRows.h"
#include "core/records/TextTriple.h"
#include "platform/ui/IndexedImage.h"
#include "ui/texts/WindowTextApplier.h"

#include <QComboBox>
#include <QEvent>
#include <QFrame>
#include <QLabel>

namespace {

constexpr TTextTriple FIELD_CAPTION{{u"Campo", u"Field", u"Campo"}};
constexpr int nMenuGap = 34;

} // namespace

void ChatPositionView::SetWindowLanguage(int nLanguage)
{
    // A control is found by the row's name with the position number appended; a row without such a
    // child is skipped.
    for (const TWindowTextRow &row : ChatViewTextRows())
        if (QObject *control = findChild<QObject *>(QString::fromLatin1(row.sControl) + QString::number(nChatPos))) {
            WindowTextApplier::SetText(*control, row.tProperty, TextIn(row.text, nLanguage), row.nItem);
            // A caption takes the width of its text.
            if (auto *label = qobject_cast<QLabel *>(control))
                label->adjustSize();
        }
    if (pnlChatViewClassClassificationPhone)
        pnlChatViewClassClassificationPhone->SetWindowLanguage(nLanguage);
    pnlChatViewInfoHistory->SetWindowLanguage(nLanguage);
    CentreRestoreLabel();
    for (int n = 0; n < static_cast<int>(lblChatViewAdditionalFieldDesc.size()); ++n)
        lblChatViewAdditionalFieldDesc[n]->setText(TextIn(FIELD_CAPTION, nLanguage) + QLatin1Char(' ') +
                                                   QString::number(n + 1));
    // The menu's entries stand one after the other, each underlined across its width and a margin.
    int nLeft = nMenuGap;
    // With entries 80 and 60 wide, the first stands at 34 and its line covers 17 to 131; the
    // second stands at 34 + 80 + 34 = 148 and its line starts at 131, so the lines join without a
    // gap.
    for (int n = 0; n < static_cast<int>(vMenuEntries.size()); ++n) {
        // The new text must be measured first, as the line's width and the next entry's place both
        // use it.
        vMenuEntries[n]->adjustSize();
        vMenuEntries[n]->move(nLeft, 10);
        vMenuLines[n]->setGeometry(nLeft - 17, 37, vMenuEntries[n]->width() + nMenuGap, 3);
        vMenuLines[n]->raise();
        nLeft += vMenuEntries[n]->width() + nMenuGap;
    }
}

bool ChatPositionView::eventFilter(QObject *watched, QEvent *event)
{
    // The frame keeps filling the chat tab as the window changes size.
    if (event->type() == QEvent::Resize && watched == parentWidget()) {
        setGeometry(-1, -1, parentWidget()->width(), parentWidget()->height() + 2);
        // The lead's phones stay ten pixels above the tab's bottom.
        if (pnlChatViewClassClassificationPhone)
            pnlChatViewClassClassificationPhone->move(pnlChatViewClassClassificationPhone->x(),
                                                      parentWidget()->height() -
                                                          pnlChatViewClassClassificationPhone->height() - 10);
    }
    // An event taken here goes no further, so neither the menu nor the attach image sees it.
    if (BrowserPageEvent(watched, event))
        return true;
    if (event->type() == QEvent::MouseButtonRelease)
        for (int n = 0; n < static_cast<int>(vMenuEntries.size()); ++n)
            if (watched == vMenuEntries[n])
                ShowMainSubPage(n);
    // The attach image lights up under the pointer.
    if (watched == imgChatViewAttachFile && (event->type() == QEvent::Enter || event->type() == QEvent::Leave))
        imgChatViewAttachFile->SetImageIndex(event->type() == QEvent::Enter ? 1 : 0);
    return QFrame::eventFilter(watched, event);
}
