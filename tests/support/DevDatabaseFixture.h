#pragma once

#include "platform/db/DatabaseSettings.h"
#include "support/RecordingNotifier.h"
#include "support/ScratchProgramFolder.h"

#include <QString>
#include <QStringList>

#include <gtest/gtest.h>

#include <memory>

// The test process's own copy of the development database as master, a scratch program folder with the
// journal running, every log line captured at level 99, and a short
// reconnection interval.
class DevDatabaseFixture : public ::testing::Test
{
public:
    static quint16 DatabasePort();
    // The test process's own copy of the development database.
    static QString DatabaseName();
    // How to reach that copy.
    static DatabaseSettings Settings();

protected:
    void SetUp() override;
    void TearDown() override;

    // A port on 127.0.0.1 where nothing listens.
    static quint16 ClosedPort();

    // Every log line written so far (all channels, as copied to GENERAL).
    QStringList LogLines();
    QStringList LogLinesWith(const QString &sPart);
    // Stops the journal (writing what waits) and answers its lines.
    QStringList JournalLines();
    // The CR LF lines of a file; none when it cannot be read.
    static QStringList FileLines(const QString &sFile);
    // Waits for the background writes, then stops the journal; nothing more
    // once stopped, so a fixture's TearDown may call it before its own checks.
    static void StopBackgroundWork();

    // Runs sSQL now and sCleanup when the test ends (cleanups in reverse order).
    void ExecWithCleanup(const QString &sSQL, const QString &sCleanup);
    // Fails the test for every log line so far that holds one of the texts.
    void ExpectNoLogLineHolds(const QStringList &vSecrets);

    // Runs a statement straight on the development database; false with the error logged to the test.
    static bool Exec(const QString &sSQL);
    // A value read straight from the development database.
    static QString QueryValue(const QString &sSQL);

    std::unique_ptr<ScratchProgramFolder> folder;
    std::unique_ptr<RecordingNotifier> notifier;

private:
    QStringList captured;
    QStringList cleanups;
};
