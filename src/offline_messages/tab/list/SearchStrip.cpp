/*
 * Takes four ready-made widgets as children and lays them out by hand, once on construction and
 * again on every resize.
 */
#include "offline_messages/tab/list/SearchStrip.h"

#include <algorithm>
#include <cmath>

SearchStrip::SearchStrip(QWidget *parent, QWidget &textBox, QWidget &dateBox, QWidget &kindList, QWidget &searchImage)
    : QWidget(parent), txtSearch(textBox), txtSearchDate(dateBox), cboSearchKind(kindList), imgSearch(searchImage)
{
    // Reparenting hands ownership to the strip, which deletes the parts with itself.
    for (QWidget *part : {&txtSearch, &txtSearchDate, &cboSearchKind, &imgSearch})
        part->setParent(this);
    // The 4 added to the boxes are the 2 pixels left free above and below them.
    setFixedHeight(std::max({imgSearch.sizeHint().height(), txtSearch.sizeHint().height() + 4,
                             cboSearchKind.sizeHint().height() + 4}));
    PlaceParts();
}

void SearchStrip::resizeEvent(QResizeEvent *event)
{
    QWidget::resizeEvent(event);
    PlaceParts();
}

// With a width of 330 and an image 30 wide, the panel is 300: the text part gets 2 to 202 and the
// kind list 204 to 300.
void SearchStrip::PlaceParts()
{
    imgSearch.setGeometry(width() - imgSearch.sizeHint().width(), 0, imgSearch.sizeHint().width(), height());
    // The search panel at (1, 1); inside it the parts are inset by 1 again.
    const int nPanelWidth = std::max(0, width() - imgSearch.width());
    const int nPartHeight = std::max(0, height() - 4);
    const int nTextWidth = static_cast<int>(std::nearbyint(nPanelWidth / 3.0 * 2));
    txtSearch.setGeometry(2, 2, nTextWidth, nPartHeight);
    txtSearchDate.setGeometry(txtSearch.geometry());
    const int nKindLeft = nTextWidth + 1 + 1 + 1;
    cboSearchKind.setGeometry(1 + nKindLeft, 2, std::max(0, nPanelWidth - nKindLeft - 1), nPartHeight);
}
