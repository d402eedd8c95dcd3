/*
 * Gives a contact view its pointer feedback by attaching an enter and a leave action to its images
 * and switch labels through OnHover. Bind runs once over a built view and hands each group of
 * controls to a helper, while the three row functions also serve rows created later. The actions
 * keep no state of their own: on leave they either set a fixed resting picture or ask
 * ContactViewHandlers which page or sheet is shown and repaint from that. The slot is read from
 * the control's Tag when the event arrives, not when the action is attached.
 */
#include "crm/contact_view/ContactViewHovers.h"

#include "crm/contact_view/ContactViewHandlers.h"
#include "crm/contact_view/ContactViewPointer.h"
#include "crm/contact_view/ContactViewRecord.h"
#include "crm/contact_view/build/ContactViewWidgets.h"
#include "platform/ui/look/IndexedImage.h"
#include "ui/shell/navigation/BrowserDetach.h"

#include <QLabel>

namespace {

using ContactViewPointer::OnHover;
using ContactViewWidgets::Tag;
namespace H = ContactViewHandlers;

QString Name(const char *sControl, const char *sEvent)
{
    // Gives for example "imgContactsContactsViewSaveMouseEnter". The name only labels the action
    // for the guard in ContactViewPointer::Handler; it does not choose which code runs.
    return QString::fromLatin1(sControl) + QString::fromLatin1(sEvent);
}

// Images of every view and of row controls (whose Tag holds the row too):
// the picture under the pointer is the one after the picture at rest.
void Lighten(IndexedImage *image, const char *sHandlers, int nRest)
{
    // No slot check here, because a row's Tag is not a bare slot: a Tag of 302 means slot 3 (302
    // div 100), and SlotInUse(302) would refuse it. Capturing the raw image pointer works because
    // the hover filter is a child of the image and goes with it. A null image gets no filter at
    // all.
    OnHover(
        image, Name(sHandlers, "MouseEnter"), [image, nRest] { image->SetImageIndex(nRest + 1); },
        Name(sHandlers, "MouseLeave"), [image, nRest] { image->SetImageIndex(nRest); });
}

// Images of an open view's own slot: lit only while enabled.
void LightenInSlot(IndexedImage *image, const char *sHandlers, int nRest)
{
    OnHover(
        image, Name(sHandlers, "MouseEnter"),
        [image, nRest] {
            if (image->isEnabled() && H::SlotInUse(Tag(image)))
                image->SetImageIndex(nRest + 1);
        },
        Name(sHandlers, "MouseLeave"),
        [image, nRest] {
            // Unlike the enter action, this does not ask for isEnabled, so an image disabled while
            // the pointer is over it still returns to its resting picture.
            if (H::SlotInUse(Tag(image)))
                image->SetImageIndex(nRest);
        });
}

void SideBar(TContactsViewDynamic &c)
{
    for (int k = 0; k < H::nSidePages; ++k) {
        IndexedImage *image = c.imgSide[static_cast<std::size_t>(k)];
        // Leaving any of them repaints the bar from the shown page.
        OnHover(
            image, Name(H::vSideImageNames[k], "MouseEnter"),
            [image, k] {
                // The picture after the resting one also marks the shown page, so hovering page 3
                // turns 48 into 49, just as showing it does.
                if (image->isEnabled() && H::SlotInUse(Tag(image)))
                    image->SetImageIndex(H::vSideImages[k] + 1);
            },
            QStringLiteral("imgContactsContactsViewMainMouseLeave"),
            [image] {
                // Going back to vSideImages[k] here would switch off the picture of the page being
                // shown; PaintSideBar keeps that one active. All eight images therefore share one
                // leave action and one leave name.
                if (H::SlotInUse(Tag(image)))
                    H::PaintSideBar(Tag(image));
            });
    }
}

void ActionBar(TContactsViewDynamic &c)
{
    static const char *const names[] = {"imgContactsContactsViewSave",          "imgContactsContactsViewCancel",
                                        "imgContactsContactsViewFWD",           "imgContactsContactsViewNewIndication",
                                        "imgContactsContactsViewNewAppointment", "imgContactsContactsViewNewProposal",
                                        "imgContactsContactsViewNewTicket"};
    // Resting pictures, parallel to names and to imgActions; the loop below runs to
    // imgActions.size(), so an action added there needs an entry in both arrays. The entry 140 at
    // index 2 is not read by the loop, as the forward image is bound separately with its own
    // numbers.
    static constexpr int vRest[] = {43, 45, 140, 47, 49, 132, 136};
    for (std::size_t k = 0; k < c.imgActions.size(); ++k)
        if (k != 2)
            LightenInSlot(c.imgActions[k], names[k], vRest[k]);
    // The forward image keeps its open picture while its panel is shown.
    IndexedImage *forward = c.imgActions[2];
    // Looks the panel up at each event rather than once, so the answer follows the panel's present
    // state; a panel not found counts as not shown.
    const auto panelShown = [forward] {
        const QWidget *panel = forward->window()->findChild<QWidget *>(QStringLiteral("pnlContactsContactsViewFWD"));
        return panel && panel->isVisible();
    };
    OnHover(
        forward, Name(names[2], "MouseEnter"),
        [forward, panelShown] {
            if (forward->isEnabled() && H::SlotInUse(Tag(forward)) && !panelShown())
                forward->SetImageIndex(141);
        },
        Name(names[2], "MouseLeave"),
        [forward, panelShown] {
            if (H::SlotInUse(Tag(forward)) && !panelShown())
                forward->SetImageIndex(140);
        });
}

// The two labels over the main page: hovering one lights it; leaving greys
// whichever does not belong to the sheet shown.
void MainSheetSwitch(TContactsViewDynamic &c)
{
    // Leaving one label can repaint the other, which the filter's lifetime does not cover, so
    // these are QPointers that turn null if their widget is destroyed first.
    QPointer<QLabel> info = c.lblContactsContactsViewMainInfo;
    QPointer<QWidget> infoLine = c.pnlContactsContactsViewMainLineMain;
    QPointer<QLabel> custom = c.lblContactsContactsViewMainCustom;
    QPointer<QWidget> customLine = c.pnlContactsContactsViewMainLineCustom;
    struct TSwitch {
        QLabel *label;
        QPointer<QWidget> line;
        const char *sName;
    };
    const TSwitch switches[] = {{info, infoLine, "lblContactsContactsViewMainInfo"},
                                {custom, customLine, "lblContactsContactsViewMainCustom"}};
    for (const TSwitch &s : switches) {
        QLabel *label = s.label;
        QPointer<QWidget> line = s.line;
        OnHover(
            label, Name(s.sName, "MouseEnter"),
            [label, line] {
                if (label->isEnabled() && H::SlotInUse(Tag(label)))
                    H::MarkSwitch(label, line, true);
            },
            Name(s.sName, "MouseLeave"),
            [=] {
                const int nSlot = Tag(label);
                if (!H::SlotInUse(nSlot))
                    return;
                // With the data sheet shown, leaving either label greys only the custom one: it
                // undoes a hover on the custom label and changes nothing after a hover on the data
                // label, which stays black.
                if (H::ShowsCustomSheet(nSlot))
                    H::MarkSwitch(info, infoLine, false);
                else
                    H::MarkSwitch(custom, customLine, false);
            });
    }
}

void HistorySelectors(TContactsViewDynamic &c)
{
    static const char *const names[] = {
        "lblContactsContactsViewHistoryService", "lblContactsContactsViewHistoryCall",
        "lblContactsContactsViewHistoryChat",    "lblContactsContactsViewHistoryOfflineMessage",
        "lblContactsContactsViewHistoryAgent",   "lblContactsContactsViewHistoryNPS",
        "lblContactsContactsViewHistoryTicket"};
    // Copied so that the actions, which run long after this function returns, hold their own
    // pointers and not a reference into the view. The order must be the one ShownHistorySheet
    // counts in, since its result is compared with the index here.
    std::array<QPointer<QLabel>, 7> labels = c.lblHistory;
    std::array<QPointer<QWidget>, 7> lines = c.pnlHistoryLine;
    for (std::size_t k = 0; k < labels.size(); ++k) {
        QLabel *label = labels[k];
        OnHover(
            label, Name(names[k], "MouseEnter"),
            [=] {
                if (label->isEnabled() && H::SlotInUse(Tag(label)))
                    H::MarkSwitch(label, lines[k], true);
            },
            QStringLiteral("lblContactsContactsViewHistoryAgentMouseLeave"),
            [=] {
                const int nSlot = Tag(label);
                if (!H::SlotInUse(nSlot))
                    return;
                // When no sheet is shown this is -1, which matches no index, so all seven labels
                // turn grey.
                const int nShown = H::ShownHistorySheet(nSlot);
                for (std::size_t n = 0; n < labels.size(); ++n)
                    if (static_cast<int>(n) != nShown)
                        H::MarkSwitch(labels[n], lines[n], false);
            });
    }
}

void Refreshers(TContactsViewDynamic &c)
{
    for (const TContactViewGridPage *page : {&c.indications, &c.events, &c.datebook, &c.orders, &c.tickets,
                                             &c.historyGrids[0], &c.historyGrids[1], &c.historyGrids[2],
                                             &c.historyGrids[3]})
        Lighten(page->imgRefresh, "imgContactsContactsRefreshDatebook", 2);
    Lighten(c.imgContactsContactsRefreshHistoryService, "imgContactsContactsRefreshDatebook", 2);
    for (const TContactViewGridPage *page : {&c.historyGrids[4], &c.historyGrids[5]})
        Lighten(page->imgRefresh, "imgContactsContactsRefreshHistoryNPS", 2);
}

// A row's name-change images, and for phones and e-mails its execute and
// duplicate icons.
void RowHovers(TContactViewRow &row, const char *sEdit, const char *sConfirm)
{
    // Each control rests on an odd picture and lights the next even one: edit 3 to 4, confirm 5 to
    // 6, execute 7 to 8, open 9 to 10.
    Lighten(row.imgDescChangeEdit, sEdit, 3);
    Lighten(row.imgDescChangeConfirm, sConfirm, 5);
    Lighten(row.imgExecute, "imgContactsContactsViewMainGenericExecute", 7);
    Lighten(row.imgGenericOpen, "imgContactsContactsViewMainGenericOpen", 9);
}

void RowImages(TContactsViewDynamic &c)
{
    for (TContactViewRow &row : c.vPhones)
        ContactViewHovers::BindPhoneRow(row);
    for (TContactViewRow &row : c.vEMails)
        ContactViewHovers::BindEMailRow(row);
    for (TContactViewAddressRow &row : c.vAddresses)
        ContactViewHovers::BindAddressRow(row);
    for (IndexedImage *web : c.imgWebExecute)
        Lighten(web, "imgContactsContactsViewMainGenericExecute", 7);
    Lighten(c.imgContactsContactsViewMainPersonalIndicatedByExecute, "imgContactsContactsViewMainGenericExecute", 7);
    Lighten(c.imgContactsContactsViewMainPersonalGenericOpen, "imgContactsContactsViewMainGenericOpen", 9);
}

void BrowserBar(TContactsViewDynamic &c)
{
    Lighten(c.imgContactsContactsBrowserExtended, "imgTelephonyCustomerInfoBrowserExtended", 0);
    Lighten(c.imgContactsContactsBrowserClose, "imgContactsContactsBrowserClose", 4);
    // The restore label turns bold and stays centred in its panel.
    QLabel *restore = c.lblContactsContactsBrowserRestore;
    // Capturing only the label, not the view, lets both actions live exactly as long as the
    // label's own filter.
    const auto embolden = [restore](bool bBold) { ShowRestoreLabelHover(*restore, bBold); };
    OnHover(
        restore, QStringLiteral("lblTelephonyCustomerInfoBrowserRestoreMouseEnter"), [embolden] { embolden(true); },
        QStringLiteral("lblTelephonyCustomerInfoBrowserRestoreMouseLeave"), [embolden] { embolden(false); });
}

} // namespace

