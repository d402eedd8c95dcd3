#pragma once

// The bar of a view's inner tabs: white, 40 high, its labels from 34 at top 10,
// each next one 34 right of the one before; under each label its 3-pixel line,
// from 17 left of the label to 17 right of it, and a 1-pixel base line from 17,
// both on the bar's bottom edge.

#include <QLabel>

#include <algorithm>
#include <initializer_list>
#include <utility>

inline constexpr int nInnerTabBarHeight = 40;

// tabs pairs each label with its line; the base line is nBaseLess narrower than the bar.
inline void PlaceInnerTabBar(const QWidget &bar, std::initializer_list<std::pair<QLabel *, QWidget *>> tabs, QWidget &baseLine,
                             int nBaseLess)
{
    int nLeft = 34;
    for (const auto &[label, line] : tabs) {
        label->adjustSize();
        label->move(nLeft, 10);
        line->setGeometry(nLeft - 17, bar.height() - 3, label->width() + 34, 3);
        line->raise();
        nLeft += label->width() + 34;
    }
    baseLine.setGeometry(17, bar.height() - 1, std::max(0, bar.width() - nBaseLess), 1);
}
