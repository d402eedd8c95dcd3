// The offline-message tab's view tabs: showing one, the strip of numbered
// images that switches them, freeing a closed one, and the window's keys
// that reach the tab.

#include "offline_messages/tab/OfflineMessageTab.h"

#include "offline_messages/tab/NewMessageImage.h"

#include "core/records/Variables.h"
#include "offline_messages/tab/attachments/AttachmentGridRedraws.h"
#include "offline_messages/tab/preview/MessagePreviewPanel.h"
#include "offline_messages/tab/compose/MessageViewTab.h"
#include "offline_messages/views/ViewTexts.h"
#include "ui/shell/keys/MainWindowKeys.h"
#include "platform/ui/controls/PageControl.h"
#include "ui/shell/layout/ScrollBoxReset.h"
#include "ui/shell/layout/WindowLayout.h"
#include "ui/shell/window/frmPrincipal.h"

#include <QHBoxLayout>
#include <QStackedLayout>
#include <QStackedWidget>
#include <QToolButton>

#include <utility>

// Strip images and the window's tab key both end here, with slots counted from 0. A slot out of
// range, marked unused or without a tab is ignored, so a late click or a key for a tab that is not
// open does nothing.
void OfflineMessageTab::imgOfflineMessageListTabControlClick(int nSlot)
{
    const auto &vSlots = MyAppControl.MyOfflineMessageInfo.MyOfflineMessageViewDynamic;
    if (nSlot < 0 || nSlot >= static_cast<int>(vSlots.size()) || !vSlots[nSlot].bUsed || !vViewTabs[nSlot])
        return;
    // The tab already on show is left as it is, which spares a rebuild of the strip.
    if (ShownViewTab() != vViewTabs[nSlot])
        ShowTab(nSlot);
}

// Page 0 of pgcOfflineMessage holds the lists and page 1 the stack of view tabs. The stack keeps
// its current widget while the lists are in front, so the index has to be tested first. The cast
// relies on vViewPages holding nothing but MessageViewTab pages; an empty stack gives null.
MessageViewTab *OfflineMessageTab::ShownViewTab() const
{
    return pgcOfflineMessage->currentIndex() == 1 ? static_cast<MessageViewTab *>(vViewPages->currentWidget()) : nullptr;
}

// Null stands both for a slot out of range and for one without a tab, so callers need to test only
// the pointer.
MessageViewTab *OfflineMessageTab::ViewTab(int nSlot) const
{
    return nSlot >= 0 && nSlot < static_cast<int>(vViewTabs.size()) ? vViewTabs[nSlot] : nullptr;
}

// The counterpart of ShownViewTab: at most one of the two returns a pointer, as they test
// different pages of the same control.
MessagePreviewPanel *OfflineMessageTab::ShownPreview() const
{
    return pgcOfflineMessage->currentIndex() == 0 ? pnlOfflineMessageListMessageInfo : nullptr;
}

// The order matters. The stack and the outer page are turned first, because RebuildStrip asks
// ShownViewTab which image to check; rebuilt earlier, the strip would mark the tab being left.
// Focus comes last, when the tab is in front.
void OfflineMessageTab::ShowTab(int nSlot)
{
    if (nSlot < 0 || nSlot >= static_cast<int>(vViewTabs.size()) || !vViewTabs[nSlot])
        return;
    vViewPages->setCurrentWidget(vViewTabs[nSlot]);
    pgcOfflineMessage->setCurrentIndex(1);
    RebuildStrip(vViewTabs[nSlot]->StripPlace());
    vViewTabs[nSlot]->FocusOnFirstShow();
}

// With page 0 in front ShownViewTab returns null, so the rebuilt strip has no image checked.
void OfflineMessageTab::ShowLists()
{
    pgcOfflineMessage->setCurrentIndex(0);
    RebuildStrip(listStripPlace);
}

void OfflineMessageTab::SetSending(int nSlot, bool bSending)
{
    if (nSlot >= 0 && nSlot < static_cast<int>(vViewTabs.size()) && vViewTabs[nSlot])
        vViewTabs[nSlot]->SetSending(bSending);
}

bool OfflineMessageTab::NewMessageEnabled() const
{
    return imgOfflineMessageListNewOfflineMessage->isEnabled();
}

