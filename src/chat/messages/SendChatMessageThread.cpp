/*
 * Takes waiting messages from the ring one at a time and stores each on a connection of its own.
 * An entry stays in the ring while Send works on it and is popped whatever the outcome, so one bad
 * message cannot hold up the rest. What cannot be stored is reported through the dropped callback.
 * After Stop the loop keeps emptying the ring until it is empty or the deadline has passed.
 */
#include "chat/messages/SendChatMessageThread.h"

#include "chat/messages/ChatMessageTexts.h"
#include "chat/messages/HelperSQLChatMessages.h"
#include "core/log/Logger.h"
#include "core/records/LoginGeneration.h"
#include "core/records/Translate.h"
#include "core/util/Guard.h"
#include "core/util/Util.h"
#include "platform/db/DatabaseConnection.h"
#include "platform/os/SteadyClock.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

namespace {

const QString sSendThreadSender = QStringLiteral("TRunQuerySQL_SendChatMessage_Thread.Execute");
constexpr int nStoreAttempts = 3;
// Room in a statement for everything but the file.
constexpr qint64 nStatementMargin = 65536;

void LogSendThread(int nLevel, const QString &sText)
{
    WriteLog(sSendThreadSender, LOG_TYPE_HELPERSQL, nLevel, sText);
}

// Base64 in lines of 76 characters separated by CR LF.
QByteArray MimeBase64(const QByteArray &vBytes)
{
    const QByteArray vPlain = vBytes.toBase64();
    QByteArray vLines;
    vLines.reserve(vPlain.size() + vPlain.size() / 76 * 2 + 2);
    for (qsizetype n = 0; n < vPlain.size(); n += 76) {
        if (n > 0)
            vLines += "\r\n";
        vLines += vPlain.mid(n, 76);
    }
    return vLines;
}

// Works from the length alone, so a file too large is refused before it is read. 100 bytes give
// 136 characters and one line break, 138. When the last line is exactly full it counts one break
// too many: 57 bytes give 78, not 76.
qint64 MimeBase64Size(qint64 nBytes)
{
    const qint64 nPlain = (nBytes + 2) / 3 * 4;
    return nPlain + nPlain / 76 * 2;
}

// The copy the agent opens from the conversation, in a folder only the user may read.
void CopyIntoPositionFolder(const QString &sSource, const QString &sDestFile)
{
    if (sDestFile.isEmpty())
        return;
    const QString sFolder = QFileInfo(sDestFile).absolutePath();
    QDir().mkpath(sFolder);
    QFile::setPermissions(sFolder, QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
    // QFile::copy does not overwrite, so an older copy has to go first. The message is sent even
    // if the copy fails.
    QFile::remove(sDestFile);
    QFile::copy(sSource, sDestFile);
}

} // namespace

TRunQuerySQL_SendChatMessage_Thread::TRunQuerySQL_SendChatMessage_Thread(ChatSendRing &target, TDropped onDropped,
                                                                         int nInterval)
    : ring(target), dropped(std::move(onDropped)), nIntervalMs(nInterval), nLogin(LoginGeneration::Current())
{
}

TRunQuerySQL_SendChatMessage_Thread::~TRunQuerySQL_SendChatMessage_Thread()
{
    // The thread must end before the members it uses are destroyed. After an earlier Stop the
    // first deadline stands.
    Stop(0);
}

void TRunQuerySQL_SendChatMessage_Thread::Wake()
{
    // run() holds this lock from its test of the ring until it sleeps, so a wake-up after a Push
    // cannot fall between the two and be lost.
    std::lock_guard guard(wakeLock);
    wake.notify_all();
}

void TRunQuerySQL_SendChatMessage_Thread::Stop(int nDrainMs)
{
    {
        std::lock_guard guard(wakeLock);
        // Only the first call sets the deadline. It is written before the flag, because run()
        // reads it without the lock once it has seen the flag.
        if (!bStopping)
            nDrainDeadlineMs = SteadyClock::ElapsedMs() + nDrainMs;
        bStopping = true;
        wake.notify_all();
    }
    // A call the sender is handing over and that has not begun is given up.
    wait();
}

// Both a pause and a test: true as soon as stopping, false after the full time. Wake does not
// shorten it, since the condition looks only at bStopping.
bool TRunQuerySQL_SendChatMessage_Thread::WaitStopped(int nMs)
{
    std::unique_lock guard(wakeLock);
    return wake.wait_for(guard, std::chrono::milliseconds(nMs), [this] { return bStopping.load(); });
}

void TRunQuerySQL_SendChatMessage_Thread::run()
{
    // Created inside run() because a Qt SQL connection may be used only from the thread that made
    // it.
    DatabaseConnection conDB;
    for (;;) {
        const std::optional<TChatSendEntry> entry = ring.Front();
        if (!entry) {
            if (bStopping)
                break;
            std::unique_lock guard(wakeLock);
            wake.wait_for(guard, std::chrono::milliseconds(nIntervalMs),
                          [this] { return bStopping.load() || ring.Count() > 0; });
            continue;
        }
        // Tested between entries only, so a message already being stored may run past the
        // deadline.
        if (bStopping && SteadyClock::ElapsedMs() > nDrainDeadlineMs)
            break;
        guarded(sSendThreadSender, LOG_TYPE_HELPERSQL, QStringLiteral("Thread Execution."), false, [&] {
            Send(*entry, conDB, bStopping);
            return true;
        });
        // Pop removes whatever is oldest, so this thread must be the ring's only reader; otherwise
        // it could discard an entry that was not sent.
        ring.Pop();
        if (!bStopping)
            WaitStopped(nIntervalMs);
    }
    if (const int nLeft = ring.Count(); nLeft > 0)
        LogSendThread(LOG_LEVEL_WARNING, QString::number(nLeft) + QStringLiteral(" chat messages were not stored before the close-down."));
}

bool TRunQuerySQL_SendChatMessage_Thread::PrepareRow(const TChatSendEntry &entry, DatabaseConnection &conDB,
                                                     TChatMessageRow &row, QString &sNotice)
{
    row.nMsgType = entry.tChatType;
    row.sMensagem = entry.sMsg;
    row.nHistID = entry.nHistID;
    row.nResponseDuration = entry.nResponseDuration;
    const QString sPath = entry.sFileNameAndDirectory.trimmed();
    if (sPath.isEmpty()) {
        row.sMimeType = QStringLiteral("text/plain");
        return true;
    }
    const QString sName = QFileInfo(sPath).fileName();
    QFile file(sPath);
    if (!file.open(QIODevice::ReadOnly)) {
        sNotice = Tr(untChatMessageTexts::FILE_UNREADABLE) + sName;
        return false;
    }
    // A known limit is kept for later files; an unknown one is asked for again.
    if (nMaxAllowedPacket <= 0)
        nMaxAllowedPacket = THelperSQL::MaxAllowedPacket(conDB);
    // With a limit of 1,048,576 there is room for 983,040: a file of 700,000 bytes encodes to
    // 957,896 and passes, one of 750,000 exceeds 1,000,000 and is refused.
    if (nMaxAllowedPacket > 0 && MimeBase64Size(file.size()) > nMaxAllowedPacket - nStatementMargin) {
        sNotice = Tr(untChatMessageTexts::FILE_TOO_LARGE) + sName;
        return false;
    }
    const QByteArray vBytes = file.readAll();
    // readAll returns what it got without reporting a failure, so the error must be asked for, or
    // a cut file would be sent.
    if (file.error() != QFileDevice::NoError) {
        sNotice = Tr(untChatMessageTexts::FILE_UNREADABLE) + sName;
        return false;
    }
    CopyIntoPositionFolder(sPath, entry.sDestFile);
    row.sMimeType = TUtil::GetMimeType(sPath);
    row.sFileName = sName;
    row.sInternalFileName = entry.sInternalFileName;
    row.sBase64File = MimeBase64(vBytes);
    return true;
}

void TRunQuerySQL_SendChatMessage_Thread::Send(const TChatSendEntry &entry, DatabaseConnection &conDB, bool bDraining)
{
    TChatMessageRow row;
    QString sNotice;
    if (!PrepareRow(entry, conDB, row, sNotice)) {
        LogSendThread(LOG_LEVEL_WARNING, sNotice);
        // A file that cannot be sent passes false and leaves the chat going; a message that cannot
        // be stored passes true below.
        Drop(entry, sNotice, false);
        return;
    }
    int nCode = -2;
    // Normally three attempts with two pauses between them, for any code but 0. While draining
    // there is one, and a stop during a pause ends the attempts.
    for (int nAttempt = 1; nAttempt <= (bDraining ? 1 : nStoreAttempts); ++nAttempt) {
        nCode = THelperSQL::InsertChatMessage(conDB, row);
        if (nCode == 0)
            return;
        if (nAttempt < nStoreAttempts && WaitStopped(nIntervalMs))
            break;
    }
    LogSendThread(LOG_LEVEL_ERROR, QStringLiteral("Error during SendMessage Execution Process, Error at Validate.InsertChatMessage "
                                        "Received."));
    sNotice = Tr(untChatMessageTexts::MSG_3095) + QString::number(nCode);
    LogSendThread(LOG_LEVEL_WARNING, sNotice);
    Drop(entry, sNotice, true);
}

void TRunQuerySQL_SendChatMessage_Thread::Drop(const TChatSendEntry &entry, const QString &sNotice, bool bEndChat)
{
    if (bStopping || !dropped)
        return;
    // The call borrows entry and sNotice, which is possible because this thread waits for it. The
    // last argument lets that wait be given up on a stop; otherwise a Stop made on the thread due
    // to run the call would wait for this one, and this one for it.
    LoginGeneration::DeliverAndWait(
        nLogin,
        [&] {
            // Tested again because the stop may have come after the call was handed over.
            if (!bStopping)
                dropped(entry, sNotice, bEndChat);
        },
        [this] { return bStopping.load(); });
}
