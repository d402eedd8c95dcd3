#pragma once

#include "core/records/ModuleRecords.h"
#include "core/records/TextTriple.h"

#include <QString>

namespace THelperSQL {

// The listed attachments of a message: file_cod, file_desc, file_mime.
QString SetSQLReadOfflineMessageAttachmentsList(const QString &sMessageID);
// One event of a message in its conversation's step table, at the database's time.
QString SetSQLInsertOfflineMessageEvents(const QString &sCtrlID, const QString &sHistID, const QString &sEvent,
                                         const QString &sData);

} // namespace THelperSQL

namespace OfflineMessagePreviewReads {

// Whose attachment list is read: the previewed message's (from the master),
// or a timeline message's of the preview or of a view tab (from the replica).
enum class AttachmentRead { Previewed, ListTimeline, ViewTimeline };

// The attachments of a message into MyOfflineMessageListAttachment; a failed
// read leaves it empty, never with another message's files.
bool ReadOfflineMessageAttachmentsList(const QString &sHistID);
// The attachments of a message into a record of the caller's, logged under
// the read's own name; false when the read failed.
bool ReadAttachments(const QString &sHistID, TOfflineMessageListAttachment &attachments, AttachmentRead tRead);
// A read that failed with nCode (other than "no rows"): its message and the code in the log, nothing shown.
void LogReadFailure(const QString &sRead, const TTextTriple &failed, int nCode);
// Records one event of the agent on a message, on the background statement thread.
bool InsertOfflineMessageEvents(const QString &sCtrlID, const QString &sHistID, const QString &sEvent,
                                const QString &sData);

} // namespace OfflineMessagePreviewReads
