#pragma once

#include <QApplication>
#include <QFile>
#include <QHelpEvent>
#include <QImage>
#include <QLabel>
#include <QString>
#include <QStringList>
#include <QTextDocument>
#include <QToolTip>
#include <QWidget>

#include <sys/inotify.h>
#include <unistd.h>

// Texts from customers, callers or the database that Qt would read as markup
// where it is left to guess: images read from the disk (/dev/zero never ends),
// a link to a local file, formatting, and the plain oddities a form lets
// through (2 KB, CR LF, NUL). sImage names a file of the test's own, so a read
// of it can be seen (FileOpenWatch); /dev/zero comes last, as a read of it
// never ends.
inline QStringList HostileMarkupTexts(const QString &sImage)
{
    return {QStringLiteral("<img src=\"%1\">").arg(sImage),
            QStringLiteral("<img src=\"/etc/hostname\">"),
            QStringLiteral("<b>bold</b>"),
            QStringLiteral("<a href=\"file:///etc/passwd\">x</a>"),
            QStringLiteral("<font size=7>SUPERVISOR</font>"),
            QString(2048, u'N'),
            QStringLiteral("Ana\r\nSilva"),
            QStringLiteral("Ana") + QChar(0) + QStringLiteral("<b>x</b>"),
            QStringLiteral("<img src=\"/dev/zero\">")};
}

// The picture the texts' image points at.
inline bool SaveProbePicture(const QString &sPath)
{
    QImage picture(40, 300, QImage::Format_RGB32);
    picture.fill(Qt::red);
    return picture.save(sPath);
}

// Whether a file was opened, by this process or any other, since the watch began.
class FileOpenWatch
{
public:
    explicit FileOpenWatch(const QString &sPath) : fd(inotify_init1(IN_NONBLOCK | IN_CLOEXEC))
    {
        inotify_add_watch(fd, QFile::encodeName(sPath).constData(), IN_OPEN);
    }
    ~FileOpenWatch() { close(fd); }
    FileOpenWatch(const FileOpenWatch &) = delete;
    FileOpenWatch &operator=(const FileOpenWatch &) = delete;

    bool Opened() const
    {
        alignas(inotify_event) char events[4096];
        return read(fd, events, sizeof events) > 0;
    }

private:
    int fd;
};

// What a tool tip's text shows once Qt has decided whether it is markup.
inline QString ShownAsToolTip(const QString &sToolTip)
{
    QTextDocument document;
    if (Qt::mightBeRichText(sToolTip))
        document.setHtml(sToolTip);
    else
        document.setPlainText(sToolTip);
    return document.toPlainText();
}

// What a control's hint shows when the agent rests the pointer on it, through
// the hint filter the program installed on the application.
inline QString HintShown(QWidget *control)
{
    const QPoint at(2, 2);
    QHelpEvent help(QEvent::ToolTip, at, control->mapToGlobal(at));
    QApplication::sendEvent(control, &help);
    const QString sShown = ShownAsToolTip(QToolTip::text());
    QToolTip::hideText();
    return sShown;
}

// The labels of every window that read their text as markup, but for the
// program's own links ("<a href=\"#...\">" around an escaped text).
inline QStringList LabelsReadingAsMarkup()
{
    QStringList vNames;
    for (QWidget *window : QApplication::topLevelWidgets())
        for (const QLabel *label : window->findChildren<QLabel *>()) {
            const QString sText = label->text();
            const bool bMarkup = label->textFormat() == Qt::RichText ||
                                 (label->textFormat() == Qt::AutoText && Qt::mightBeRichText(sText));
            if (bMarkup && !sText.startsWith(QStringLiteral("<a href=\"#")))
                vNames.append(label->objectName());
        }
    return vNames;
}
