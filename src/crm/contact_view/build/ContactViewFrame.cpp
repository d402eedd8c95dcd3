// The frame of a contact view: view panel, info header with the status
// pictures, side bar, the page control and the main sheet's switch bar.

#include "core/records/Translate.h"
#include "crm/CRMLook.h"
#include "crm/contact_view/build/ContactViewBuild.h"
#include "crm/contact_view/ContactViewHandlers.h"
#include "crm/contact_view/build/ContactViewImages.h"
#include "crm/contact_view/build/ContactViewTexts.h"
#include "crm/contact_view/build/ContactViewWidgets.h"
#include "crm/contacts/ContactsImages.h"
#include "platform/ui/look/IndexedImage.h"
#include "platform/ui/controls/PageControl.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QScrollArea>
#include <QTabBar>
#include <QVBoxLayout>

namespace {

using namespace ContactViewWidgets;
namespace T = ContactViewTexts;

constexpr int nInfoHeight = 71;
// The lines at the bottom of the switch bar are placed from this height, so they follow when it
// changes.
constexpr int nSwitchBarHeight = 40;
const QColor clWhite(Qt::white);

// The tab bar is hidden and keyboard paging is off, so the page changes only when code selects it.
PageControl *Pages(QWidget *parent, const QString &sName)
{
    auto *pages = new PageControl(parent);
    pages->setObjectName(sName);
    pages->tabBar()->hide();
    pages->setDocumentMode(true);
    pages->SetKeyboardPaging(false);
    pages->setFocusPolicy(Qt::NoFocus);
    return pages;
}

// The object name doubles as the tab's text, which does not show because Pages hides the tab bar.
QWidget *Sheet(PageControl *pages, const QString &sName, int nSlot)
{
    auto *sheet = new QWidget(pages);
    sheet->setObjectName(sName);
    SetTag(*sheet, nSlot);
    pages->addTab(sheet, sName);
    return sheet;
}

// Lays out the header as one row: the title at the left, a stretch, and the panel with the five
// status pictures at the right.
void InfoHeader(TContactViewBuild &b, QVBoxLayout &column)
{
    TContactsViewDynamic &c = b.c;
    c.pnlContactsContactsViewMainInfo = Panel(c.pnlContactsContactsView, b.Name("pnlContactsContactsViewMainInfo"), clWhite);
    c.pnlContactsContactsViewMainInfo->setFixedHeight(nInfoHeight);
    auto *row = new QHBoxLayout(c.pnlContactsContactsViewMainInfo);
    row->setContentsMargins(0, 0, 0, 0);
    c.lblContactsContactsViewTitle =
        Label(c.pnlContactsContactsViewMainInfo, b.Name("lblContactsContactsViewTitle"),
              Tr(b.Inserting() ? T::TITLE_ADD : T::TITLE_EDIT) + QStringLiteral(" - ") + Tr(T::TITLE_INFORMATION), 17, 17,
              16, false, QColor(0x7A, 0x7A, 0x7A));
    // The title stands 17 in and 17 down; it grows with the page's name.
    auto *titleColumn = new QVBoxLayout;
    titleColumn->setContentsMargins(17, 17, 0, 0);
    titleColumn->addWidget(c.lblContactsContactsViewTitle);
    titleColumn->addStretch(1);
    row->addLayout(titleColumn);
    row->addStretch(1);
    c.pnlContactsContactsViewInfoView = Panel(c.pnlContactsContactsViewMainInfo, b.Name("pnlContactsContactsViewInfoView"), clWhite);
    static const char *const names[] = {"imgContact", "imgOrigin", "imgVisualized", "imgContacted", "imgIndication"};
    // The source of the pictures depends on how the view was opened. From the list they come from
    // b.vListStatusImages, which must be filled before Frame runs; from an indications grid they
    // are worked out from the opening's values; otherwise all five are -1 and no picture shows.
    const std::array<int, 5> vImages =
        b.opening.tType == CRM_CONTACT_VIEW_UPDATE_BY_LIST ? b.vListStatusImages
        : b.opening.tType == CRM_CONTACT_VIEW_UPDATE_BY_INDICATIONS
            ? ContactViewDisplay::IndicationStatusImages(b.opening.nHotLead, b.opening.tOrigin, b.opening.bVisualized,
                                                         b.opening.bContacted, b.opening.bIndication)
            : std::array<int, 5>{-1, -1, -1, -1, -1};
    // Left edges are 44 apart, from 15 for the first to 191 for the fifth.
    for (int k = 0; k < 5; ++k) {
        IndexedImage *image = Image(c.pnlContactsContactsViewInfoView, b.Name(names[k]), ContactsEntryImages(),
                                    vImages[static_cast<std::size_t>(k)],
                                    b.Inserting() ? QString() : Tr(T::STATUS_HINTS[static_cast<std::size_t>(k)]),
                                    15 + 44 * k, 13);
        image->resize(29, 29);
        SetTag(*image, b.nSlot);
        c.imgStatus[static_cast<std::size_t>(k)] = image;
    }
    // Read after the resize, so it counts the final size. Qt's right() is the last pixel inside,
    // hence the + 1: a fifth picture at 191 and 29 wide ends at 220, and 15 more for the margin
    // make 235.
    c.pnlContactsContactsViewInfoView->setFixedWidth(c.imgStatus[4]->geometry().right() + 1 + 15);
    row->addWidget(c.pnlContactsContactsViewInfoView);
    column.addWidget(c.pnlContactsContactsViewMainInfo);
}

// The bar is disabled as a whole while a contact is being inserted, so its side pages cannot be
// opened from here then. Its parent panel is not created in the frame and must be set before.
void SideBar(TContactViewBuild &b, QHBoxLayout &row)
{
    TContactsViewDynamic &c = b.c;
    c.pnlContactsContactsViewSideBar =
        Panel(c.pnlContactsContactsViewControl, b.Name("pnlContactsContactsViewSideBar"), QColor(0xF3, 0xF3, 0xF3));
    c.pnlContactsContactsViewSideBar->setFixedWidth(nSideBarWidth);
    c.pnlContactsContactsViewSideBar->setEnabled(!b.Inserting());
    // The main page is shown first.
    for (int k = 0; k < ContactViewHandlers::nSidePages; ++k) {
        // Image k shows page k. Page 0 starts with the picture one index after its normal one,
        // which marks it as the current page; the images stand 50 apart, at 5, 55, 105 and so on.
        IndexedImage *image =
            Image(c.pnlContactsContactsViewSideBar, b.Name(ContactViewHandlers::vSideImageNames[k]),
                  ContactViewImages::SideBar(), ContactViewHandlers::vSideImages[k] + (k == 0 ? 1 : 0),
                  Tr(T::SIDE_HINTS[static_cast<std::size_t>(k)]), 0, 5 + 50 * k);
        SetTag(*image, b.nSlot);
        c.imgSide[static_cast<std::size_t>(k)] = image;
    }
    row.addWidget(c.pnlContactsContactsViewSideBar);
}

// Builds the two labels that switch between the main and the custom sheet, each with a coloured
// marker under it, above a thin line across the bar.
void SwitchBar(TContactViewBuild &b, QVBoxLayout &sheet)
{
    TContactsViewDynamic &c = b.c;
    QWidget *bar = Panel(c.tabContactsContactsViewMain, b.Name("pnlContactsContactsViewMainActions"), clWhite);
    c.pnlContactsContactsViewMainActions = bar;
    bar->setFixedHeight(nSwitchBarHeight);
    c.pnlContactsContactsViewMainActionsMainLine =
        Panel(bar, b.Name("pnlContactsContactsViewMainActionsMainLine"), QColor(0xE9, 0xE9, 0xEA));
    // The line takes the lowest pixel row of the bar; its width of 1000 is provisional, as Finish
    // may fit it to the history title.
    c.pnlContactsContactsViewMainActionsMainLine->setGeometry(17, nSwitchBarHeight - 1, 1000, 1);
    c.lblContactsContactsViewMainInfo =
        Label(bar, b.Name("lblContactsContactsViewMainInfo"), Tr(T::SWITCH_MAIN), 34, 10, 10, true);
    QLabel *first = c.lblContactsContactsViewMainInfo;
    // Starts 34 pixels after the end of the first label, so it moves with the length of the
    // translated text: a first label at 34 and 60 wide puts the second at 128.
    c.lblContactsContactsViewMainCustom = Label(bar, b.Name("lblContactsContactsViewMainCustom"), Tr(T::SWITCH_CUSTOM),
                                                first->geometry().right() + 1 + 34, 10, 10, true, QColor(0xCC, 0xCC, 0xCC));
    for (QLabel *label : {first, c.lblContactsContactsViewMainCustom.data()}) {
        SetTag(*label, b.nSlot);
        label->setCursor(Qt::PointingHandCursor);
    }
    c.pnlContactsContactsViewMainLineMain = Panel(bar, b.Name("pnlContactsContactsViewMainLineMain"), ButtonColour());
    // The marker reaches 17 pixels beyond its label on both sides. With the first label at 34 and
    // 60 wide it covers 17 to 110, and the second marker starts at 128 - 17 = 111, so the two meet
    // without a gap.
    c.pnlContactsContactsViewMainLineMain->setGeometry(first->x() - 17, nSwitchBarHeight - 3, first->width() + 34, 3);
    QLabel *second = c.lblContactsContactsViewMainCustom;
    c.pnlContactsContactsViewMainLineCustom = Panel(bar, b.Name("pnlContactsContactsViewMainLineCustom"), ButtonColour());
    c.pnlContactsContactsViewMainLineCustom->setGeometry(second->x() - 17, nSwitchBarHeight - 3, second->width() + 34, 3);
    // The main sheet is the one Finish opens, so only its marker shows at first.
    c.pnlContactsContactsViewMainLineCustom->hide();
    // The markers cover the lowest three pixel rows and so overlap the thin line; they are raised
    // to lie on top of it.
    c.pnlContactsContactsViewMainLineMain->raise();
    c.pnlContactsContactsViewMainLineCustom->raise();
    sheet.addWidget(bar);
}

} // namespace

