/*
 * Builds the proposal view as a tree of named Qt widgets and places them by hand from the width at
 * hand. The constructor makes the bars, the header, the main page with its two sub-pages and the
 * three workflow pages; later calls move, show, light or caption what it made. LayOutSections is
 * the central layout pass: it sizes the frame first, then reads the main scroll box's viewport
 * width and divides it among the sections. It runs on a resize of the page, and through the event
 * filter when that viewport changes width. Several widgets are looked up again by object name, so
 * the names given while building and those used in layout must stay the same.
 */
#include "crm/proposals/view/ProposalViewPage.h"

#include "core/records/Translate.h"
#include "core/records/Variables.h"
#include "core/log/Logger.h"
#include "core/util/Guard.h"
#include "core/util/Util.h"
#include "crm/CRMLook.h"
#include "crm/CRMWidgets.h"
#include "crm/InnerTabBar.h"
#include "crm/proposals/view/ProposalViewState.h"
#include "crm/proposals/view/ProposalViewTexts.h"
#include "crm/contact_view/build/ContactViewImages.h"
#include "crm/contact_view/build/ContactViewWidgets.h"
#include "crm/proposals/view/ProposalProductRows.h"
#include "crm/proposals/view/ProposalViewChoices.h"
#include "crm/proposals/view/ProposalViewGeometry.h"
#include "crm/proposals/view/ProposalViewTextRows.h"
#include "crm/proposals/ProposalsImages.h"
#include "platform/ui/controls/ClickWatch.h"
#include "platform/ui/look/IndexedImage.h"
#include "platform/ui/controls/PageControl.h"
#include "ui/texts/WindowTextApplier.h"
#include "platform/ui/controls/PlainText.h"

#include <QComboBox>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QResizeEvent>
#include <QScrollArea>
#include <QScrollBar>
#include <QTabBar>
#include <QTableWidget>
#include <QHeaderView>
#include <QVBoxLayout>

#include <vector>

namespace {

namespace G = ProposalViewGeometry;

// The header keeps this height even while hidden; LayOutFrame then starts the pages at 0 instead
// of below it.
constexpr int nHeaderHeight = 71;
// A counter's caption and value stand this far into its block; the value's
// bottom sits 3 below the block's picture, which stands nCounterTop from the
// top and bottom of the header.
constexpr int nCounterTextLeft = 20;
constexpr int nCounterTop = 15;
// Added to the right of a counter's widest label. The blocks stand edge to edge, so this margin,
// with the next block's nCounterTextLeft, is what keeps two counters' texts apart.
constexpr int nCounterMargin = 10;
// What a form caption may take: up to its box.
constexpr int nFormCaptionRoom = 120 - 17;
// The contact picker's grid is this high, whatever the page's height.
constexpr int nContactGridHeight = 154;

// A section's bar of the button colour lies 1 under its title, whatever height the title's type gives it.
int UnderTitle(const TProposalViewSection &section)
{
    // A title at top 17 and 20 high puts its bar at 38. Section asks once while building and
    // LayOutSections asks again, so a title whose height has changed takes its bar along on the
    // next layout pass.
    return section.title->y() + section.title->height() + 1;
}

// The side images, the page names and the picture numbers below share one index: 0 is the main
// page, 1 to 3 are the workflows. A page added or moved in one table has to be added or moved in
// the others, and in the titles of ShowSidePage.
const char *const proposalSideNames[] = {"imgProposalsProposalViewMain", "imgProposalsProposalViewWorkflowProposal",
                                 "imgProposalsProposalViewWorkflowDelivery", "imgProposalsProposalViewWorkflowPayment"};
const char *const pageNames[] = {"tabProposalsProposalViewMain", "tabProposalsProposalViewWorkflowProposal",
                                 "tabProposalsProposalViewWorkflowDelivery", "tabProposalsProposalViewWorkflowPayment"};
// The picture of a side image at rest; the next number is the lit one. Page 1 shows 52 at rest and
// 53 when it is in front or pointed at.
const int proposalSideImages[] = {50, 52, 54, 56};
// From left to right as they stand in the header. BuildHeader fills vHeaderPanels and
// vHeaderValues in this order, and LayOutSections walks it backwards from the right edge.
const char *const viewHeaderNames[] = {"ProposalCod", "DateIssue", "DateExpiration", "TotalValue"};
// Workflow n belongs to side page n + 1. These parts go into the object names of the workflow's
// widgets, so WorkflowScrollBox finds its box by the same entry that BuildWorkflow named it with.
const char *const workflowNames[] = {"MainWorkflow", "DlvWorkflow", "PayWorkflow"};

// Joins the parts as they stand, with no separator: a prefix, "MainWorkflow" and "Title" give one
// name ending in MainWorkflowTitle. Layout code rebuilds names this way to find widgets, so a
// changed part must change at both ends.
QString ControlName(const char *sPrefix, const char *sMiddle, const char *sSuffix = "")
{
    return QString::fromLatin1(sPrefix) + QString::fromLatin1(sMiddle) + QString::fromLatin1(sSuffix);
}

using ContactViewWidgets::Panel;

// Fills the page with a scroll box that scrolls up and down only, returns the box and hands its
// inner panel out through content. The page must not have a layout yet, because it gets one here.
// The inner panel gets none: the caller adds one or places its children by hand.
QScrollArea *PanelScrollBox(QWidget *page, const char *sName, QWidget *&content)
{
    auto *box = Named(new QScrollArea(page), QString::fromLatin1(sName));
    box->setFrameShape(QFrame::NoFrame);
    box->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    // Makes the inner panel follow the viewport's width. The sections are laid out from that
    // width, and with no horizontal scroll bar anything wider would be out of reach.
    box->setWidgetResizable(true);
    content = Panel(box, QString::fromLatin1(sName) + QStringLiteral("Content"), Qt::white);
    box->setWidget(content);
    auto *layout = new QVBoxLayout(page);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(box);
    return box;
}

QLineEdit *Edit(QWidget *parent, const QString &sName)
{
    auto *edit = Named(new QLineEdit(parent), sName);
    edit->setFont(OpenSans(9, true));
    // The width is provisional, but the height is kept: PlaceAt hands a widget's own height back
    // to it, and the sections' fixed heights count on nEditHeight.
    edit->resize(200, nEditHeight);
    return edit;
}

QComboBox *Combo(QWidget *parent, const QString &sName)
{
    auto *combo = Named(new QComboBox(parent), sName);
    combo->setFont(OpenSans(9, true));
    combo->resize(200, nEditHeight);
    return combo;
}

// The top of a row's caption; its control stands 5 px higher.
constexpr int RowTop(int nRow)
{
    // Rows count from 0. The fixed heights follow from the last row: RowTop(last) - 5 is the top
    // of its control, then come nEditHeight for the control and 17 of margin under it.
    return nFirstRowTop + nRow * nViewRowStep;
}

// Sets position and width and leaves the height alone; a null widget is passed over. The width
// never goes below 20, so a narrow window cannot give a box a zero or negative one: at a page
// width of 140, a full-width box would get 140 - 120 - 17 = 3 and is given 20.
void PlaceAt(QWidget *widget, int nLeft, int nTop, int nWidth)
{
    if (widget)
        widget->setGeometry(nLeft, nTop, std::max(20, nWidth), widget->height());
}

} // namespace

// The order matters. The pages need the tab control, the builders need their pages, and the two
// Show calls at the end use the title, the side images and the sub-tab labels, so they come after
// everything is built.
ProposalViewPage::ProposalViewPage(QWidget *parent) : QWidget(parent)
{
    setObjectName(QStringLiteral("pnlProposalsProposalViewPage"));
    BuildBars();
    pnlProposalsProposalView = Panel(this, QStringLiteral("pnlProposalsProposalView"), Qt::white);
    BuildHeader(pnlProposalsProposalView);
    pgcProposalsProposalView = HiddenTabPages(pnlProposalsProposalView, "pgcProposalsProposalView");
    // The order of creation is the page index that ShowSidePage passes to the tab control: the
    // main page first, then the workflows.
    for (int n = 0; n < 4; ++n)
        vPages[static_cast<std::size_t>(n)] = NamedPage(pgcProposalsProposalView, pageNames[n]);
    BuildMainPage(vPages[0]);
    for (int n = 0; n < 3; ++n)
        BuildWorkflow(n, vPages[static_cast<std::size_t>(n + 1)]);
    // The viewport can change width while the page itself does not, as when a vertical scroll bar
    // appears, and then no resizeEvent comes. The filter goes on after the building because its
    // handler runs LayOutSections, which touches the widgets of every section.
    pnlProposalsProposalViewMain->viewport()->installEventFilter(this);
    ShowSidePage(0);
    ShowMainSubPage(false);
}

