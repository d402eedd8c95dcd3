// The main page's second sheet: the twenty custom fields.

#include "core/records/Translate.h"
#include "crm/contact_view/build/ContactViewBuild.h"
#include "crm/contact_view/build/ContactViewTexts.h"
#include "crm/contact_view/build/ContactViewWidgets.h"
#include "platform/ui/controls/PageControl.h"
#include "ui/texts/LayoutRules.h"

#include <QLabel>
#include <QLineEdit>
#include <QScrollArea>
#include <QVBoxLayout>

namespace {

using namespace ContactViewWidgets;

constexpr int nFirstTop = 27;
// Space kept free to the right of each value edit; Custom and Refit both subtract it, so a refit
// keeps the margin of the build.
constexpr int nEditRightGap = 37;

} // namespace

namespace ContactViewBuild {

// Adds the sheet to the inner page control, so Frame must have run before, and b.nBoxWidth must be
// set because the edits take their width from it.
void Custom(TContactViewBuild &b)
{
    TContactsViewDynamic &c = b.c;
    auto *sheet = new QWidget(c.pgcContactsContactsViewMain);
    sheet->setObjectName(b.Name("tabContactsContactsViewMainCustom"));
    SetTag(*sheet, b.nSlot);
    c.pgcContactsContactsViewMain->addTab(sheet, sheet->objectName());
    c.tabContactsContactsViewMainCustom = sheet;
    auto *fill = new QVBoxLayout(sheet);
    fill->setContentsMargins(0, 0, 0, 0);
    auto *scroll = new QScrollArea(sheet);
    scroll->setObjectName(QStringLiteral("pnlContactsContactsViewCustom_") + QString::number(b.nSlot));
    scroll->setFrameShape(QFrame::NoFrame);
    scroll->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    scroll->setFocusPolicy(Qt::NoFocus);
    SetTag(*scroll, b.nSlot);
    fill->addWidget(scroll);
    c.pnlContactsContactsViewCustom = scroll;

    // Created without a parent; the scroll area becomes its owner in setWidget below, once all
    // rows are placed.
    auto *box = new QWidget;
    box->setObjectName(b.Name("pnlContactsContactsViewCustomContent"));
    box->setAutoFillBackground(true);
    box->setBackgroundRole(QPalette::Base);
    const int nWidth = b.nBoxWidth;
    int nTop = nFirstTop;
    QLineEdit *last = nullptr;
    for (int p = 0; p < 20; ++p) {
        QLabel *label = Label(box, b.Name("lblContactsContactsViewAdditionalFieldDesc", p),
                              Tr(ContactViewTexts::CUSTOM_FIELD) + QLatin1Char(' ') + QString::number(p + 1), nLabelLeft,
                              nTop);
        last = Edit(box, b.Name("txtContactsContactsViewAdditionalFieldValue", p), nValueLeft, nTop,
                    nWidth - nValueLeft - nEditRightGap, b.display.vCustom[static_cast<std::size_t>(p)]);
        SetTag(*label, b.nSlot);
        // The edit's tag carries slot and row, slot 3 and row 7 giving 307, while its label
        // carries the slot alone. Twenty rows stay below the 100 that separates two slots.
        SetTag(*last, b.RowTag(p));
        c.lblContactsContactsViewAdditionalFieldDesc[static_cast<std::size_t>(p)] = label;
        c.txtContactsContactsViewAdditionalFieldValue[static_cast<std::size_t>(p)] = last;
        nTop += nRowStep;
    }
    // The scroll area does not resize its content by itself, so the box gets its full size here:
    // one pixel below the last edit.
    box->resize(nWidth, last->y() + last->height() + 1);
    scroll->setWidget(box);
}

// Each part checks its own controls first, so a view that is only partly built can be refitted
// too.
void Refit(TContactsViewDynamic &c)
{
    // The browser panel lies over the whole view, 17 pixels inside it.
    if (c.pnlContactsContactsBrowserMain && c.pnlContactsContactsView)
        c.pnlContactsContactsBrowserMain->setGeometry(17, 17, c.pnlContactsContactsView->width() - 34,
                                                      c.pnlContactsContactsView->height() - 34);
    // The restore label stays in the middle of the browser's area.
    if (QLabel *restore = c.lblContactsContactsBrowserRestore; restore && c.pnlContactsContactsMainBrowser) {
        // The same centring serves both axes, with the widths for x and the heights for y.
        const QWidget *area = c.pnlContactsContactsMainBrowser;
        restore->move(LayoutRules::CentredLeft(area->width(), restore->width()),
                      LayoutRules::CentredLeft(area->height(), restore->height()));
    }
    if (!c.pnlContactsContactsViewCustom || !c.pnlContactsContactsViewCustom->widget())
        return;
    QWidget *box = c.pnlContactsContactsViewCustom->widget();
    const int nWidth = c.pnlContactsContactsViewCustom->viewport()->width();
    // A viewport without a width yet would squeeze the edits to their minimum, so the sizes stay
    // as they are.
    if (nWidth <= 0)
        return;
    // Only the width follows the window; the height comes from the rows and was fixed in Custom.
    box->resize(nWidth, box->height());
    for (QLineEdit *edit : c.txtContactsContactsViewAdditionalFieldValue)
        if (edit)
            edit->resize(std::max(nWidth - edit->x() - nEditRightGap, 20), edit->height());
}

} // namespace ContactViewBuild
