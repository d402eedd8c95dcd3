/*
 * Builds the lead view in code and fills it: an action bar on top, four side images at the left,
 * and beside them an info strip over a stack of four pages. The constructor creates the fixed
 * widgets, while ChangePgcLeadsLeadsView places them again on a resize. A lead's data arrives
 * through the Show, Fill, Arm and Apply methods, and a click on a side image changes the page and
 * reads its grid again. The name and image arrays are matched by index, so their orders must stay
 * in step.
 */
#include "crm/leads/view/LeadViewPage.h"

#include "core/records/ConfigListsTelephony.h"
#include "core/records/Translate.h"
#include "core/records/Variables.h"
#include "core/util/Util.h"
#include "core/util/time/StoredDateShown.h"
#include "crm/CRMLook.h"
#include "crm/CRMWidgets.h"
#include "crm/ForwardPanel.h"
#include "crm/InnerTabBar.h"
#include "crm/contact_view/build/ContactViewImages.h"
#include "crm/ValidateCRM.h"
#include "crm/leads/LeadsTexts.h"
#include "crm/leads/LeadStateImages.h"
#include "crm/leads/view/LeadViewDatebook.h"
#include "crm/leads/view/LeadViewGrids.h"
#include "crm/leads/view/LeadViewTexts.h"
#include "core/log/Logger.h"
#include "crm/leads/view/LeadViewTextRows.h"
#include "crm/leads/LeadsImages.h"
#include "crm/leads/view/RingProgressBar.h"
#include "platform/ui/controls/ClickWatch.h"
#include "platform/ui/look/IndexedImage.h"
#include "ui/texts/LayoutRules.h"
#include "platform/ui/controls/PageControl.h"
#include "ui/shell/navigation/DynamicPanelClosers.h"
#include "ui/shell/window/frmPrincipal.h"
#include "ui/texts/WindowTextApplier.h"
#include "platform/ui/controls/PlainText.h"

#include <QCheckBox>
#include <QComboBox>
#include <QEvent>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QScrollArea>
#include <QScrollBar>
#include <QTabBar>
#include <QTableWidget>
#include <QVBoxLayout>

#include <cmath>

namespace {

constexpr int nInfoStripHeight = 71;
// The info cards of the strip: their size, the gap between two of them and
// the top and height of the line right of each; the strip is a pixel higher
// than a card and a blank band stands under it.
constexpr int nInfoBoxWidth = 178;
constexpr int nInfoBoxHeight = 90;
constexpr int nBoxStripHeight = nInfoBoxHeight + 1;
constexpr int nBoxSeparatorHeight = 19;
constexpr int nInfoBoxGap = 5;
constexpr int nInfoBoxLineTop = 10;
constexpr int nEditLeft = 120;

// Save, cancel, new appointment, new proposal, add contact, delete, forward.
const char *const actionNames[] = {"imgLeadsLeadsViewSave",        "imgLeadsLeadsViewCancel",
                                   "imgLeadsLeadsViewNewAppointment", "imgLeadsLeadsViewNewProposal",
                                   "imgLeadsLeadsViewAddContact",  "imgLeadsLeadsViewDeleteLead",
                                   "imgLeadsLeadsViewFwdLead"};
// One picture for each entry of actionNames, in the same order.
const int actionImages[] = {43, 45, 49, 132, 35, 150, 140};
// The order is that of sidePages and leadSideImages; the position is the page number used
// throughout the class.
const char *const leadSideNames[] = {"imgLeadsLeadsViewMain", "imgLeadsLeadsViewHistory", "imgLeadsLeadsViewEvents",
                                 "imgLeadsLeadsViewDatebook"};
const char *const sidePages[] = {"tabLeadsLeadsViewMain", "tabLeadsLeadsViewHistory", "tabLeadsLeadsViewEvents",
                                 "tabLeadsLeadsViewDatebook"};
// The picture of a page that is not shown; the number after it is the picture for the shown state,
// as SideImage works out.
const int leadSideImages[] = {4, 8, 10, 12};
const char *const stateNames[] = {"imgLeadsLeadsViewInfoLead",       "imgLeadsLeadsViewInfoOrigin",
                                  "imgLeadsLeadsViewInfoVisualized", "imgLeadsLeadsViewInfoContacted",
                                  "imgLeadsLeadsViewInfoIndication", "imgLeadsLeadsViewInfoProposal",
                                  "imgLeadsLeadsViewInfoPinned"};
const char *const boxNames[] = {"CodValue", "PhoneRetryValue", "ClassificationValue", "SubClassificationValue",
                                "LastDialValue"};
// Same order as boxNames and boxDescNames, since BuildBoxStrip takes all three by one index.
const char *const boxPanelNames[] = {"pnlLeadsLeadsViewMainInfoCod", "pnlLeadsLeadsViewMainInfoPhoneRetry",
                                     "pnlLeadsLeadsViewMainInfoClassification",
                                     "pnlLeadsLeadsViewMainInfoSubClassification",
                                     "pnlLeadsLeadsViewMainInfoLastDial"};
const char *const boxDescNames[] = {"CodDesc", "PhoneRetryDesc", "ClassificationDesc", "SubClassificationDesc",
                                    "LastDialDesc"};
// The first two belong to the mailing section and the rest to the lead's own. ShowMainValues lists
// its value slots in this order, so a field added here needs its slot there.
const char *const fieldNames[] = {"Campaign", "MailingInfo", "Name", "EMail", "Document", "Order", "ExternalCod"};
// Entry n belongs to side page n + 1, because page 0 holds the form and has no grid.
const char *const gridNames[] = {"grdLeadsLeadsViewHistory", "grdLeadsLeadsViewEvents", "grdLeadsLeadsViewDatebook"};
const int gridColumns[] = {3, 4, 6};

QString Prefixed(const char *sPrefix, const char *sName)
{
    return QString::fromLatin1(sPrefix) + QString::fromLatin1(sName);
}

// A plain QWidget fills its own background only with autoFillBackground on; the colour is then
// taken from the palette's Window role.
QWidget *Panel(QWidget *parent, const char *sName, const QColor &colour)
{
    auto *panel = Named(new QWidget(parent), QString::fromLatin1(sName));
    panel->setAutoFillBackground(true);
    QPalette palette = panel->palette();
    palette.setColor(QPalette::Window, colour);
    panel->setPalette(palette);
    return panel;
}

// Makes a borderless scroll area that fills the parent page and hands back, through content, the
// white panel on which the rows are put.
QScrollArea *ScrollBox(QWidget *parent, const char *sName, QWidget *&content)
{
    auto *box = Named(new QScrollArea(parent), QString::fromLatin1(sName));
    box->setFrameShape(QFrame::NoFrame);
    box->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    // The form is white under its rows.
    content = Panel(box, "", Qt::white);
    // The scroll area now owns the panel but does not size it, as widgetResizable is left off; the
    // panel's size has to be set along with its rows.
    box->setWidget(content);
    auto *layout = new QVBoxLayout(parent);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(box);
    return box;
}

// The pictures of the action bar: those of a contact view's, the add-contact
// picture of the contacts list and the delete picture of the leads tab.
QMap<int, QPixmap> ActionImages()
{
    QMap<int, QPixmap> images = ContactViewImages::Actions();
    const QMap<int, QPixmap> leads = LeadsActionImages();
    // insert replaces a picture that already has the same number, so the leads tab's pictures win
    // for these four.
    for (int n : {35, 36, 150, 151})
        images.insert(n, leads.value(n));
    return images;
}

} // namespace

