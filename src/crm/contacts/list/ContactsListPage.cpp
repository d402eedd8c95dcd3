/*
 * Builds the contacts list page and passes its clicks on to TValidateCRM, which reads lists,
 * changes pages and opens contacts. Entries live in vEntries by row number, and their widgets
 * carry that number in the "Tag" property, which Hover uses to find the row. The filter toggles
 * also use "Tag", there as their on or off state, and Filters reads it back for the calls that
 * need it. BuildEntry fills a slot, LayOutEntry and MarkVisualized adjust it, and DestroyEntry
 * empties it.
 */
#include "crm/contacts/list/ContactsListPage.h"

#include "core/records/Translate.h"
#include "core/records/Variables.h"
#include "core/util/Util.h"
#include "crm/CRMLook.h"
#include "crm/CRMWidgets.h"
#include "crm/ValidateCRM.h"
#include "crm/contacts/ContactsModuleEntry.h"
#include "crm/contacts/ContactsModuleRecord.h"
#include "crm/contacts/ContactsImages.h"
#include "crm/contacts/ContactsTexts.h"
#include "crm/list/ListSearchArea.h"
#include "platform/ui/controls/ClickWatch.h"
#include "platform/ui/controls/PlainText.h"
#include "platform/ui/look/IndexedImage.h"
#include "ui/shell/navigation/DynamicPanelClosers.h"
#include "ui/shell/window/frmPrincipal.h"

#include <QEvent>
#include <QFrame>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QScrollBar>
#include <QVBoxLayout>

#include <algorithm>
#include <utility>

namespace {

// The position here is the toggle number n used throughout: it picks the image pair 59 + 2n and
// the member that Filters fills. Reordering the names means reordering TContactsListFilters and
// its initialization too.
const char *const toggleNames[] = {"imgContactsContactsListViewHotLead", "imgContactsContactsListViewVisualized",
                                   "imgContactsContactsListViewContacted", "imgContactsContactsListViewIndication"};
// SearchTexts reads the fields by these positions, so the order is tied to the members of
// TContactsListSearch as well as to the labels below.
const char *const searchNames[] = {
    "txtContactsContactsListSearchFieldsContactCodValue",      "txtContactsContactsListSearchFieldsContactNameValue",
    "txtContactsContactsListSearchFieldsContactDocValue",      "txtContactsContactsListSearchFieldsContactPhoneValue",
    "txtContactsContactsListSearchFieldsContactMailValue",     "txtContactsContactsListSearchFieldsContactAddrValue",
    "txtContactsContactsListSearchFieldsContactNicknameValue", "txtContactsContactsListSearchFieldsContactExtCodValue"};
const char *const searchLabels[] = {"lblContactsContactsListSearchFieldsContactCodDesc",
                                    "lblContactsContactsListSearchFieldsContactNameDesc",
                                    "lblContactsContactsListSearchFieldsContactDocDesc",
                                    "lblContactsContactsListSearchFieldsContactPhoneDesc",
                                    "lblContactsContactsListSearchFieldsContactMailDesc",
                                    "lblContactsContactsListSearchFieldsContactAddrDesc",
                                    "lblContactsContactsListSearchFieldsContactNicknameDesc",
                                    "lblContactsContactsListSearchFieldsContactExtCodDesc"};

} // namespace

// There is one slot more than nContactsListRows, so a row number equal to that count is still a
// valid index. BuildActionBar and BuildSearch must run before their panels are added to the
// layout, because they create them.
ContactsListPage::ContactsListPage(QWidget *parent)
    : ListPage(parent, QStringLiteral("Contacts"), nContactsListRows), vEntries(nContactsListRows + 1)
{
    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    BuildActionBar();
    layout->addWidget(pnlContactsContactsListActions);
    auto *info = new QWidget(this);
    BuildInfo(TitleLabel(info), {"Total", "NotViewed", "NotContacted"});
    BuildSearch();
    layout->addWidget(info);
    layout->addWidget(pnlContactsContactsListSearch);
    layout->addWidget(BuildEntries(this, "#FBFBFB"), 1);
    layout->addWidget(BuildPageBar());
    BuildBusyBar(*pnlContactsContactsListActions);
}

