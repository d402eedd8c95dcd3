// Opening an attachment of the previewed message: its size first, then its
// content into the cache, then the desktop's program for it.

#include "config/statements/StatementBuilder.h"
#include "config/statements/StatementExecutor.h"
#include "core/log/AppMessage.h"
#include "core/log/Logger.h"
#include "core/records/LoginGeneration.h"
#include "core/records/Variables.h"
#include "core/util/Guard.h"
#include "core/util/sql/SqlQuote.h"
#include "core/validate/Validate.h"
#include "offline_messages/lists/MessageRow.h"
#include "offline_messages/preview/AttachmentCache.h"
#include "offline_messages/preview/PreviewStatements.h"
#include "offline_messages/state/OfflineMessageTexts.h"
#include "offline_messages/state/ValidateOfflineMessage.h"
#include "platform/ui/browser/DesktopOpener.h"
#include "core/util/BackgroundThreads.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QThread>

namespace {

using namespace untOfflineMessageTexts;

// Every log line and guard below uses this one sender name, the download thread's included, so
// both halves of an opening can be found together in the log.
const QString sSender = QStringLiteral("TValidateOfflineMessage.OpenAttachment");

// The attachment's size or content, only while it belongs to the message shown.
QString AttachmentSelect(const QString &sExpression, qint64 nFileCod, const QString &sHistID)
{
    // The statement's parameters are listed beside its text; the text itself is built by the
    // lambda from the same two values.
    return BuildStatement(QStringLiteral("SetSQLReadOfflineMessageAttachmentsFile"),
                          {{QStringLiteral("nFileCod"), QString::number(nFileCod)}, {QStringLiteral("sHistID"), sHistID}},
                          [&] {
        // sExpression goes into the statement unquoted, so it must be fixed SQL, as both callers
        // in Fetch pass. The two ids go through SqlQuote::integer. An attachment of another
        // message, or an inactive one, matches no row.
        return QStringLiteral("select ") + sExpression +
               QStringLiteral(" from tovi_core_contatos_msg_files file where file.id = ") + SqlQuote::integer(nFileCod) +
               QStringLiteral(" and file.tovi_core_contatos_msg_hist_id = ") + SqlQuote::integer(sHistID) +
               QStringLiteral(" and file.active = ") + QuotedYes() + QLatin1Char(';');
    });
}

// Reads the attachment's size, then (within the limit) its content into the
// cache at sPath; runs on the download's own thread.
TValidateOfflineMessage::TFetched Fetch(const QString &sHistID, qint64 nFileCod, const QString &sPath, qint64 nMaxBytes)
{
    using TFetched = TValidateOfflineMessage::TFetched;
    // -1 means no size was read, and the check below refuses it even when the read returns 0. An
    // empty file has size 0 and goes on.
    qint64 nSize = -1;
    RecordTarget size{[&](const QSqlQuery &row) { nSize = row.value(0).toLongLong(); },
                      [&] { return QStringLiteral("file_size::") + QString::number(nSize); }};
    // The size is asked for on its own, so a file over the limit is refused before its content is
    // brought into memory.
    if (ReadRecord({QStringLiteral("ReadOfflineMessageAttachmentsSize"),
                    [&] { return AttachmentSelect(QStringLiteral("length(file.arquivo) as file_size"), nFileCod, sHistID); },
                    TARGET_DATABASE_MASTER},
                   size) != 0 ||
        nSize < 0)
        return TFetched::Unreadable;
    // The limit itself is still accepted: with nMaxBytes at 1000, a file of 1000 bytes is read and
    // one of 1001 is TooLarge.
    if (nSize > nMaxBytes)
        return TFetched::TooLarge;
    QByteArray vBytes;
    // The record's description gives only the byte count, such as "file_blob::(2048 bytes)", never
    // the content.
    RecordTarget content{[&](const QSqlQuery &row) { vBytes = row.value(0).toByteArray(); },
                         [&] { return QStringLiteral("file_blob::(%1 bytes)").arg(vBytes.size()); }};
    const int nCode = ReadRecord({QStringLiteral("ReadOfflineMessageAttachmentsFile"),
                                  [&] { return AttachmentSelect(QStringLiteral("file.arquivo as file_blob"), nFileCod, sHistID); },
                                  TARGET_DATABASE_MASTER},
                                 content);
    // The code -3 is not logged as a failure here, but the next check still turns it into
    // Unreadable.
    if (nCode != 0 && nCode != -3)
        OfflineMessagePreviewReads::LogReadFailure(QStringLiteral("ReadOfflineMessageAttachmentsFile"),
                                                   untOfflineMessageTexts::MSG_3089, nCode);
    // Store runs only after a read that returned 0. A failed write gives the same result as a
    // failed read, so the agent gets one message for both.
    if (nCode != 0 || !AttachmentCache::Store(sPath, vBytes))
        return TFetched::Unreadable;
    return TFetched::Stored;
}

// Logs and shows the same text. The detail is appended as it is, so a caller brings its own
// separator, as " (" does for the file name; nLogType changes only the log entry.
void Tell(const TTextTriple &message, const QString &sDetail, int nLogType = LOG_TYPE_VALIDATE)
{
    const QString sText = TextIn(message, nLanguage) + sDetail;
    WriteLog(sSender, nLogType, LOG_LEVEL_WARNING, sText);
    TValidate::ShowTrayIconMessage(MSG_TRAYWARNING, sText, 5);
}

} // namespace

