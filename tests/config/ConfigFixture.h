#pragma once

#include "support/RecordingNotifier.h"
#include "support/ScratchProgramFolder.h"

#include <QString>
#include <QStringList>

#include <gtest/gtest.h>

#include <memory>

// The development database as master, a scratch program folder with the
// journal running, every log line captured at level 99, the configuration
// records emptied, and a block of row ids of the test's own. Rows a test adds
// through Exec are removed at its end.
class ConfigFixture : public ::testing::Test
{
protected:
    void SetUp() override;
    void TearDown() override;

    static quint16 DatabasePort();
    static quint16 ClosedPort();

    // Every log line written so far (all channels, as copied to GENERAL).
    QStringList LogLines();
    QStringList LogLinesWith(const QString &sPart);
    // Stops the journal (writing what waits) and answers its lines.
    QStringList JournalLines();

    // Runs a statement straight on the development database; false with the error logged to the test.
    static bool Exec(const QString &sSQL);
    static QString QueryValue(const QString &sSQL);
    // Runs sSQL now and sCleanup when the test ends.
    void ExecWithCleanup(const QString &sSQL, const QString &sCleanup);

    // An id no other test uses: the test's base plus n (0 to 99).
    int Id(int n) const;
    QString IdText(int n) const;

    std::unique_ptr<ScratchProgramFolder> folder;
    std::unique_ptr<RecordingNotifier> notifier;

private:
    QStringList captured;
    QStringList cleanups;
    int nIdBase = 0;
};
