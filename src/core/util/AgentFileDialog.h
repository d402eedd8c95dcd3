#pragma once

#include <QString>
#include <QStringList>

class QFileDialog;
class QWidget;

// The program's own open-file dialog, in the agent's language: Qt's dialog,
// whose folder kind, sizes and dates Qt writes in the machine's language
// (and without a Portuguese or Spanish "Folder"), shows them the agent's way.
namespace AgentFileDialog {

// A dialog for one existing file, opening in the working folder.
QFileDialog *Create(QWidget *parent);

// What the agent chose, and the folder the dialog ended in; no files when
// the agent cancelled or the dialog went while he chose.
struct TChoice {
    QStringList vFiles;
    QString sFolder;
};

// Runs the dialog until the agent chooses or leaves (a forced end of the
// program's loops puts it away unanswered), then frees it, and its name
// completion with it: a completion that pops up once the folder's listing
// ends, after the agent pressed Enter, would float over the window.
TChoice ChooseAndFree(QFileDialog *dialog);

} // namespace AgentFileDialog