namespace ContactViewBuild {

// Must run before the other steps, which put their controls into the pages made here. The order of
// the calls sets the layout: the header goes into the column before the page control, and the side
// bar into the row after the view panel.
void Frame(TContactViewBuild &b, QWidget &body)
{
    TContactsViewDynamic &c = b.c;
    auto *row = new QHBoxLayout(&body);
    row->setContentsMargins(0, 0, 0, 0);
    row->setSpacing(0);
    c.pnlContactsContactsView = Panel(&body, b.Name("pnlContactsContactsView"), clWhite);
    // The view panel takes all the width that the fixed side bar leaves.
    row->addWidget(c.pnlContactsContactsView, 1);
    auto *column = new QVBoxLayout(c.pnlContactsContactsView);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(0);
    InfoHeader(b, *column);
    SideBar(b, *row);

    // The outer page control holds the main page; a second one inside that page, under the switch
    // bar, holds the main and the custom sheet.
    c.pgcContactsContactsView = Pages(c.pnlContactsContactsView, b.Name("pgcContactsContactsView"));
    column->addWidget(c.pgcContactsContactsView, 1);
    c.tabContactsContactsViewMain = Sheet(c.pgcContactsContactsView, b.Name("tabContactsContactsViewMain"), b.nSlot);
    auto *sheet = new QVBoxLayout(c.tabContactsContactsViewMain);
    sheet->setContentsMargins(0, 0, 0, 0);
    sheet->setSpacing(0);
    SwitchBar(b, *sheet);
    c.pgcContactsContactsViewMain = Pages(c.tabContactsContactsViewMain, b.Name("pgcContactsContactsViewMain"));
    // Hidden while the sheets are being filled; Finish shows it.
    c.pgcContactsContactsViewMain->hide();
    sheet->addWidget(c.pgcContactsContactsViewMain, 1);
    c.tabContactsContactsViewMainInfo =
        Sheet(c.pgcContactsContactsViewMain, b.Name("tabContactsContactsViewMainInfo"), b.nSlot);
    auto *fill = new QVBoxLayout(c.tabContactsContactsViewMainInfo);
    fill->setContentsMargins(0, 0, 0, 0);
    // The area gets no content here, only its place in the sheet.
    c.pnlContactsContactsViewMain = new QScrollArea(c.tabContactsContactsViewMainInfo);
    c.pnlContactsContactsViewMain->setObjectName(QStringLiteral("pnlContactsContactsViewMain_") + QString::number(b.nSlot));
    c.pnlContactsContactsViewMain->setFrameShape(QFrame::NoFrame);
    c.pnlContactsContactsViewMain->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    // With the bar always present, the width left for the content does not depend on how tall the
    // content is.
    c.pnlContactsContactsViewMain->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    // A click on an image of the view (a row's confirm) leaves the focus where it is:
    // a description box that lost it would close and drop the agent's pick.
    c.pnlContactsContactsViewMain->setFocusPolicy(Qt::NoFocus);
    SetTag(*c.pnlContactsContactsViewMain, b.nSlot);
    fill->addWidget(c.pnlContactsContactsViewMain);
}

} // namespace ContactViewBuild
