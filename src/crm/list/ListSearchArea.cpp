/*
 * Builds a foldable search form from a list of field descriptions and computes its geometry by
 * hand. The constructor creates the controls once and fills parallel vectors, which LayOut then
 * walks to place captions, boxes and buttons. Whether the fields panel is hidden is the only
 * record of the fold state: a click flips it, lays the area out and then runs AfterFold. The area
 * sets its own fixed height, so its owner controls the width and reads the height back.
 */
#include "crm/list/ListSearchArea.h"

#include "crm/CRMLook.h"
#include "crm/CRMWidgets.h"
#include "crm/list/SearchHeaderImages.h"
#include "platform/ui/controls/ClickWatch.h"
#include "platform/ui/look/IndexedImage.h"
#include "platform/ui/controls/PlainText.h"

#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

#include <algorithm>
#include <cmath>
#include <utility>

namespace {

// The side of both header images; the header itself is 4 higher, 28.
constexpr int nInfoSide = 24;
constexpr int nLineHeight = 2;
// Also the distance from the top of the last box down to the buttons.
constexpr int nRowStep = 37;
constexpr int nCaptionWidth = 110;
constexpr int nRangeGap = 6;

} // namespace

namespace {

// Pairs captions with names by index, each field keeping the default kind Text. vCaptions must be
// at least as long as vFields, as it is indexed without a check.
std::vector<TSearchField> TextFields(const std::vector<const char *> &vCaptions, const std::vector<const char *> &vFields)
{
    std::vector<TSearchField> v;
    for (std::size_t n = 0; n < vFields.size(); ++n)
        v.push_back({vCaptions[n], vFields[n]});
    return v;
}

} // namespace

ListSearchArea::ListSearchArea(QWidget *parent, const QString &sListWord, const std::vector<const char *> &vCaptionNames,
                               const std::vector<const char *> &vFieldNames, std::function<void()> search,
                               std::function<void()> clear)
    : ListSearchArea(parent, sListWord, TextFields(vCaptionNames, vFieldNames), std::move(search), std::move(clear))
{
}

