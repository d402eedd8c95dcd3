/*
 * Builds the line as the bar's child and has OnResized keep its geometry.
 */
#include "platform/ui/controls/TabBaseLine.h"

#include "platform/ui/controls/ResizeWatch.h"

#include <QFrame>

#include <algorithm>

QWidget *AddTabBaseLine(QWidget *bar, const QString &sName, int nLeft, int nLess)
{
    auto *line = new QFrame(bar);
    line->setObjectName(sName);
    line->setStyleSheet(QStringLiteral("background: #EAE9E9;"));
    OnResized(bar, [bar, line, nLeft, nLess] {
        line->setGeometry(nLeft, bar->height() - 1, std::max(0, bar->width() - nLess), 1);
        // Lowered on each run, so it also goes under controls added since.
        line->lower();
    });
    return line;
}