void ProposalViewPage::BuildBars()
{
    pnlProposalsProposalViewActions = Panel(this, QStringLiteral("pnlProposalsProposalViewActions"), QColor(0xFB, 0xFB, 0xFB));
    const char *const actions[] = {"imgProposalsProposalViewSave", "imgProposalsProposalViewCancel"};
    for (int n = 0; n < 2; ++n) {
        auto *image = Named(new IndexedImage(pnlProposalsProposalViewActions), QString::fromLatin1(actions[n]));
        image->SetImages(ContactViewImages::Actions());
        // The pictures at rest; the event filter shows the following number, 44 or 46, while the
        // mouse is over the image.
        image->SetImageIndex(n == 0 ? 43 : 45);
        image->resize(44, 47);
        image->installEventFilter(this);
        (n == 0 ? imgProposalsProposalViewSave : imgProposalsProposalViewCancel) = image;
    }
    pnlProposalsProposalViewSideBar = Panel(this, QStringLiteral("pnlProposalsProposalViewSideBar"), QColor(0xF3, 0xF3, 0xF3));
    for (int n = 0; n < nSidePages; ++n) {
        auto *image = Named(new IndexedImage(pnlProposalsProposalViewSideBar), SideImageName(n));
        image->SetImages(ProposalViewSideImages());
        image->setGeometry(0, SideBarImageTop(n), nSideBarWidth, nSideBarWidth);
        image->installEventFilter(this);
        // A disabled image does nothing. Otherwise the page is changed before onSidePageClick is
        // called, so the callback finds nSidePage and the title already set for the new page; the
        // callback may be left empty.
        connect(image, &IndexedImage::clicked, this, [this, n, image] {
            if (!image->isEnabled())
                return;
            ShowSidePage(n);
            if (onSidePageClick)
                onSidePageClick(n);
        });
        vSideImages[static_cast<std::size_t>(n)] = image;
    }
}

// nPage goes straight into the table as an index, so it must be 0 to 3.
QString ProposalViewPage::SideImageName(int nPage)
{
    return QString::fromLatin1(proposalSideNames[nPage]);
}

void ProposalViewPage::BuildHeader(QWidget *view)
{
    pnlProposalsProposalViewMainInfo = Panel(view, QStringLiteral("pnlProposalsProposalViewMainInfo"), Qt::white);
    lblProposalsProposalViewTitle = Named(PlainText::Label(pnlProposalsProposalViewMainInfo), QStringLiteral("lblProposalsProposalViewTitle"));
    lblProposalsProposalViewTitle->setFont(OpenSans(16, false));
    lblProposalsProposalViewTitle->setStyleSheet(QStringLiteral("color: #7A7A7A;"));
    lblProposalsProposalViewTitle->setGeometry(17, 17, 420, 32);
    // Makes one block per counter, with a caption above and a value below. Neither the block's
    // size nor its place is set here, as both depend on the texts; LayOutSections works them out.
    for (std::size_t n = 0; n < vHeaderValues.size(); ++n) {
        QWidget *panel = Panel(pnlProposalsProposalViewMainInfo, ControlName("pnlProposalsProposalViewMainInfo", viewHeaderNames[n]), Qt::white);
        auto *desc = Named(PlainText::Label(panel), ControlName("lblProposalsProposalViewMainInfo", viewHeaderNames[n], "Desc"));
        desc->setFont(OpenSans(8, false));
        desc->setStyleSheet(QStringLiteral("color: #777777;"));
        desc->move(nCounterTextLeft, nCounterTop - 3);
        auto *value = Named(PlainText::Label(panel), ControlName("lblProposalsProposalViewMainInfo", viewHeaderNames[n], "Value"));
        value->setFont(OpenSans(16, true));
        value->setStyleSheet(QStringLiteral("color: #7A7A7A;"));
        // The top is provisional: the value is aligned by its bottom edge, which needs the height
        // of its text, known only after adjustSize in LayOutSections.
        value->move(nCounterTextLeft, 0);
        vHeaderPanels[n] = panel;
        vHeaderValues[n] = value;
    }
}

// Puts a strip of two clickable labels over a tab control whose pages they switch. The sub-page
// Main is made first and Additional second, and ShowMainSubPage and LayOutFrame rely on those
// being pages 0 and 1.
void ProposalViewPage::BuildMainPage(QWidget *page)
{
    QWidget *strip = Panel(page, QStringLiteral("pnlProposalsProposalViewMainActions"), Qt::white);
    strip->setFixedHeight(nInnerTabBarHeight);
    lblProposalsProposalViewMainMain = Named(PlainText::Label(strip), QStringLiteral("lblProposalsProposalViewMainMain"));
    lblProposalsProposalViewMainAdditional = Named(PlainText::Label(strip), QStringLiteral("lblProposalsProposalViewMainAdditional"));
    pnlProposalsProposalViewMainBaseLine = Panel(strip, QStringLiteral("pnlProposalsProposalViewMainBaseLine"), QColor(0xEA, 0xE9, 0xE9));
    pnlProposalsProposalViewMainLineMain = Panel(strip, QStringLiteral("pnlProposalsProposalViewMainLineMain"), ButtonColour());
    pnlProposalsProposalViewMainLineAdditional = Panel(strip, QStringLiteral("pnlProposalsProposalViewMainLineAdditional"), ButtonColour());
    for (QLabel *label : {lblProposalsProposalViewMainMain, lblProposalsProposalViewMainAdditional}) {
        label->setFont(OpenSans(10, true));
        label->setCursor(Qt::PointingHandCursor);
        label->installEventFilter(this);
        // Both labels share this handler, and which one was clicked decides the sub-page.
        // ShowMainSubPage itself turns down the additional page while its label is disabled.
        ClickWatch::On(label, [this, label] { ShowMainSubPage(label == lblProposalsProposalViewMainAdditional); });
    }
    pgcProposalsProposalViewMain = HiddenTabPages(page, "pgcProposalsProposalViewMain");
    auto *layout = new QVBoxLayout(page);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    layout->addWidget(strip);
    layout->addWidget(pgcProposalsProposalViewMain);
    QWidget *content = nullptr;
    pnlProposalsProposalViewMain =
        PanelScrollBox(NamedPage(pgcProposalsProposalViewMain, "tabProposalsProposalViewMainMain"), "pnlProposalsProposalViewMain", content);
    BuildSections(content);
    QWidget *additional = nullptr;
    pnlProposalsProposalViewMainAdditional = PanelScrollBox(NamedPage(pgcProposalsProposalViewMain, "tabProposalsProposalViewMainAdditional"),
                                                       "pnlProposalsProposalViewMainAdditional", additional);
    BuildAdditional(additional);
}

// Makes a white panel with a title and a bar, and appends it to the layout of content, which must
// already have one. The children are placed by hand and give the panel no height, so the caller
// has to set a fixed one. The result holds plain pointers; the panel belongs to content as its Qt
// parent.
TProposalViewSection ProposalViewPage::Section(QWidget *content, const char *sPanel, const char *sTitle)
{
    TProposalViewSection section;
    section.panel = Panel(content, QString::fromLatin1(sPanel), Qt::white);
    section.title = Named(PlainText::Label(section.panel), QString::fromLatin1(sTitle));
    section.title->setFont(OpenSans(10, true));
    section.title->setGeometry(17, 17, 600, 20);
    // The bar is named after the panel with "Title" added, and it is not kept in the returned
    // section: LayOutSections finds it by that name to give it its real width.
    QWidget *bar = Panel(section.panel, QString::fromLatin1(sPanel) + QStringLiteral("Title"), ButtonColour());
    bar->setGeometry(17, UnderTitle(section), 200, 2);
    content->layout()->addWidget(section.panel);
    return section;
}

// Makes a caption without placing it. Builders move those of the left column at once; the others
// stay at the panel's corner until the layout pass knows where the columns begin.
QLabel *ProposalViewPage::Caption(QWidget *panel, const char *sName)
{
    auto *label = Named(PlainText::Label(panel), QString::fromLatin1(sName));
    label->setFont(OpenSans(9, false));
    label->resize(100, 20);
    return label;
}

