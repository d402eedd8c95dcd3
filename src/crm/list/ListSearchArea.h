#pragma once

#include <QWidget>

#include <functional>
#include <vector>

class IndexedImage;
class QLabel;
class QLineEdit;
class QPushButton;

// One captioned field of a search: a box, an editable list, or a date box
// whose empty text is "  /  /    " and which stands 3 above its caption's top
// where the others stand 5 above. A DateTo box closes a range: it shares the
// cell of the date box before it, right-aligned, its caption just left of it.
struct TSearchField {
    enum Kind { Text, List, Date, DateTo };
    const char *sCaption;
    const char *sField;
    Kind tKind = Text;
};

// The collapsible search area of a list (pnl<List><List>ListSearch): a header
// with the info image, the caption and the fold image, a 2-pixel line laid
// over the fields panel's top edge, and the fields panel with its captioned
// boxes three to a row and the search and clear buttons. It starts folded;
// a click on the header, its caption or either image folds or unfolds it,
// and the area takes the height of what it shows.
class ListSearchArea : public QWidget
{
public:
    ListSearchArea(QWidget *parent, const QString &sList, const std::vector<const char *> &vCaptions,
                   const std::vector<const char *> &vFields, std::function<void()> search, std::function<void()> clear);
    ListSearchArea(QWidget *parent, const QString &sList, const std::vector<TSearchField> &vFields,
                   std::function<void()> search, std::function<void()> clear);

    // The boxes and date boxes, in reading order.
    const std::vector<QLineEdit *> &Fields() const { return vFields; }
    // Every field, in reading order.
    QWidget *Box(std::size_t n) const { return vBoxes[n]; }
    bool Unfolded() const;
    // img<List><List>ListSearchCollapsedActionClick: unfolds the fields when
    // they are hidden, folds them when they are shown.
    void CollapsedActionClick();
    // Run after each fold or unfold, once the area has its new height.
    std::function<void()> AfterFold;

protected:
    void resizeEvent(QResizeEvent *event) override;

private:
    QString Name(const char *sPrefix, const char *sSuffix) const;
    void LayOut();
    void PlaceRangeEnd(std::size_t n, int nBoxLeft, int nBoxWidth);

    const QString sList;
    QWidget *pnlSearchCollapsed = nullptr;
    IndexedImage *imgSearchCollapsedInfo = nullptr;
    QLabel *lblSearchCollapsedDesc = nullptr;
    IndexedImage *imgSearchCollapsedAction = nullptr;
    QWidget *pnlSearchLine = nullptr;
    QWidget *pnlSearchFields = nullptr;
    std::vector<QLabel *> vCaptions;
    std::vector<QWidget *> vBoxes;
    std::vector<int> vBoxRises;
    std::vector<bool> vClosesRange;
    std::vector<QLineEdit *> vFields;
    QPushButton *cmdSearchExec = nullptr;
    QPushButton *cmdClearExec = nullptr;
};