void ContactsListPage::BuildActionBar()
{
    pnlContactsContactsListActions = new QWidget(this);
    pnlContactsContactsListActions->setObjectName(QStringLiteral("pnlContactsContactsListActions"));
    pnlContactsContactsListActions->setFixedHeight(nListActionBarHeight);
    // An image's click is its own: only a click on the bare bar closes the panels.
    ClickWatch::On(
        pnlContactsContactsListActions,
        [] {
            if (frmPrincipal && frmPrincipal->panelClosers)
                frmPrincipal->panelClosers->CloseContactsContactsListDynamicPanels();
        },
        ClickWatch::BareArea);
    const QMap<int, QPixmap> pictures = ContactsActionImages();
    // Shared set-up for the bar's images. The event filter lets the page observe each image, and
    // Hover tells them apart by pointer.
    const auto image = [&](const char *name, int nLeft, int nIndex) {
        auto *img = new IndexedImage(pnlContactsContactsListActions);
        img->setObjectName(QString::fromLatin1(name));
        img->SetImages(pictures);
        img->SetImageIndex(nIndex);
        img->setGeometry(nLeft, -1, 44, 47);
        img->installEventFilter(this);
        return img;
    };
    imgContactsContactsListAddContact = image("imgContactsContactsListAddContact", 37, 35);
    connect(imgContactsContactsListAddContact, &IndexedImage::clicked, this,
            &ContactsModuleEntry::imgContactsContactsListAddContactClick);
    for (int n = 0; n < 4; ++n) {
        // Toggles stand 44 pixels apart after an extra gap of 11 behind the add image: n = 0 lies
        // at 92 and n = 3 at 224. Their off pictures are 59, 61, 63 and 65, each followed by its
        // lit one.
        IndexedImage *toggle = image(toggleNames[n], 37 + 44 * (n + 1) + 11, 59 + 2 * n);
        toggle->setProperty("Tag", 0);
        connect(toggle, &IndexedImage::clicked, this, [this, n] { ToggleClick(n); });
        vToggles.push_back(toggle);
    }
    // The left position of 0 is provisional; resizeEvent moves the image to the right edge.
    imgContactsContactsListRefresh = image("imgContactsContactsListRefresh", 0, 0);
    connect(imgContactsContactsListRefresh, &IndexedImage::clicked, this,
            &ContactsListPage::imgContactsContactsListRefreshClick);
}

void ContactsListPage::BuildSearch()
{
    pnlContactsContactsListSearch = new ListSearchArea(this, QStringLiteral("Contacts"), {std::begin(searchLabels), std::end(searchLabels)},
                                                       {std::begin(searchNames), std::end(searchNames)},
                                                       [this] { cmdContactsContactsListSearchExecClick(); },
                                                       [this] { cmdContactsContactsListClearExecClick(); });
    // Kept in the order of searchNames, which SearchTexts relies on.
    vSearchFields = pnlContactsContactsListSearch->Fields();
}

void ContactsListPage::resizeEvent(QResizeEvent *event)
{
    QWidget::resizeEvent(event);
    // Leaves 7 pixels to the right of the 44-pixel image: on a bar 800 wide it starts at 749.
    imgContactsContactsListRefresh->move(pnlContactsContactsListActions->width() - 44 - 7, -1);
    LayOutEntries();
    LayOutPageBar();
    // A resize can arrive while there is no ValidateCRM object, hence the test.
    if (ValidateCRM)
        ValidateCRM->ContactBuild_TabControl(pnlContactsContactsListActions, true);
}

TContactsListFilters ContactsListPage::Filters() const
{
    const auto on = [this](int n) { return TUtil::StrToBoolEx(QString::number(Tag(vToggles[static_cast<std::size_t>(n)]))); };
    // Filled by position, so the order must match the member order of TContactsListFilters.
    return {on(0), on(1), on(2), on(3)};
}