// The order of the steps matters. pnlLeadsLeadsView must exist before the strip and the pages put
// into it, and the main page goes in before the grid pages because pages are later picked by
// index. ShowSidePage touches the title, the side images and the info labels, so it can only run
// once they are all built.
LeadViewPage::LeadViewPage(QWidget *parent) : QWidget(parent)
{
    setObjectName(QStringLiteral("pnlLeadsLeadsViewPage"));
    BuildActionBar();
    BuildSideBar();
    pnlLeadsLeadsView = Panel(this, "pnlLeadsLeadsView", Qt::white);
    BuildInfoStrip();
    pgcLeadsLeadsView = HiddenTabPages(pnlLeadsLeadsView, "pgcLeadsLeadsView");
    BuildMainPage(NamedPage(pgcLeadsLeadsView, sidePages[0]));
    BuildGridPages();
    const TForwardPanel forward = BuildForwardPanel(this, QStringLiteral("LeadsLeadsViewMainFwd"));
    pnlLeadsLeadsViewMainFwd = forward.panel;
    lblLeadsLeadsViewMainFwd = forward.label;
    cboLeadsLeadsViewMainFwd = forward.list;
    cmdLeadsLeadsViewMainFwd = forward.button;
    // n is captured by value, so each image keeps its own page number after the loop has ended.
    for (int n = 0; n < 4; ++n)
        connect(vSideImages[static_cast<std::size_t>(n)], &IndexedImage::clicked, this, [this, n] { SideImageClick(n); });
    ShowSidePage(0);
    ConnectActions();
}

// Looks the image up by object name, such as those in actionNames; an unknown name gives null.
IndexedImage *LeadViewPage::Action(const char *sName) const
{
    return findChild<IndexedImage *>(QString::fromLatin1(sName));
}

void LeadViewPage::BuildActionBar()
{
    pnlLeadsLeadsViewActions = Panel(this, "pnlLeadsLeadsViewActions", QColor(0xFB, 0xFB, 0xFB));
    const QMap<int, QPixmap> images = ActionImages();
    for (std::size_t n = 0; n < std::size(actionNames); ++n) {
        auto *image = Named(new IndexedImage(pnlLeadsLeadsViewActions), QString::fromLatin1(actionNames[n]));
        image->SetImages(images);
        image->SetImageIndex(actionImages[n]);
        image->resize(44, 47);
        // The list keeps the order of actionNames, on which ApplyActions and the placing of the
        // bar rely.
        vActions.push_back(image);
    }
}

void LeadViewPage::BuildSideBar()
{
    pnlLeadsLeadsViewSideBar = Panel(this, "pnlLeadsLeadsViewSideBar", QColor(0xF3, 0xF3, 0xF3));
    // No picture is chosen here; ShowSidePage does that for all the side images when the
    // constructor ends.
    for (std::size_t n = 0; n < vSideImages.size(); ++n) {
        auto *image = Named(new IndexedImage(pnlLeadsLeadsViewSideBar), QString::fromLatin1(leadSideNames[n]));
        image->SetImages(ContactViewImages::SideBar());
        image->setGeometry(0, SideBarImageTop(static_cast<int>(n)), nSideBarWidth, nSideBarWidth);
        vSideImages[n] = image;
    }
}

