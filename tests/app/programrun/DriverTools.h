#pragma once

#include <QString>

class QWidget;

// What the driver programs share: their printed lines, the windows they look
// for and the message boxes they answer.
namespace DriverTools {

void Say(const QString &sLine);
// The top-level window of that name when it is shown; null otherwise.
QWidget *ShownWindow(const char *name);
// Answers a message box that is up with its first button, after printing "BOX " and what it said.
void AnswerBoxes();
// Runs the program's own start-up to its end, then prints "ENDED " and its exit code.
int RunProgram(int argc, char **argv);

}
