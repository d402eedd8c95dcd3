/*
 * Opens appointments, proposals and tickets from a contact view, either a stored one from a
 * pressed grid row or a new one for the slot's contact. Both paths check that the slot is in use
 * and the module is on, then collect the contact's data from the controls on screen and hand it to
 * the datebook, the proposals or the ticket browser. Tickets differ: their page opens inside the
 * view, and the slot's inserting and editing flags tell ShowTicketBrowser that it may be shown.
 */
#include "crm/contact_view/pages/ContactRecordOpeners.h"

#include "core/log/Logger.h"
#include "core/records/Translate.h"
#include "core/records/Variables.h"
#include "core/util/Util.h"
#include "core/validate/Validate.h"
#include "crm/CRMModuleOff.h"
#include "crm/ProposalsOpeners.h"
#include "crm/contact_view/pages/ActionColumnGrid.h"
#include "crm/contact_view/pages/ContactRecordPages.h"
#include "crm/contact_view/ContactViewHandlers.h"
#include "crm/contact_view/ContactViewRecord.h"
#include "crm/contacts/records/ContactRecordRows.h"
#include "crm/contacts/ContactsModuleRecord.h"
#include "crm/datebook/views/DatebookEdit.h"
#include "crm/datebook/tab/DatebookTabHandlers.h"
#include "platform/ui/browser/BrowserAddress.h"
#include "platform/ui/browser/EmbeddedBrowser.h"
#include "platform/ui/look/IndexedImage.h"
#include "ui/shell/window/frmPrincipal.h"

#include <QDate>
#include <QLineEdit>

#include <algorithm>

namespace {

using ContactRecordPages::TRecordPage;
using CRMModuleOff::MSG_7036;
using CRMModuleOff::MSG_7056;
using CRMModuleOff::ModuleOn;

inline constexpr TTextTriple MSG_7106{{u"7106 - Erro ao abrir o módulo de tickets, é necessário possuir o módulo de tickets habilitado.\rContate o administrador do sistema.",
                                       u"7106 - Error opening the tickets module, the tickets module must be enabled.\rContact the system administrator.",
                                       u"7106 - Error al abrir el módulo de tickets, es necesario tener el módulo de tickets habilitado.\rPóngase en contacto con el administrador del sistema."}};

// Taken off both the width and the height of the view: a view of 1000 x 700 gives a browser panel
// of 966 x 666.
constexpr int nBrowserInset = 34;

QString Text(const QLineEdit *edit)
{
    return edit ? edit->text() : QString();
}

// What the agent typed: an empty masked box gives nothing, not its separators.
QString Typed(const QLineEdit *edit)
{
    const QString sText = Text(edit);
    // A masked box returns its fixed characters even when nothing was typed, so text such as "()
    // -" counts as empty. A box without a mask is returned as it stands.
    if (edit && !edit->inputMask().isEmpty() &&
        std::none_of(sText.cbegin(), sText.cend(), [](QChar c) { return c.isLetterOrNumber(); }))
        return QString();
    return sText;
}

// Read from the boxes, so a name changed but not yet saved is used. Trimming removes the joining
// space when one of the two is blank.
QString ContactName(int nSlot)
{
    const TContactsViewDynamic &c = ContactViewControls(nSlot);
    return (Text(c.txtContactsContactsViewMainPersonalDesc1Value) + QLatin1Char(' ') +
            Text(c.txtContactsContactsViewMainPersonalDesc2Value))
        .trimmed();
}

QString IndicatedBy(int nSlot)
{
    ContactRecordRows::TStateImages vImages{};
    const TContactsViewDynamic &c = ContactViewControls(nSlot);
    // A status image the view lacks is given as -1, so that each position in the list keeps its
    // meaning.
    for (std::size_t k = 0; k < vImages.size(); ++k)
        vImages[k] = c.imgStatus[k] ? c.imgStatus[k]->ImageIndex() : -1;
    return ContactRecordRows::IndicatedBy(ContactViewSlot(nSlot).sContactID, vImages);
}

void ShowDatebook()
{
    if (frmPrincipal)
        DatebookTabHandlers::imgCmdDatebookClick(*frmPrincipal);
}

// Shows the ticket page of the address in the slot's browser; an address
// the ticket rules refused is logged and nothing opens.
void OpenTicketPage(int nSlot, const char *sSender, const QString &sAddress, bool bInserting, const QString &sTried)
{
    // An empty address is the sign of refusal. Leaving here keeps both ticket flags and the
    // browser as they were.
    if (sAddress.isEmpty()) {
        WriteLog(QString::fromLatin1(sSender), LOG_TYPE_APP, LOG_LEVEL_WARNING,
                 QStringLiteral("The ticket page is not opened: its address is not a web address of digit ids (") +
                     BrowserAddress::ForLog(sTried) + QLatin1Char(')'));
        return;
    }
    // The flag goes up before the page is opened, because ShowTicketBrowser shows nothing while
    // both flags are down.
    TContactsViewSlot &slot = ContactViewSlot(nSlot);
    (bInserting ? slot.bInsertingTicket : slot.bEditingTicket) = true;
    ContactRecordPages::Open(nSlot, TRecordPage::Tickets);
    TContactsViewDynamic &c = ContactViewControls(nSlot);
    // The address box and the browser are tested separately, so a view without the box still loads
    // the page.
    if (c.txtContactsContactsBrowser)
        c.txtContactsContactsBrowser->setText(sAddress);
    if (c.webContactsContactsBrowser)
        c.webContactsContactsBrowser->Navigate(sAddress);
}

} // namespace