// Takes a tab out of its slot and out of the stack and leaves its deletion to the event loop. If
// the closed tab was the one on show, neither branch at the end runs: no strip stands until the
// caller calls ShowTab or ShowLists.
void OfflineMessageTab::FreeTab(int nSlot)
{
    if (nSlot < 0 || nSlot >= static_cast<int>(vViewTabs.size()) || !vViewTabs[nSlot])
        return;
    // The slot is emptied before anything else, so ViewTab and the strip's loop no longer find the
    // closing tab.
    MessageViewTab *tab = std::exchange(vViewTabs[nSlot], nullptr);
    // Read before removeWidget, which makes another page of the stack current and would change the
    // answer.
    const MessageViewTab *shown = ShownViewTab();
    // Page -1 matches neither the attachments nor the timeline page, so both redraw flags of the
    // slot are cleared.
    AttachmentGridRedraws::ViewPageShown(nSlot, -1);
    // The strip may stand in the closing tab's action bar.
    DropStrip();
    // The stack only lets go of the page here and does not delete it; that is left to deleteLater
    // below.
    vViewPages->removeWidget(tab);
    tab->hide();
    // The tab's own Cancel button is still running its click.
    tab->deleteLater();
    // Another tab the agent works in, or the lists, stay in sight with the strip of the tabs left.
    if (shown && shown != tab)
        ShowTab(shown->Slot());
    else if (!shown)
        ShowLists();
}

// The first test is needed because an empty slot and lists in front both give null, and comparing
// the two nulls would report a tab as shown.
bool OfflineMessageTab::TabShown(int nSlot) const
{
    return ViewTab(nSlot) && ShownViewTab() == ViewTab(nSlot);
}

// The member is set to null as the strip is taken, so a second call does nothing. FreeTab relies
// on this: it drops the strip, and the RebuildStrip that may follow drops it again.
void OfflineMessageTab::DropStrip()
{
    // A strip image's own click may be what rebuilds the strip.
    if (QWidget *strip = std::exchange(pnlOfflineMessageTabControl, nullptr)) {
        strip->hide();
        strip->deleteLater();
    }
}

// The strip is made anew instead of moved, since each view tab and the lists have an action bar of
// their own. The new strip becomes a child of the widget that owns place.
void OfflineMessageTab::RebuildStrip(QHBoxLayout *place)
{
    DropStrip();
    pnlOfflineMessageTabControl = new QWidget(place->parentWidget());
    pnlOfflineMessageTabControl->setObjectName(QStringLiteral("pnlOfflineMessageTabControl"));
    auto *row = new QHBoxLayout(pnlOfflineMessageTabControl);
    // The strip ends a pixel before the refresh or back image at the bar's
    // right end; its images stand a pixel apart, those of tabs 9 and 10 wider.
    row->setContentsMargins(0, 0, 1, 0);
    row->setSpacing(1);
    const MessageViewTab *shown = ShownViewTab();
    // vSlots and vViewTabs share the slot number as index, so vSlots must be at least as long as
    // vViewTabs. A slot gets an image when it is marked used and has a tab.
    const auto &vSlots = MyAppControl.MyOfflineMessageInfo.MyOfflineMessageViewDynamic;
    // Lowest slot leftmost, the highest at the bar's right edge.
    for (int nSlot = 0; nSlot < static_cast<int>(vViewTabs.size()); ++nSlot) {
        if (!vSlots[nSlot].bUsed || !vViewTabs[nSlot])
            continue;
        auto *image = new QToolButton(pnlOfflineMessageTabControl);
        image->setObjectName(QStringLiteral("imgOfflineMessageTabControl") + QString::number(nSlot + 1));
        // The Tag keeps the slot counted from 0, while the name, text and hint count from 1: slot
        // 0 reads 1.
        image->setProperty("Tag", nSlot);
        image->setText(QString::number(nSlot + 1));
        image->setToolTip(TextIn(untOfflineMessageViewTexts::HINT_TAB, nLanguage) + QString::number(nSlot + 1));
        image->setCheckable(true);
        image->setChecked(vViewTabs[nSlot] == shown);
        // The tests are on the slot, not on the number shown: slot 8 reads 9 and is 31 wide, slot
        // 9 reads 10 and is 36 wide.
        image->setFixedSize(nSlot == 9 ? 36 : nSlot == 8 ? 31 : 26, 40);
        QObject::connect(image, &QToolButton::clicked, this, [this, nSlot] { imgOfflineMessageListTabControlClick(nSlot); });
        row->addWidget(image);
    }
    // Index 0 puts the strip in front of the image already in the layout, which thus keeps the
    // right end.
    place->insertWidget(0, pnlOfflineMessageTabControl);
}

