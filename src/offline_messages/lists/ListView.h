#pragma once

#include "core/records/ModuleRecords.h"
#include "offline_messages/lists/ListBuild.h"

// What the preview shows of the selected message; texts as the customer
// wrote them, to be shown as plain text.
struct TOfflineMessagePreview {
    QString sDate;
    QString sFrom;
    // The sender has a name besides the address.
    bool bFromNamed = false;
    QString sSubject;
    QString sTo;
    QString sBody;
    // 0 to 8; -1 for a channel outside them, which shows no channel.
    int nChannel = -1;
    bool bAttachment = false;
    bool bDeleted = false;
    bool bHasContact = false;
    QString sContactID;
    bool bHasLead = false;
    QString sLeadID;
    // file_cod, file_desc, file_mime per attachment.
    QList<QStringList> vAttachments;
};

// What the list operations need of the offline-message tab. The tab installs
// itself at start-up; without it the operations keep the records only.
class OfflineMessageListView
{
public:
    virtual ~OfflineMessageListView() = default;

    // The states of the seven filter images.
    virtual TOfflineMessageFilters Filters() const = 0;
    // A list's page is disabled while it is read or rebuilt.
    virtual void SetListEnabled(TOfflineMessage_List_OPT tList, bool bEnabled) = 0;
    // Replaces the entries of one group with those of the page shown.
    virtual void ShowGroup(TOfflineMessage_List_OPT tList, TOfflineMessage_Parent_OPT tGroup,
                           const TOfflineMessageGroupPage &page, const QList<TOfflineMessageEntry> &vEntries) = 0;
    // Opens a folded group; an open one stays as it is.
    virtual void ExpandGroup(TOfflineMessage_List_OPT tList, TOfflineMessage_Parent_OPT tGroup) = 0;
    // Folds every open group of a list.
    virtual void FoldGroups(TOfflineMessage_List_OPT tList) = 0;
    // The entry of a row is marked as the selected one (-1: none).
    virtual void MarkSelected(TOfflineMessage_List_OPT tList, int nRow) = 0;
    virtual void ShowPreview(const TOfflineMessagePreview &preview) = 0;
    virtual void ClearPreview() = 0;
    // The entry of a row shows it read.
    virtual void MarkRead(TOfflineMessage_List_OPT tList, int nRow) = 0;
    // The row's entry shows the message deleted, and the preview too when it shows it.
    virtual void MarkDeleted(TOfflineMessage_List_OPT tList, int nRow, bool bInPreview) = 0;
    // The agent has no queue that takes offline messages.
    virtual void ShowNoQueue() = 0;
    virtual bool OfflineTabShown() const = 0;
    // The search box: its kind ("Assunto", ... in the agent's language) and its text.
    virtual QString SearchKind() const = 0;
    virtual QString SearchText() const = 0;
    // The Search switch is enabled once a search finds something.
    virtual void EnableSearchSwitch() = 0;
    // The preview's customer-history page: emptied while its reads run, built from them once in.
    virtual void ClearCustomerHistory() = 0;
    virtual bool CreateCustomerHistory(TGenericCustomerHistory &history) = 0;
};

OfflineMessageListView *CurrentOfflineMessageListView();
void SetCurrentOfflineMessageListView(OfflineMessageListView *view);