ListSearchArea::ListSearchArea(QWidget *parent, const QString &sListWord, const std::vector<TSearchField> &vSearchFields,
                               std::function<void()> search, std::function<void()> clear)
    : QWidget(parent), sList(sListWord)
{
    setObjectName(Name("pnl", "ListSearch"));
    pnlSearchCollapsed = Named(new QWidget(this), Name("pnl", "ListSearchCollapsed"));
    imgSearchCollapsedInfo = Named(new IndexedImage(pnlSearchCollapsed), Name("img", "ListSearchCollapsedInfo"));
    imgSearchCollapsedInfo->SetImages(SearchInfoImages());
    imgSearchCollapsedInfo->SetImageIndex(0);
    lblSearchCollapsedDesc = Named(PlainText::Label(pnlSearchCollapsed), Name("lbl", "ListSearchCollapsedDesc"));
    lblSearchCollapsedDesc->setFont(OpenSans(14, false));
    lblSearchCollapsedDesc->setStyleSheet(QStringLiteral("color: #777777;"));
    imgSearchCollapsedAction = Named(new IndexedImage(pnlSearchCollapsed), Name("img", "ListSearchCollapsedAction"));
    imgSearchCollapsedAction->SetImages(SearchFoldImages());
    imgSearchCollapsedAction->SetImageIndex(1);
    for (QWidget *w : std::initializer_list<QWidget *>{pnlSearchCollapsed, imgSearchCollapsedInfo, lblSearchCollapsedDesc,
                                                       imgSearchCollapsedAction})
        w->setCursor(Qt::PointingHandCursor);
    // The images and the caption leave their clicks to the folded bar.
    ClickWatch::On(pnlSearchCollapsed, [this] { CollapsedActionClick(); });

    pnlSearchFields = Named(new QWidget(this), Name("pnl", "ListSearchFields"));
    // vCaptions, vBoxes, vBoxRises and vClosesRange get one entry per field and share its index.
    // vFields gets line edits only, so its indexes shift after a List: for Text, List, Date the
    // date box is Box(2) but Fields()[1].
    for (const TSearchField &field : vSearchFields) {
        vCaptions.push_back(NamedLabel(pnlSearchFields, field.sCaption));
        QWidget *box = nullptr;
        if (field.tKind == TSearchField::List) {
            auto *list = Named(new QComboBox(pnlSearchFields), QString::fromLatin1(field.sField));
            list->setEditable(true);
            box = list;
        } else {
            auto *edit = Named(new QLineEdit(pnlSearchFields), QString::fromLatin1(field.sField));
            // The space after the semicolon is the mask's blank character, so positions not filled
            // in read as spaces.
            if (field.tKind == TSearchField::Date || field.tKind == TSearchField::DateTo)
                edit->setInputMask(QStringLiteral("99/99/9999; "));
            connect(edit, &QLineEdit::returnPressed, this, search);
            vFields.push_back(edit);
            box = edit;
        }
        box->resize(box->width(), nEditHeight);
        // Has to come before the push_back below, while back() is still the previous field's box.
        if (!vBoxes.empty())
            setTabOrder(vBoxes.back(), box);
        vBoxes.push_back(box);
        vBoxRises.push_back(field.tKind == TSearchField::Date || field.tKind == TSearchField::DateTo ? 3 : 5);
        // The size already includes this box, so a DateTo that comes first closes nothing and
        // takes a cell of its own. PlaceRangeEnd relies on this when it reaches for box n - 1.
        vClosesRange.push_back(field.tKind == TSearchField::DateTo && vBoxes.size() > 1);
    }
    cmdSearchExec = Named(new QPushButton(pnlSearchFields), Name("cmd", "ListSearchExec"));
    cmdSearchExec->setStyleSheet(QStringLiteral("QPushButton { background: #2975E6; color: white; border: none; "
                                                "padding: 5px 17px; }"));
    connect(cmdSearchExec, &QPushButton::clicked, this, search);
    if (!vBoxes.empty())
        setTabOrder(vBoxes.back(), cmdSearchExec);
    cmdClearExec = Named(new QPushButton(pnlSearchFields), Name("cmd", "ListClearExec"));
    cmdClearExec->setStyleSheet(QStringLiteral("QPushButton { background: white; color: #777777; "
                                               "border: 1px solid #C8C8C8; padding: 5px 17px; }"));
    // Keeps the clear button out of the tab chain, which ends at the search button, and leaves the
    // focus where it was when the button is clicked.
    cmdClearExec->setFocusPolicy(Qt::NoFocus);
    connect(cmdClearExec, &QPushButton::clicked, this, clear);
    pnlSearchFields->hide();

    pnlSearchLine = Named(new QWidget(this), Name("pnl", "ListSearchLine"));
    pnlSearchLine->setAutoFillBackground(true);
    pnlSearchLine->setStyleSheet(QStringLiteral("background: #E7742A;"));
    LayOut();
}

QString ListSearchArea::Name(const char *sPrefix, const char *sSuffix) const
{
    // The list's word goes in twice: for "Leads", pnl and ListSearch give pnlLeadsLeadsListSearch.
    return QLatin1String(sPrefix) + sList + sList + QLatin1String(sSuffix);
}

bool ListSearchArea::Unfolded() const
{
    // isHidden() reports the panel's own state, so the answer holds even while the area or a
    // parent is not on screen.
    return !pnlSearchFields->isHidden();
}

void ListSearchArea::CollapsedActionClick()
{
    const bool bUnfold = pnlSearchFields->isHidden();
    imgSearchCollapsedAction->SetImageIndex(bUnfold ? 0 : 1);
    pnlSearchFields->setVisible(bUnfold);
    // The layout comes before AfterFold, so that the callback finds the new height.
    LayOut();
    if (AfterFold)
        AfterFold();
}

void ListSearchArea::resizeEvent(QResizeEvent *event)
{
    QWidget::resizeEvent(event);
    // LayOut sets the height and so can cause another resize. It reads only the width of the area,
    // so the second pass arrives at the same height and the resizing stops.
    LayOut();
}

