#pragma once

class QFileDialog;
class QWidget;

// The program's own open-file dialog, in the agent's language: Qt's dialog,
// whose folder kind, sizes and dates Qt writes in the machine's language
// (and without a Portuguese or Spanish "Folder"), shows them the agent's way.
namespace AgentFileDialog {

// A dialog for one existing file, opening in the working folder.
QFileDialog *Create(QWidget *parent);

} // namespace AgentFileDialog
