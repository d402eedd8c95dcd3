/*
 * Connects the controls of a contact view to their actions and keeps its pages, side bar, title
 * and modified mark in step. Bind runs once the slot's controls are built; later events find the
 * slot through a Tag or a captured number and fetch its controls again. Edits end in MarkModified,
 * side images in OpenSidePage, which uses a page's own opener or ShowSidePage, and the inner
 * labels in ShowMainSheet or ShowHistorySheet. Which page is shown is not stored but read back
 * from the page controls. InstallKeys leads the main window's keys to the same side pages.
 */
#include "crm/contact_view/ContactViewHandlers.h"

#include "core/records/Translate.h"
#include "core/records/Variables.h"
#include "crm/ValidateCRM.h"
#include "crm/contact_view/pages/ContactHistoryPage.h"
#include "crm/contact_view/pages/ContactIndicationsPage.h"
#include "crm/contact_view/pages/ContactLinksPage.h"
#include "crm/contact_view/pages/ContactRecordPages.h"
#include "crm/contact_view/ContactViewHovers.h"
#include "crm/contact_view/rows/ContactViewInputRules.h"
#include "crm/contact_view/rows/ContactViewKeyFields.h"
#include "crm/contact_view/ContactViewPointer.h"
#include "crm/contact_view/ContactViewRecord.h"
#include "crm/contact_view/rows/ContactViewRowEdit.h"
#include "crm/contact_view/build/ContactViewTexts.h"
#include "crm/contact_view/build/ContactViewWidgets.h"
#include "crm/contacts/edit/ContactEditActions.h"
#include "crm/contacts/records/ContactEvents.h"
#include "crm/contacts/ContactQuickActions.h"
#include "crm/contacts/edit/ContactZipCodes.h"
#include "crm/contacts/ContactsModuleRecord.h"
#include "crm/contacts/ContactsTab.h"
#include "platform/ui/browser/EmbeddedBrowser.h"
#include "platform/ui/look/IndexedImage.h"
#include "platform/ui/controls/PageControl.h"
#include "ui/shell/keys/MainWindowKeys.h"
#include "ui/shell/navigation/BrowserDetach.h"
#include "ui/shell/navigation/DynamicPanelClosers.h"
#include "ui/shell/window/frmPrincipal.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QScrollArea>
#include <QSet>

