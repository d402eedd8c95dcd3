#pragma once

#include <QMap>
#include <QPointer>
#include <QWidget>

#include <functional>
#include <vector>

// A slide-in panel of a module tab with the handlers of the image that
// toggles it: its click (which hides an open panel) and its pointer-leave
// (which puts the image's normal look back).
struct TSlideInPanel {
    QPointer<QWidget> panel;
    std::function<void()> toggleClick;
    std::function<void()> toggleMouseLeave;
};

// The operations with which a module tab closes its open slide-in panels.
// Each module tab registers, when it builds its panels, which panels to
// check, in order; a tab that registered nothing has nothing to close.
class DynamicPanelClosers
{
public:
    enum class TTab { Telephony, Chat, History, SystemInfo, ContactsList, LeadsList };

    // bAllPositions is the chat's choice: every chat position, or only the
    // first visible one; the other tabs ignore it.
    using TPanelList = std::function<std::vector<TSlideInPanel>(bool bAllPositions)>;
    void Register(TTab tTab, TPanelList panels);
    bool Registered(TTab tTab) const { return registered.contains(tTab); }

    void CloseTelephonyDynamicPanels();
    void CloseChatDynamicPanels(bool bAllPositions);
    void CloseHistoryGenericHistoryDynamicPanels();
    void CloseSystemInfoGenericListDynamicPanels();
    void CloseContactsContactsListDynamicPanels();
    void CloseLeadsLeadsListDynamicPanels();

private:
    void Close(TTab tTab, const char *sOperation, bool bAllPositions = false);

    QMap<TTab, TPanelList> registered;
};
