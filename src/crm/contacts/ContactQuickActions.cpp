/*
 * Carries out the clicks on an open contact view: dialling a phone, writing a mail, opening a web
 * address, and opening a duplicate or the contact who made the referral. Bind connects the
 * controls; the icon handler then takes slot and row from the icon's tag and the action from its
 * object name. Dial, Mail and Web end in Record, which stores the event and marks the contact as
 * contacted in the list. The slots and the list live in MyContactsModule, and the module hooks
 * reach telephony and mail.
 */
#include "crm/contacts/ContactQuickActions.h"

#include "core/log/Logger.h"
#include "core/records/Translate.h"
#include "core/records/TranslateUtil.h"
#include "core/records/Variables.h"
#include "core/util/Guard.h"
#include "core/util/Util.h"
#include "core/validate/Validate.h"
#include "crm/ValidateCRM.h"
#include "crm/contact_view/ContactViewHandlers.h"
#include "crm/contact_view/ContactViewPointer.h"
#include "crm/contact_view/ContactViewRecord.h"
#include "crm/contacts/ContactReads.h"
#include "crm/contacts/list/ContactsListPage.h"
#include "crm/contacts/ContactsModuleRecord.h"
#include "crm/contacts/ContactsTab.h"
#include "login/agentday/ModuleHooks.h"
#include "platform/ui/browser/BrowserAddress.h"
#include "platform/ui/browser/DesktopOpener.h"
#include "platform/ui/look/IndexedImage.h"
#include "platform/ui/controls/PageControl.h"
#include "ui/shell/navigation/ModuleNavigation.h"
#include "ui/shell/window/frmPrincipal.h"

#include <QComboBox>
#include <QLabel>
#include <QLineEdit>