namespace {

using ContactViewPointer::Handler;
using ContactViewPointer::OnClick;
using ContactViewWidgets::Tag;

using ContactEditActions::CloseSlideIns;
// Slot numbers arrive from Tags and key hooks as plain integers, so they are checked here before
// they index the slot arrays.
bool ValidSlot(int nSlot)
{
    return nSlot >= 0 && nSlot < nContactViewSlots;
}

QWidget *SidePage(TContactsViewDynamic &c, int nPage)
{
    // The position is the page number, shared with imgSide, vSideImages, vSideImageNames,
    // vSidePages and the title's SIDE_HINTS; a page moved here has to move in all of them.
    QWidget *pages[] = {c.tabContactsContactsViewMain,   c.tabContactsContactsViewHistory, c.events.tab,
                        c.tabContactsContactsViewContactsLink, c.indications.tab, c.datebook.tab,
                        c.orders.tab,                    c.tickets.tab};
    return nPage >= 0 && nPage < ContactViewHandlers::nSidePages ? pages[nPage] : nullptr;
}

// Typing in any value of the view marks the slot as changed: the save image
// comes on and the slot's strip picture shows the change. A field that exists
// once per view carries its slot in its Tag.
void ValueChanged(const QObject *sender)
{
    Handler("txtContactsContactsViewMainGenericValueChange", [&] { ContactViewHandlers::MarkModified(Tag(sender)); });
}

// The fields of the phone, e-mail, address and custom-field rows carry
// slot × 100 + row in their Tag.
void RowValueChanged(const QObject *sender)
{
    // Integer division drops the row: Tag 305 is row 5 of slot 3. A row number must therefore stay
    // below 100.
    Handler("txtContactsContactsViewMainGenericOfArrayValueChange",
            [&] { ContactViewHandlers::MarkModified(Tag(sender) / 100); });
}

// Collects the row fields by pointer, so that WatchValues can tell them from the fields that carry
// a bare slot number.
QSet<const QLineEdit *> RowValues(const TContactsViewDynamic &c)
{
    QSet<const QLineEdit *> rows;
    for (const TContactViewRow &row : c.vPhones)
        rows.insert(row.txtValue);
    for (const TContactViewRow &row : c.vEMails)
        rows.insert(row.txtValue);
    for (const TContactViewAddressRow &row : c.vAddresses)
        for (const QLineEdit *value : row.txtValue)
            rows.insert(value);
    for (const QLineEdit *value : c.txtContactsContactsViewAdditionalFieldValue)
        rows.insert(value);
    // Rows that were not built put a null in the set; one removal is enough because a set holds it
    // once.
    rows.remove(nullptr);
    return rows;
}

// Connects the inputs of the main and custom sheets, and only those that exist at the time of the
// call.
void WatchValues(TContactsViewDynamic &c)
{
    const QSet<const QLineEdit *> rowValues = RowValues(c);
    QWidget *roots[] = {c.pnlContactsContactsViewMain ? c.pnlContactsContactsViewMain->widget() : nullptr,
                        c.pnlContactsContactsViewCustom ? c.pnlContactsContactsViewCustom->widget() : nullptr};
    for (QWidget *root : roots) {
        if (!root)
            continue;
        for (QLineEdit *edit : root->findChildren<QLineEdit *>()) {
            // The two kinds of Tag must not be mixed: Tag 5 means slot 5 on a single field but
            // slot 0, row 5, on a row field. Both use textEdited, which Qt emits for the user's
            // typing and not for setText, so filling the view does not mark it.
            if (rowValues.contains(edit))
                ContactViewHandlers::WatchRowValue(edit);
            else
                QObject::connect(edit, &QLineEdit::textEdited, edit, [edit] { ValueChanged(edit); });
        }
        // A choice in a list is a change to save, as typing is.
        for (QComboBox *combo : root->findChildren<QComboBox *>())
            if (!combo->objectName().contains(QLatin1String("DescChangeOpt")))
                QObject::connect(combo, &QComboBox::activated, combo, [combo] { ValueChanged(combo); });
        for (QPlainTextEdit *memo : root->findChildren<QPlainTextEdit *>())
            QObject::connect(memo, &QPlainTextEdit::textChanged, memo, [memo] {
                // textChanged also fires when the program sets the text, so the focus test keeps
                // the loading of a memo from counting as a change.
                if (memo->hasFocus())
                    ValueChanged(memo);
            });
        // clicked is not emitted by setChecked, so loading a stored value leaves the slot
        // unmodified.
        for (QCheckBox *check : root->findChildren<QCheckBox *>())
            QObject::connect(check, &QCheckBox::clicked, check, [check] { ValueChanged(check); });
    }
}

// The history sheets in selector order: Timeline, call, chat, offline
// message, notes, NPS, ticket.
std::array<QWidget *, 7> HistorySheets(TContactsViewDynamic &c)
{
    // The selector order differs from the grid order: notes are grid 0 but sheet 4, and NPS is
    // grid 4 but sheet 5. ShowHistorySheet and ShownHistorySheet both go through this array, which
    // keeps them each other's inverse.
    return {c.tabContactsContactsViewHistoryService, c.historyGrids[1].tab, c.historyGrids[2].tab,
            c.historyGrids[3].tab, c.historyGrids[0].tab, c.historyGrids[4].tab, c.historyGrids[5].tab};
}

// Neither number is checked here: nSheet must be 0 to 6, as Bind passes it, and nSlot a valid
// slot.
void ShowHistorySheet(int nSlot, int nSheet)
{
    TContactsViewDynamic &c = ContactViewControls(nSlot);
    // All seven labels are painted again, so the sheet shown before loses its mark without being
    // remembered.
    for (std::size_t k = 0; k < 7; ++k)
        ContactViewHandlers::MarkSwitch(c.lblHistory[k], c.pnlHistoryLine[k], static_cast<int>(k) == nSheet);
    QWidget *sheet = HistorySheets(c)[static_cast<std::size_t>(nSheet)];
    if (c.pgcContactsContactsViewHistory && sheet)
        c.pgcContactsContactsViewHistory->setCurrentWidget(sheet);
}

void BindBrowser(TContactsViewDynamic &c)
{
    // The lambdas below copy these QPointers, which turn null when their widget is deleted; a
    // plain pointer would be left dangling.
    QPointer<QLineEdit> address = c.txtContactsContactsBrowser;
    QPointer<IndexedImage> extended = c.imgContactsContactsBrowserExtended;
    QPointer<QWidget> bar = c.pnlContactsContactsBrowser;
    QPointer<QLabel> restore = c.lblContactsContactsBrowserRestore;
    QPointer<EmbeddedBrowser> browser = c.webContactsContactsBrowser;
    QPointer<QWidget> main = c.pnlContactsContactsBrowserMain;
    QObject::connect(extended, &IndexedImage::clicked, extended, [=] {
        Handler("imgContactsContactsBrowserExtendedClick", [&] {
            frmExtendedBrowser().BrowserExtended(address, extended, bar, restore, browser);
        });
    });
    QObject::connect(c.imgContactsContactsBrowserClose, &IndexedImage::clicked, c.imgContactsContactsBrowserClose, [=] {
        Handler("imgContactsContactsBrowserCloseClick", [&] {
            // Closing the browser ends any ticket it held, whatever its flags: both are cleared.
            const int nSlot = Tag(main);
            // The slot comes from the browser panel's Tag and is checked before it indexes the
            // slot records.
            if (ValidSlot(nSlot)) {
                TContactsViewSlot &slot = MyContactsModule.MyContactsViewSlots[static_cast<std::size_t>(nSlot)];
                slot.bInsertingTicket = false;
                slot.bEditingTicket = false;
            }
            // The extended browser window is asked first and, if it holds this panel's browser,
            // restored; the panel is hidden only after that.
            if (main && frmExtendedBrowser().HeldBrowserOf(main->findChild<QWidget *>()))
                frmExtendedBrowser().imgBrowserRestoreClick();
            if (main)
                main->hide();
        });
    });
    OnClick(restore, [] {
        Handler("lblTelephonyCustomerInfoBrowserRestoreClick", [] { frmExtendedBrowser().imgBrowserRestoreClick(); });
    });
}

} // namespace

