#pragma once

#include "support/RecordingNotifier.h"
#include "ui/shell/timers/TimerOperations.h"

#include <QDateTime>
#include <QStringList>
#include <QTimer>
#include <QWidget>

#include <gtest/gtest.h>

#include <memory>

// Fresh process records, a machine clock and a steady clock that the test
// moves, the timers' operations recorded by name, and a bare window for the
// controls a step shows things in.
class TimerFixture : public ::testing::Test
{
protected:
    void SetUp() override;
    void TearDown() override;

    // Moves both clocks on.
    void Advance(qint64 nMSecs);
    // Records each call of the named operation in calls; answers bAnswer.
    void Record(std::function<bool()> &operation, const QString &sName, bool bAnswer = true);
    QStringList TrayTexts() const;

    RecordingNotifier notifier;
    QTimer timer;
    std::unique_ptr<QWidget> window;
    TTimerOperations ops;
    QStringList calls;
    QDateTime now;
    qint64 nSteadyMs = 1000000;
};