namespace {

using ContactViewPointer::Handler;

const QString sClick = QStringLiteral("imgContactsContactsViewMainGenericExecuteClick");
const QString sClickSender = QStringLiteral("TfrmPrincipal.imgContactsContactsViewMainGenericExecuteClick");
const QString sLinkSender = QStringLiteral("TfrmPrincipal.lnkContactsContactsViewMainPersonalIndicatedByValueClick");
constexpr int nContactedImage = 16;

inline constexpr TTextTriple MSG_7020{
    {u"7020 - Erro ao enviar um E-Mail, é necessário possuir o módulo de Mensageria habilitado.\rContate o "
     u"administrador do sistema.",
     u"7020 - Error sending an E-Mail, the Messaging module must be enabled.\rContact the system administrator.",
     u"7020 - Error al enviar un E-Mail, es necesario tener el módulo de Mensajería habilitado.\rPóngase en contacto "
     u"con el administrador del sistema."}};
inline constexpr TTextTriple MSG_7011{
    {u"7011 - Não foi possível abrir o contato que efetuou esta indicação.\rContate o administrador do sistema.",
     u"7011 - Could not open the contact who made this referral.\rContact the system administrator.",
     u"7011 - No fue posible abrir el contacto que efectuó esta indicación.\rPóngase en contacto con el administrador "
     u"del sistema."}};
inline constexpr TTextTriple MSG_7012{
    {u"7012 - Não foi possível abrir o contato que efetuou esta indicação.\rContate o administrador do sistema.",
     u"7012 - Could not open the contact who made this referral.\rContact the system administrator.",
     u"7012 - No fue posible abrir el contacto que efectuó esta indicación.\rPóngase en contacto con el administrador "
     u"del sistema."}};

// The checked access keeps an out-of-range slot, a negative one included, from reading past the
// slots.
QString ContactID(int nSlot)
{
    return MyContactsModule.MyContactsViewSlots.at(static_cast<std::size_t>(nSlot)).sContactID;
}

// The log line and the tray notice carry the same translated text, so what the agent saw can be
// found in the log.
void Tell(const QString &sSender, TTrayMessages_OPT tKind, const TTextTriple &message)
{
    WriteLog(sSender, LOG_TYPE_APP, LOG_LEVEL_WARNING, Tr(message));
    TValidate::ShowTrayIconMessage(tKind, Tr(message), nTrayNoticeSeconds);
}

// Used when a module hook is not set. Only the log is told; the agent gets no notice.
void NotPartOfThisBuild(const char *sOperation)
{
    WriteLog(sClickSender, LOG_TYPE_APP, LOG_LEVEL_WARNING,
             QString::fromLatin1(sOperation) + QStringLiteral(" is not part of this build: skipped."));
}

// The contact's list entry shows it contacted, and so does its row of the
// list table while the row still holds that contact. Ids are compared as
// numbers: the list writes them with ten digits, a view opened from a
// duplicate or an indication holds them as the database gives them.
void FlagContacted(int nSlot)
{
    // The result is not used: if marking the list fails, the event that Record has already stored
    // stands.
    guarded(sClickSender, LOG_TYPE_APP, QStringLiteral("Contacts List Update Process."), false, [&] {
        const TContactsListDynamic &list = MyContactsModule.MyContactsListDynamic;
        bool bNumeric = false;
        // "0000000123" in the list and "123" in the slot both read as 123. If the slot's id is not
        // a number, bNumeric stays false and the loop does not run at all.
        const qlonglong nContactID = ContactID(nSlot).toLongLong(&bNumeric);
        for (int r = 0; r < list.nTotal && bNumeric; ++r) {
            if (list.sContactID[static_cast<std::size_t>(r)].toLongLong() != nContactID)
                continue;
            if (ContactsTab *tab = CurrentContactsTab())
                if (IndexedImage *contacted = tab->ListPage()->Entry(r).imgContacted)
                    contacted->SetImageIndex(nContactedImage);
            if (ValidateCRM) {
                // The lock covers only the table and belongs to ValidateCRM, hence the null check
                // before it. Row length and id are tested again under the lock, because position r
                // of the table may by now hold another contact.
                const std::lock_guard lock(ValidateCRM->crsContacts);
                QList<QStringList> &table = MyContactsModule.vContactsList;
                if (r < table.size() && table[r].size() > CONTACTS_LIST_CONTACTED &&
                    table[r][CONTACTS_LIST_COD].toLongLong() == nContactID)
                    table[r][CONTACTS_LIST_CONTACTED] = QStringLiteral("True");
            }
            // Only the first entry with this id is marked.
            break;
        }
        return true;
    });
}

// Called after the action itself, so a refused dial or mail leaves neither an event nor a mark in
// the list.
void Record(int nSlot, const QString &sEvent, const QString &sData)
{
    ContactReads::InsertContactEvents(ContactID(nSlot), sEvent, sData);
    FlagContacted(nSlot);
}

// Gives false while the main window, its page control or a current page does not exist.
bool ShowsTab(const char *sTab)
{
    const QWidget *shown = frmPrincipal && frmPrincipal->pgcMain ? frmPrincipal->pgcMain->currentWidget() : nullptr;
    return shown && shown->objectName() == QLatin1String(sTab);
}

// Collects what the view shows now, including edits not yet saved. sNumber is the number being
// dialled, whichever row it came from, while the e-mail is that of the first row. A control that
// does not exist gives an empty text.
TCustomerInfoParams Customer(const TContactsViewDynamic &c, const QString &sNumber)
{
    const auto text = [](const QLineEdit *edit) { return edit ? edit->text() : QString(); };
    TCustomerInfoParams p;
    p.tCallDirection = CALL_OUTGOING;
    p.tGenericSetCustomerInfo = CUSTOMER_SET_INFO_CONTACT;
    p.sCod = c.lblContactsContactsViewMainPersonalIDValue ? c.lblContactsContactsViewMainPersonalIDValue->text() : QString();
    p.sPhoneNumber = sNumber;
    // The space is added even when the second part is empty, so "Ana" alone becomes "Ana " with a
    // trailing blank.
    p.sName = text(c.txtContactsContactsViewMainPersonalDesc1Value) + QLatin1Char(' ') +
              text(c.txtContactsContactsViewMainPersonalDesc2Value);
    p.sEMail = text(c.vEMails[0].txtValue);
    p.sDocument = c.txtContactsContactsViewMainPersonalDoc1Value ? c.txtContactsContactsViewMainPersonalDoc1Value->displayText()
                                                                 : QString();
    p.sExternalCod = text(c.txtContactsContactsViewMainPersonalExtCodValue);
    return p;
}

// Works in a fixed order: read the number, show it in telephony, check that telephony is active,
// bring its page to the front, dial, record. Each early return leaves the contact unmarked.
void Dial(int nSlot, int nRow)
{
    const TContactsViewDynamic &c = ContactViewControls(nSlot);
    // The row comes from the last two digits of a tag and could reach 99, so it is checked against
    // the ten phone rows before indexing.
    const QLineEdit *phone = nRow < 10 ? c.vPhones[static_cast<std::size_t>(nRow)].txtValue.data() : nullptr;
    const QString sNumber = phone ? TUtil::KeepDialChars(phone->text()).trimmed() : QString();
    if (sNumber.isEmpty())
        return;
    const TModuleHooks &hooks = CurrentModuleHooks();
    // This comes before the activity check, so the number is shown even to an agent who then gets
    // warning 3185.
    if (hooks.ShowTelephonyNumber)
        hooks.ShowTelephonyNumber(sNumber);
    if (!MyLoginConf.bFoneAct) {
        Tell(sClickSender, MSG_TRAYWARNING, untTranslate::MSG_3185);
        return;
    }
    // The page is switched only when telephony is not already in front.
    if (!ShowsTab("tabTelephony") && frmPrincipal && frmPrincipal->navigation)
        frmPrincipal->navigation->cmdTelephonyClick();
    if (!hooks.DialForRecord) {
        NotPartOfThisBuild("TValidateTelephony.Dial");
        return;
    }
    // A refused dial placed no call: nothing to record.
    if (!hooks.DialForRecord(sNumber, MODULE_CRM_CONTACTS, ContactID(nSlot), Customer(c, sNumber)))
        return;
    // The event holds the number reduced to dial characters, not the text as typed in the field.
    Record(nSlot, QStringLiteral("clickCall"), sNumber);
}

// Follows the same pattern as Dial, but an inactive messaging module gives 7020, and the page is
// opened without asking whether it is already in front.
void Mail(int nSlot, int nRow)
{
    const TContactsViewDynamic &c = ContactViewControls(nSlot);
    const QLineEdit *email = nRow < 10 ? c.vEMails[static_cast<std::size_t>(nRow)].txtValue.data() : nullptr;
    const QString sAddress = email ? email->text().trimmed() : QString();
    if (sAddress.isEmpty())
        return;
    if (!MyLoginConf.bMensageriaAct) {
        Tell(sClickSender, MSG_TRAYWARNING, MSG_7020);
        return;
    }
    // The page opens before the hook is tested, so the agent lands there even when no message can
    // be created.
    if (frmPrincipal && frmPrincipal->navigation)
        frmPrincipal->navigation->cmdOfflineMessageClick();
    const TModuleHooks &hooks = CurrentModuleHooks();
    if (!hooks.CreateNewMailMessage) {
        NotPartOfThisBuild("TValidateOfflineMessage.CreateNewMailMessage");
        return;
    }
    // The hook's answer decides: only a message it accepted counts as a contact.
    if (hooks.CreateNewMailMessage(sAddress))
        Record(nSlot, QStringLiteral("clickMail"), sAddress);
}

// A web address of the contact opens in the desktop's browser, and only a
// web page: the field is the contact's data, not a command to the desktop.
void Web(int nSlot, int nKind)
{
    // nKind follows the order in which the view builds its web fields: 0 web site, 1 Facebook, 2
    // LinkedIn.
    const QLineEdit *edit = ContactViewControls(nSlot).txtWeb[static_cast<std::size_t>(nKind)];
    if (!edit || edit->text().trimmed().isEmpty())
        return;
    const QUrl url = BrowserAddress::Loadable(edit->text());
    if (url.scheme() != QLatin1String("http") && url.scheme() != QLatin1String("https")) {
        WriteLog(sClickSender, LOG_TYPE_APP, LOG_LEVEL_WARNING,
                 QStringLiteral("Address refused: ") + BrowserAddress::ForLog(edit->text()));
        return;
    }
    DesktopOpener::Open(url);
    // The event stores the field's text as typed, not the URL that was opened. The result of
    // opening is not looked at, so the click is recorded either way.
    Record(nSlot, QStringLiteral("clickWeb"), edit->text());
}

// Opens the existing contact noted for this slot. With none found, or without ValidateCRM, the
// click does nothing.
void OpenDuplicate(int nSlot)
{
    const TOpenGenericContact &found = MyContactsModule.MyContactOpenExistingContact.at(static_cast<std::size_t>(nSlot));
    if (found.nTotalContact >= 1 && ValidateCRM)
        ValidateCRM->ContactsViewAtIndicationsList(found.sContactID, found.nHotLead, found.tOrigin, found.bVisualized,
                                                   found.bContacted, found.bIndication);
}

void OnClick(IndexedImage *icon)
{
    // The icon is also the connection's context, so the connection ends with it and the captured
    // pointer is not used after its deletion. Null is accepted because Bind passes whole arrays,
    // whose unused rows have no icon.
    if (icon)
        QObject::connect(icon, &IndexedImage::clicked, icon,
                         [icon] { ContactQuickActions::imgContactsContactsViewMainGenericExecuteClick(*icon); });
}

} // namespace