// The sections stand from top to bottom in the order they are added here. The layout has to be set
// before the first of them, since Section adds its panel to it.
void ProposalViewPage::BuildSections(QWidget *content)
{
    auto *layout = new QVBoxLayout(content);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    BuildContact(content);
    campaign = Section(content, "pnlProposalsProposalViewSelectCampaign", "lblProposalsProposalViewSelectCampaignTitle");
    Caption(campaign.panel, "lblProposalsProposalViewSelectCampaignDesc")->move(17, RowTop(0));
    cboProposalsProposalViewSelectCampaignValue = Combo(campaign.panel, QStringLiteral("cboProposalsProposalViewSelectCampaignValue"));
    cboProposalsProposalViewSelectCampaignValue->move(120, RowTop(0) - 5);
    campaign.panel->setFixedHeight(RowTop(0) - 5 + nEditHeight + 17);
    BuildProducts(content);
    BuildDelivery(content);
    BuildPayment(content);
    contactForm = Section(content, "pnlProposalsProposalViewSelectContactForm", "lblProposalsProposalViewSelectContactFormTitle");
    Caption(contactForm.panel, "lblProposalsProposalViewSelectContactFormDesc")->move(17, RowTop(0));
    Caption(contactForm.panel, "lblProposalsProposalViewSelectContactFormStatusDesc");
    cboProposalsProposalViewSelectContactFormValue = Combo(contactForm.panel, QStringLiteral("cboProposalsProposalViewSelectContactFormValue"));
    cboProposalsProposalViewSelectContactFormStatusValue =
        Combo(contactForm.panel, QStringLiteral("cboProposalsProposalViewSelectContactFormStatusValue"));
    contactForm.panel->setFixedHeight(RowTop(0) - 5 + nEditHeight + 17);
    external = Section(content, "pnlProposalsProposalViewExternalInfo", "lblProposalsProposalViewExternalInfoTitle");
    txtProposalsProposalViewExternalCod = Edit(external.panel, QStringLiteral("txtProposalsProposalViewExternalCod"));
    // This box and the observation memo have no caption of their own, so they start at the left
    // margin, 52 down, just below the title bar, instead of 120 into the row.
    txtProposalsProposalViewExternalCod->move(17, 52);
    external.panel->setFixedHeight(52 + nEditHeight + 17);
    observation = Section(content, "pnlProposalsProposalViewObservation", "lblProposalsProposalViewObservationTitle");
    memProposalsProposalViewObservation = Named(new QPlainTextEdit(observation.panel), QStringLiteral("memProposalsProposalViewObservation"));
    memProposalsProposalViewObservation->setFont(OpenSans(9, false));
    memProposalsProposalViewObservation->setGeometry(17, 52, 200, 100);
    observation.panel->setFixedHeight(52 + 100 + 17);
    // Takes the height left over in a tall window, so the sections stay together at the top.
    layout->addStretch(1);
}

void ProposalViewPage::BuildContact(QWidget *content)
{
    contact = Section(content, "pnlProposalsProposalViewSelectContact", "lblProposalsProposalViewSelectContactTitle");
    const char *const captions[] = {"lblProposalsProposalViewSelectContactNameDesc", "lblProposalsProposalViewSelectContactDocDesc",
                                    "lblProposalsProposalViewSelectContactPhoneDesc", "lblProposalsProposalViewSelectContactMailDesc"};
    const char *const edits[] = {"txtProposalsProposalViewSelectContactNameValue", "txtProposalsProposalViewSelectContactDocValue",
                                 "txtProposalsProposalViewSelectContactPhoneValue", "txtProposalsProposalViewSelectContactMailValue"};
    // The addresses of the members let one loop create the four boxes and store them. Captions,
    // names and targets must keep the same order: name, document, phone, mail.
    QLineEdit **targets[] = {&txtProposalsProposalViewSelectContactNameValue, &txtProposalsProposalViewSelectContactDocValue,
                             &txtProposalsProposalViewSelectContactPhoneValue, &txtProposalsProposalViewSelectContactMailValue};
    for (int n = 0; n < 4; ++n) {
        // The remainder gives the row: name and phone stand in row 0, document and mail in row 1.
        // Phone and mail are built on top of the left pair and moved to the right half by
        // LayOutSections.
        Caption(contact.panel, captions[n])->move(17, RowTop(n % 2));
        *targets[n] = Edit(contact.panel, QString::fromLatin1(edits[n]));
        (*targets[n])->move(120, RowTop(n % 2) - 5);
    }
    const auto button = [this](const QString &sName) {
        auto *made = Named(new QPushButton(contact.panel), sName);
        made->setFont(OpenSans(9, false));
        QPalette palette = made->palette();
        palette.setColor(QPalette::ButtonText, QColor(0x77, 0x77, 0x77));
        made->setPalette(palette);
        return made;
    };
    cmdProposalsProposalViewSelectContactFind = button(QStringLiteral("cmdProposalsProposalViewSelectContactFind"));
    cmdProposalsProposalViewSelectContactClear = button(QStringLiteral("cmdProposalsProposalViewSelectContactClear"));
    grdProposalsProposalViewSelectContactList =
        ContactViewWidgets::Grid(contact.panel, QStringLiteral("grdProposalsProposalViewSelectContactList"));
    // Room for the two rows of boxes, the same height as for the Stored state. LayOutContact
    // enlarges it when the buttons or the grid are shown.
    contact.panel->setFixedHeight(RowTop(1) - 5 + nEditHeight + 17);
}

// Stores the state first and lays out at once only if the viewport has a width. Before that the
// stored state is enough, since the next full layout pass reads it.
void ProposalViewPage::ShowContactSection(TContactSection tShown)
{
    tContactSection = tShown;
    const int nWidth = pnlProposalsProposalViewMain->viewport()->width();
    if (nWidth > 0)
        LayOutContact(nWidth);
}

void ProposalViewPage::LayOutContact(int nWidth)
{
    QPushButton *find = cmdProposalsProposalViewSelectContactFind;
    QPushButton *clear = cmdProposalsProposalViewSelectContactClear;
    QTableWidget *grid = grdProposalsProposalViewSelectContactList;
    // The buttons are placed from the right edge by their widths, so they must fit their captions
    // first. At a width of 800, with find 80 wide and clear 60, find stands at 800 - 80 - 17 = 703
    // and clear at 703 - 60 - 17 = 626.
    find->adjustSize();
    clear->adjustSize();
    find->setVisible(tContactSection != TContactSection::Stored);
    clear->setVisible(tContactSection != TContactSection::Stored);
    grid->setVisible(tContactSection == TContactSection::Picker);
    find->move(nWidth - find->width() - 17, RowTop(1) + 32);
    clear->move(find->x() - clear->width() - 17, find->y());
    // Measured from the find button's top, and worked out even when the grid is hidden, because
    // the height for the Picker state below starts from it.
    const int nGridTop = find->y() + 42;
    // The geometry comes before the column width, which is worked out from the grid's new width.
    // With nWidth 834 the grid is 800 wide, and if column 3 takes 40, column 2 gets 800 - 130 -
    // 250 - 40 - 25 = 355. The step is skipped until the grid has its four columns.
    grid->setGeometry(17, nGridTop, std::max(nWidth - 34, 100), nContactGridHeight);
    // Column 2 takes what the others leave of the grid's width.
    if (grid->columnCount() == 4)
        grid->setColumnWidth(2, std::max(grid->width() - 130 - 250 - grid->columnWidth(3) - 25, 60));
    // The panel ends 17 below the lowest thing shown: the grid, the buttons or the second row of
    // boxes. As the panel sits in a vertical layout, the sections below it move up or down with
    // this height.
    switch (tContactSection) {
    case TContactSection::Picker: contact.panel->setFixedHeight(nGridTop + nContactGridHeight + 17); break;
    case TContactSection::Chosen: contact.panel->setFixedHeight(find->y() + find->height() + 17); break;
    case TContactSection::Stored: contact.panel->setFixedHeight(RowTop(1) - 5 + nEditHeight + 17); break;
    }
}

void ProposalViewPage::BuildProducts(QWidget *content)
{
    products = Section(content, "pnlProposalsProposalViewSelectProducts", "lblProposalsProposalViewSelectProductsTitle");
    TProposalProductHeaders headers;
    // As with the contact boxes, the pointers let one loop fill the struct; the order must match
    // names. The struct is complete before it goes to ProposalProductRows.
    QLabel **captions[] = {&headers.lblItemDesc, &headers.lblProductDesc, &headers.lblQtdDesc, &headers.lblValueUnitaryDesc,
                           &headers.lblValueTotalDesc, &headers.lblStateDesc};
    const char *const names[] = {"ItemDesc", "Desc", "QtdDesc", "ValueUnitaryDesc", "ValueTotalDesc", "StateDesc"};
    for (int n = 0; n < 6; ++n) {
        *captions[n] = Named(PlainText::Label(products.panel), ControlName("lblProposalsProposalViewSelectProducts", names[n]));
        (*captions[n])->setFont(OpenSans(9, true));
        (*captions[n])->setGeometry(17, RowTop(0), 120, 20);
    }
    headers.lblItemDesc->resize(60, 20);
    // From here on productRows places the captions and the rows; LayOutSections only tells it the
    // width.
    productRows = new ProposalProductRows(*products.panel, *products.title, headers);
    // Room for the row of captions alone, 20 high with 17 under it.
    products.panel->setFixedHeight(RowTop(0) + 20 + 17);
}