void LeadViewPage::BuildInfoStrip()
{
    pnlLeadsLeadsViewMainInfo = Panel(pnlLeadsLeadsView, "pnlLeadsLeadsViewMainInfo", Qt::white);
    lblLeadsLeadsViewMainInfoTitle =
        Named(PlainText::Label(pnlLeadsLeadsViewMainInfo), QStringLiteral("lblLeadsLeadsViewMainInfoTitle"));
    lblLeadsLeadsViewMainInfoTitle->setFont(OpenSans(16, false));
    lblLeadsLeadsViewMainInfoTitle->setStyleSheet(QStringLiteral("color: #7A7A7A;"));
    lblLeadsLeadsViewMainInfoTitle->setGeometry(17, 17, 300, 28);
    prbLeadsLeadsViewMainAutoDial = Named(new RingProgressBar(pnlLeadsLeadsViewMainInfo),
                                          QStringLiteral("prbLeadsLeadsViewMainAutoDial"));
    prbLeadsLeadsViewMainAutoDial->move(17, 10);
    // The ring stays hidden until ArmAutoDial is given a time above 0.
    prbLeadsLeadsViewMainAutoDial->hide();
    pnlLeadsLeadsViewInfoView = Panel(pnlLeadsLeadsViewMainInfo, "pnlLeadsLeadsViewInfoView", Qt::white);
    for (std::size_t n = 0; n < vStateImages.size(); ++n) {
        auto *image = Named(new IndexedImage(pnlLeadsLeadsViewInfoView), QString::fromLatin1(stateNames[n]));
        image->SetImages(LeadsEntryImages());
        // The images stand 44 apart from 15 on, so the seventh is at 15 + 6 * 44 = 279.
        image->setGeometry(15 + static_cast<int>(n) * 44, 13, 29, 29);
        vStateImages[n] = image;
    }
    // The panel ends 15 after the last image: 279 + 29 + 15 = 323 wide. Its width is fixed here,
    // and a resize only moves it to the right edge.
    pnlLeadsLeadsViewInfoView->resize(vStateImages.back()->x() + vStateImages.back()->width() + 15, nInfoStripHeight);
}

// Stacks the card strip, the two inner tabs and their pages. The geometry is left to
// ChangePgcLeadsLeadsView, since it depends on the size of the view.
void LeadViewPage::BuildMainPage(QWidget *page)
{
    BuildBoxStrip(page);
    pnlLeadsLeadsViewMainInfoMainActions = Panel(page, "pnlLeadsLeadsViewMainInfoMainActions", Qt::white);
    lblLeadsLeadsViewMainInfoMain =
        Named(PlainText::Label(pnlLeadsLeadsViewMainInfoMainActions), QStringLiteral("lblLeadsLeadsViewMainInfoMain"));
    lblLeadsLeadsViewMainInfoCustom =
        Named(PlainText::Label(pnlLeadsLeadsViewMainInfoMainActions), QStringLiteral("lblLeadsLeadsViewMainInfoCustom"));
    pnlLeadsLeadsViewMainInfoMainBaseLine =
        Panel(pnlLeadsLeadsViewMainInfoMainActions, "pnlLeadsLeadsViewMainInfoMainBaseLine", QColor(0xEA, 0xE9, 0xE9));
    pnlLeadsLeadsViewMainInfoMainLineMain = Panel(pnlLeadsLeadsViewMainInfoMainActions,
                                                  "pnlLeadsLeadsViewMainInfoMainLineMain", ButtonColour());
    pnlLeadsLeadsViewMainInfoMainLineCustom = Panel(pnlLeadsLeadsViewMainInfoMainActions,
                                                    "pnlLeadsLeadsViewMainInfoMainLineCustom", ButtonColour());
    for (QLabel *label : {lblLeadsLeadsViewMainInfoMain, lblLeadsLeadsViewMainInfoCustom}) {
        label->setCursor(Qt::PointingHandCursor);
        // Labels do not report the mouse entering or leaving by signal, so the page watches their
        // events for the hover look.
        label->installEventFilter(this);
        ClickWatch::On(label, [this, label] { ShowInfoPage(label == lblLeadsLeadsViewMainInfoCustom); });
    }
    pnlLeadsLeadsViewMainInfoMainSeparator =
        Panel(page, "pnlLeadsLeadsViewMainInfoMainSeparator", Qt::white);
    pgcLeadsLeadsViewMainInfo = HiddenTabPages(page, "pgcLeadsLeadsViewMainInfo");
    BuildMainFields(NamedPage(pgcLeadsLeadsViewMainInfo, "tabLeadsLeadsViewMainInfoMain"));
    BuildCustomFields(NamedPage(pgcLeadsLeadsViewMainInfo, "tabLeadsLeadsViewMainInfoCustom"));
    // Brings the page and the look of both labels into agreement from the start.
    ShowInfoPage(false);
}

void LeadViewPage::BuildBoxStrip(QWidget *page)
{
    pnlLeadsLeadsViewMainInfoMain = Panel(page, "pnlLeadsLeadsViewMainInfoMain", Qt::white);
    const QString sGrey = QStringLiteral("color: #7A7A7A;");
    for (std::size_t n = 0; n < vBoxValues.size(); ++n) {
        // The card, its line and its top bar are all children of the strip. The line can therefore
        // stand outside the card, and PlaceBoxValues has to place all three.
        QWidget *box = vBoxes[n] = Panel(pnlLeadsLeadsViewMainInfoMain, boxPanelNames[n], Qt::white);
        vBoxLines[n] = Panel(pnlLeadsLeadsViewMainInfoMain, "", QColor(0xD9, 0xD9, 0xD9));
        vBoxLines[n]->setObjectName(QString::fromLatin1(boxPanelNames[n]) + QStringLiteral("Line"));
        vBoxTops[n] = Panel(pnlLeadsLeadsViewMainInfoMain, "", ButtonColour());
        vBoxTops[n]->setObjectName(QString::fromLatin1(boxPanelNames[n]) + QStringLiteral("Top"));
        auto *desc = Named(PlainText::Label(box), Prefixed("lblLeadsLeadsViewMainInfo", boxDescNames[n]));
        desc->setFont(OpenSans(9, false));
        desc->setStyleSheet(sGrey);
        desc->move(11, 7);
        auto *value = Named(PlainText::Label(box), Prefixed("lblLeadsLeadsViewMainInfo", boxNames[n]));
        // The code and the persistence are large; the classifications and the last dial smaller.
        value->setFont(OpenSans(n < 2 ? 16 : 10, true));
        value->setStyleSheet(sGrey);
        value->setAlignment(Qt::AlignCenter);
        // A long classification breaks into lines instead of being cut at the card's fixed width.
        value->setWordWrap(true);
        vBoxValues[n] = value;
    }
}

