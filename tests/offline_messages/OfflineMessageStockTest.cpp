// The stock of pending offline messages the refresh keeps the agent at.

#include "offline_messages/lists/MessageRow.h"
#include "offline_messages/pool/OfflineMessageAutoRefresh.h"
#include "offline_messages/pool/OfflineMessageStock.h"
#include "support/ScratchProgramFolder.h"

#include <QDir>
#include <QFile>

#include <gtest/gtest.h>

namespace {

using namespace MessageRow;

// The id is always set, because a row without one is taken as an emptied slot and never counts as
// pending.
QStringList Row(const char *sReplied, const char *sForwarded, const char *sTransfered, const char *sDeleted)
{
    QStringList vRow(nColumns);
    vRow[hist_cod] = QStringLiteral("7601");
    vRow[replied] = QString::fromLatin1(sReplied);
    vRow[forwarded] = QString::fromLatin1(sForwarded);
    vRow[transfered] = QString::fromLatin1(sTransfered);
    vRow[deleted] = QString::fromLatin1(sDeleted);
    return vRow;
}

TEST(OfflineMessageStock, OnlyUnhandledRowsArePendingAndTheShortfallIsAskedFor)
{
    // Three rows are pending: the first, the sixth and the seventh. " s ", "yes", "TRUE", "Sim"
    // and "1" all read as true, whatever their case or surrounding blanks, and one such mark is
    // enough to make a row handled. "0", "x", "no" and an empty text read as false.
    const QList<QStringList> vRows = {Row("N", "N", "N", "N"), Row(" s ", "N", "N", "N"), Row("N", "yes", "N", "N"),
                                      Row("N", "N", "TRUE", "N"), Row("N", "N", "N", "Sim"), Row("0", "x", "", "no"),
                                      Row("N", "N", "N", "N"), Row("1", "N", "N", "N")};
    EXPECT_EQ(OfflineMessageStock::CountPending(vRows, static_cast<int>(vRows.size())), 3);
    EXPECT_EQ(OfflineMessageStock::CountPending(vRows, 2), 1) << "only the rows the read brought";
    EXPECT_EQ(OfflineMessageStock::CountPending(vRows, 50), 3) << "a count beyond the rows";

    struct Case {
        int nTarget, nPending, nShortfall;
    };
    // A target of 5 with 3 pending asks for 2. A target already reached gives -1, while a target
    // of zero or less gives 0 whatever is pending, so the two outcomes stay distinct.
    for (const Case c : {Case{5, 3, 2}, Case{5, 5, -1}, Case{5, 9, -1}, Case{0, 0, 0}, Case{0, 4, 0}, Case{-3, 0, 0}})
        EXPECT_EQ(OfflineMessageStock::Shortfall(c.nTarget, c.nPending), c.nShortfall)
            << c.nTarget << " / " << c.nPending;
}

TEST(OfflineMessageAssignWait, TheMachineSettingIsTakenWithinItsBounds)
{
    ScratchProgramFolder folder;
    // Without a settings file the wait is 20 seconds.
    EXPECT_EQ(OfflineMessageAssignWaitMs(), 20000) << "no settings file";
    ASSERT_TRUE(QDir(folder.Path()).mkpath(QStringLiteral("Lib")));
    // Seconds are kept within 0 to 300 and returned in milliseconds: 301 becomes 300000 and -5
    // becomes 0. A text that is no number gives the default of 20000, not 0.
    const struct {
        const char *sValue;
        int nMs;
    } vCases[] = {{"1", 1000}, {"0", 0}, {"300", 300000}, {"301", 300000}, {"-5", 0}, {"x", 20000}};
    for (const auto &c : vCases) {
        QFile settings(folder.Path() + QStringLiteral("/Lib/Config.ini"));
        // Opening with WriteOnly empties the file, so each case leaves a single setting in it.
        ASSERT_TRUE(settings.open(QIODevice::WriteOnly));
        settings.write(QByteArray("[OTHER_OPTIONS]\r\nOFFLINEMESSAGE_ASSIGN_WAIT_SEC=") + c.sValue + "\r\n");
        // Closed before the value is asked for, so that the text is on disk when it is read. The
        // setting is read anew at each call; a remembered value would fail from the second case
        // on.
        settings.close();
        EXPECT_EQ(OfflineMessageAssignWaitMs(), c.nMs) << c.sValue;
    }
}

} // namespace
