#pragma once

#include "core/records/ModuleRecords.h"

#include <QStringList>

// One attachment a forward takes from the message it forwards, by its id.
struct TOfflineMessageForwardedFile {
    qint64 nFileCod = 0;
    QString sName;
};

// What a new, reply or forward tab shows when it opens. Texts are plain
// text; the customer's subject and body come decoded.
struct TOfflineMessageViewPrefill {
    QString sTitle;
    QString sTo;
    bool bToReadOnly = false;
    QString sSubject;
    bool bSubjectReadOnly = false;
    QString sAttachments;
    QString sBody;
    QString sQueueID;
    QString sAccountID;
    // The queue and sender choices: every one of the agent's for a new
    // message, the message's own (fixed) for a reply or forward; empty when
    // the message's queue or account is not the agent's.
    QStringList vQueues;
    QStringList vAccounts;
    bool bFixed = false;
    // A reply or forward: the tab has a conversation to show on its timeline, history and events pages.
    bool bConversation = false;
    QList<TOfflineMessageForwardedFile> vForwarded;
};

// The fields of a tab: for NEW only sDest; for REPLY and FORWARD the row's
// sender, subject, body, queue, account and divider, and for FORWARD the
// attachments of the message (id, name, MIME per row).
TOfflineMessageViewPrefill ViewPrefill(TOfflineMessage_Action_OPT tAction, const QString &sDest, const QStringList &vRow,
                                       const QList<QStringList> &vAttachments, int nLanguageIndex);

// The cell of a forwarded file in the attachment grid: its name and " (Fwd_id_<id>)".
QString ForwardedCell(const TOfflineMessageForwardedFile &file);