// Builds the form from top to bottom with nTop as the running position: the mailing section, then
// the lead's own section with its pin row, both in the left column. The titles for phones and
// notes are made here too.
void LeadViewPage::BuildMainFields(QWidget *page)
{
    pnlLeadsLeadsViewMain = ScrollBox(page, "pnlLeadsLeadsViewMain", pnlMainContent);
    // The rows follow the box's width whenever it changes, the first showing included.
    pnlLeadsLeadsViewMain->viewport()->installEventFilter(this);
    // Adds a section title and its bar and returns the top of the row below: a title at 17 gives
    // 57.
    const auto sectionTitle = [this](const char *sName, int nTop) {
        auto *title = Named(PlainText::Label(pnlMainContent), QString::fromLatin1(sName));
        title->setFont(OpenSans(10, true));
        title->setGeometry(nFieldLeft, nTop, 300, 22);
        // Swaps the lbl prefix for pnl, so the bar has its title's name with only the prefix
        // changed.
        const QByteArray sBar = "pnl" + QByteArray(sName).mid(3);
        // The bar gets no geometry yet; PlaceTitleBars works it out from the title it is paired
        // with.
        vTitleBars.push_back({title, Panel(pnlMainContent, sBar.constData(), ButtonColour())});
        return nTop + 40;
    };
    int nTop = sectionTitle("lblLeadsLeadsViewMainInfoMailingTitle", 17);
    for (const char *sField : fieldNames) {
        // The dialler's campaign and mailing first, then the lead's own data, headed by its pin.
        if (vMainFields.size() == 2) {
            // The ten extra pixels set the second section apart from the last mailing row.
            nTop = sectionTitle("lblLeadsLeadsViewMainInfoMainTitle", nTop + 10);
            auto *pin = Named(PlainText::Label(pnlMainContent), QStringLiteral("lblLeadsLeadsViewMainInfoPin"));
            pin->setFont(OpenSans(9, false));
            pin->setGeometry(nFieldLeft, nTop + 5, nEditLeft - nFieldLeft - 8, 20);
            chkLeadsLeadsViewMainInfoPin =
                Named(new QCheckBox(pnlMainContent), QStringLiteral("chkLeadsLeadsViewMainInfoPin"));
            chkLeadsLeadsViewMainInfoPin->setGeometry(nEditLeft, nTop + 3, 24, 24);
            // The pin takes a whole row, so the next field starts one step lower.
            nTop += nViewRowStep;
        }
        auto *label = Named(PlainText::Label(pnlMainContent), Prefixed("lblLeadsLeadsViewMainInfo", sField));
        label->setFont(OpenSans(9, false));
        label->setGeometry(nFieldLeft, nTop + 5, nEditLeft - nFieldLeft - 8, 20);
        auto *edit = Named(new QLineEdit(pnlMainContent), Prefixed("txtLeadsLeadsViewMainInfo", sField));
        // These fields only show the lead; their text is set in ShowMainValues.
        edit->setReadOnly(true);
        edit->setFont(OpenSans(9, true));
        edit->setStyleSheet(QStringLiteral("color: #999999;"));
        edit->setGeometry(nEditLeft, nTop, 400, 27);
        vMainLabels.push_back(label);
        // The place in this list is what ties a field to its value slot in ShowMainValues.
        vMainFields.push_back(edit);
        nTop += nViewRowStep;
    }
    lblLeadsLeadsViewMainInfoPhonesTitle =
        Named(PlainText::Label(pnlMainContent), QStringLiteral("lblLeadsLeadsViewMainInfoPhonesTitle"));
    lblLeadsLeadsViewMainInfoPhonesTitle->setFont(OpenSans(10, true));
    // The phones stand in the right column, their title on the first title's top.
    lblLeadsLeadsViewMainInfoPhonesTitle->setGeometry(nFieldLeft, 17, 300, 22);
    vTitleBars.push_back({lblLeadsLeadsViewMainInfoPhonesTitle,
                          Panel(pnlMainContent, "pnlLeadsLeadsViewMainInfoPhonesTitle", ButtonColour())});
    lblLeadsLeadsViewMainHistoryTitle =
        Named(PlainText::Label(pnlMainContent), QStringLiteral("lblLeadsLeadsViewMainHistoryTitle"));
    lblLeadsLeadsViewMainHistoryTitle->setFont(OpenSans(10, true));
    pnlLeadsLeadsViewMainHistoryTitle =
        Panel(pnlMainContent, "pnlLeadsLeadsViewMainHistoryTitle", ButtonColour());
    memLeadsLeadsViewMainHistoryValue =
        Named(new QPlainTextEdit(pnlMainContent), QStringLiteral("memLeadsLeadsViewMainHistoryValue"));
    memLeadsLeadsViewMainHistoryValue->move(nFieldLeft, 0);
    memLeadsLeadsViewMainHistoryValue->setFont(OpenSans(9, true));
    // A note typed is a change the save must not lose.
    connect(memLeadsLeadsViewMainHistoryValue, &QPlainTextEdit::textChanged, this, [this] {
        // Emptying the memo fires textChanged as well, so blank text must not count as a change.
        // It does not take back a flag that is already set.
        if (!memLeadsLeadsViewMainHistoryValue->toPlainText().trimmed().isEmpty())
            MyAppControl.MyCRMInfo.MyLeadsViewDynamic.bModified = true;
    });
}

