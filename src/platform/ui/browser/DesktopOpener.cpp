/*
 * Hands addresses and files to the desktop, or to a replacement function that both routes ask for
 * first. Open answers by its return value. OpenFile reports a refusal through its callback, which
 * may run before it returns on the direct route, or later when the started process ends.
 */
#include "platform/ui/browser/DesktopOpener.h"

#include <QCoreApplication>
#include <QDesktopServices>
#include <QProcess>
#include <QStandardPaths>

namespace {

std::function<bool(const QUrl &)> &CurrentOpener()
{
    static std::function<bool(const QUrl &)> opener;
    return opener;
}

} // namespace

namespace DesktopOpener {

bool Open(const QUrl &url)
{
    const auto &opener = CurrentOpener();
    return opener ? opener(url) : QDesktopServices::openUrl(url);
}

void OpenFile(const QString &sPath, std::function<void()> onRefused)
{
    const QUrl url = QUrl::fromLocalFile(sPath);
    const QString sOpener = QStandardPaths::findExecutable(QStringLiteral("xdg-open"));
    // A replacement must see files too, so it takes precedence over xdg-open; without xdg-open,
    // Qt's own opening is the fallback.
    if (CurrentOpener() || sOpener.isEmpty()) {
        if (!Open(url))
            onRefused();
        return;
    }
    // The desktop's opener says by its exit status whether a program took the
    // file (it waits for a program it started itself); Qt's own opening only
    // says that the opener started.
    auto *opener = new QProcess(QCoreApplication::instance());
    opener->setProgram(sOpener);
    opener->setArguments({sPath});
    opener->setStandardInputFile(QProcess::nullDevice());
    opener->setStandardOutputFile(QProcess::nullDevice());
    opener->setStandardErrorFile(QProcess::nullDevice());
    QObject::connect(opener, &QProcess::finished, opener, [opener, onRefused](int nExitCode, QProcess::ExitStatus tStatus) {
        if (tStatus != QProcess::NormalExit || nExitCode != 0)
            onRefused();
        // Deferred, because the process is still emitting this signal.
        opener->deleteLater();
    });
    // A process that failed to start never emits finished, so it is reported and freed here. A
    // crash emits both signals and is left to the handler above, which keeps onRefused to one
    // call.
    QObject::connect(opener, &QProcess::errorOccurred, opener, [opener, onRefused](QProcess::ProcessError tError) {
        if (tError != QProcess::FailedToStart)
            return;
        onRefused();
        opener->deleteLater();
    });
    opener->start();
}

void SetOpener(std::function<bool(const QUrl &)> opener)
{
    CurrentOpener() = std::move(opener);
}

} // namespace DesktopOpener