namespace ContactRecordOpeners {

void ShowTicketBrowser(int nSlot)
{
    const TContactsViewSlot &slot = ContactViewSlot(nSlot);
    TContactsViewDynamic &c = ContactViewControls(nSlot);
    // One of the two flags must be up, and both panels must exist, since the size of one is
    // derived from the other.
    if (!(slot.bInsertingTicket || slot.bEditingTicket) || !c.pnlContactsContactsBrowserMain || !c.pnlContactsContactsView)
        return;
    QWidget *panel = c.pnlContactsContactsBrowserMain;
    panel->resize(c.pnlContactsContactsView->width() - nBrowserInset, c.pnlContactsContactsView->height() - nBrowserInset);
    panel->show();
    // Puts the panel above its sibling widgets, which would otherwise cover it.
    panel->raise();
}

} // namespace ContactRecordOpeners

namespace ContactRecordPages {

// Each case tests the column before the module, so a press elsewhere in the grid returns without
// asking ModuleOn. The test also keeps nRow - 1 within the record: grid row 1 is record row 0.
void Pressed(int nSlot, TRecordPage tPage, int nRow, int nColumn)
{
    if (!ContactViewHandlers::SlotInUse(nSlot))
        return;
    const QString sContactID = ContactViewSlot(nSlot).sContactID;
    switch (tPage) {
    case TRecordPage::Datebook: {
        const TContactsViewDatebook &datebook = MyContactsModule.MyContactsViewDatebook.at(static_cast<std::size_t>(nSlot));
        // The action column is 5 here and for tickets but 6 for orders; each number must match the
        // grid of its page.
        if (!ActionColumnGrid::OnAction(nRow, nColumn, 5, datebook.nTotalContactDatebook) ||
            !ModuleOn(MyLoginConf.bDatebookAct, "TfrmPrincipal.grdContactsContactsViewDatebookMouseDown", MSG_7036))
            return;
        // Copied, because the row is still needed after the datebook has been brought up.
        const std::array<QString, 30> row = datebook.vContactDatebookValue.at(static_cast<std::size_t>(nRow - 1));
        // The values are collected while the contact view is still in front, then the datebook is
        // shown, and the appointment opens on top of it.
        const TAppointmentValues values = ContactRecordRows::AppointmentToOpen(row, sContactID, ContactName(nSlot),
                                                                               IndicatedBy(nSlot), QDate::currentDate());
        ShowDatebook();
        DatebookEdit::DatebookViewAtContactsList(row[CONTACT_DATEBOOK_ID], values);
        return;
    }
    case TRecordPage::Orders: {
        const TContactsViewOrders &orders = MyContactsModule.MyContactsViewOrders.at(static_cast<std::size_t>(nSlot));
        if (!ActionColumnGrid::OnAction(nRow, nColumn, 6, orders.nTotalContactOrders) ||
            !ModuleOn(MyLoginConf.bProposalsAct, "TfrmPrincipal.grdContactsContactsViewOrdersMouseDown", MSG_7056))
            return;
        // Just the ID in row[0] is passed on; the contact's data on screen plays no part.
        ProposalsOpen::Stored(orders.vContactOrdersValue.at(static_cast<std::size_t>(nRow - 1))[0]);
        return;
    }
    case TRecordPage::Tickets: {
        const TContactsViewTickets &tickets = MyContactsModule.MyContactsViewTickets.at(static_cast<std::size_t>(nSlot));
        const char *sSender = "TfrmPrincipal.grdContactsContactsViewTicketsMouseDown";
        if (!ActionColumnGrid::OnAction(nRow, nColumn, 5, tickets.nTotalContactTickets) ||
            !ModuleOn(MyLoginConf.bTicketsAct, sSender, MSG_7106))
            return;
        const QString sTicketID = tickets.vContactTicketsValue.at(static_cast<std::size_t>(nRow - 1))[0];
        const QString sPage = MyLoginConf.sTicketURLNavigateEdit;
        // The last argument is the plain joined text, used for the log when TicketAddress gives
        // nothing. Contact 12 and ticket 7 make it the page address followed by "12&id=7".
        OpenTicketPage(nSlot, sSender, ContactRecordRows::TicketAddress(sPage, sContactID, sTicketID), false,
                       sPage + sContactID + QStringLiteral("&id=") + sTicketID);
        return;
    }
    }
}

void NewAppointment(int nSlot)
{
    // The module is asked before the slot, the reverse of Pressed, so ModuleOn runs even when the
    // slot is not in use.
    if (!ModuleOn(MyLoginConf.bDatebookAct, "TfrmPrincipal.imgContactsContactsViewNewAppointmentClick", MSG_7036) ||
        !ContactViewHandlers::SlotInUse(nSlot))
        return;
    const TContactsViewDynamic &c = ContactViewControls(nSlot);
    TAppointmentValues values;
    values.bHasContact = true;
    values.sContactID = ContactViewSlot(nSlot).sContactID;
    values.sContactShown = ContactName(nSlot);
    // The first phone box is read only if the contact has a phone; otherwise sData keeps its
    // initial value. KeepDialChars reduces the box's text to what can be dialled.
    if (MyContactsModule.MyContactsViewValues.at(static_cast<std::size_t>(nSlot)).nTotalContactPhoneValue >= 1)
        values.sData = TUtil::KeepDialChars(Text(c.vPhones[0].txtValue));
    values.sContactInfo = IndicatedBy(nSlot);
    // The logged-in agent is set both as the appointment's agent and as its creator.
    values.sAgentID = MyLoginConf.sAgenteCod;
    values.sCreatedByID = MyLoginConf.sAgenteCod;
    values.sCreatedByDesc = MyLoginConf.sAgenteDesc;
    values.tPublicPrivate = CRM_DATEBOOK_PUBLIC;
    values.bAutoExec = false;
    ShowDatebook();
    // The ID is blank because the appointment does not exist yet.
    DatebookEdit::DatebookViewAtDatebookList(CRM_DATEBOOK_VIEW_INSERT, QString(), values, nullptr);
}

void NewProposal(int nSlot)
{
    if (!ModuleOn(MyLoginConf.bProposalsAct, "TfrmPrincipal.imgContactsContactsViewNewProposalClick", MSG_7056) ||
        !ContactViewHandlers::SlotInUse(nSlot))
        return;
    const TContactsViewDynamic &c = ContactViewControls(nSlot);
    // The values go by position: ID, name, document, phone, e-mail. The last three pass through
    // Typed, so an untouched masked box arrives blank and not as its separators.
    ProposalsOpen::New({ContactViewSlot(nSlot).sContactID, ContactName(nSlot), Typed(c.txtContactsContactsViewMainPersonalDoc1Value),
                        Typed(c.vPhones[0].txtValue), Typed(c.vEMails[0].txtValue)});
}

void NewTicket(int nSlot)
{
    const char *sSender = "TfrmPrincipal.imgContactsContactsViewNewTicketClick";
    if (!ModuleOn(MyLoginConf.bTicketsAct, sSender, MSG_7106) || !ContactViewHandlers::SlotInUse(nSlot))
        return;
    const QString sPage = MyLoginConf.sTicketURLNavigateInsert;
    const QString sContactID = ContactViewSlot(nSlot).sContactID;
    // There is no ticket ID yet, so both the address and its log text end with the contact; true
    // raises the inserting flag instead of the editing one.
    OpenTicketPage(nSlot, sSender, ContactRecordRows::TicketAddress(sPage, sContactID), true, sPage + sContactID);
}

} // namespace ContactRecordPages