void LeadViewPage::BuildCustomFields(QWidget *page)
{
    pnlLeadsLeadsViewMainCustom = ScrollBox(page, "pnlLeadsLeadsViewMainCustom", pnlCustomContent);
    // Same watch as on the main form, so that either viewport changing its size lays the rows out
    // again.
    pnlLeadsLeadsViewMainCustom->viewport()->installEventFilter(this);
    lblLeadsLeadsViewMainInfoCustomTitle =
        Named(PlainText::Label(pnlCustomContent), QStringLiteral("lblLeadsLeadsViewMainInfoCustomTitle"));
    lblLeadsLeadsViewMainInfoCustomTitle->setFont(OpenSans(10, true));
    lblLeadsLeadsViewMainInfoCustomTitle->setGeometry(nFieldLeft, 17, 300, 22);
    pnlLeadsLeadsViewMainInfoCustomTitle =
        Panel(pnlCustomContent, "pnlLeadsLeadsViewMainInfoCustomTitle", ButtonColour());
}

// Adds the history, events and datebook pages in that order, each with one read-only table. The
// titles' texts come later, with the window's language.
void LeadViewPage::BuildGridPages()
{
    for (std::size_t n = 0; n < vGrids.size(); ++n) {
        // Page 0 is the form built before, hence the shift by one.
        QWidget *page = NamedPage(pgcLeadsLeadsView, sidePages[n + 1]);
        auto *grid = Named(new QTableWidget(0, gridColumns[n], page), QString::fromLatin1(gridNames[n]));
        // Each column has its title item for the window's texts to name.
        for (int c = 0; c < gridColumns[n]; ++c)
            grid->setHorizontalHeaderItem(c, new QTableWidgetItem);
        grid->verticalHeader()->hide();
        // The last column takes up the width that the others leave.
        grid->horizontalHeader()->setStretchLastSection(true);
        grid->setEditTriggers(QAbstractItemView::NoEditTriggers);
        grid->setSelectionBehavior(QAbstractItemView::SelectRows);
        grid->move(17, 17);
        vGrids[n] = grid;
    }
    // The third grid is the datebook's, and its further setup lies with LeadViewDatebook.
    LeadViewDatebook::InstallGrid(*vGrids[2]);
}

void LeadViewPage::ShowState(const TLeadViewReading &r)
{
    // The values follow the order of stateNames; the fifth place, that of the indication image, is
    // passed as a fixed false here.
    const auto vState = LeadStateImages::Of({r.nPotential, r.nOrigin, r.bViewed, r.bContacted, false, r.nOrderState,
                                             r.bPinned});
    // The loop runs over the states returned, so there must not be more of them than there are
    // state images.
    for (std::size_t n = 0; n < vState.size(); ++n) {
        vStateImages[n]->SetImageIndex(vState[n].nIndex);
        vStateImages[n]->setToolTip(Tr(*vState[n].hint));
    }
}

// Puts a lead's stored values into the cards, the pin and the fields. Values are trimmed on the
// way, and the code and the last dial are also formatted.
void LeadViewPage::ShowMainValues(const TLeadsViewValues &values, bool bPinned)
{
    const auto slot = [&values](int n) { return values.vLeadPersonalValue[static_cast<std::size_t>(n)].trimmed(); };
    vBoxValues[0]->setText(LeadViewLook::LeadCode(slot(LEAD_VIEW_COD)));
    vBoxValues[1]->setText(slot(LEAD_VIEW_PERSISTENCIA));
    vBoxValues[2]->setText(slot(LEAD_VIEW_CLASS_DESC));
    vBoxValues[3]->setText(slot(LEAD_VIEW_SUBCLASS_DESC));
    vBoxValues[4]->setText(StoredDateShown(slot(LEAD_VIEW_LAST_DIAL)));
    PlaceBoxValues();
    chkLeadsLeadsViewMainInfoPin->setChecked(bPinned);
    // Slot n goes to field n, so this list must keep the order of fieldNames.
    const int fieldSlots[] = {LEAD_VIEW_CAMPANHA_DESC, LEAD_VIEW_MAILING_DESC, LEAD_VIEW_NOME,
                              LEAD_VIEW_EMAIL,         LEAD_VIEW_CPF,          LEAD_VIEW_PEDIDO,
                              LEAD_VIEW_CODIGO_EXTERNO};
    for (std::size_t n = 0; n < vMainFields.size(); ++n) {
        vMainFields[n]->setText(slot(fieldSlots[n]));
        // setText leaves the cursor at the end, which would show the tail of a long value; moving
        // it to 0 shows the beginning.
        vMainFields[n]->setCursorPosition(0);
    }
}

// Brings the cards up to date after a dial without reading the lead again. The count is taken from
// the card's own text: 3 becomes 4, and an empty or unreadable text becomes 1. sWhen is shown as
// it is given, so it must already be in display form.
void LeadViewPage::ShowDialPlaced(const QString &sWhen)
{
    bool bCounted = false;
    const int nAttempts = vBoxValues[1]->text().trimmed().toInt(&bCounted);
    vBoxValues[1]->setText(QString::number(bCounted ? nAttempts + 1 : 1));
    vBoxValues[4]->setText(sWhen);
    PlaceBoxValues();
}