TContactsListSearch ContactsListPage::SearchTexts() const
{
    const auto text = [this](int n) { return vSearchFields[static_cast<std::size_t>(n)]->text(); };
    // Eight fields fill nine members: the name field goes in twice, as the second and third. From
    // there on each member's position is one ahead of its field's.
    return {text(0), text(1), text(1), text(2), text(3), text(4), text(5), text(6), text(7)};
}

// Makes one picture of an entry, tagged with its row and watched by the page, so that Hover can
// trace it back to its slot.
IndexedImage *ContactsListPage::EntryImage(QWidget *parent, int nRow, int nLeft, int nIndex, const QString &sHint)
{
    auto *image = new IndexedImage(parent);
    image->SetImages(ContactsEntryImages());
    image->SetImageIndex(nIndex);
    image->setToolTip(sHint);
    image->setProperty("Tag", nRow);
    image->move(nLeft, 13);
    image->adjustSize();
    image->installEventFilter(this);
    image->show();
    return image;
}

// Creates the widgets of one entry and stores them in slot nRow. The slot's pointers are
// overwritten without deleting what they point to, so a filled slot has to go through DestroyEntry
// first. The caller supplies the vertical position, while the width comes from EntryWidth.
void ContactsListPage::BuildEntry(int nRow, const TContactRowAttributes &row, const QString &sDoc01, bool bOpen,
                                  int nTop)
{
    namespace T = ContactsTexts;
    TContactsListEntry &entry = vEntries[static_cast<std::size_t>(nRow)];
    auto *panel = new QFrame(Entries());
    panel->setProperty("Tag", nRow);
    panel->setGeometry(11, nTop, EntryWidth(), nEntryHeight);
    // Without automatic filling the palette's window colour would not be painted. The darker grey
    // for an open contact is the one MarkVisualized sets later.
    panel->setAutoFillBackground(true);
    QPalette palette = panel->palette();
    palette.setColor(QPalette::Window, QColor(bOpen ? 0xEAEAEA : 0xFBFBFB));
    panel->setPalette(palette);
    entry.pnlContact = panel;

    // Each label is sized to its own text after the font is set, as the font decides the width
    // needed.
    const auto label = [&](int nY, int nPoint, bool bBold, const QString &sText) {
        auto *lbl = PlainText::Label(panel, sText);
        lbl->setFont(OpenSans(nPoint, bBold));
        lbl->setStyleSheet(QStringLiteral("color: black;"));
        lbl->setProperty("Tag", nRow);
        lbl->move(250, nY);
        lbl->adjustSize();
        return lbl;
    };
    entry.lblFullName = label(9, 10, true, row.sDisplayName);
    entry.lblDoc01 = label(27, 8, false, TUtil::FormatDocumentNumber(sDoc01));
    // The 39-pixel distance from the right edge is repeated in LayOutEntry; change both together.
    entry.imgEdit = EntryImage(panel, nRow, panel->width() - 39, 20, Tr(T::HINT_EDIT));
    // Age levels 0 to 6 map to pictures 1 to 7.
    entry.imgContact = EntryImage(panel, nRow, 15, row.nAgeLevel + 1, Tr(T::HINT_AGE));
    static const int originImages[] = {9, 8, 10, 11};
    // Origins 1 to 4 select pictures 9, 8, 10 and 11. There is no range test here, so nOrigin must
    // already be limited, as Origin does.
    entry.imgOrigin = EntryImage(panel, nRow, 59, originImages[row.nOrigin - 1], Tr(T::HINT_ORIGIN));
    entry.imgVisualized = EntryImage(panel, nRow, 103, row.bViewed ? 14 : 15,
                                     Tr(row.bViewed ? T::HINT_VIEWED : T::HINT_NOT_VIEWED));
    entry.imgContacted = EntryImage(panel, nRow, 147, row.bContacted ? 16 : 17,
                                    Tr(row.bContacted ? T::HINT_CONTACTED : T::HINT_NOT_CONTACTED));
    entry.imgIndication = EntryImage(panel, nRow, 191, row.bIndication ? 19 : 18,
                                     Tr(row.bIndication ? T::HINT_INDICATED : T::HINT_NOT_INDICATED));
    // The coloured strip is an IndexedImage with a single picture rather than a plain frame, which
    // gives it the same clicked signal as the edit image.
    auto *divider = new IndexedImage(panel);
    QPixmap line(4, nEntryHeight);
    line.fill(QColor(0xE6, 0x75, 0x29));
    divider->SetImages({{0, line}});
    divider->SetImageIndex(0);
    divider->setProperty("Tag", nRow);
    divider->setGeometry(0, 0, 4, nEntryHeight);
    divider->installEventFilter(this);
    entry.imgDivider = divider;
    // The edit image and the divider open the contact on a click, every other
    // part of the entry but its indication image on a double click.
    const auto open = [nRow] { WithCRM([&](TValidateCRM &crm) { crm.ContactEditAtContactsList(nRow); }); };
    // The handler holds the row number by value, because it runs long after this method has
    // returned.
    for (IndexedImage *opener : {entry.imgEdit.data(), divider})
        connect(opener, &IndexedImage::clicked, this, open);
    ClickWatch::On(entry.imgIndication, {});
    ClickWatch::OnDoubleClick(panel, open);
    // Qt keeps a child hidden when it is created under a parent already on screen, so the panel
    // has to be shown explicitly.
    panel->show();
}

