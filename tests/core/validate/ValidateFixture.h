#pragma once

#include "support/RecordingNotifier.h"
#include "support/ScratchProgramFolder.h"

#include <QByteArray>
#include <QString>
#include <QStringList>

#include <gtest/gtest.h>

#include <memory>
#include <optional>

// A scratch program folder holding the data files the program ships, a
// recording notifier, scripted answers for the database-host prompt and every
// log line captured.
class ValidateFixture : public ::testing::Test
{
protected:
    void SetUp() override;
    void TearDown() override;

    // The shipped file of assets/Lib in the sources.
    static QString ShippedFile(const QString &sRelativePath);

    // Config.ini with the content, after a [LOG] section that lets every line through.
    void WriteConfig(const QByteArray &content);
    void WriteLibFile(const QString &sRelativePath, const QByteArray &content);
    void RemoveLibFile(const QString &sRelativePath);
    QString ReadConfigValue(const QString &sSection, const QString &sKey) const;

    // Every log line so far, as copied to the GENERAL channel.
    QStringList LogLines();

    // Answers of the database-host prompt, in order; an empty optional cancels.
    QList<std::optional<QString>> promptAnswers;
    QStringList promptsShown;

    std::unique_ptr<ScratchProgramFolder> folder;
    std::unique_ptr<RecordingNotifier> notifier;

private:
    QStringList captured;
};