void LeadViewPage::PlaceBoxValues()
{
    // The boxes stand centred as a row, each with its line 1 right of it.
    const int nCount = static_cast<int>(vBoxes.size());
    // Five cards and four gaps take 5 * 178 + 4 * 5 = 910, so a strip 1200 wide starts the row at
    // 145. A strip narrower than 910 gives a negative start, and the row is cut at both sides.
    const int nFirst = static_cast<int>(std::nearbyint(
        (pnlLeadsLeadsViewMainInfoMain->width() - nCount * nInfoBoxWidth - (nCount - 1) * nInfoBoxGap) / 2.0));
    for (std::size_t n = 0; n < vBoxes.size(); ++n) {
        const int nLeft = nFirst + static_cast<int>(n) * (nInfoBoxWidth + nInfoBoxGap);
        vBoxes[n]->setGeometry(nLeft, 0, nInfoBoxWidth, nInfoBoxHeight);
        // The line falls into the gap between two cards: for a card at 145 it is at 324, and the
        // next card begins at 328. It is 90 - 20 = 70 high.
        vBoxLines[n]->setGeometry(nLeft + nInfoBoxWidth + 1, nInfoBoxLineTop, 1, nInfoBoxHeight - 2 * nInfoBoxLineTop);
        // The accent line runs along the card's top, in front of it.
        vBoxTops[n]->setGeometry(nLeft, -1, nInfoBoxWidth - 3, 3);
        // Starting at -1, the bar shows two of its three pixels below the strip's edge. Card and
        // bar are siblings, so their stacking decides which one is seen.
        vBoxTops[n]->raise();
        int nDescBottom = 0;
        if (auto *desc = vBoxes[n]->findChild<QLabel *>(Prefixed("lblLeadsLeadsViewMainInfo", boxDescNames[n]))) {
            // The caption's text changes with the language, so its size is taken anew before the
            // value is put under it.
            desc->adjustSize();
            nDescBottom = desc->y() + desc->height();
        }
        // The value gets what the caption leaves, less 17 at the bottom: a caption ending at 22
        // leaves 90 - 22 - 17 = 51.
        vBoxValues[n]->setGeometry(-1, nDescBottom, nInfoBoxWidth, nInfoBoxHeight - nDescBottom - 17);
    }
}

void LeadViewPage::FillForwardTargets(bool bAllowed)
{
    // A panel left open by the previous lead closes, and no agent is chosen
    // until the agent picks one (the first item added selects itself).
    CloseForwardPanel();
    cboLeadsLeadsViewMainFwd->clear();
    const TXferConf &list = MyXferGenericExtenConf;
    // The table is held by column and then by row: column 7 decides whether the entry is offered
    // and column 1 is its text. Without permission the loop does not start and the list stays
    // empty.
    for (int r = 0; bAllowed && r < list.nTotalXfer; ++r)
        if (TUtil::StrToBoolEx(list.vXfer.value(7).value(r)))
            cboLeadsLeadsViewMainFwd->addItem(list.vXfer.value(1).value(r));
    cboLeadsLeadsViewMainFwd->setCurrentIndex(-1);
}

// Resets the ring and the title first, so a time of 0 or less disarms a countdown left by the
// previous lead. With a time above 0 it only prepares the ring at 0 with that maximum; the
// counting is not done here.
void LeadViewPage::ArmAutoDial(int nTimeout)
{
    prbLeadsLeadsViewMainAutoDial->setValue(0);
    prbLeadsLeadsViewMainAutoDial->hide();
    lblLeadsLeadsViewMainInfoTitle->move(17, lblLeadsLeadsViewMainInfoTitle->y());
    if (nTimeout <= 0)
        return;
    prbLeadsLeadsViewMainAutoDial->setMaximum(nTimeout);
    // The ring is placed from the title's own top: a title at 17 puts it at 7.
    prbLeadsLeadsViewMainAutoDial->move(17, lblLeadsLeadsViewMainInfoTitle->y() - 10);
    prbLeadsLeadsViewMainAutoDial->show();
    prbLeadsLeadsViewMainAutoDial->raise();
    // The title moves clear of the ring: 17 to the left of the ring and 17 between the two make
    // the 34.
    lblLeadsLeadsViewMainInfoTitle->move(prbLeadsLeadsViewMainAutoDial->width() + 34, lblLeadsLeadsViewMainInfoTitle->y());
}

void LeadViewPage::ApplyActions(const TLeadViewActions &a)
{
    // The order is that of actionNames, by which vActions was filled; swapping two entries would
    // enable the wrong images.
    const bool vEnabled[] = {a.bSave, a.bCancel, a.bNewAppointment, a.bNewProposal, a.bAddContact, a.bDelete, a.bForward};
    for (std::size_t n = 0; n < vActions.size(); ++n)
        vActions[n]->setEnabled(vEnabled[n]);
    // Read-only rather than disabled, so the notes can still be selected and copied. The phones'
    // flag is not applied here.
    memLeadsLeadsViewMainHistoryValue->setReadOnly(!a.bNotesEditable);
}

// Takes the view back to its starting state: both forms scrolled to the top, the layout renewed,
// and the main page in front with its title and side image.
void LeadViewPage::ShowMainPage()
{
    pnlLeadsLeadsViewMain->verticalScrollBar()->setValue(0);
    pnlLeadsLeadsViewMainCustom->verticalScrollBar()->setValue(0);
    pgcLeadsLeadsView->setCurrentIndex(0);
    // The layout is done before the stack is shown, so that it appears at its final places.
    ChangePgcLeadsLeadsView();
    pnlLeadsLeadsViewMainInfo->raise();
    pgcLeadsLeadsView->show();
    ShowSidePage(0);
}

