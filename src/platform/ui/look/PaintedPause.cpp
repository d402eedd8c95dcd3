#include "platform/ui/look/PaintedPause.h"

#include <QApplication>
#include <QThread>
#include <QWidget>

#include <algorithm>

void PaintedPause(int nMilliseconds)
{
    // A repaint paints at once, with no event processed: the text the step
    // has just set is what the agent sees during the pause.
    for (QWidget *window : QApplication::topLevelWidgets())
        if (window->isVisible())
            window->repaint();
    QThread::msleep(static_cast<unsigned long>(std::max(0, nMilliseconds)));
}