namespace ContactViewHandlers {

bool SlotInUse(int nSlot)
{
    // The range test comes first, so an invalid number never reaches the array.
    return ValidSlot(nSlot) && MyAppControl.MyCRMInfo.MyContactsViewDynamic[static_cast<std::size_t>(nSlot)].bUsed;
}

void MarkModified(int nSlot)
{
    if (!ValidSlot(nSlot))
        return;
    TViewDynamicState &state = MyAppControl.MyCRMInfo.MyContactsViewDynamic[static_cast<std::size_t>(nSlot)];
    // Only the first change does any work. Later keystrokes stop here, until bModified is cleared,
    // and do not redraw the strip.
    if (!state.bUsed || state.bModified)
        return;
    state.bModified = true;
    // Action image 0 is the one Bind connects to saving, and its click handler ignores a disabled
    // image; enabling it here is what lets the agent save.
    if (IndexedImage *save = ContactViewControls(nSlot).imgActions[0])
        save->setEnabled(true);
    // Without a controller the slot is still marked and can be seen as modified; only the strip's
    // update is left out.
    if (ValidateCRM)
        ValidateCRM->ContactUpdate_TabControlAsModified(nSlot);
}

// WatchValues reaches only the fields present when Bind runs, so a row field made later has to be
// passed here. Its Tag must hold slot × 100 + row by the time the agent types.
void WatchRowValue(QLineEdit *value)
{
    QObject::connect(value, &QLineEdit::textEdited, value, [value] { RowValueChanged(value); });
}

// To be called once for each set of controls: a second call would connect the clicks again and run
// their actions twice. The lambdas do not keep c; they hold a widget or the slot number, and the
// connections made here end with their widget.
void Bind(int nSlot, TContactsViewDynamic &c)
{
    for (int k = 0; k < nSidePages; ++k)
        if (IndexedImage *image = c.imgSide[static_cast<std::size_t>(k)])
            QObject::connect(image, &IndexedImage::clicked, image, [image, k] {
                Handler(QString::fromLatin1(vSideImageNames[k]) + QStringLiteral("Click"), [&] {
                    CloseSlideIns();
                    // The slide-ins are closed before this test, so a click on a disabled image
                    // still closes them. The slot may have been freed since binding, hence the
                    // second condition.
                    if (!image->isEnabled() || !SlotInUse(Tag(image)))
                        return;
                    OpenSidePage(Tag(image), k);
                });
            });
    // A click on the empty part of the action bar or the side bar only closes the slide-ins.
    ContactViewPointer::OnBareClick(c.pnlContactsContactsViewActions,
                                    [] { Handler("pnlContactsContactsViewActionsClick", CloseSlideIns); });
    ContactViewPointer::OnBareClick(c.pnlContactsContactsViewSideBar,
                                    [] { Handler("pnlContactsContactsViewSideBarClick", CloseSlideIns); });
    OnClick(c.lblContactsContactsViewMainInfo, [nSlot] {
        Handler("lblContactsContactsViewMainInfoClick", [&] { ShowMainSheet(nSlot, false); });
    });
    OnClick(c.lblContactsContactsViewMainCustom, [nSlot] {
        Handler("lblContactsContactsViewMainCustomClick", [&] { ShowMainSheet(nSlot, true); });
    });
    // k is copied into the lambda, since the loop is long over when a label is clicked.
    for (std::size_t k = 0; k < 7; ++k)
        OnClick(c.lblHistory[k], [nSlot, k] {
            Handler("lblContactsContactsViewHistoryClick", [&] { ShowHistorySheet(nSlot, static_cast<int>(k)); });
        });
    if (IndexedImage *save = c.imgActions[0])
        QObject::connect(save, &IndexedImage::clicked, save, [save] {
            Handler("imgContactsContactsViewSaveClick", [&] {
                CloseSlideIns();
                // A slot no longer in use, or a missing controller, makes the click do nothing
                // beyond closing the slide-ins.
                if (save->isEnabled() && SlotInUse(Tag(save)) && ValidateCRM)
                    ValidateCRM->ContactSaveEdit(Tag(save));
            });
        });
    // Unlike a side image or the save image, this one leaves the slide-ins as they are.
    if (IndexedImage *refresh = c.events.imgRefresh)
        QObject::connect(refresh, &IndexedImage::clicked, refresh, [refresh] {
            Handler("imgContactsContactsRefreshEventsClick", [&] {
                if (refresh->isEnabled() && SlotInUse(Tag(refresh)))
                    ContactEvents::Refresh(Tag(refresh));
            });
        });
    // Neither the image's state nor the slot is tested here; the click goes straight on to
    // ContactEditActions, with the slot taken from the Tag.
    if (IndexedImage *cancel = c.imgActions[1])
        QObject::connect(cancel, &IndexedImage::clicked, cancel,
                         [cancel] { ContactEditActions::imgContactsContactsViewCancelClick(Tag(cancel)); });
    if (IndexedImage *forward = c.imgActions[2])
        QObject::connect(forward, &IndexedImage::clicked, forward,
                         [forward] { ContactEditActions::imgContactsContactsViewFWDClick(*forward); });
    // Qt runs slots in the order they were connected, so a field's change is marked before
    // anything the binders below attach to the same signal.
    WatchValues(c);
    ContactViewKeyFields::Bind(nSlot, c);
    ContactZipCodes::Bind(nSlot, c);
    ContactViewInputRules::Bind(nSlot, c);
    ContactQuickActions::Bind(nSlot, c);
    ContactViewRowEdit::Bind(nSlot, c);
    BindBrowser(c);
    ContactViewHovers::Bind(c);
    ContactLinksPage::Bind(nSlot, c);
    ContactIndicationsPage::Bind(nSlot, c);
    ContactHistoryPage::Bind(nSlot, c);
    ContactRecordPages::Bind(nSlot, c);
}

// Links, indications and the three record pages have openers of their own and return early. The
// main, history and events pages are switched to directly, and the last two then have their data
// read.
void OpenSidePage(int nSlot, int nPage)
{
    if (nPage == nContactsLinkPage) {
        ContactLinksPage::Open(nSlot);
        return;
    }
    if (nPage == nIndicationsPage) {
        ContactIndicationsPage::Open(nSlot);
        return;
    }
    // The range test needs the datebook, orders and tickets numbers to be neighbours with orders
    // in the middle, because whatever is neither end is opened as orders.
    if (nPage >= nDatebookPage && nPage <= nTicketsPage) {
        using ContactRecordPages::TRecordPage;
        ContactRecordPages::Open(nSlot, nPage == nDatebookPage ? TRecordPage::Datebook
                                        : nPage == nTicketsPage ? TRecordPage::Tickets
                                                                : TRecordPage::Orders);
        return;
    }
    ShowSidePage(nSlot, nPage);
    // The page is switched to before its data is asked for, so each opening reads the events or
    // the history again.
    if (nPage == nEventsPage)
        ContactEvents::Refresh(nSlot);
    if (nPage == nHistoryPage)
        ContactHistoryPage::Read(nSlot);
}

void ShowSidePage(int nSlot, int nPage)
{
    if (!ValidSlot(nSlot))
        return;
    TContactsViewDynamic &c = ContactViewControls(nSlot);
    QWidget *page = SidePage(c, nPage);
    // A page that was not built changes nothing: the current page, the side bar and the title stay
    // together.
    if (!c.pgcContactsContactsView || !page)
        return;
    // A ticket's page keeps the browser open over it; every other page hides it.
    if (nPage != nTicketsPage && c.pnlContactsContactsBrowserMain)
        c.pnlContactsContactsBrowserMain->hide();
    c.pgcContactsContactsView->setCurrentWidget(page);
    // Has to follow the switch: PaintSideBar asks the page control for the current page and would
    // otherwise light the previous image.
    PaintSideBar(nSlot);
    if (c.lblContactsContactsViewTitle) {
        // Chooses between the adding and the editing title; the page's hint follows after " - ".
        // nPage is a valid index here because SidePage has already returned a page for it.
        const bool bInserting = MyContactsModule.MyContactsViewSlots[static_cast<std::size_t>(nSlot)].bInserting;
        c.lblContactsContactsViewTitle->setText(
            Tr(bInserting ? ContactViewTexts::TITLE_ADD : ContactViewTexts::TITLE_EDIT) + QStringLiteral(" - ") +
            Tr(ContactViewTexts::SIDE_HINTS[static_cast<std::size_t>(nPage)]));
    }
}

void PaintSideBar(int nSlot)
{
    if (!ValidSlot(nSlot))
        return;
    TContactsViewDynamic &c = ContactViewControls(nSlot);
    const int nShown = ShownSidePage(nSlot);
    // A side image's lit picture comes directly after its plain one, so adding 1 selects it. When
    // no page is recognised nShown is -1, no k matches and every image is drawn plain.
    for (int k = 0; k < nSidePages; ++k)
        if (IndexedImage *image = c.imgSide[static_cast<std::size_t>(k)])
            image->SetImageIndex(vSideImages[k] + (k == nShown ? 1 : 0));
}

// Finds the page number by comparing the current widget with each side page; -1 stands for an
// invalid slot, a view without its page control or a widget that is no side page.
int ShownSidePage(int nSlot)
{
    if (!ValidSlot(nSlot))
        return -1;
    TContactsViewDynamic &c = ContactViewControls(nSlot);
    if (!c.pgcContactsContactsView)
        return -1;
    for (int k = 0; k < nSidePages; ++k)
        if (SidePage(c, k) == c.pgcContactsContactsView->currentWidget())
            return k;
    return -1;
}

void ShowMainSheet(int nSlot, bool bCustom)
{
    if (!ValidSlot(nSlot))
        return;
    TContactsViewDynamic &c = ContactViewControls(nSlot);
    if (!c.pgcContactsContactsViewMain)
        return;
    c.pgcContactsContactsViewMain->setCurrentWidget(bCustom ? c.tabContactsContactsViewMainCustom
                                                            : c.tabContactsContactsViewMainInfo);
    // The two marks always get opposite values, so one label is lit and the other greyed.
    MarkSwitch(c.lblContactsContactsViewMainInfo, c.pnlContactsContactsViewMainLineMain, !bCustom);
    MarkSwitch(c.lblContactsContactsViewMainCustom, c.pnlContactsContactsViewMainLineCustom, bCustom);
}

// False also covers an invalid slot and a view that is not built, so it does not prove that the
// main sheet is shown.
bool ShowsCustomSheet(int nSlot)
{
    if (!ValidSlot(nSlot))
        return false;
    TContactsViewDynamic &c = ContactViewControls(nSlot);
    return c.pgcContactsContactsViewMain &&
           c.pgcContactsContactsViewMain->currentWidget() == c.tabContactsContactsViewMainCustom;
}

int ShownHistorySheet(int nSlot)
{
    if (!ValidSlot(nSlot))
        return -1;
    TContactsViewDynamic &c = ContactViewControls(nSlot);
    if (!c.pgcContactsContactsViewHistory)
        return -1;
    const std::array<QWidget *, 7> sheets = HistorySheets(c);
    // The position found is the selector number ShowHistorySheet takes, so the notes sheet answers
    // 4 although it is grid 0.
    const auto shown = std::find(sheets.begin(), sheets.end(), c.pgcContactsContactsViewHistory->currentWidget());
    return shown == sheets.end() ? -1 : static_cast<int>(shown - sheets.begin());
}

// Lights or greys a label and shows or hides its line; either may be null and is then skipped,
// which lets callers pass controls that were not built.
void MarkSwitch(QLabel *label, QWidget *underline, bool bOn)
{
    if (label) {
        // palette() gives a read-only reference, so a copy is changed and set back; the label's
        // other colours are kept.
        QPalette palette = label->palette();
        palette.setColor(QPalette::WindowText, bOn ? QColor(Qt::black) : QColor(0xCC, 0xCC, 0xCC));
        label->setPalette(palette);
    }
    if (underline)
        underline->setVisible(bOn);
}

// Sets hooks that look the view up when a key is pressed, so they may be installed before any
// contact view exists.
void InstallKeys(TfrmPrincipal &window)
{
    if (!window.Keys)
        return;
    TMainWindowKeyHooks &hooks = window.Keys->Hooks;
    hooks.ShownPages[TPageCycle::ContactsView] = [] {
        ContactsTab *tab = CurrentContactsTab();
        if (!tab)
            return TShownPage{};
        // The first slot that is both in use and shown by the tab decides; with none, an empty
        // TShownPage is returned.
        for (int n = 0; n < nContactViewSlots; ++n) {
            if (!MyAppControl.MyCRMInfo.MyContactsViewDynamic[static_cast<std::size_t>(n)].bUsed || !tab->SlotShown(n))
                continue;
            const int nPage = ShownSidePage(n);
            // The page number is tested before it indexes vSidePages: a view showing no known side
            // page reports its slot with an empty name.
            return TShownPage{n, nPage < 0 ? QString() : QString::fromLatin1(vSidePages[nPage])};
        }
        return TShownPage{};
    };
    // The key is put together as Bind names its click handlers, the image's name plus "Click". k
    // is copied because the hook outlives the loop.
    for (int k = 0; k < nSidePages; ++k)
        hooks.SideBarImageClicks[QString::fromLatin1(vSideImageNames[k]) + QStringLiteral("Click")] =
            [k](int nView) { OpenSidePage(nView, k); };
}

} // namespace ContactViewHandlers