void ListSearchArea::LayOut()
{
    const int nHeaderWidth = std::max(0, width() - 34);
    const int nHeaderHeight = nInfoSide + 4;
    pnlSearchCollapsed->setGeometry(17, 0, nHeaderWidth, nHeaderHeight);
    imgSearchCollapsedInfo->setGeometry(1, 2, nInfoSide, nInfoSide);
    lblSearchCollapsedDesc->adjustSize();
    lblSearchCollapsedDesc->move(imgSearchCollapsedInfo->x() + nInfoSide + 8,
                                 (nHeaderHeight - lblSearchCollapsedDesc->height()) / 2);
    imgSearchCollapsedAction->setGeometry(nHeaderWidth - nInfoSide - 10, 4, nInfoSide, nInfoSide);

    // Three columns of a caption and its box; rows 37 apart from 17. A range's
    // second date shares its first date's cell.
    const int nFieldsWidth = nHeaderWidth + 1;
    // For an area 1000 wide the header is 966, the fields panel 967 and a column (967 - 34) / 3 =
    // 311, which leaves a box 311 - 110 - 17 = 184 wide.
    const int nColumn = (nFieldsWidth - 34) / 3;
    // The top a box with rise 5 has in the first row; without fields it puts the buttons at 12 +
    // 37 = 49.
    int nLastBoxTop = 17 - 5;
    int nCell = -1;
    for (std::size_t n = 0; n < vBoxes.size(); ++n) {
        // A range's end stays in the cell of the field before it. The first field never closes a
        // range, so nCell is at least 0 from here on. Cell 4 lands in column 1 of row 1, with its
        // caption at 17 + 37 = 54.
        if (!vClosesRange[n])
            ++nCell;
        const int nLeft = 17 + (nCell % 3) * nColumn;
        const int nTop = 17 + (nCell / 3) * nRowStep;
        const int nBoxWidth = std::max(60, nColumn - nCaptionWidth - 17);
        vCaptions[n]->adjustSize();
        vCaptions[n]->move(nLeft, nTop);
        vBoxes[n]->setGeometry(nLeft + nCaptionWidth, nTop - vBoxRises[n], nBoxWidth, nEditHeight);
        // Both boxes of the range have the full cell width by now; this call divides that width
        // between them.
        if (vClosesRange[n])
            PlaceRangeEnd(n, nLeft + nCaptionWidth, nBoxWidth);
        nLastBoxTop = nTop - vBoxRises[n];
    }
    for (QPushButton *button : {cmdSearchExec, cmdClearExec})
        button->resize(button->sizeHint().width(), nEditHeight);
    cmdSearchExec->move(nFieldsWidth - cmdSearchExec->width() - 17, nLastBoxTop + nRowStep);
    cmdClearExec->move(cmdSearchExec->x() - 17 - cmdClearExec->width(), cmdSearchExec->y());
    pnlSearchFields->setGeometry(17, nHeaderHeight, nFieldsWidth, cmdSearchExec->y() + cmdSearchExec->height() + 17);
    pnlSearchLine->setGeometry(17, nHeaderHeight, nHeaderWidth, nLineHeight);
    // The line shares its top with the fields panel and would be covered by it if not raised.
    pnlSearchLine->raise();
    // Folded, the area is 28 + 2 + 1 = 31 high. The hidden panel is still given its geometry
    // above, but does not count here.
    setFixedHeight(Unfolded() ? pnlSearchFields->y() + pnlSearchFields->height() + 1
                              : nHeaderHeight + nLineHeight + 1);
}

// The range's first date keeps the cell's left, (width - 360) / 6 - 14 wide;
// the second, 3 wider, ends where the cell's box ends, its caption 6 left of it.
void ListSearchArea::PlaceRangeEnd(std::size_t n, int nBoxLeft, int nBoxWidth)
{
    QLabel *caption = vCaptions[n];
    // What each date box can have once the caption, a gap on both sides of it and the second box's
    // extra 3 are taken off. With a box width of 184 and a caption of 12 that is (184 - 12 - 12 -
    // 3) / 2 = 78.
    const int nRoom = (nBoxWidth - caption->width() - 2 * nRangeGap - 3) / 2;
    // At width 1000 the formula gives 107 - 14 = 93, which the room of 78 cuts to 78. The inner
    // max keeps the upper bound from falling below 40, as std::clamp requires.
    const int nFirst = std::clamp(static_cast<int>(std::nearbyint((width() - 360) / 6.0)) - 14, 40, std::max(40, nRoom));
    QWidget *second = vBoxes[n];
    second->setGeometry(nBoxLeft + nBoxWidth - (nFirst + 3), second->y(), nFirst + 3, nEditHeight);
    caption->move(second->x() - nRangeGap - caption->width(), caption->y());
    vBoxes[n - 1]->resize(nFirst, nEditHeight);
}