void ProposalViewPage::BuildDelivery(QWidget *content)
{
    delivery = Section(content, "pnlProposalsProposalViewSelectDeliveryForm", "lblProposalsProposalViewSelectDeliveryFormTitle");
    QWidget *panel = delivery.panel;
    Caption(panel, "lblProposalsProposalViewSelectDeliveryFormDesc")->move(17, RowTop(0));
    cboProposalsProposalViewSelectDeliveryFormValue = Combo(panel, QStringLiteral("cboProposalsProposalViewSelectDeliveryFormValue"));
    Caption(panel, "lblProposalsProposalViewSelectDeliveryAddressDesc")->move(17, RowTop(1));
    cboProposalsProposalViewSelectDeliveryAddressValue = Combo(panel, QStringLiteral("cboProposalsProposalViewSelectDeliveryAddressValue"));
    // Kept as a member because LayOutDelivery reads its visibility: with the date shown, the
    // address box gives up the third column.
    lblProposalsProposalViewSelectDeliveryDateDesc = Caption(panel, "lblProposalsProposalViewSelectDeliveryDateDesc");
    txtProposalsProposalViewSelectDeliveryDateValue = Edit(panel, QStringLiteral("txtProposalsProposalViewSelectDeliveryDateValue"));
    // The slashes belong to the mask, so a field with nothing typed in still returns "//" from
    // text() and does not count as empty.
    txtProposalsProposalViewSelectDeliveryDateValue->setInputMask(QStringLiteral("99/99/9999"));
    // The same order as in LayOutDelivery, which repeats this list to find the captions and to
    // pick each field's row and column. Entry 0, the street, is the wide one there.
    const char *const fields[] = {"Street", "Number", "Complement", "District", "City", "State", "Country", "ZipCode"};
    for (std::size_t n = 0; n < vDeliveryAddress.size(); ++n) {
        // The temporary byte array lives until the end of the statement, which is long enough
        // because Caption turns the characters into a QString before it returns.
        Caption(panel, ControlName("lblProposalsProposalViewSelectDelivery", fields[n], "XDesc").toLatin1().constData());
        vDeliveryAddress[n] = Edit(panel, ControlName("txtProposalsProposalViewSelectDelivery", fields[n], "XValue"));
        vDeliveryAddress[n]->setReadOnly(true);
    }
    panel->setFixedHeight(RowTop(4) - 5 + nEditHeight + 17);
}

void ProposalViewPage::BuildPayment(QWidget *content)
{
    payment = Section(content, "pnlProposalsProposalViewSelectPaymentForm", "lblProposalsProposalViewSelectPaymentFormTitle");
    QWidget *panel = payment.panel;
    const auto combo = [panel](const char *sName) { return Combo(panel, QString::fromLatin1(sName)); };
    const auto edit = [panel](const char *sName) { return Edit(panel, QString::fromLatin1(sName)); };
    for (const char *sCaption : {"lblProposalsProposalViewSelectPaymentFormDesc", "lblProposalsProposalViewSelectPaymentInstallmentsDesc"})
        Caption(panel, sCaption);
    lblProposalsProposalViewSelectPaymentExpirationsDesc = Caption(panel, "lblProposalsProposalViewSelectPaymentExpirationsDesc");
    cboProposalsProposalViewSelectPaymentFormValue = combo("cboProposalsProposalViewSelectPaymentFormValue");
    cboProposalsProposalViewSelectPaymentInstallmentsValue = combo("cboProposalsProposalViewSelectPaymentInstallmentsValue");
    cboProposalsProposalViewSelectPaymentExpirationsValue = combo("cboProposalsProposalViewSelectPaymentExpirationsValue");
    txtProposalsProposalViewSelectPaymentExpirationsValue = edit("txtProposalsProposalViewSelectPaymentExpirationsValue");
    txtProposalsProposalViewSelectPaymentExpirationsValue->setInputMask(QStringLiteral("99/99/9999"));
    for (const char *sCaption : {"lblProposalsProposalViewSelectPaymentCardNameDesc", "lblProposalsProposalViewSelectPaymentCardNumberDesc",
                                 "lblProposalsProposalViewSelectPaymentCardCVVDesc", "lblProposalsProposalViewSelectPaymentCardDateDesc",
                                 "lblProposalsProposalViewSelectPaymentCardDateSepDesc", "lblProposalsProposalViewSelectPaymentCardFlagDesc",
                                 "lblProposalsProposalViewSelectPaymentBankDesc", "lblProposalsProposalViewSelectPaymentAgencyDesc",
                                 "lblProposalsProposalViewSelectPaymentAgencyDigitDesc", "lblProposalsProposalViewSelectPaymentAccountDesc",
                                 "lblProposalsProposalViewSelectPaymentAccountDigitDesc", "lblProposalsProposalViewSelectPaymentAccountTypeDesc"})
        Caption(panel, sCaption);
    txtProposalsProposalViewSelectPaymentCardNameValue = edit("txtProposalsProposalViewSelectPaymentCardNameValue");
    txtProposalsProposalViewSelectPaymentCardNumberValue = edit("txtProposalsProposalViewSelectPaymentCardNumberValue");
    // A child of the section's panel and not of the number box, so it lies over the box as a
    // sibling. That is why LayOutPayment places it in panel coordinates and ShowCardBrand raises
    // it.
    pnlProposalsProposalViewSelectPaymentCardNumberValue = new QWidget(panel);
    pnlProposalsProposalViewSelectPaymentCardNumberValue->setObjectName(QStringLiteral("pnlProposalsProposalViewSelectPaymentCardNumberValue"));
    pnlProposalsProposalViewSelectPaymentCardNumberValue->setAutoFillBackground(true);
    pnlProposalsProposalViewSelectPaymentCardNumberValue->setPalette(QPalette(Qt::white));
    pnlProposalsProposalViewSelectPaymentCardNumberValue->resize(24, 19);
    imgProposalsProposalViewSelectPaymentCardNumberValue = new IndexedImage(pnlProposalsProposalViewSelectPaymentCardNumberValue);
    imgProposalsProposalViewSelectPaymentCardNumberValue->setObjectName(QStringLiteral("imgProposalsProposalViewSelectPaymentCardNumberValue"));
    imgProposalsProposalViewSelectPaymentCardNumberValue->SetImages(ProposalCardBrandImages());
    imgProposalsProposalViewSelectPaymentCardNumberValue->setGeometry(0, 0, 24, 19);
    // Starts with no brand, which hides the small panel. It must come after both the panel and its
    // image are made.
    ShowCardBrand(0);
    txtProposalsProposalViewSelectPaymentCardCVVValue = edit("txtProposalsProposalViewSelectPaymentCardCVVValue");
    txtProposalsProposalViewSelectPaymentCardCVVValue->installEventFilter(this);
    cboProposalsProposalViewSelectPaymentCardDateMonthValue = combo("cboProposalsProposalViewSelectPaymentCardDateMonthValue");
    cboProposalsProposalViewSelectPaymentCardDateYearValue = combo("cboProposalsProposalViewSelectPaymentCardDateYearValue");
    // Two digits with a leading zero, "01" to "12", so the item's index is the month less one. The
    // years below are two-digit as well, 10 to 50.
    for (int n = 1; n <= 12; ++n)
        cboProposalsProposalViewSelectPaymentCardDateMonthValue->addItem(QStringLiteral("%1").arg(n, 2, 10, QLatin1Char('0')));
    for (int n = 10; n <= 50; ++n)
        cboProposalsProposalViewSelectPaymentCardDateYearValue->addItem(QString::number(n));
    cboProposalsProposalViewSelectPaymentCardFlagValue = combo("cboProposalsProposalViewSelectPaymentCardFlagValue");
    cboProposalsProposalViewSelectPaymentBankValue = combo("cboProposalsProposalViewSelectPaymentBankValue");
    txtProposalsProposalViewSelectPaymentAgencyValue = edit("txtProposalsProposalViewSelectPaymentAgencyValue");
    txtProposalsProposalViewSelectPaymentAgencyDigitValue = edit("txtProposalsProposalViewSelectPaymentAgencyDigitValue");
    txtProposalsProposalViewSelectPaymentAccountValue = edit("txtProposalsProposalViewSelectPaymentAccountValue");
    txtProposalsProposalViewSelectPaymentAccountDigitValue = edit("txtProposalsProposalViewSelectPaymentAccountDigitValue");
    cboProposalsProposalViewSelectPaymentAccountTypeValue = combo("cboProposalsProposalViewSelectPaymentAccountTypeValue");
    // Card and bank fields share the rows below the first, so both sets start hidden and at most
    // one should be shown. This has to follow the creation of all of them, because the two lists
    // read the members and look captions up by name.
    for (QWidget *w : CardControls() + BankControls())
        w->hide();
    panel->setFixedHeight(RowTop(0) - 5 + nEditHeight + 17);
}

