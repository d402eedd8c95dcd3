// The preview's reads with the database gone.

#include "support/DevDatabaseFixture.h"
#include "support/TcpForwarder.h"
#include "support/WindowThreadTiming.h"

#include "core/records/Variables.h"
#include "offline_messages/preview/MessageEvents.h"
#include "offline_messages/preview/MessageHistory.h"
#include "offline_messages/preview/MessageTimeline.h"
#include "offline_messages/preview/PreviewStatements.h"

#include <functional>
#include <tuple>
#include <vector>

namespace {

using PreviewOutage = DevDatabaseFixture;

// Selecting a message used to hold the window for every connection attempt of each read.
TEST_F(PreviewOutage, EachReadGivesUpAfterOneReconnectionIntervalWithNothingElseRunningMeanwhile)
{
    // The reads go through this forwarder, so the test can take the database away without touching
    // the server itself.
    TcpForwarder server(DatabasePort());
    MyConfigInfo.nDatabasePort = server.Port();
    // The short interval leaves room under the 2000 ms limit below: one wait of 400 fits, while
    // five in a row would already reach 2000.
    MyConfigInfo.nDatabaseRecInterval = 400;
    // New connections are refused before the open ones are cut; the other way round, a
    // reconnection could slip in between.
    server.StopListening();
    server.DropConnections();
    const QString sMessage = QStringLiteral("7526");
    // Each read, the message it logs on a failure (nothing is shown to the agent).
    const std::vector<std::tuple<const char *, const char *, std::function<bool()>>> vReads{
        {"a timeline message's attachments", "TValidate.ReadOfflineMessageListAttachmentsAtTimeline: 3085 - ",
         [&] {
             TOfflineMessageListAttachment attachments;
             return OfflineMessagePreviewReads::ReadAttachments(sMessage, attachments,
                                                                OfflineMessagePreviewReads::AttachmentRead::ListTimeline);
         }},
        {"a view tab's timeline message's attachments", "TValidate.ReadOfflineMessageViewAttachmentsAtTimeline: 3085 - ",
         [&] {
             TOfflineMessageListAttachment attachments;
             return OfflineMessagePreviewReads::ReadAttachments(sMessage, attachments,
                                                                OfflineMessagePreviewReads::AttachmentRead::ViewTimeline);
         }},
        {"preview's attachments", "TValidate.ReadOfflineMessageAttachmentsList: 3076 - ",
         [&] { return OfflineMessagePreviewReads::ReadOfflineMessageAttachmentsList(sMessage); }},
        {"history", "3080 - ",
         [&] {
             QList<QStringList> vRows;
             return OfflineMessageHistory::Read(sMessage, vRows);
         }},
        {"events", "3079 - ",
         [&] {
             QList<QStringList> vRows;
             return OfflineMessageEvents::Read(sMessage, sMessage, vRows);
         }},
        {"timeline", "3081 - ",
         [&] {
             QList<OfflineMessageTimeline::TMessage> vMessages;
             return OfflineMessageTimeline::Read(sMessage, vMessages);
         }},
    };
    // Nothing brings the server back between the cases, so the order of the reads does not matter
    // and a later one meets the same outage.
    for (const auto &[sRead, sLogged, read] : vReads) {
        SCOPED_TRACE(sRead);
        // The log keeps the lines of earlier cases, so the count is taken before the read and
        // growth alone shows that this read wrote its message.
        const qsizetype nLogged = LogLinesWith(QString::fromLatin1(sLogged)).size();
        // The read must report failure as well as come back in time; the timing covers the whole
        // call, failed attempts included.
        const WindowThreadTiming timing = TimeOnWindowThread([&read] { EXPECT_FALSE(read()); });
        EXPECT_LT(timing.nElapsedMs, 2000);
        // The wait between attempts runs no timer of the program.
        EXPECT_EQ(timing.nTicks, 0);
        // A read that failed in silence would pass the checks above, so the log line is checked
        // apart.
        EXPECT_GT(LogLinesWith(QString::fromLatin1(sLogged)).size(), nLogged);
    }
}

} // namespace
