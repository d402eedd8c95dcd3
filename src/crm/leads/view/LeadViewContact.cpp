/*
 * Carries the open lead over into a new contact. AddContact checks that contacts may be added,
 * LeadData copies the view's fields, phones and note into one record, and the contacts module is
 * then brought up with its view opened for an insert from that record. The fields come from the
 * edits on screen, so the contact gets the text shown there, while the lead's ID comes from
 * MyLeadsModule.
 */
#include "crm/leads/view/LeadViewContact.h"

#include "core/log/Logger.h"
#include "core/records/Translate.h"
#include "core/records/Variables.h"
#include "core/validate/Validate.h"
#include "crm/ValidateCRM.h"
#include "crm/contacts/ContactsModuleEntry.h"
#include "crm/contacts/ContactsTab.h"
#include "crm/leads/view/LeadViewLook.h"
#include "crm/leads/view/LeadViewPage.h"
#include "crm/leads/view/LeadViewTexts.h"
#include "crm/leads/LeadsModuleRecord.h"
#include "crm/leads/LeadsTab.h"
#include "platform/ui/look/IndexedImage.h"
#include "ui/shell/window/frmPrincipal.h"

#include <QLineEdit>
#include <QPlainTextEdit>

namespace LeadViewContact {

namespace {

// The edit is found by object name, so "Name" reads txtLeadsLeadsViewMainInfoName. A name that
// matches no edit gives an empty text without any error, so renaming an edit must be followed
// here.
QString FieldText(const LeadViewPage &page, const char *sField)
{
    const auto *edit = page.findChild<QLineEdit *>(QStringLiteral("txtLeadsLeadsViewMainInfo") + QLatin1String(sField));
    return edit ? edit->text() : QString();
}

} // namespace

TContactLeadData LeadData(const LeadViewPage &page, const QString &sLeadID)
{
    TContactLeadData lead;
    lead.sLeadCod = sLeadID;
    lead.sLeadCampaign = FieldText(page, "Campaign");
    lead.sLeadMailing = FieldText(page, "MailingInfo");
    lead.sLeadName = FieldText(page, "Name");
    lead.sLeadDoc01 = FieldText(page, "Document");
    lead.sLeadOrder = FieldText(page, "Order");
    lead.sLeadExternalCod = FieldText(page, "ExternalCod");
    lead.sLeadMail = FieldText(page, "EMail");
    // Rows without a number are added too, which keeps entry n of the array the phone of row n.
    for (int n = 0; n < page.PhoneRowCount(); ++n)
        lead.tLeadPhonesArray.append(LeadViewLook::PhoneDigits(page.PhoneRow(n).txtLeadsLeadsViewMainInfoPhoneValue->text()));
    lead.sLeadHistory = page.Notes()->toPlainText();
    return lead;
}

void AddContact()
{
    ContactsTab *contacts = CurrentContactsTab();
    LeadsTab *leads = CurrentLeadsTab();
    // The contacts list's own add image decides whether the agent may add contacts: missing or
    // disabled, it ends the click without a message.
    const auto *add = contacts ? contacts->findChild<IndexedImage *>(QStringLiteral("imgContactsContactsListAddContact"))
                               : nullptr;
    if (!leads || !add || !add->isEnabled())
        return;
    if (!MyLoginConf.bContactsAct) {
        const QString sMessage = Tr(LeadViewTexts::MSG_7057);
        WriteLog(QStringLiteral("TfrmPrincipal.imgLeadsLeadsViewAddContactClick"), LOG_TYPE_APP, LOG_LEVEL_WARNING, sMessage);
        TValidate::ShowTrayIconMessage(MSG_TRAYWARNING, sMessage, 5);
        return;
    }
    // The lead is read before the module changes, while its view is still the one in front.
    const TContactLeadData lead = LeadData(*leads->ViewPage(), MyLeadsModule.sLeadID);
    if (frmPrincipal)
        ContactsModuleEntry::mniContactsClick(*frmPrincipal);
    contacts->ShowViewPage();
    // The lead is a local here, so the pointer is good only until this call returns.
    if (ValidateCRM)
        ValidateCRM->ContactsViewAtContactsList(CRM_CONTACT_VIEW_INSERT, false, QString(), -1, &lead);
}

} // namespace LeadViewContact
