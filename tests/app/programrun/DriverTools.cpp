#include "DriverTools.h"

#include "app/Startup.h"
#include "core/records/Variables.h"

#include <QAbstractButton>
#include <QApplication>
#include <QEvent>
#include <QLineEdit>
#include <QMessageBox>
#include <QTest>

#include <cstdio>

namespace DriverTools {

void Say(const QString &sLine)
{
    std::printf("%s\n", sLine.toUtf8().constData());
    std::fflush(stdout);
}

QWidget *ShownWindow(const char *name)
{
    for (QWidget *window : QApplication::topLevelWidgets())
        if (window->objectName() == QLatin1String(name) && window->isVisible())
            return window;
    return nullptr;
}

void Click(const char *window, const char *control)
{
    QTest::mouseClick(Child(window, control), Qt::LeftButton);
}

void ClickAtTheWindow(const QWidget *control, QPoint at)
{
    QWidget *top = control->window();
    const QPoint point = at == QPoint(-1, -1) ? control->rect().center() : at;
    QTest::mouseClick(top->windowHandle(), Qt::LeftButton, {}, control->mapTo(top, point));
}

void TypeInto(const char *window, const char *field, const QString &sText)
{
    auto *edit = Child<QLineEdit>(window, field);
    edit->clear();
    QTest::keyClicks(edit, sText);
}

void LogIn(const char *window, const char *button, const QString &sUser, const QString &sPassword)
{
    TypeInto(window, "txtUserName", sUser);
    TypeInto(window, "txtPassword", sPassword);
    Click(window, button);
}

void LogInAsTheDemoAgent()
{
    LogIn("frmLogin", "pnlLogin", QStringLiteral("diario"), QStringLiteral("Agente1#2026"));
}

void AnswerBoxes()
{
    for (QWidget *window : QApplication::topLevelWidgets()) {
        auto *box = qobject_cast<QMessageBox *>(window);
        if (box && box->isVisible() && !box->buttons().isEmpty()) {
            Say(QStringLiteral("BOX ") + box->text().replace(QLatin1Char('\n'), QLatin1Char(' ')));
            box->buttons().constFirst()->click();
        }
    }
}

void SayShownWindowsAndPause()
{
    QStringList vShown;
    for (QWidget *window : QApplication::topLevelWidgets())
        if (window->isVisible())
            vShown << window->objectName() + QLatin1Char(':') + QString::fromLatin1(window->metaObject()->className());
    const TPauseControl &pause = MyAppControl.MyPauseControl;
    Say(QStringLiteral("SHOWN ") + vShown.join(QLatin1Char(' ')) +
        QStringLiteral(" pause %1 %2").arg(pause.tState).arg(pause.sPauseID));
}

int FirstSippPort()
{
    const int nPort = qEnvironmentVariableIntValue("KYT_SIPP_PORTS");
    return nPort > 0 ? nPort : 55110;
}

namespace {

// Every agent's configuration names the same first RTP port, and agents of
// test processes side by side would take each other's ports for their lines'
// media: this driver's agent takes them from the block the test chose for it.
// The login sets the configured port as it reads the agent's configuration and
// opens the lines later, after further reads, each of which turns the event
// loop: every event puts the block's port back.
class OwnMediaPorts : public QObject
{
public:
    explicit OwnMediaPorts(int nFirstPort) : nFirst(nFirstPort) {}

    bool eventFilter(QObject *, QEvent *) override
    {
        MyLoginConf.nRTPPort = nFirst;
        return false;
    }

private:
    const int nFirst;
};

void TakeOwnMediaPorts()
{
    const int nFirst = qEnvironmentVariableIntValue("KYT_AGENT_RTP_PORTS");
    if (nFirst > 0)
        qApp->installEventFilter(new OwnMediaPorts(nFirst));
}

} // namespace

int RunProgram(int argc, char **argv)
{
    qAddPreRoutine(TakeOwnMediaPorts);
    const int nCode = Startup::Run(argc, argv);
    Say(QStringLiteral("ENDED %1").arg(nCode));
    return nCode;
}

}