// Lists the card's captions and boxes so they can be shown, hidden or measured together. The
// captions are looked up by the names BuildPayment gave them; a name that does not match would put
// a null pointer in the list, and the loops over it do not test for one. The brand panel is left
// out, as ShowCardBrand governs it.
QList<QWidget *> ProposalViewPage::CardControls() const
{
    QList<QWidget *> v;
    for (const char *sName : {"lblProposalsProposalViewSelectPaymentCardNameDesc", "lblProposalsProposalViewSelectPaymentCardNumberDesc",
                              "lblProposalsProposalViewSelectPaymentCardCVVDesc", "lblProposalsProposalViewSelectPaymentCardDateDesc",
                              "lblProposalsProposalViewSelectPaymentCardDateSepDesc", "lblProposalsProposalViewSelectPaymentCardFlagDesc"})
        v.append(payment.panel->findChild<QLabel *>(QString::fromLatin1(sName)));
    v += {txtProposalsProposalViewSelectPaymentCardNameValue, txtProposalsProposalViewSelectPaymentCardNumberValue,
          txtProposalsProposalViewSelectPaymentCardCVVValue, cboProposalsProposalViewSelectPaymentCardDateMonthValue,
          cboProposalsProposalViewSelectPaymentCardDateYearValue, cboProposalsProposalViewSelectPaymentCardFlagValue};
    return v;
}

void ProposalViewPage::ShowCardBrand(int nBrand)
{
    // Brands 1 to 5 map to pictures 4 to 8, so brand 2 shows picture 5. Any other number, 0
    // included, sets index -1 and hides the panel, so the number box is not covered by an empty
    // patch.
    const bool bKnown = nBrand >= 1 && nBrand <= 5;
    imgProposalsProposalViewSelectPaymentCardNumberValue->SetImageIndex(bKnown ? 3 + nBrand : -1);
    pnlProposalsProposalViewSelectPaymentCardNumberValue->setVisible(bKnown);
    if (bKnown)
        pnlProposalsProposalViewSelectPaymentCardNumberValue->raise();
}

// The bank counterpart of CardControls, under the same rule: each caption name must be one that
// BuildPayment created.
QList<QWidget *> ProposalViewPage::BankControls() const
{
    QList<QWidget *> v;
    for (const char *sName : {"lblProposalsProposalViewSelectPaymentBankDesc", "lblProposalsProposalViewSelectPaymentAgencyDesc",
                              "lblProposalsProposalViewSelectPaymentAgencyDigitDesc", "lblProposalsProposalViewSelectPaymentAccountDesc",
                              "lblProposalsProposalViewSelectPaymentAccountDigitDesc", "lblProposalsProposalViewSelectPaymentAccountTypeDesc"})
        v.append(payment.panel->findChild<QLabel *>(QString::fromLatin1(sName)));
    v += {cboProposalsProposalViewSelectPaymentBankValue, txtProposalsProposalViewSelectPaymentAgencyValue,
          txtProposalsProposalViewSelectPaymentAgencyDigitValue, txtProposalsProposalViewSelectPaymentAccountValue,
          txtProposalsProposalViewSelectPaymentAccountDigitValue, cboProposalsProposalViewSelectPaymentAccountTypeValue};
    return v;
}

void ProposalViewPage::BuildAdditional(QWidget *content)
{
    // Twenty caption and box pairs are made in advance, hidden and read-only, one per row, and are
    // reached by index through the two arrays. The number is also in each object name and in the
    // box's Tag property.
    for (int n = 0; n < 20; ++n) {
        auto *label = Named(PlainText::Label(content), QStringLiteral("lblProposalsProposalViewAdditionalFieldDesc%1").arg(n));
        label->setFont(OpenSans(9, false));
        label->setGeometry(17, 27 + n * nViewRowStep, 100, 20);
        label->hide();
        QLineEdit *edit = Edit(content, QStringLiteral("txtProposalsProposalViewAdditionalFieldValue%1").arg(n));
        edit->setProperty("Tag", n);
        edit->setReadOnly(true);
        edit->move(120, 27 + n * nViewRowStep - 5);
        edit->hide();
        lblProposalsProposalViewAdditionalFieldDesc[static_cast<std::size_t>(n)] = label;
        txtProposalsProposalViewAdditionalFieldValue[static_cast<std::size_t>(n)] = edit;
    }
}

// nWorkflow is 0 to 2. The box is not kept as a member, so it is found by the name BuildWorkflow
// gave it; before that has run, the result is null.
QScrollArea *ProposalViewPage::WorkflowScrollBox(int nWorkflow) const
{
    return findChild<QScrollArea *>(ControlName("pnlProposalsProposalViewSelect", workflowNames[nWorkflow], "Scroll"));
}

void ProposalViewPage::BuildWorkflow(int nWorkflow, QWidget *page)
{
    QWidget *content = nullptr;
    PanelScrollBox(page, ControlName("pnlProposalsProposalViewSelect", workflowNames[nWorkflow], "Scroll").toLatin1().constData(), content);
    // The content needs its layout before Section is called, which adds its panel to it.
    auto *layout = new QVBoxLayout(content);
    layout->setContentsMargins(0, 0, 0, 0);
    TProposalWorkflowPanel &w = vWorkflows[static_cast<std::size_t>(nWorkflow)];
    // Kept in named byte arrays because both pointers are used in the later call to Section; taken
    // from temporaries here, they would dangle by then.
    const QByteArray sPanel = ControlName("pnlProposalsProposalViewSelect", workflowNames[nWorkflow]).toLatin1();
    const QByteArray sTitle = ControlName("lblProposalsProposalViewSelect", workflowNames[nWorkflow], "Title").toLatin1();
    w.section = Section(content, sPanel.constData(), sTitle.constData());
    QWidget *panel = w.section.panel;
    const auto caption = [&](const char *sPart) {
        return Caption(panel, ControlName("lblProposalsProposalViewSelect", workflowNames[nWorkflow], sPart).toLatin1().constData());
    };
    caption("CurrentStatusDesc")->move(17, RowTop(0));
    w.txtCurrentStatus = Edit(panel, ControlName("txtProposalsProposalViewSelect", workflowNames[nWorkflow], "CurrentStatusValue"));
    w.txtCurrentStatus->setEnabled(false);
    w.txtCurrentStatus->move(120, RowTop(0) - 5);
    caption("NewStatusDesc")->move(17, RowTop(1));
    w.cboNewStatus = Combo(panel, ControlName("cboProposalsProposalViewSelect", workflowNames[nWorkflow], "NewStatusValue"));
    w.cboNewStatus->move(120, RowTop(1) - 3);
    // The first workflow alone has dates beside its two statuses. LayOutSections tests
    // txtCurrentDate before it touches any of the four widgets made here, so they have to be
    // created together.
    if (nWorkflow == 0) {
        w.lblCurrentDate = caption("CurrentStatusDateDesc");
        w.txtCurrentDate = Edit(panel, QStringLiteral("txtProposalsProposalViewSelectMainWorkflowCurrentStatusDateValue"));
        w.txtCurrentDate->setEnabled(false);
        w.lblNewDate = caption("NewStatusDateDesc");
        w.txtNewDate = Edit(panel, QStringLiteral("txtProposalsProposalViewSelectMainWorkflowNewStatusDateValue"));
        w.txtNewDate->setEnabled(false);
    }
    QLabel *notes = caption("NoteDesc");
    notes->move(17, RowTop(1) + 42);
    w.memNotes = Named(new QPlainTextEdit(panel), ControlName("memProposalsProposalViewSelect", workflowNames[nWorkflow], "NoteValue"));
    w.memNotes->setFont(OpenSans(9, false));
    w.memNotes->setGeometry(17, RowTop(1) + 42 + 27, 200, 100);
    // Follows the steps above: the notes caption 42 below the second row, the memo 27 below that
    // and 100 high, then the margin of 17. A change to one of these steps belongs here too.
    panel->setFixedHeight(RowTop(1) + 42 + 27 + 100 + 17);
    QWidget *history = Panel(content, ControlName("pnlProposalsProposalViewHistory", workflowNames[nWorkflow]), Qt::white);
    auto *historyLayout = new QVBoxLayout(history);
    historyLayout->setContentsMargins(17, 17, 17, 17);
    w.grdHistory = ContactViewWidgets::Grid(history, ControlName("grdProposalsProposalViewHistory", workflowNames[nWorkflow]));
    w.grdHistory->setColumnCount(4);
    w.grdHistory->horizontalHeader()->show();
    w.grdHistory->setMinimumHeight(200);
    historyLayout->addWidget(w.grdHistory);
    // The stretch gives the history the height that the fixed status panel leaves. In a low window
    // the grid keeps its minimum of 200 and the page scrolls.
    layout->addWidget(history, 1);
}

