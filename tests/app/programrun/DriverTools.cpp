#include "DriverTools.h"

#include "app/Startup.h"

#include <QAbstractButton>
#include <QApplication>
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

int FirstSippPort()
{
    const int nPort = qEnvironmentVariableIntValue("KYT_SIPP_PORTS");
    return nPort > 0 ? nPort : 55110;
}

int RunProgram(int argc, char **argv)
{
    const int nCode = Startup::Run(argc, argv);
    Say(QStringLiteral("ENDED %1").arg(nCode));
    return nCode;
}

}
