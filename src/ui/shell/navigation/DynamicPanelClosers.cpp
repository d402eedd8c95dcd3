/*
 * Closes a tab's open panels by replaying the handlers of the images that toggle them. The public
 * methods differ only in the tab and the operation name they pass to Close, which asks the
 * registered function for its panels at every call, so the list reflects the moment of closing.
 */
#include "ui/shell/navigation/DynamicPanelClosers.h"

#include "core/util/Guard.h"

void DynamicPanelClosers::Register(TTab tTab, TPanelList panels)
{
    // Registering a tab again replaces its earlier list.
    registered.insert(tTab, std::move(panels));
}

void DynamicPanelClosers::Close(TTab tTab, const char *sOperation, bool bAllPositions)
{
    const TPanelList list = registered.value(tTab);
    if (!list)
        return;
    const QString sName = QString::fromLatin1(sOperation);
    guarded(QStringLiteral("TfrmPrincipal.") + sName, LOG_TYPE_APP, duringProcess(sName), false, [&] {
        for (const TSlideInPanel &slideIn : list(bAllPositions)) {
            // The click handler is a toggle, so running it for a hidden panel would open it.
            // Visibility is tested at each turn, which also skips a panel that an earlier handler
            // has just hidden.
            if (!slideIn.panel || !slideIn.panel->isVisible())
                continue;
            if (slideIn.toggleClick)
                slideIn.toggleClick();
            if (slideIn.toggleMouseLeave)
                slideIn.toggleMouseLeave();
        }
        return true;
    });
}

void DynamicPanelClosers::CloseTelephonyDynamicPanels()
{
    Close(TTab::Telephony, "CloseTelephonyDynamicPanels");
}

void DynamicPanelClosers::CloseChatDynamicPanels(bool bAllPositions)
{
    Close(TTab::Chat, "CloseChatDynamicPanels", bAllPositions);
}

void DynamicPanelClosers::CloseHistoryGenericHistoryDynamicPanels()
{
    Close(TTab::History, "CloseHistoryGenericHistoryDynamicPanels");
}

void DynamicPanelClosers::CloseSystemInfoGenericListDynamicPanels()
{
    Close(TTab::SystemInfo, "CloseSystemInfoGenericListDynamicPanels");
}

void DynamicPanelClosers::CloseContactsContactsListDynamicPanels()
{
    Close(TTab::ContactsList, "CloseContactsContactsListDynamicPanels");
}

void DynamicPanelClosers::CloseLeadsLeadsListDynamicPanels()
{
    Close(TTab::LeadsList, "CloseLeadsLeadsListDynamicPanels");
}