// Empties a slot so that it can be built again. Each pointer is nulled before its widget is
// deleted, so code running during the deletion finds an empty slot and not a dying widget.
// Deleting a null pointer does nothing, so an empty or partly filled slot is accepted. The panel,
// parent of the others, goes last.
void ContactsListPage::DestroyEntry(int nRow)
{
    TContactsListEntry &entry = vEntries[static_cast<std::size_t>(nRow)];
    for (QPointer<IndexedImage> *image : {&entry.imgEdit, &entry.imgContact, &entry.imgOrigin, &entry.imgVisualized,
                                          &entry.imgContacted, &entry.imgIndication, &entry.imgDivider})
        delete std::exchange(*image, nullptr).data();
    delete std::exchange(entry.lblFullName, nullptr).data();
    delete std::exchange(entry.lblDoc01, nullptr).data();
    delete std::exchange(entry.pnlContact, nullptr).data();
}

// Gives null for a slot that holds no entry; nRow itself must be a valid index.
QWidget *ContactsListPage::EntryPanel(int nRow) const
{
    return vEntries[static_cast<std::size_t>(nRow)].pnlContact;
}

// The entry must exist, as its pointers are used untested. Only the edit image moves, since the
// other parts are placed from the left: at a width of 500 it goes to 461.
void ContactsListPage::LayOutEntry(int nRow, int nWidth)
{
    const TContactsListEntry &entry = vEntries[static_cast<std::size_t>(nRow)];
    entry.pnlContact->resize(nWidth, nEntryHeight);
    entry.imgEdit->move(entry.pnlContact->width() - 39, entry.imgEdit->y());
}

// Gives an entry already on screen the viewed picture and the open background without rebuilding
// it. Each widget is tested first, so an empty slot is left alone. Only the widgets change here,
// not the row's data.
void ContactsListPage::MarkVisualized(int nRow)
{
    const TContactsListEntry &entry = vEntries[static_cast<std::size_t>(nRow)];
    if (entry.imgVisualized)
        entry.imgVisualized->SetImageIndex(14);
    if (entry.pnlContact) {
        QPalette palette = entry.pnlContact->palette();
        palette.setColor(QPalette::Window, QColor(0xEAEAEA));
        entry.pnlContact->setPalette(palette);
    }
}

// Reads the list with empty search texts, so anything typed in the search fields is ignored though
// it stays there; the filters still apply. The automatic refresh ends here too.
void ContactsListPage::imgContactsContactsListRefreshClick()
{
    WithCRM([this](TValidateCRM &crm) { crm.ContactsList({}, false, Filters(), CRM_CONTACT_READ_FIRSTSTEP); });
}

void ContactsListPage::cmdContactsContactsListSearchExecClick()
{
    WithCRM([this](TValidateCRM &crm) { crm.ContactsList(SearchTexts(), false, Filters(), CRM_CONTACT_READ_FIRSTSTEP); });
}

