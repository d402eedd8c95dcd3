#pragma once

#include <QProcessEnvironment>
#include <QString>
#include <QTemporaryDir>

// A desktop of its own where telephone links open with a given command: the
// shipped desktop entry, its command replaced, registered for tel: and
// callto: in private data and settings folders, so the real xdg-open finds it
// and nothing of the user's own desktop takes part.
class LinkDesktop
{
public:
    // sCommand stands where the entry names the installed program; its link comes after it.
    explicit LinkDesktop(const QString &sCommand);

    // False, with the reason in Error(), when the entry could not be written or registered.
    bool Ready() const { return sError.isEmpty(); }
    QString Error() const { return sError; }
    // The environment of the desktop's programs: base with the private folders and a display.
    QProcessEnvironment Environment(QProcessEnvironment base) const;
    // The desktop entry xdg-mime names for links of the scheme.
    QString DefaultFor(const QString &sScheme) const;
    // Runs xdg-open on the link; its standard output trimmed, or "FAILED ..." when it did not end well.
    QString Open(const QString &sLink, const QProcessEnvironment &base) const;

private:
    QTemporaryDir home;
    QString sError;
};