namespace ContactViewHovers {

// Call once for each row: every call installs another set of filters, and rows present when Bind
// ran already have theirs.
void BindPhoneRow(TContactViewRow &row)
{
    RowHovers(row, "imgContactsContactsViewMainPhoneXDescChangeEdit", "imgContactsContactsViewMainPhoneXDescChangeConfirm");
}

void BindEMailRow(TContactViewRow &row)
{
    RowHovers(row, "imgContactsContactsViewMainInternetEMailXDescChangeEdit",
              "imgContactsContactsViewMainInternetEMailXDescChangeConfirm");
}

void BindAddressRow(TContactViewAddressRow &row)
{
    // Address rows are a separate type and get only the two name-change images, so RowHovers does
    // not apply to them.
    Lighten(row.imgDescChangeEdit, "imgContactsContactsViewMainAddressXDescChangeEdit", 3);
    Lighten(row.imgDescChangeConfirm, "imgContactsContactsViewMainAddressXDescChangeConfirm", 5);
}

// Needs the view's controls to exist already, since their pointers are read at once and a null one
// is passed over for good.
void Bind(TContactsViewDynamic &c)
{
    SideBar(c);
    ActionBar(c);
    MainSheetSwitch(c);
    HistorySelectors(c);
    Refreshers(c);
    RowImages(c);
    BrowserBar(c);
}

} // namespace ContactViewHovers
