#pragma once

#include <QString>
#include <QWidget>

// What the driver programs share: their printed lines, the windows they look
// for, the agent they log in as and the message boxes they answer.
namespace DriverTools {

void Say(const QString &sLine);
// The top-level window of that name when it is shown; null otherwise.
QWidget *ShownWindow(const char *name);
// The control of that name in the shown window of that name; null while either is missing.
template <typename Widget = QWidget>
Widget *Child(const char *window, const char *name)
{
    QWidget *shown = ShownWindow(window);
    return shown ? shown->findChild<Widget *>(QString::fromLatin1(name)) : nullptr;
}
void Click(const char *window, const char *control);
// A left press and release the way the window system delivers them: to the
// control's window at that point of the control (its centre by default), so
// that Qt hands them to what lies there, an open list or menu first.
void ClickAtTheWindow(const QWidget *control, QPoint at = QPoint(-1, -1));
void TypeInto(const char *window, const char *field, const QString &sText);
// Types the user and password into the window's fields and presses its button.
void LogIn(const char *window, const char *button, const QString &sUser, const QString &sPassword);
// The development platform's working-day agent (extension 4901).
void LogInAsTheDemoAgent();
// Answers a message box that is up with its first button, after printing "BOX " and what it said.
void AnswerBoxes();
// Prints "SHOWN " with the windows shown (name:class) and the pause state and code.
void SayShownWindowsAndPause();
// The first of the UDP ports the test chose free for the driver's sipp peers
// (KYT_SIPP_PORTS, a block of ProgramUnderTest::nSippPortCount); 55110 when the driver runs by hand.
int FirstSippPort();
// Runs the program's own start-up to its end, then prints "ENDED " and its exit code. The
// agent's lines take their RTP ports from KYT_AGENT_RTP_PORTS when the test chose them.
int RunProgram(int argc, char **argv);

}
