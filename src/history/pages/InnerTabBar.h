#pragma once

#include <QList>
#include <QString>
#include <QWidget>

#include <functional>
#include <vector>

namespace HistoryPageParts {
class SwitchLabel;
}

// The bar of labels over a page control whose own tabs are hidden: a white
// bar 40 high, its first label at (34, 10) and each next one 34 right of the
// one before it, a 3-pixel line of the button colour under the shown label
// reaching 17 past it on each side, and a 1-pixel base line from 17 to 17
// short of the bar's right end. The label under the pointer lights as the
// shown one does.
class InnerTabBar : public QWidget
{
public:
    struct TNames {
        QString sLabel;
        QString sLine;
    };
    // sBar names the bar and sBaseLine its base line; one label per entry of vNames.
    InnerTabBar(QWidget *parent, const QString &sBar, const QString &sBaseLine, const QList<TNames> &vNames);

    // A label's click, with the label's number.
    std::function<void(int)> clicked;
    // The number of the page shown.
    std::function<int()> shown;

    // The shown page's label black with its line, the others light grey.
    void Light(int nHovered = -1);

    std::vector<HistoryPageParts::SwitchLabel *> labels;
    std::vector<QWidget *> lines;
};