// nPage indexes the array directly, so it must be 0 to 3; the same holds for SideImageName.
QString LeadViewPage::SidePageName(int nPage)
{
    return QString::fromLatin1(sidePages[nPage]);
}

QString LeadViewPage::SideImageName(int nPage)
{
    return QString::fromLatin1(leadSideNames[nPage]);
}

// Switches the page, the side images and the title together. It reads no data; SideImageClick does
// that after calling it, so other callers get the grid as it was last filled.
void LeadViewPage::ShowSidePage(int nPage)
{
    pgcLeadsLeadsView->setCurrentIndex(nPage);
    for (std::size_t n = 0; n < vSideImages.size(); ++n)
        vSideImages[n]->SetImageIndex(SideImage(static_cast<int>(n), static_cast<int>(n) == nPage));
    const TTextTriple *titles[] = {&LeadViewTexts::TITLE_MAIN, &LeadViewTexts::TITLE_HISTORY,
                                   &LeadViewTexts::TITLE_EVENTS, &LeadViewTexts::TITLE_DATEBOOK};
    // Kept so that SetWindowLanguage can set the title of the same page again in the new language.
    nSidePage = nPage;
    lblLeadsLeadsViewMainInfoTitle->setText(Tr(*titles[nPage]));
    lblLeadsLeadsViewMainInfoTitle->adjustSize();
    // Coming to the main page brings up its main fields, even if the custom ones were open before.
    if (nPage == 0)
        ShowInfoPage(false);
}

// Page 2, for example, has picture 10 when off and 11 when on.
int LeadViewPage::SideImage(int nPage, bool bOn)
{
    return leadSideImages[nPage] + (bOn ? 1 : 0);
}

void LeadViewPage::SideImageClick(int nPage)
{
    // Open panels are closed before the enabled test, so a click on a disabled image closes them
    // too.
    if (frmPrincipal && frmPrincipal->panelClosers)
        frmPrincipal->panelClosers->CloseLeadsLeadsListDynamicPanels();
    if (!vSideImages[static_cast<std::size_t>(nPage)]->isEnabled())
        return;
    ShowSidePage(nPage);
    // The grid is read on each click, even when its page is already in front, so clicking again
    // refreshes it. Page 0 has nothing to read here.
    if (nPage == 1)
        LeadViewGrids::ShowHistory(*vGrids[0]);
    else if (nPage == 2)
        LeadViewGrids::ShowEvents(*vGrids[1]);
    else if (nPage == 3)
        LeadViewDatebook::ShowAppointments();
}

void LeadViewPage::ShowInfoPage(bool bCustom)
{
    pgcLeadsLeadsViewMainInfo->setCurrentIndex(bCustom ? 1 : 0);
    ShowInfoLabels(bCustom, nullptr);
}

// The labels' widths follow their texts, so this runs after a change of language as well as on a
// resize.
void LeadViewPage::PlaceInfoTabs()
{
    PlaceInnerTabBar(*pnlLeadsLeadsViewMainInfoMainActions,
                     {{lblLeadsLeadsViewMainInfoMain, pnlLeadsLeadsViewMainInfoMainLineMain},
                      {lblLeadsLeadsViewMainInfoCustom, pnlLeadsLeadsViewMainInfoMainLineCustom}},
                     *pnlLeadsLeadsViewMainInfoMainBaseLine, 51);
}

// Lights the label and line of the open page and greys the other. A hovered label is lit as well
// while it is enabled; null for hovered leaves only the open page lit.
void LeadViewPage::ShowInfoLabels(bool bCustom, const QLabel *hovered)
{
    const std::pair<QLabel *, QWidget *> vLabels[] = {
        {lblLeadsLeadsViewMainInfoMain, pnlLeadsLeadsViewMainInfoMainLineMain},
        {lblLeadsLeadsViewMainInfoCustom, pnlLeadsLeadsViewMainInfoMainLineCustom}};
    for (std::size_t n = 0; n < std::size(vLabels); ++n) {
        const auto [label, line] = vLabels[n];
        // n is 1 for the custom label, so the comparison holds for the main label when bCustom is
        // false and for the custom one when it is true.
        const bool bShown = (n == 1) == bCustom || (label == hovered && label->isEnabled());
        label->setFont(OpenSans(10, true));
        label->setStyleSheet(bShown ? QStringLiteral("color: black;") : QStringLiteral("color: #CCCCCC;"));
        line->setVisible(bShown);
    }
}