// nPage is 0 to 3 and is used as an index unchecked. It is stored first, because the event filter
// leaves the image of the page in front alone.
void ProposalViewPage::ShowSidePage(int nPage)
{
    nSidePage = nPage;
    // Page 0 has two titles, and the choice is made from bInserting at the time of the call, so
    // the flag must be set before the page is shown.
    const TTextTriple *titles[] = {MyProposalsViewDynamic.bInserting ? &ProposalViewTexts::TITLE_NEW : &ProposalViewTexts::TITLE_VIEW,
                                   &ProposalViewTexts::TITLE_WORKFLOW_PROPOSAL, &ProposalViewTexts::TITLE_WORKFLOW_DELIVERY,
                                   &ProposalViewTexts::TITLE_WORKFLOW_PAYMENT};
    lblProposalsProposalViewTitle->setText(Tr(*titles[nPage]));
    pgcProposalsProposalView->setCurrentIndex(nPage);
    // Goes over all four images, so the one lit before goes back to its picture at rest.
    for (int n = 0; n < 4; ++n)
        vSideImages[static_cast<std::size_t>(n)]->SetImageIndex(proposalSideImages[n] + (n == nPage ? 1 : 0));
}

// A call for the additional page is ignored while its label is disabled, and the sub-page in front
// stays. Otherwise both labels are set, which also clears a light left by the mouse.
void ProposalViewPage::ShowMainSubPage(bool bAdditional)
{
    if (bAdditional && !lblProposalsProposalViewMainAdditional->isEnabled())
        return;
    pgcProposalsProposalViewMain->setCurrentIndex(bAdditional ? 1 : 0);
    LightMainTab(false, !bAdditional);
    LightMainTab(true, bAdditional);
}

// A sub-tab's label black with its line under it, or grey without.
void ProposalViewPage::LightMainTab(bool bAdditional, bool bLit)
{
    // Changes the look alone and not the page in front, so the event filter can use it for
    // pointing as well as ShowMainSubPage for switching.
    QLabel *label = bAdditional ? lblProposalsProposalViewMainAdditional : lblProposalsProposalViewMainMain;
    label->setStyleSheet(bLit ? QStringLiteral("color: #000000;") : QStringLiteral("color: #CCCCCC;"));
    (bAdditional ? pnlProposalsProposalViewMainLineAdditional : pnlProposalsProposalViewMainLineMain)->setVisible(bLit);
}

void ProposalViewPage::resizeEvent(QResizeEvent *event)
{
    QWidget::resizeEvent(event);
    ResizeProposalsProposalViewCustomInfo();
}

void ProposalViewPage::LayOutFrame()
{
    // isHidden tells whether the widget was hidden by a call, whatever its parents do. isVisible
    // would be false until the window is on screen, and the first layout would leave no room for
    // the bar. The header is tested the same way below.
    const bool bSideBar = !pnlProposalsProposalViewSideBar->isHidden();
    pnlProposalsProposalViewActions->setGeometry(0, 0, width(), nViewActionBarHeight);
    // One image width apart from the go-back panel's right edge.
    imgProposalsProposalViewSave->move(GoBackWidth(*this), -1);
    // Placed from the save image, which therefore has to be moved first.
    imgProposalsProposalViewCancel->move(imgProposalsProposalViewSave->x() + imgProposalsProposalViewSave->width(), -1);
    const int nViewWidth = width() - (bSideBar ? nSideBarWidth : 0);
    // With the side bar hidden, nViewWidth is the full width and this puts the bar just past the
    // right edge; when shown, it takes the last nSideBarWidth pixels.
    pnlProposalsProposalViewSideBar->setGeometry(nViewWidth, nViewActionBarHeight, nSideBarWidth, height() - nViewActionBarHeight);
    pnlProposalsProposalView->setGeometry(0, nViewActionBarHeight, nViewWidth, height() - nViewActionBarHeight);
    const int nHeader = pnlProposalsProposalViewMainInfo->isHidden() ? 0 : nHeaderHeight;
    pnlProposalsProposalViewMainInfo->setGeometry(0, 0, nViewWidth, nHeaderHeight);
    pgcProposalsProposalView->setGeometry(0, nHeader, nViewWidth, pnlProposalsProposalView->height() - nHeader);
    // Qt applies layouts later, through the event loop. Activating them now gives the scroll boxes
    // their new sizes before LayOutSections reads the viewport's width; otherwise the sections
    // would be laid out from the old one.
    for (QWidget *page : vPages)
        if (page->layout())
            page->layout()->activate();
    // After the outer pages, because the sub-pages take their size from the tab control that the
    // outer layout has just resized.
    for (QWidget *page : {pgcProposalsProposalViewMain->widget(0), pgcProposalsProposalViewMain->widget(1)})
        page->layout()->activate();
}

// The page's own resize comes through this guarded call; the event filter calls LayOutSections
// directly.
void ProposalViewPage::ResizeProposalsProposalViewCustomInfo()
{
    guarded(QStringLiteral("TfrmPrincipal.ResizeProposalsProposalViewCustomInfo"), LOG_TYPE_APP,
            duringProcess(QStringLiteral("ResizeProposalsProposalViewCustomInfo")), false, [this] {
        LayOutSections();
        return true;
    });
}

// Runs with each layout pass and again after a change of language, since the lines under the
// labels depend on where the captions put them. The 51 is the same shortening that LayOutSections
// uses for the title bars, so both kinds of line end at the same place.
void ProposalViewPage::PlaceMainTabs()
{
    PlaceInnerTabBar(*lblProposalsProposalViewMainMain->parentWidget(),
                     {{lblProposalsProposalViewMainMain, pnlProposalsProposalViewMainLineMain},
                      {lblProposalsProposalViewMainAdditional, pnlProposalsProposalViewMainLineAdditional}},
                     *pnlProposalsProposalViewMainBaseLine, 51);
}