namespace ContactQuickActions {

void imgContactsContactsViewMainGenericExecuteClick(const IndexedImage &icon)
{
    Handler(sClick, [&] {
        // The tag is slot * 100 + row: 307 means slot 3, row 7. This allows at most 100 rows per
        // slot. A tag that is not set reads as 0, which is slot 0, row 0.
        const int nTag = icon.property("Tag").toInt();
        const int nSlot = nTag / 100;
        const int nRow = nTag % 100;
        if (!ContactViewHandlers::SlotInUse(nSlot))
            return;
        const QString sName = icon.objectName();
        // Matching is case-sensitive and by prefix, as the names continue after the underscore. An
        // icon with any other name does nothing, so renaming one in the builder silently disables
        // its click.
        const auto is = [&sName](const char *sPrefix) { return sName.startsWith(QLatin1String(sPrefix)); };
        if (is("imgContactsContactsViewMainGenericOpen_"))
            OpenDuplicate(nSlot);
        else if (is("imgContactsContactsViewMainPhoneXExecute_"))
            Dial(nSlot, nRow);
        else if (is("imgContactsContactsViewMainInternetEMailExecute_"))
            Mail(nSlot, nRow);
        else if (is("imgContactsContactsViewMainInternetWebSiteExecute_"))
            Web(nSlot, 0);
        else if (is("imgContactsContactsViewMainInternetFacebookExecute_"))
            Web(nSlot, 1);
        else if (is("imgContactsContactsViewMainInternetLinkedInExecute_"))
            Web(nSlot, 2);
    });
}

void lnkContactsContactsViewMainPersonalIndicatedByValueClick(int nSlot)
{
    Handler(QStringLiteral("lnkContactsContactsViewMainPersonalIndicatedByValueClick"), [&] {
        if (!ContactViewHandlers::SlotInUse(nSlot))
            return;
        const QString sInfo = MyContactsModule.MyContactsViewSlots.at(static_cast<std::size_t>(nSlot)).sIndicatedByContactInfo;
        // The parts are id, hot lead, origin, visualized, contacted and indication, in that order.
        // "123#1" is enough: the origin then reads as 0 and the three flags are converted from
        // empty texts. "123" alone ends in 7012.
        const QStringList vItems = sInfo.split(QLatin1Char('#'));
        if (sInfo.isEmpty() || vItems.size() < 2) {
            Tell(sLinkSender, MSG_TRAYERROR, MSG_7012);
            return;
        }
        const QLabel *link = ContactViewControls(nSlot).lnkContactsContactsViewMainPersonalIndicatedByValue;
        // The link's tooltip has to hold the same id as the slot's info. If they differ, the link
        // shows someone other than the contact about to be opened, and 7011 is given instead.
        if (!link || link->toolTip().trimmed() != vItems[0].trimmed()) {
            Tell(sLinkSender, MSG_TRAYERROR, MSG_7011);
            return;
        }
        if (ValidateCRM)
            ValidateCRM->ContactsViewAtIndicationsList(vItems[0], vItems.value(1).toInt(), vItems.value(2).toInt(),
                                                       TUtil::StrToBoolEx(vItems.value(3)),
                                                       TUtil::StrToBoolEx(vItems.value(4)),
                                                       TUtil::StrToBoolEx(vItems.value(5)));
    });
}

// Must run once per row: a second call would connect the icons again and each click would then
// dial or open twice.
void BindRow(TContactViewRow &row)
{
    OnClick(row.imgExecute);
    OnClick(row.imgGenericOpen);
}

// Run this after the controls exist, since a null one is skipped and stays unconnected. The icons
// find their slot through their tag at click time, whereas the referral handlers below capture
// nSlot here.
void Bind(int nSlot, TContactsViewDynamic &c)
{
    for (TContactViewRow &row : c.vPhones)
        BindRow(row);
    for (TContactViewRow &row : c.vEMails)
        BindRow(row);
    for (IndexedImage *web : c.imgWebExecute)
        OnClick(web);
    OnClick(c.imgContactsContactsViewMainPersonalGenericOpen);
    ContactViewPointer::OnClick(c.lnkContactsContactsViewMainPersonalIndicatedByValue,
                                [nSlot] { lnkContactsContactsViewMainPersonalIndicatedByValueClick(nSlot); });
    // The icon beside the referral link runs the same handler as the link, so the checks on the
    // stored info apply to both.
    if (IndexedImage *execute = c.imgContactsContactsViewMainPersonalIndicatedByExecute)
        QObject::connect(execute, &IndexedImage::clicked, execute,
                         [nSlot] { lnkContactsContactsViewMainPersonalIndicatedByValueClick(nSlot); });
}

} // namespace ContactQuickActions
