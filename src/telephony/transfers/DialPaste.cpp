/*
 * Filters a line edit's key events so that the paste shortcut inserts dial characters only, and
 * consumes those events so that the edit's own paste does not run as well.
 */
#include "telephony/transfers/DialPaste.h"

#include <QClipboard>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QLineEdit>

namespace {

constexpr qsizetype nFullLength = 50;

bool IsDialCharacter(QChar c)
{
    // Compared by range because QChar::isDigit would also take the digits of other scripts.
    return (c >= u'0' && c <= u'9') || c == u'*' || c == u'#';
}

} // namespace

void DialPaste::Install(QLineEdit *edit)
{
    // The edit is the filter's parent and deletes it.
    edit->installEventFilter(new DialPaste(edit));
}

bool DialPaste::eventFilter(QObject *watched, QEvent *event)
{
    const bool bPaste = (event->type() == QEvent::KeyPress || event->type() == QEvent::ShortcutOverride)
                        && static_cast<QKeyEvent *>(event)->matches(QKeySequence::Paste);
    if (!bPaste)
        return QObject::eventFilter(watched, event);
    // The override only claims the key, so that no window shortcut takes it.
    if (event->type() == QEvent::KeyPress)
        Paste(*static_cast<QLineEdit *>(watched));
    event->accept();
    return true;
}

void DialPaste::Paste(QLineEdit &edit)
{
    const QString sText = QGuiApplication::clipboard()->text();
    for (const QChar c : sText) {
        // Tested before each insertion: at 50 characters one more is still tried, and at 51 the
        // loop ends.
        if (edit.text().size() > nFullLength)
            break;
        if (IsDialCharacter(c))
            edit.insert(QString(c));
    }
}