bool TValidateOfflineMessage::OpenAttachment(qint64 nFileCod, const QString &sStoredName)
{
    return OpenMessageAttachment(SelectedHistID(), nFileCod, sStoredName);
}

// True means the opening was started, not that the file opened: a download reports later through
// AttachmentFetched. False comes from an id that is not positive, from a path that could not be
// formed, or as the guard's fallback.
bool TValidateOfflineMessage::OpenMessageAttachment(const QString &sMessageID, qint64 nFileCod,
                                                    const QString &sStoredName)
{
    return guarded<bool>(sSender, LOG_TYPE_VALIDATE, duringProcess(QStringLiteral("OpenAttachment")), false, [&] {
        const qint64 nHistID = MessageRow::PositiveId(sMessageID);
        if (nHistID == 0 || nFileCod <= 0)
            return false;
        const QString sPath = AttachmentCache::PathOf(MyAppInfo.sUserHomePath, nFileCod, sStoredName);
        if (sPath.isEmpty()) {
            Tell(ATTACHMENT_UNREADABLE, QString());
            return false;
        }
        // An attachment already in the cache opens without a database read;
        // a link in its place is no download of ours and is fetched again (and refused).
        if (const QFileInfo cached(sPath); cached.isFile() && !cached.isSymLink()) {
            // A cached file takes the same last step as a fresh download, so the question about
            // files that run is asked at every opening, not only the first.
            AttachmentFetched(sPath, sStoredName, TFetched::Stored);
            return true;
        }
        // The download runs beside the window; the agent decides and the desktop opens once it is in the cache.
        const QString sHistID = QString::number(nHistID);
        // The limit and the generation are read before the thread starts and copied into it, so
        // the thread works with the values of the moment the agent asked.
        const qint64 nMaxBytes = AttachmentCache::MaxBytes();
        const quint64 nFetchGeneration = Generation();
        // The login is captured when the lambda is created, so it is the login that asked, not the
        // one current when the download ends. The strings are copied too, as the caller's
        // references may be gone by then.
        RunInBackground([=, nLogin = LoginGeneration::Current()] {
            // The thread needs its own guard because the outer one has returned by now. Its
            // fallback is Unreadable, so a failure also reaches the agent as a result.
            const TFetched tFetched = guarded<TFetched>(sSender, LOG_TYPE_HELPERSQL, QStringLiteral("Thread Execution."),
                                                        TFetched::Unreadable,
                                                        [&] { return Fetch(sHistID, nFileCod, sPath, nMaxBytes); });
            DeliverToOfflineDay(nLogin, nFetchGeneration, [=](TValidateOfflineMessage &controller) {
                controller.AttachmentFetched(sPath, sStoredName, tFetched);
            });
        });
        return true;
    });
}

// Common end of both ways in, the cached file and the download. The values returned inside the
// guard are dropped; what counts is what was shown or opened.
void TValidateOfflineMessage::AttachmentFetched(const QString &sPath, const QString &sStoredName, TFetched tFetched)
{
    guarded<bool>(sSender, LOG_TYPE_VALIDATE, duringProcess(QStringLiteral("OpenAttachment")), false, [&] {
        if (tFetched == TFetched::TooLarge) {
            // The sender's stored name is shown because nothing was written to the cache for this
            // file.
            Tell(ATTACHMENT_TOO_LARGE, QStringLiteral(" (") + sStoredName + QLatin1Char(')'));
            return false;
        }
        if (tFetched != TFetched::Stored) {
            Tell(MSG_8032, QString(), LOG_TYPE_APP);
            return false;
        }
        // The question comes only for a file that runs when opened. Any answer but Yes leaves it
        // in the cache unopened, and a later attempt asks again.
        if (AttachmentCache::RunsWhenOpened(sPath) &&
            AskAppQuestion(TextIn(ATTACHMENT_RUNS, nLanguage) + QStringLiteral("\r") + QFileInfo(sPath).fileName()) !=
                TAnswer::Yes)
            return true;
        // With no program for the file the agent is told where it was saved.
        DesktopOpener::OpenFile(sPath, [sPath] { Tell(ATTACHMENT_NO_PROGRAM, QDir::toNativeSeparators(sPath)); });
        return true;
    });
}

// Each list has its own position, and a negative one means nothing is selected there, which gives
// an empty id. For example, with the inbox current and its position at -1 the result is empty even
// if a sent message is still selected.
QString TValidateOfflineMessage::SelectedHistID() const
{
    const TOfflineMessageInfo &info = MyAppControl.MyOfflineMessageInfo;
    switch (info.tSelectedMessageList) {
    case OFFLINEMESSAGE_LIST_IN: return info.nSelectedMessageInPos >= 0 ? info.sSelectedMessageInHistID : QString();
    case OFFLINEMESSAGE_LIST_OUT: return info.nSelectedMessageOutPos >= 0 ? info.sSelectedMessageOutHistID : QString();
    // Any other list value counts as the search list, whose id is kept in the controller and not
    // in the shared record.
    default: return info.nSelectedMessageSearchPos >= 0 ? sSelectedSearchHistID : QString();
    }
}