// Only empties the fields. The list stays as it is until the next read.
void ContactsListPage::cmdContactsContactsListClearExecClick()
{
    for (QLineEdit *edit : vSearchFields)
        edit->clear();
}

void ContactsListPage::imgContactsContactsListSearchCollapsedActionClick()
{
    pnlContactsContactsListSearch->CollapsedActionClick();
}

void ContactsListPage::imgContactsListPageNextClick()
{
    PageArrowClick(PAGINATION_PAGE_NEXT);
}

void ContactsListPage::imgContactsListPagePreviousClick()
{
    PageArrowClick(PAGINATION_PAGE_PREVIOUS);
}

void ContactsListPage::TurnPage(TPagination_Page_OPT tPage)
{
    // The false asks for a single step; ToggleClick passes true to get back to the first page.
    WithCRM([&](TValidateCRM &crm) { crm.ContactsListChangePage(tPage, false, Filters()); });
}

// Flips filter n and reads the list again. The toggle changes inside the callback, so its state
// and picture stay as they were if the callback does not run.
void ContactsListPage::ToggleClick(int n)
{
    WithCRM([&](TValidateCRM &crm) {
        // The return to the first page comes before the flip, so it still works with the old
        // filters; only the read below sees the new ones. On page 1 there is nothing to go back
        // to.
        if (MyContactsModule.MyContactsListPageInfo.nCurrentPage > 1)
            crm.ContactsListChangePage(PAGINATION_PAGE_PREVIOUS, true, Filters());
        IndexedImage *toggle = vToggles[static_cast<std::size_t>(n)];
        const bool bOn = Tag(toggle) != 1;
        toggle->setProperty("Tag", bOn ? 1 : 0);
        // For n = 2 this switches between 63 when off and 64 when on.
        toggle->SetImageIndex(59 + 2 * n + (bOn ? 1 : 0));
        crm.ContactsList(SearchTexts(), true, Filters(), CRM_CONTACT_READ_FIRSTSTEP);
    });
}

void ContactsListPage::Hover(IndexedImage &image, bool bEnter)
{
    if (&image == imgContactsContactsListRefresh)
        image.SetImageIndex(bEnter ? 1 : 0);
    else if (&image == imgContactsContactsListAddContact)
        image.SetImageIndex(bEnter ? 36 : 35);
    else if (const auto it = std::find(vToggles.begin(), vToggles.end(), &image); it != vToggles.end()) {
        // A toggle that is on keeps its lit picture, which is also the hover picture; without this
        // test, leaving it would make it look off.
        if (Tag(&image) != 1)
            image.SetImageIndex(59 + 2 * static_cast<int>(it - vToggles.begin()) + (bEnter ? 1 : 0));
    } else if (image.parentWidget() && image.parentWidget()->parentWidget() == Entries()) {
        const int nRow = Tag(&image);
        // The tag is checked against the current total before it serves as an index. The pointer
        // comparison then singles out the edit image, because the other images of the entry carry
        // the same tag.
        if (nRow >= 0 && nRow < MyContactsModule.MyContactsListDynamic.nTotal &&
            &image == vEntries[static_cast<std::size_t>(nRow)].imgEdit.data())
            image.SetImageIndex(bEnter ? 21 : 20);
    }
}

void ContactsListPage::SetWindowLanguage()
{
    // Besides the language work, this switches all four filters off. Tag and picture are reset
    // together so that Filters agrees with what is shown; the list is not read again here.
    for (int n = 0; n < 4; ++n) {
        vToggles[static_cast<std::size_t>(n)]->setProperty("Tag", 0);
        vToggles[static_cast<std::size_t>(n)]->SetImageIndex(59 + 2 * n);
    }
    auto *search = pnlContactsContactsListSearch->findChild<QLabel *>(
        QStringLiteral("lblContactsContactsListSearchFieldsContactNameDesc"));
    if (search)
        search->setText(TUtil::FitTextToWidth(search->text(), 110));
}
