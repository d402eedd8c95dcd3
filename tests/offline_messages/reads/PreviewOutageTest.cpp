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
#include <vector>

namespace {

using PreviewOutage = DevDatabaseFixture;

// Selecting a message used to hold the window for every connection attempt of each read.
TEST_F(PreviewOutage, EachReadGivesUpAfterOneReconnectionIntervalWhileTheWindowAnswers)
{
    TcpForwarder server(DatabasePort());
    MyConfigInfo.nDatabasePort = server.Port();
    MyConfigInfo.nDatabaseRecInterval = 400;
    server.StopListening();
    server.DropConnections();
    const QString sMessage = QStringLiteral("7526");
    const std::vector<std::pair<const char *, std::function<bool()>>> vReads{
        {"attachments",
         [&] {
             TOfflineMessageListAttachment attachments;
             return OfflineMessagePreviewReads::ReadAttachments(sMessage, attachments);
         }},
        {"history",
         [&] {
             QList<QStringList> vRows;
             return OfflineMessageHistory::Read(sMessage, vRows);
         }},
        {"events",
         [&] {
             QList<QStringList> vRows;
             return OfflineMessageEvents::Read(sMessage, sMessage, vRows);
         }},
        {"timeline",
         [&] {
             QList<OfflineMessageTimeline::TMessage> vMessages;
             return OfflineMessageTimeline::Read(sMessage, vMessages);
         }},
    };
    for (const auto &[sRead, read] : vReads) {
        SCOPED_TRACE(sRead);
        const WindowThreadTiming timing = TimeOnWindowThread([&read] { EXPECT_FALSE(read()); });
        EXPECT_LT(timing.nElapsedMs, 2000);
        EXPECT_GE(timing.nTicks, 4);
    }
}

} // namespace