void ProposalViewPage::LayOutSections()
{
    // The frame comes first: the viewport width read below is current only after LayOutFrame has
    // sized the pages. Until there is a width, the pass stops with just the frame and the sub-tabs
    // placed.
    LayOutFrame();
    PlaceMainTabs();
    const int nWidth = pnlProposalsProposalViewMain->viewport()->width();
    if (nWidth <= 0)
        return;
    // Header values from the right edge: total, expiration, issue date, code.
    int nRight = pnlProposalsProposalViewMainInfo->width() - 17;
    for (int n = 3; n >= 0; --n) {
        QWidget *panel = vHeaderPanels[static_cast<std::size_t>(n)];
        int nPanelWidth = 20;
        // A block is as wide as its widest label needs. With a caption of 90 and a value of 130,
        // both 20 in, it takes 20 + 130 + 10 = 160, and nRight moves left by that much for the
        // next block.
        for (QLabel *label : panel->findChildren<QLabel *>()) {
            label->adjustSize();
            nPanelWidth = std::max(nPanelWidth, label->x() + label->width() + nCounterMargin);
        }
        QLabel *value = vHeaderValues[static_cast<std::size_t>(n)];
        // Puts the value's bottom edge at 71 - 15 + 3 = 59 whatever its font's height. It relies
        // on the adjustSize in the loop above.
        value->move(value->x(), nHeaderHeight - nCounterTop + 3 - value->height());
        nRight -= nPanelWidth;
        panel->setGeometry(nRight, 0, nPanelWidth, nHeaderHeight);
    }
    // The sections' title lines lie as the sub-tab strip's base line, from 17
    // and 51 pixels narrower than the strip; a workflow's spans its scroll box.
    const QWidget *strip = findChild<QWidget *>(QStringLiteral("pnlProposalsProposalViewMainActions"));
    const int nLineWidth = std::max(20, strip->width() - 51);
    for (const TProposalViewSection *section : {&contact, &campaign, &products, &delivery, &payment, &contactForm, &external,
                                                &observation})
        if (auto *bar = section->panel->findChild<QWidget *>(section->panel->objectName() + QStringLiteral("Title")))
            bar->setGeometry(17, UnderTitle(*section), nLineWidth, 2);
    // A workflow's scroll box fills its page, and a page not shown yet has not taken its size:
    // every page of the view is as wide as the one in front.
    const QWidget *front = pgcProposalsProposalView->currentWidget();
    // These bars begin at 0 instead of 17 and are not shortened. If the tab control has no page in
    // front, the workflow's own scroll box gives the width.
    for (int n = 0; n < nWorkflows; ++n) {
        const TProposalViewSection &section = vWorkflows[static_cast<std::size_t>(n)].section;
        if (auto *bar = section.panel->findChild<QWidget *>(section.panel->objectName() + QStringLiteral("Title")))
            bar->setGeometry(0, UnderTitle(section), front ? front->width() : WorkflowScrollBox(n)->width(), 2);
    }
    // Halves go to the even number: 801 gives 400 and 803 gives 402. The right-hand column of the
    // contact, the contact form and the workflows starts here.
    const int nHalf = G::Half(nWidth);
    for (int n = 0; n < 4; ++n) {
        const bool bRight = n >= 2;
        QLineEdit *edit = std::array{txtProposalsProposalViewSelectContactNameValue, txtProposalsProposalViewSelectContactDocValue,
                                     txtProposalsProposalViewSelectContactPhoneValue,
                                     txtProposalsProposalViewSelectContactMailValue}[static_cast<std::size_t>(n)];
        const int nColumn = bRight ? nHalf : 0;
        // A box ends 17 short of its column's right edge. At 800 the left boxes run from 120 to
        // 383 and the right ones from 520 to 783; at an odd width the right column takes whatever
        // the rounded half leaves.
        PlaceAt(edit, nColumn + 120, edit->y(), (bRight ? nWidth : nHalf) - nColumn - 120 - 17);
        if (bRight) {
            const char *sCaption = n == 2 ? "lblProposalsProposalViewSelectContactPhoneDesc" : "lblProposalsProposalViewSelectContactMailDesc";
            // The box stands 5 above its caption, so adding 5 to its top gives back the row's
            // caption line.
            contact.panel->findChild<QLabel *>(QString::fromLatin1(sCaption))->move(nHalf + 17, edit->y() + 5);
        }
    }
    LayOutContact(nWidth);
    PlaceAt(cboProposalsProposalViewSelectCampaignValue, 120, RowTop(0) - 5, nWidth - 120 - 17);
    productRows->LayOut(nWidth);
    LayOutDelivery(nWidth);
    LayOutPayment(nWidth);
    // One width for both boxes: at 800 it is 560 / 2 - 17 = 263, which brings the second box,
    // starting at 520, to 783, again 17 from the edge.
    const int nContactFormWidth = G::Divided(nWidth - 240, 2) - 17;
    PlaceAt(cboProposalsProposalViewSelectContactFormValue, 120, RowTop(0) - 5, nContactFormWidth);
    contactForm.panel->findChild<QLabel *>(QStringLiteral("lblProposalsProposalViewSelectContactFormStatusDesc"))->move(nHalf + 17, RowTop(0));
    PlaceAt(cboProposalsProposalViewSelectContactFormStatusValue, nHalf + 120, RowTop(0) - 5, nContactFormWidth);
    PlaceAt(txtProposalsProposalViewExternalCod, 17, 52, nWidth - 34);
    memProposalsProposalViewObservation->setGeometry(17, 52, nWidth - 34, 100);
    // These boxes are measured against their own scroll box, whose viewport can differ from the
    // main sub-page's when only one of them has a scroll bar.
    for (QLineEdit *edit : txtProposalsProposalViewAdditionalFieldValue)
        PlaceAt(edit, 120, edit->y(), pnlProposalsProposalViewMainAdditional->viewport()->width() - 120 - 34);
    for (TProposalWorkflowPanel &w : vWorkflows) {
        // The main page's viewport width serves the workflows too, as their own pages may not have
        // taken a size yet.
        const int nPanelWidth = nWidth;
        const int nPanelHalf = G::Half(nPanelWidth);
        PlaceAt(w.txtCurrentStatus, 120, w.txtCurrentStatus->y(), nPanelHalf - 120 - 17);
        PlaceAt(w.cboNewStatus, 120, w.cboNewStatus->y(), nPanelHalf - 120 - 17);
        // The date boxes copy the width of the current status box, which has been placed just
        // above and so already has its new one.
        if (w.txtCurrentDate) {
            w.lblCurrentDate->move(nPanelHalf + 17, RowTop(0));
            PlaceAt(w.txtCurrentDate, nPanelHalf + 120, RowTop(0) - 5, w.txtCurrentStatus->width());
            w.lblNewDate->move(nPanelHalf + 17, RowTop(1));
            PlaceAt(w.txtNewDate, nPanelHalf + 120, RowTop(1) - 5, w.txtCurrentStatus->width());
        }
        w.memNotes->resize(std::max(20, nPanelWidth - 34), 100);
    }
}

void ProposalViewPage::LayOutDelivery(int nWidth)
{
    // At a width of 900 a third is 300 and a single value (900 - 360) / 3 - 17 = 163, running from
    // 120 to 283. A value over two columns gets 600 - 137 = 463 and runs to 583. Both stop 17
    // before the next column.
    const int nThird = G::Third(nWidth);
    const int nValue = G::ThreeColumnValueWidth(nWidth);
    // Asks whether the caption would be seen if its section were, so the answer holds while
    // another page is in front. Showing or hiding the date does not move anything by itself: the
    // layout has to run again.
    const bool bDate = lblProposalsProposalViewSelectDeliveryDateDesc->isVisibleTo(delivery.panel);
    PlaceAt(cboProposalsProposalViewSelectDeliveryFormValue, 120, RowTop(0) - 5, nWidth - 120 - 17);
    PlaceAt(cboProposalsProposalViewSelectDeliveryAddressValue, 120, RowTop(1) - 5,
          bDate ? G::TwoThirdsValueWidth(nWidth) : nWidth - 120 - 17);
    lblProposalsProposalViewSelectDeliveryDateDesc->move(2 * nThird + 17, RowTop(1));
    PlaceAt(txtProposalsProposalViewSelectDeliveryDateValue, 2 * nThird + 120, RowTop(1) - 5, nValue);
    // Street spans two columns; then number; complement, district, city; state, country, ZIP code.
    const int vRow[] = {2, 2, 3, 3, 3, 4, 4, 4};
    const int vColumn[] = {0, 2, 0, 1, 2, 0, 1, 2};
    const char *const fields[] = {"Street", "Number", "Complement", "District", "City", "State", "Country", "ZipCode"};
    for (std::size_t n = 0; n < vDeliveryAddress.size(); ++n) {
        const int nLeft = vColumn[n] * nThird;
        delivery.panel->findChild<QLabel *>(ControlName("lblProposalsProposalViewSelectDelivery", fields[n], "XDesc"))
            ->move(nLeft + 17, RowTop(vRow[n]));
        PlaceAt(vDeliveryAddress[n], nLeft + 120, RowTop(vRow[n]) - 5, n == 0 ? G::TwoThirdsValueWidth(nWidth) : nValue);
    }
}

