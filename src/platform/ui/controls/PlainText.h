#pragma once

#include <QString>
#include <Qt>

class QLabel;
class QWidget;

// Text from outside the program (customers, callers, the database) shown as
// written. Qt reads a label's, tool tip's or message box's text as HTML when
// it looks like HTML, and then loads the images it names from the disk on the
// window's thread: a name like <img src="/dev/zero"> would freeze the program.
namespace PlainText {

// A label that never reads its text as markup.
QLabel *Label(QWidget *parent, const QString &sText = {});

// The form of a tool tip's text that Qt shows as written.
QString ToolTip(const QString &sText);

// The body of a desktop notice: the notification service reads it as markup,
// so "&", "<" and ">" are written as their entities.
QString NoticeBody(const QString &sText);

// QInputDialog::getText with its prompt shown as written: the typed text, or
// empty with bAccepted false when the agent cancels.
QString AskText(const QString &sCaption, const QString &sPrompt, bool &bAccepted, Qt::WindowFlags flags = {});

} // namespace PlainText
