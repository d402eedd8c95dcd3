#include "chat/view/tab/ChatPositionView.h"

#include "chat/view/pages/ChatCustomerInfoLayout.h"
#include "chat/view/pages/ChatHistoryPage.h"
#include "chat/view/panels/ChatLeadPhonePanel.h"
#include "chat/view/tab/ChatViewTextRows.h"
#include "core/records/TextTriple.h"
#include "core/records/TranslateUtil.h"
#include "core/records/Variables.h"
#include "core/util/AgentLanguage.h"
#include "platform/ui/look/IndexedImage.h"
#include "platform/ui/controls/PageControl.h"
#include "ui/texts/WindowTextApplier.h"

#include <QCalendarWidget>
#include <QComboBox>
#include <QEvent>
#include <QFrame>
#include <QLabel>
#include <QScrollArea>

#include <algorithm>

namespace {

constexpr TTextTriple FIELD_CAPTION{{u"Campo", u"Field", u"Campo"}};
constexpr int nMenuGap = 34;

// The captions and buttons of the customer data, by their slot.
const std::pair<int, const TTextTriple *> vCustomerInfoCaptions[] = {
    {0, &untTranslate::CAPTION_CUSTOMER_INFO_CHAT_SECTION},
    {2, &untTranslate::CAPTION_CUSTOMER_INFO_CHANNEL},
    {4, &untTranslate::CAPTION_CUSTOMER_INFO_CHAT_TYPE},
    {6, &untTranslate::CAPTION_CUSTOMER_INFO_CAMPAIGN},
    {8, &untTranslate::CAPTION_CUSTOMER_INFO_MAILING},
    {10, &untTranslate::CAPTION_CUSTOMER_INFO_CUSTOMER_SECTION},
    {12, &untTranslate::CAPTION_CUSTOMER_INFO_CODE},
    {14, &untTranslate::CAPTION_CUSTOMER_INFO_PHONE},
    {16, &untTranslate::CAPTION_CUSTOMER_INFO_NAME},
    {18, &untTranslate::CAPTION_CUSTOMER_INFO_EMAIL},
    {20, &untTranslate::CAPTION_CUSTOMER_INFO_DOCUMENT},
    {22, &untTranslate::CAPTION_CUSTOMER_INFO_ORDER},
    {24, &untTranslate::CAPTION_CUSTOMER_INFO_EXTERNAL_CODE},
    {26, &untTranslate::CAPTION_CUSTOMER_INFO_EDIT},
    {27, &untTranslate::CAPTION_CUSTOMER_INFO_SAVE},
    {28, &untTranslate::CAPTION_CUSTOMER_INFO_CANCEL}};

} // namespace

void ChatPositionView::SetDialHangUpHint(const TTextTriple &hint, int nWindowLanguage)
{
    dialHangUpHint = &hint;
    imgChatViewDialHangUp->setToolTip(TextIn(hint, nWindowLanguage));
}

void ChatPositionView::SetWindowLanguage(int nWindowLanguage)
{
    if (dialHangUpHint)
        SetDialHangUpHint(*dialHangUpHint, nWindowLanguage);
    for (const TWindowTextRow &row : ChatViewTextRows())
        if (QObject *control = findChild<QObject *>(QString::fromLatin1(row.sControl) + QString::number(nChatPos))) {
            WindowTextApplier::SetText(*control, row.tProperty, TextIn(row.text, nWindowLanguage), row.nItem);
            // A caption takes the width of its text; a label whose hint changes keeps its place and size.
            if (auto *label = qobject_cast<QLabel *>(control); label && row.tProperty == TTextProperty::Caption)
                label->adjustSize();
        }
    PlaceInfoValues();
    if (pnlChatViewClassClassificationPhone)
        pnlChatViewClassClassificationPhone->SetWindowLanguage(nWindowLanguage);
    pnlChatViewInfoHistory->SetWindowLanguage(nWindowLanguage);
    CentreRestoreLabel();
    for (const auto &[nSlot, caption] : vCustomerInfoCaptions)
        if (auto *label = qobject_cast<QLabel *>(MyGenericMainCustomerInfoFields[static_cast<std::size_t>(nSlot)])) {
            label->setText(TextIn(*caption, nWindowLanguage));
            label->adjustSize();
        } else if (QWidget *button = MyGenericMainCustomerInfoFields[static_cast<std::size_t>(nSlot)]) {
            WindowTextApplier::SetText(*button, TTextProperty::Caption, TextIn(*caption, nWindowLanguage));
        }
    // A field the chat's data named keeps its name; only the numbered (or not yet written) captions follow
    // the language.
    for (int n = 0; n < static_cast<int>(lblChatViewAdditionalFieldDesc.size()); ++n) {
        QLabel *caption = lblChatViewAdditionalFieldDesc[n];
        const auto numbered = [n](int nIn) {
            return TextIn(FIELD_CAPTION, nIn) + QLatin1Char(' ') + QString::number(n + 1);
        };
        if (!caption->text().isEmpty() && caption->text() != numbered(LANGUAGE_BR) &&
            caption->text() != numbered(LANGUAGE_US) && caption->text() != numbered(LANGUAGE_ES))
            continue;
        caption->setText(numbered(nWindowLanguage));
        caption->adjustSize();
    }
    // The calendar names its months and days in the agent's language.
    calChatViewClassScheduleDateValue->setLocale(AgentLanguage::LocaleOf(nWindowLanguage));
    ResizeChatCustomerInfo(*this);
    // The menu's entries stand one after the other, each underlined across its width and a margin.
    int nLeft = nMenuGap;
    for (int n = 0; n < static_cast<int>(vMenuEntries.size()); ++n) {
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
    if (event->type() == QEvent::Resize &&
        ((pnlChatViewMainChatInfo && watched == pnlChatViewMainChatInfo->viewport()) ||
         (pnlChatViewCustom && watched == pnlChatViewCustom->viewport())))
        ResizeChatCustomerInfo(*this);
    if (event->type() == QEvent::Resize && watched == pnlChatViewClassification)
        PlaceObservationAndFinish();
    if (BrowserPageEvent(watched, event))
        return true;
    for (int n = 0; n < static_cast<int>(vMenuEntries.size()); ++n) {
        if (watched != vMenuEntries[n])
            continue;
        // The entry under the pointer is marked as the chosen one is; leaving
        // leaves only the chosen one marked.
        if (event->type() == QEvent::Enter && vMenuEntries[n]->isEnabled())
            MarkMenuEntry(n, true);
        else if (event->type() == QEvent::Leave)
            ShowMainSubPage(pgcChatViewMain->currentIndex());
    }
    // The attach image lights up under the pointer.
    if (watched == imgChatViewAttachFile && (event->type() == QEvent::Enter || event->type() == QEvent::Leave))
        imgChatViewAttachFile->SetImageIndex(event->type() == QEvent::Enter ? 1 : 0);
    return QFrame::eventFilter(watched, event);
}
