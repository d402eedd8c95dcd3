/*
 * Finds the main window by its Qt object name, so that name must stay "frmPrincipal", and brings
 * it to the front.
 */
#include "core/util/MainWindowForward.h"

#include "core/records/Variables.h"

#include <QApplication>
#include <QWidget>

QWidget *FindMainWindow()
{
    for (QWidget *window : QApplication::topLevelWidgets())
        if (window->objectName() == QLatin1String("frmPrincipal"))
            return window;
    return nullptr;
}

void BringMainWindowForward(QWidget *window)
{
    window->show();
    // Only a minimized window has its state set; otherwise its current state stays.
    if (window->isMinimized())
        window->setWindowState(MyWindowComponentInfo.bIsMaximized ? Qt::WindowMaximized : Qt::WindowNoState);
    window->raise();
    window->activateWindow();
}