// Hangs the tab's handlers on the window's layout and keys, either of which may be absent. The
// handlers keep no pointer to a tab: they ask CurrentOfflineMessageTab when they run, so they can
// be installed before a tab exists and outlive one that closes.
void InstallOfflineMessageTab(TfrmPrincipal &window)
{
    if (window.windowLayout)
        window.windowLayout->SetPageLayout(QStringLiteral("tabOfflineMessage"), [&window] {
            if (const QWidget *page = window.pgcMain->findChild<QWidget *>(QStringLiteral("tabOfflineMessage")))
                ScrollBoxesToTop(*page, QStringLiteral("pnlOfflineMessageListCustomerInfoHistoryScroll"));
        });
    if (!window.Keys)
        return;
    TMainWindowKeyHooks &hooks = window.Keys->Hooks;
    hooks.imgOfflineMessageListTabControlClick = [](int nTab) {
        if (OfflineMessageTab *shown = CurrentOfflineMessageTab())
            shown->imgOfflineMessageListTabControlClick(nTab);
    };
    // Reports the slot and the shown page's object name, or an empty TShownPage while no view tab
    // is in front.
    hooks.ShownPages[TPageCycle::OfflineMessageView] = []() -> TShownPage {
        const OfflineMessageTab *shown = CurrentOfflineMessageTab();
        const MessageViewTab *view = shown ? shown->ShownViewTab() : nullptr;
        if (!view)
            return {};
        return {view->Slot(), view->ShownPage()};
    };
    // The preview has no slot of its own, so 0 is given with its page.
    hooks.ShownPages[TPageCycle::OfflineMessageList] = []() -> TShownPage {
        const OfflineMessageTab *shown = CurrentOfflineMessageTab();
        const MessagePreviewPanel *preview = shown ? shown->ShownPreview() : nullptr;
        return preview ? TShownPage{0, preview->ShownPage()} : TShownPage{};
    };
    // Turns a click method of the preview into a key handler. The handler ignores its number and
    // does nothing unless the preview is in front.
    const auto previewClick = [](void (MessagePreviewPanel::*click)()) {
        return [click](int) {
            const OfflineMessageTab *shown = CurrentOfflineMessageTab();
            if (MessagePreviewPanel *preview = shown ? shown->ShownPreview() : nullptr)
                (preview->*click)();
        };
    };
    const std::pair<const char *, void (MessagePreviewPanel::*)()> vPreviewClicks[] = {
        {"imgOfflineMessageListMainClick", &MessagePreviewPanel::imgOfflineMessageListMainClick},
        {"imgOfflineMessageListAttachmentClick", &MessagePreviewPanel::imgOfflineMessageListAttachmentClick},
        {"imgOfflineMessageListTimelineClick", &MessagePreviewPanel::imgOfflineMessageListTimelineClick},
        {"imgOfflineMessageListHistoryClick", &MessagePreviewPanel::imgOfflineMessageListHistoryClick},
        {"imgOfflineMessageListEventsClick", &MessagePreviewPanel::imgOfflineMessageListEventsClick},
        {"imgOfflineMessageListCustomerInfoHistoryClick",
         &MessagePreviewPanel::imgOfflineMessageListCustomerInfoHistoryClick},
        {"imgOfflineMessageListCustomerInfoBrowserClick",
         &MessagePreviewPanel::imgOfflineMessageListCustomerInfoBrowserClick}};
    for (const auto &[sName, click] : vPreviewClicks)
        hooks.SideBarImageClicks[QLatin1String(sName)] = previewClick(click);
    // As previewClick, but the number is the slot the key is meant for: a view tab in front with
    // another slot ignores it. The methods are called directly, not through their buttons, so each
    // has to check for itself whether its page is available.
    const auto viewClick = [](void (MessageViewTab::*click)()) {
        return [click](int nSlot) {
            const OfflineMessageTab *shown = CurrentOfflineMessageTab();
            if (MessageViewTab *view = shown ? shown->ShownViewTab() : nullptr; view && view->Slot() == nSlot)
                (view->*click)();
        };
    };
    hooks.SideBarImageClicks[QStringLiteral("imgOfflineMessageViewMainClick")] =
        viewClick(&MessageViewTab::imgOfflineMessageViewMainClick);
    hooks.SideBarImageClicks[QStringLiteral("imgOfflineMessageViewAttachmentClick")] =
        viewClick(&MessageViewTab::imgOfflineMessageViewAttachmentClick);
    hooks.SideBarImageClicks[QStringLiteral("imgOfflineMessageViewTimelineClick")] =
        viewClick(&MessageViewTab::imgOfflineMessageViewTimelineClick);
    hooks.SideBarImageClicks[QStringLiteral("imgOfflineMessageViewHistoryClick")] =
        viewClick(&MessageViewTab::imgOfflineMessageViewHistoryClick);
    hooks.SideBarImageClicks[QStringLiteral("imgOfflineMessageViewEventsClick")] =
        viewClick(&MessageViewTab::imgOfflineMessageViewEventsClick);
}
