#pragma once

#include "core/records/Enumerations.h"

#include <QWidget>

#include <functional>

class IndexedImage;
class QLabel;

// The page bar under a list (pnl<word>ListPage, 30 high, hidden until the
// list has a second page): a separator line img<word>ListSeparator along its
// top from 11, 40 short of its width; the page label lbl<word>ListPage ("1-25 de 73",
// its Tag 1 while the bar is shown) and the arrows img<word>ListPagePrevious
// and ...Next, centred as one group. A click on a lit arrow (image index
// other than 0) turns the page.
class ListPageBar : public QWidget
{
public:
    ListPageBar(QWidget *parent, const QString &sList, std::function<void(TPagination_Page_OPT)> turnPage);

    // The label (a null text keeps the one shown) and the arrows' image indexes.
    void Show(bool bVisible, const QString &sLabel, int nPreviousIndex, int nNextIndex);
    void SetPreviousIndex(int nIndex);
    bool Shown() const;
    void LayOut();
    void ArrowClick(TPagination_Page_OPT tPage);

private:
    std::function<void(TPagination_Page_OPT)> turnPage;
    QWidget *imgSeparator = nullptr;
    QLabel *lblPage = nullptr;
    IndexedImage *imgPrevious = nullptr;
    IndexedImage *imgNext = nullptr;
};