// Lays out the whole view for its present size, from the outside in. The order matters: later
// steps take their width and height from panels placed before them, and the form rows come last.
void LeadViewPage::ChangePgcLeadsLeadsView()
{
    pnlLeadsLeadsViewActions->setGeometry(0, 0, width(), nViewActionBarHeight);
    // One image width apart from the go-back panel's right edge.
    const int nActionsLeft = GoBackWidth(*this);
    for (std::size_t n = 0; n < vActions.size(); ++n)
        vActions[n]->move(nActionsLeft + static_cast<int>(n) * vActions[0]->width(), -1);
    pnlLeadsLeadsViewSideBar->setGeometry(0, nViewActionBarHeight, nSideBarWidth, height() - nViewActionBarHeight);
    pnlLeadsLeadsView->setGeometry(nSideBarWidth, nViewActionBarHeight, width() - nSideBarWidth,
                                   height() - nViewActionBarHeight);
    const int nWidth = pnlLeadsLeadsView->width();
    pnlLeadsLeadsViewMainInfo->setGeometry(0, 0, nWidth, nInfoStripHeight);
    // Only the position changes, so the state images stay at the right edge with the width they
    // were built with.
    pnlLeadsLeadsViewInfoView->move(nWidth - pnlLeadsLeadsViewInfoView->width(), 0);
    pgcLeadsLeadsView->setGeometry(0, nInfoStripHeight, nWidth, pnlLeadsLeadsView->height() - nInfoStripHeight);
    pnlLeadsLeadsViewMainInfoMain->setGeometry(0, 0, nWidth, nBoxStripHeight);
    pnlLeadsLeadsViewMainInfoMainSeparator->setGeometry(0, nBoxStripHeight, nWidth, nBoxSeparatorHeight);
    pnlLeadsLeadsViewMainInfoMainActions->setGeometry(0, nBoxStripHeight + nBoxSeparatorHeight, nWidth, nInnerTabBarHeight);
    // The inner pages begin under the cards, the blank band and the tab bar: 91 + 19 plus the tab
    // bar's height.
    const int nInfoTop = nBoxStripHeight + nBoxSeparatorHeight + nInnerTabBarHeight;
    PlaceInfoTabs();
    pgcLeadsLeadsViewMainInfo->setGeometry(0, nInfoTop, nWidth, pgcLeadsLeadsView->height() - nInfoTop);
    PlaceBoxValues();
    for (QTableWidget *grid : vGrids)
        grid->resize(nWidth - 34, pgcLeadsLeadsView->height() - 34);
    // The form's columns are taken from the viewport's width, so they can be placed only after the
    // stack has its size.
    ResizeLeadsCustomInfo();
}

// The left column's boxes end 17 short of the form's middle.
int LeadViewPage::FieldWidth() const
{
    // A viewport 1000 wide gives 500 - 120 - 17 = 363; a narrow one stops at 100 so the boxes stay
    // usable.
    return std::max(LayoutRules::Half(pnlLeadsLeadsViewMain->viewport()->width()) - nEditLeft - 17, 100);
}

int LeadViewPage::PhoneLabelLeft() const
{
    // The right column repeats the left one's offsets from the middle: labels at nFieldLeft, edits
    // at nEditLeft.
    return LayoutRules::Half(pnlLeadsLeadsViewMain->viewport()->width()) + nFieldLeft;
}

int LeadViewPage::PhoneEditLeft() const
{
    return LayoutRules::Half(pnlLeadsLeadsViewMain->viewport()->width()) + nEditLeft;
}

int LeadViewPage::NotesWidth() const
{
    // The notes span both columns, from nFieldLeft to 34 short of the viewport's right edge, and
    // do not go below 100.
    return std::max(pnlLeadsLeadsViewMain->viewport()->width() - nFieldLeft - 34, 100);
}

// Each form title has its 2-pixel bar under it: the left column's end 17 short
// of the middle, the phones' and the notes' reach as far as the notes.
void LeadViewPage::PlaceTitleBars()
{
    const int nMiddle = LayoutRules::Half(pnlLeadsLeadsViewMain->viewport()->width());
    for (const auto &[title, bar] : vTitleBars) {
        // A title's own left tells its column, so titles must be at their final places before the
        // bars are laid out.
        const int nRight = title->x() < nMiddle ? nMiddle - 17 : nFieldLeft + NotesWidth();
        bar->setGeometry(title->x(), title->y() + title->height() + 1, std::max(nRight - title->x(), 20), 2);
    }
}

bool LeadViewPage::eventFilter(QObject *watched, QEvent *event)
{
    const QEvent::Type tType = event->type();
    // The viewport also changes when the vertical scroll bar comes or goes, which does not resize
    // the page itself; watching it keeps the columns in step.
    if (tType == QEvent::Resize &&
        (watched == pnlLeadsLeadsViewMain->viewport() || watched == pnlLeadsLeadsViewMainCustom->viewport())) {
        ResizeLeadsCustomInfo();
        // False lets the viewport handle its own resize as well.
        return false;
    }
    if (tType == QEvent::Enter || tType == QEvent::Leave)
        HoverEvent(watched, tType);
    return QWidget::eventFilter(watched, event);
}

void LeadViewPage::resizeEvent(QResizeEvent *event)
{
    // The base class sees the event first; the layout then works with the new width and height.
    QWidget::resizeEvent(event);
    ChangePgcLeadsLeadsView();
}

// Sets the fixed texts in the current language, then renews what depends on them: the title, the
// cards, the inner tabs and the phone rows.
void LeadViewPage::SetWindowLanguage()
{
    WindowTextApplier::Apply(*this, LeadViewTextRows(), nLanguage);
    // Until a lead is shown the state images name what each of them tells.
    const TTextTriple *vHints[] = {&LeadsTexts::HINT_AGE,       &LeadsTexts::HINT_ORIGIN,    &LeadsTexts::HINT_VIEWED,
                                   &LeadsTexts::HINT_CONTACTED, &LeadsTexts::HINT_INDICATED, &LeadsTexts::HINT_NO_PROPOSAL,
                                   &LeadsTexts::HINT_PINNED};
    for (std::size_t n = 0; n < vStateImages.size(); ++n)
        vStateImages[n]->setToolTip(Tr(*vHints[n]));
    // The datebook is dealt with only while it is the page in front.
    if (nSidePage == 3)
        LeadViewDatebook::LeadViewDatebook(false);
    // Sets the title again in the new language; on page 0 this also goes back from the custom
    // fields to the main ones.
    ShowSidePage(nSidePage);
    // Captions may have a new height now, and the values stand right below them.
    PlaceBoxValues();
    PlaceInfoTabs();
    TranslatePhoneRows();
}
