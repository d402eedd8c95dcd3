#include "DriverTools.h"

#include "app/Startup.h"

#include <QAbstractButton>
#include <QApplication>
#include <QMessageBox>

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

int RunProgram(int argc, char **argv)
{
    const int nCode = Startup::Run(argc, argv);
    Say(QStringLiteral("ENDED %1").arg(nCode));
    return nCode;
}

}