// Places the card and the bank fields alike, shown or not, in the same rows from row 1 on. Only
// the height at the end depends on which of them are shown, so a change of payment form needs this
// call again.
void ProposalViewPage::LayOutPayment(int nWidth)
{
    const int nThird = G::Third(nWidth);
    const int nValue = G::ThreeColumnValueWidth(nWidth);
    const int nTop = RowTop(0);
    const auto caption = [this](const char *sName) {
        return payment.panel->findChild<QLabel *>(QString::fromLatin1(sName));
    };
    caption("lblProposalsProposalViewSelectPaymentFormDesc")->move(17, nTop);
    PlaceAt(cboProposalsProposalViewSelectPaymentFormValue, 120, nTop - 5, nValue);
    caption("lblProposalsProposalViewSelectPaymentInstallmentsDesc")->move(nThird + 17, nTop);
    PlaceAt(cboProposalsProposalViewSelectPaymentInstallmentsValue, nThird + 120, nTop - 5, nValue);
    lblProposalsProposalViewSelectPaymentExpirationsDesc->move(2 * nThird + 17, nTop);
    // The combo box and the masked date box take the same place, so they must not be shown
    // together.
    PlaceAt(cboProposalsProposalViewSelectPaymentExpirationsValue, 2 * nThird + 120, nTop - 5, nValue);
    PlaceAt(txtProposalsProposalViewSelectPaymentExpirationsValue, 2 * nThird + 120, nTop - 5, nValue);
    const int nWide = G::TwoThirdsValueWidth(nWidth);
    const int nMonthLeft = 2 * nThird + 120;
    // Month and year share the third column. At 900 it starts at 720, so each gets 180 / 2 - 17 =
    // 73: the month runs from 720 to 793, the separator stands at 800 and the year runs from 810
    // to 883.
    const int nMonthWidth = G::Half(nWidth - nMonthLeft) - 17;
    // Card: holder and expiry; number and security code; brand.
    caption("lblProposalsProposalViewSelectPaymentCardNameDesc")->move(17, RowTop(1));
    PlaceAt(txtProposalsProposalViewSelectPaymentCardNameValue, 120, RowTop(1) - 5, nWide);
    caption("lblProposalsProposalViewSelectPaymentCardDateDesc")->move(2 * nThird + 17, RowTop(1));
    PlaceAt(cboProposalsProposalViewSelectPaymentCardDateMonthValue, nMonthLeft, RowTop(1) - 5, nMonthWidth);
    caption("lblProposalsProposalViewSelectPaymentCardDateSepDesc")->move(nMonthLeft + nMonthWidth + 7, RowTop(1));
    PlaceAt(cboProposalsProposalViewSelectPaymentCardDateYearValue, nWidth - 17 - nMonthWidth, RowTop(1) - 5, nMonthWidth);
    caption("lblProposalsProposalViewSelectPaymentCardNumberDesc")->move(17, RowTop(2));
    PlaceAt(txtProposalsProposalViewSelectPaymentCardNumberValue, 120, RowTop(2) - 5, nWide);
    // Inside the number box's right end: 3 pixels in, 1 lower than centred.
    const QRect number = txtProposalsProposalViewSelectPaymentCardNumberValue->geometry();
    QWidget *brand = pnlProposalsProposalViewSelectPaymentCardNumberValue;
    // QRect::right() is the last pixel inside, hence the + 1. For a number box at 120 and 463 wide
    // it is 582, and a brand 24 wide goes to 583 - 3 - 24 = 556. The number box must have been
    // placed before its geometry is read.
    brand->move(number.right() + 1 - 3 - brand->width(), number.y() + (number.height() - brand->height()) / 2 + 1);
    caption("lblProposalsProposalViewSelectPaymentCardCVVDesc")->move(2 * nThird + 17, RowTop(2));
    PlaceAt(txtProposalsProposalViewSelectPaymentCardCVVValue, nMonthLeft, RowTop(2) - 5, nWidth - 17 - nMonthLeft);
    caption("lblProposalsProposalViewSelectPaymentCardFlagDesc")->move(17, RowTop(3));
    PlaceAt(cboProposalsProposalViewSelectPaymentCardFlagValue, 120, RowTop(3) - 5, nWidth - 17 - 120);
    // Bank: bank; branch and its digit; account and its digit; account type.
    caption("lblProposalsProposalViewSelectPaymentBankDesc")->move(17, RowTop(1));
    PlaceAt(cboProposalsProposalViewSelectPaymentBankValue, 120, RowTop(1) - 5, nWide);
    caption("lblProposalsProposalViewSelectPaymentAgencyDesc")->move(17, RowTop(2));
    PlaceAt(txtProposalsProposalViewSelectPaymentAgencyValue, 120, RowTop(2) - 5, nWide);
    caption("lblProposalsProposalViewSelectPaymentAgencyDigitDesc")->move(2 * nThird + 17, RowTop(2));
    PlaceAt(txtProposalsProposalViewSelectPaymentAgencyDigitValue, nMonthLeft, RowTop(2) - 5, nValue);
    caption("lblProposalsProposalViewSelectPaymentAccountDesc")->move(17, RowTop(3));
    PlaceAt(txtProposalsProposalViewSelectPaymentAccountValue, 120, RowTop(3) - 5, nWide);
    caption("lblProposalsProposalViewSelectPaymentAccountDigitDesc")->move(2 * nThird + 17, RowTop(3));
    PlaceAt(txtProposalsProposalViewSelectPaymentAccountDigitValue, nMonthLeft, RowTop(3) - 5, nValue);
    caption("lblProposalsProposalViewSelectPaymentAccountTypeDesc")->move(17, RowTop(4));
    PlaceAt(cboProposalsProposalViewSelectPaymentAccountTypeValue, 120, RowTop(4) - 5, nWide);
    // Starts from the first row, which is the whole section when neither set is shown. Visible
    // card fields carry it down to row 3 and bank fields to row 4. It comes last because it reads
    // the positions just given.
    int nBottom = nTop - 5 + nEditHeight;
    for (QWidget *w : CardControls() + BankControls())
        if (w->isVisibleTo(payment.panel))
            nBottom = std::max(nBottom, w->y() + w->height());
    payment.panel->setFixedHeight(nBottom + 17);
}

bool ProposalViewPage::eventFilter(QObject *watched, QEvent *event)
{
    if (event->type() == QEvent::KeyPress && watched == txtProposalsProposalViewSelectPaymentCardCVVValue) {
        const auto *key = static_cast<QKeyEvent *>(event);
        // A refused key is swallowed before the box sees it. Keys without text, such as the
        // arrows, pass untested; Backspace carries a control character as text, so
        // SecurityCodeKeyAccepted decides on it as well.
        if (!key->text().isEmpty() && !ProposalViewChoices::SecurityCodeKeyAccepted(txtProposalsProposalViewSelectPaymentCardCVVValue->text(), key->key()))
            return true;
    }
    // A scroll bar coming or going changes the sections' width.
    if (event->type() == QEvent::Resize && watched == pnlProposalsProposalViewMain->viewport() &&
        static_cast<QResizeEvent *>(event)->oldSize().width() != static_cast<QResizeEvent *>(event)->size().width())
        LayOutSections();
    // On leaving, the label to grey is worked out from the page in front and not from the label
    // left: with page 0 in front it is the additional one. Leaving the front label therefore does
    // not put out its light.
    if (watched == lblProposalsProposalViewMainMain || watched == lblProposalsProposalViewMainAdditional) {
        const bool bAdditional = watched == lblProposalsProposalViewMainAdditional;
        // Pointed at, a label lights up; left, the sub-tab behind goes grey again.
        if (event->type() == QEvent::Enter && static_cast<QWidget *>(watched)->isEnabled())
            LightMainTab(bAdditional, true);
        else if (event->type() == QEvent::Leave)
            LightMainTab(pgcProposalsProposalViewMain->currentIndex() == 0, false);
    }
    if (event->type() == QEvent::Enter || event->type() == QEvent::Leave) {
        const bool bEnter = event->type() == QEvent::Enter;
        if (watched == imgProposalsProposalViewSave)
            imgProposalsProposalViewSave->SetImageIndex(bEnter ? 44 : 43);
        else if (watched == imgProposalsProposalViewCancel)
            imgProposalsProposalViewCancel->SetImageIndex(bEnter ? 46 : 45);
        // The image of the page in front keeps its lit picture, and a disabled one does not react.
        // Skipping the front page on Leave matters most: it would otherwise look unselected once
        // the mouse moved away.
        for (int n = 0; n < 4; ++n) {
            IndexedImage *image = vSideImages[static_cast<std::size_t>(n)];
            if (watched == image && image->isEnabled() && n != nSidePage)
                image->SetImageIndex(proposalSideImages[n] + (bEnter ? 1 : 0));
        }
    }
    // Apart from a refused key, the filter only watches, and the events go on to their widgets.
    return QWidget::eventFilter(watched, event);
}

void ProposalViewPage::SetWindowLanguage()
{
    // The order counts: full texts first, then the hints copied from them, then the shortening.
    // With the last two swapped, a hint would repeat the shortened caption. The additional fields'
    // captions end in a number and not in "Desc", so the loops below leave them alone.
    WindowTextApplier::Apply(*this, ProposalViewTextRows(), nLanguage);
    // A caption longer than its column shows whole in its hint.
    for (QLabel *label : findChildren<QLabel *>())
        if (label->objectName().endsWith(u"Desc"))
            label->setToolTip(label->text());
    // The contact's name caption is shortened to the room left of its box.
    if (auto *name = findChild<QLabel *>(QStringLiteral("lblProposalsProposalViewSelectContactNameDesc")))
        name->setText(TUtil::FitTextToWidth(name->text(), 110));
    // The other form captions stand 17 in, their boxes 120 in: one that would run under its box is cut short.
    std::vector<const TProposalViewSection *> vForms{&campaign, &delivery, &payment, &contactForm};
    // The contact section is not among the forms, since its name caption has just been fitted by
    // its own rule.
    for (const TProposalWorkflowPanel &w : vWorkflows)
        vForms.push_back(&w.section);
    // Measures with each label's own font and cuts at 120 - 17 = 103 pixels, ending in an
    // ellipsis; a caption that fits stays as it is.
    for (const TProposalViewSection *form : vForms)
        for (QLabel *label : form->panel->findChildren<QLabel *>())
            if (label->objectName().endsWith(u"Desc"))
                label->setText(label->fontMetrics().elidedText(label->text(), Qt::ElideRight, nFormCaptionRoom));
    // The two sub-tab captions may have changed length, so the labels and their lines are placed
    // anew.
    PlaceMainTabs();
}
