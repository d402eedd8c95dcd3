/*
 * Sets up a throwaway desktop in a temporary folder and drives the real xdg-mime and xdg-open
 * against it as child processes. The constructor copies the shipped entry with its command
 * swapped, then registers it, and stops at the first failure with the reason in sError.
 * Registering, querying and opening all take their variables from Environment(), so they agree on
 * where the entry and its associations live. A child that fails comes back as text starting with
 * "FAILED", not as an exception or a separate flag.
 */
#include "support/LinkDesktop.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QStandardPaths>

namespace {

constexpr int nRunLimitMs = 20000;

QString Run(const QString &sProgram, const QStringList &args, const QProcessEnvironment &environment)
{
    QProcess process;
    process.setProcessEnvironment(environment);
    process.start(sProgram, args);
    if (!process.waitForFinished(nRunLimitMs) || process.exitStatus() != QProcess::NormalExit ||
        process.exitCode() != 0) {
        // The kill matters for a program that overran the limit. The wait after it lets the
        // process end before its exit code and error output are read and before the QProcess is
        // destroyed.
        process.kill();
        process.waitForFinished();
        return QStringLiteral("FAILED %1 %2: ").arg(QFileInfo(sProgram).fileName()).arg(process.exitCode()) +
               QString::fromUtf8(process.readAllStandardError());
    }
    return QString::fromUtf8(process.readAllStandardOutput());
}

} // namespace

LinkDesktop::LinkDesktop(const QString &sCommand)
{
    const QString sXdgMime = QStandardPaths::findExecutable(QStringLiteral("xdg-mime"));
    if (sXdgMime.isEmpty() || QStandardPaths::findExecutable(QStringLiteral("xdg-open")).isEmpty()) {
        sError = QStringLiteral("xdg-utils is not installed (tools/setup installs it)");
        return;
    }
    const QString sApplications = home.filePath(QStringLiteral("data/applications"));
    QFile shipped(qEnvironmentVariable("KYT_SOURCE_DIR") + QStringLiteral("/assets/kytagent.desktop"));
    if (!QDir().mkpath(sApplications) || !shipped.open(QIODevice::ReadOnly)) {
        sError = QStringLiteral("the shipped desktop entry cannot be read");
        return;
    }
    QString sEntry = QString::fromUtf8(shipped.readAll());
    // The line breaks on both sides make this match a whole line, so the replacement below is sure
    // to find its text and the link placeholder is known to follow the command.
    if (!sEntry.contains(QStringLiteral("\nExec=kytagent %u\n"))) {
        sError = QStringLiteral("the shipped desktop entry does not start kytagent with the link");
        return;
    }
    // With sCommand "/tmp/fake" the line becomes "Exec=/tmp/fake %u"; the placeholder stays, so
    // the link is still handed over as an argument.
    sEntry.replace(QStringLiteral("\nExec=kytagent "), QStringLiteral("\nExec=") + sCommand + u' ');
    QFile entry(sApplications + QStringLiteral("/kytagent.desktop"));
    if (!entry.open(QIODevice::WriteOnly) || entry.write(sEntry.toUtf8()) < 0) {
        sError = QStringLiteral("the desktop entry cannot be written");
        return;
    }
    // Closing writes out what is still buffered; xdg-mime is another process and reads the file
    // from disk.
    entry.close();

    const QProcessEnvironment environment = Environment(QProcessEnvironment::systemEnvironment());
    for (const char *scheme : {"x-scheme-handler/tel", "x-scheme-handler/callto"}) {
        const QString sSaid = Run(sXdgMime, {QStringLiteral("default"), QStringLiteral("kytagent.desktop"),
                                             QString::fromLatin1(scheme)},
                                  environment);
        if (sSaid.startsWith(QLatin1String("FAILED"))) {
            sError = sSaid;
            return;
        }
    }
}

QProcessEnvironment LinkDesktop::Environment(QProcessEnvironment base) const
{
    base.insert(QStringLiteral("HOME"), home.path());
    base.insert(QStringLiteral("XDG_DATA_HOME"), home.filePath(QStringLiteral("data")));
    base.insert(QStringLiteral("XDG_CONFIG_HOME"), home.filePath(QStringLiteral("config")));
    // The constructor does not create this folder, so entries installed system-wide are not found
    // through it.
    base.insert(QStringLiteral("XDG_DATA_DIRS"), home.filePath(QStringLiteral("none")));
    // xdg-open uses such variables to pick a desktop's own opener or a browser. Without them it
    // takes its generic way, which looks at the desktop entries.
    for (const char *name : {"XDG_CURRENT_DESKTOP", "DESKTOP_SESSION", "KDE_FULL_SESSION", "GNOME_DESKTOP_SESSION_ID",
                             "BROWSER", "WAYLAND_DISPLAY"})
        base.remove(QString::fromLatin1(name));
    // A browser runs on a display; xdg-open only asks the desktop entries then. Nothing here opens it.
    base.insert(QStringLiteral("DISPLAY"), QStringLiteral(":97"));
    return base;
}

QString LinkDesktop::Open(const QString &sLink, const QProcessEnvironment &base) const
{
    // The caller's variables go through Environment() first, so the private folders win over the
    // same names in base. The program itself is looked up on the test's own PATH, not on the one
    // in base.
    return Run(QStandardPaths::findExecutable(QStringLiteral("xdg-open")), {sLink}, Environment(base)).trimmed();
}

QString LinkDesktop::DefaultFor(const QString &sScheme) const
{
    return Run(QStandardPaths::findExecutable(QStringLiteral("xdg-mime")),
               {QStringLiteral("query"), QStringLiteral("default"), QStringLiteral("x-scheme-handler/") + sScheme},
               Environment(QProcessEnvironment::systemEnvironment()))
        .trimmed();
}
