#pragma once

#include <QWidget>

// The list search's strip: the search image at its right end, as high as the
// strip; left of it the search panel, inset by 1, holding the text part (two
// thirds of the panel: the search box, or the date box in its place) and the
// kind part with the kind list in the rest.
class SearchStrip : public QWidget
{
public:
    SearchStrip(QWidget *parent, QWidget &textBox, QWidget &dateBox, QWidget &kindList, QWidget &searchImage);

protected:
    void resizeEvent(QResizeEvent *event) override;

private:
    void PlaceParts();

    QWidget &txtSearch;
    QWidget &txtSearchDate;
    QWidget &cboSearchKind;
    QWidget &imgSearch;
};
