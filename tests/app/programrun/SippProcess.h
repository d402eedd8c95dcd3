#pragma once

#include <QProcess>
#include <QString>
#include <QStringList>

#include <memory>

// One sipp peer of a driver program at a time, on the ports of its run: the
// SIP port given and the media port two above it. Its messages are traced to
// messages.log in the program folder.
class SippProcess
{
public:
    SippProcess(QString sScenarioFolder, int nPort);
    ~SippProcess();

    void Start(const QString &sScenario, const QStringList &vExtra, int nCalls = 1);
    // "ok", "failed <code>" or "running".
    QString Outcome() const;
    QString Messages() const;
    // What sipp said last, to tell why a peer failed.
    QString Output() const;
    QString Address() const;
    void Stop();

private:
    std::unique_ptr<QProcess> process;
    const QString sScenarios;
    const int nPort;
    const QString sFolder;
};
