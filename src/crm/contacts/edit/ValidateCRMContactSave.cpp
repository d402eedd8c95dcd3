// Saving a contact: the key field, the compulsory fields and the e-mails are
// checked, then every change goes in one transaction off the user-interface
// thread; the view closes only once it is stored, and stays with everything
// typed when it is not.

#include "crm/ValidateCRM.h"

#include "core/log/AppMessage.h"
#include "core/log/Logger.h"
#include "core/records/Translate.h"
#include "core/records/Variables.h"
#include "core/util/Guard.h"
#include "core/util/Util.h"
#include "core/validate/Validate.h"
#include "crm/contact_view/ContactViewHandlers.h"
#include "crm/contact_view/rows/ContactViewMasks.h"
#include "crm/contact_view/ContactViewRecord.h"
#include "crm/contacts/edit/ContactEditStatements.h"
#include "crm/contacts/edit/ContactKeyCheck.h"
#include "crm/contacts/edit/ContactSaveTexts.h"
#include "crm/contacts/edit/ContactSaveTransaction.h"
#include "crm/contacts/ContactStatements.h"
#include "crm/contacts/list/ContactsListPage.h"
#include "crm/contacts/ContactsModuleRecord.h"
#include "crm/contacts/ContactsTab.h"
#include "crm/contacts/ContactsTexts.h"
#include "platform/ui/controls/PageControl.h"
#include "crm/leads/data/LeadRowWrites.h"

#include <QApplication>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPointer>
#include <QScopeGuard>

#include <array>

namespace {

// The slots whose save runs: from the click through its checks and its
// transaction. A second save of the same view meanwhile (the forward panel's
// button, a second click) is not started.
std::array<bool, nContactViewSlots> vSaving{};

const QString sContactSaveSender = QStringLiteral("TValidateCRM.ContactSaveEdit");
constexpr int nCheckSeconds = 2;

void Error(const QString &sText, int nSeconds)
{
    WriteLog(sContactSaveSender, LOG_TYPE_VALIDATE, LOG_LEVEL_ERROR, sText);
    TValidate::ShowTrayIconMessage(MSG_TRAYERROR, sText, nSeconds);
}

void Warning(const QString &sText)
{
    WriteLog(sContactSaveSender, LOG_TYPE_VALIDATE, LOG_LEVEL_WARNING, sText);
    TValidate::ShowTrayIconMessage(MSG_TRAYWARNING, sText, nTrayNoticeSeconds);
}

QString Document(const TContactsViewDynamic &c)
{
    const QLineEdit *doc1 = c.txtContactsContactsViewMainPersonalDoc1Value;
    return doc1 ? ContactViewMasks::Text(*doc1, QString::fromLatin1(ContactKeyCheck::IsCompany(c) ? ContactViewMasks::sCompanyDocument
                                                                                  : ContactViewMasks::sPersonDocument))
                : QString();
}

// A first name and a document of at least 11 characters.
bool HasCompulsoryFields(const TContactsViewDynamic &c)
{
    const QLineEdit *name = c.txtContactsContactsViewMainPersonalDesc1Value;
    return name && !name->text().trimmed().isEmpty() && Document(c).trimmed().size() >= 11;
}

// Every e-mail row that holds something holds addresses.
bool EMailsWellFormed(TContactsViewDynamic &c)
{
    for (const TContactViewRow &row : c.vEMails) {
        if (!row.txtValue || row.txtValue->text().trimmed().isEmpty())
            continue;
        int nBrand = 0;
        if (!TUtil::ValidateField(VALIDATE_FIELD_EMAIL, row.txtValue->text(), nBrand)) {
            row.txtValue->setFocus();
            WriteLog(sContactSaveSender, LOG_TYPE_APP, LOG_LEVEL_WARNING, Tr(ContactSaveTexts::MSG_7024));
            TValidate::ShowTrayIconMessage(MSG_TRAYWARNING, Tr(ContactSaveTexts::MSG_7024), nCheckSeconds);
            return false;
        }
    }
    return true;
}

// The agent's note: the memo's text, or after a "No" to the question the
// fixed text; nothing when the agent chose to write one first. A question put
// away unanswered (the session ended) gives a null text: the save goes on
// without a note.
std::optional<QString> Note(int nSlot)
{
    const QPlainTextEdit *memo = ContactViewControls(nSlot).memContactsContactsViewMainHistoryValue;
    const QString sNote = memo ? memo->toPlainText() : QString();
    if (!sNote.trimmed().isEmpty())
        return sNote;
    switch (AskAppQuestion(Tr(ContactsTexts::ASK_NOTE))) {
    case TAnswer::Yes:
        return std::nullopt;
    case TAnswer::No:
        return Tr(ContactsTexts::NOTE_DECLINED);
    case TAnswer::PutAway:
        break;
    }
    return QString();
}

// The contact who indicated a new one: the id its link shows.
QString IndicatingContact(const TContactsViewDynamic &c)
{
    const QLabel *link = c.lnkContactsContactsViewMainPersonalIndicatedByValue;
    return link && !link->isHidden() ? link->text().trimmed() : QString();
}

void LinkLead(const QString &sLeadInfo, const QString &sContactID)
{
    if (sLeadInfo.trimmed().isEmpty())
        return;
    const QStringList vItems = sLeadInfo.split(QLatin1Char('#'));
    if (vItems.size() < 2) {
        Warning(Tr(ContactSaveTexts::MSG_7075));
        return;
    }
    if (!LeadRowWrites::UpdateLeadContactIndication(vItems.first(), sContactID))
        Warning(Tr(ContactSaveTexts::MSG_7074));
}

// The text that tells the agent why the save did not store the contact.
QString FailureText(const QList<TContactWrite> &vWrites, const ContactSaveTransaction::TResult &result,
                    const QString &sContactID)
{
    if (result.tOutcome == ContactSaveTransaction::TOutcome::NoConnection)
        return Tr(ContactsTexts::SAVE_NO_CONNECTION);
    const TTextTriple *pFailure = result.nFailed >= 0 && result.nFailed < vWrites.size()
                                      ? vWrites[result.nFailed].pFailure
                                      : &ContactsTexts::MSG_3049;
    if (!pFailure)
        return Tr(ContactSaveTexts::MSG_3142_HEAD) + sContactID + Tr(ContactSaveTexts::MSG_3142_TAIL) + result.sError;
    return Tr(*pFailure) + result.sError;
}

// The strip back where the agent is: on the contact view on screen, else on the list.
void RebuildStrip(TValidateCRM &crm, ContactsTab &tab)
{
    if (tab.pgcContactsContacts->currentWidget() == tab.tabContactsContactsView)
        for (int n = 0; n < nContactViewSlots; ++n)
            if (MyAppControl.MyCRMInfo.MyContactsViewDynamic[static_cast<std::size_t>(n)].bUsed && tab.SlotShown(n)) {
                crm.ContactBuild_TabControl(tab.Slot(n).pnlContactsContactsViewActions, false);
                return;
            }
    crm.ContactBuild_TabControl(tab.ListPage()->ActionBar(), false);
}

} // namespace

bool TValidateCRM::ContactSaveEdit(int nArrayPosToUse, bool bExecXFer, const QString &sDestAgentCod)
{
    return guarded(sContactSaveSender, LOG_TYPE_VALIDATE, duringProcess(QStringLiteral("ContactSaveEdit")), false, [&] {
        const int nSlot = nArrayPosToUse;
        if (nSlot < 0 || nSlot >= nContactViewSlots ||
            !MyAppControl.MyCRMInfo.MyContactsViewDynamic[static_cast<std::size_t>(nSlot)].bUsed)
            return true;
        bool &bSaving = vSaving[static_cast<std::size_t>(nSlot)];
        if (bSaving)
            return true;
        bSaving = true;
        bool bHandedOver = false;
        const auto release = qScopeGuard([&] {
            if (!bHandedOver)
                bSaving = false;
        });
        TContactsViewDynamic &c = ContactViewControls(nSlot);
        const QString sContactID = ContactViewSlot(nSlot).sContactID;
        const bool bNew = sContactID == sNewContactID;
        if (ContactKeyCheck::CheckForSave(nSlot) != ContactKeyCheck::TResult::Passed)
            return true;
        if (!HasCompulsoryFields(c)) {
            Error(Tr(bNew ? ContactSaveTexts::MSG_3021 : ContactsTexts::MSG_3022), nCheckSeconds);
            if (c.txtContactsContactsViewMainPersonalDesc1Value)
                c.txtContactsContactsViewMainPersonalDesc1Value->setFocus();
            return true;
        }
        if (!EMailsWellFormed(c))
            return true;
        QList<TContactWrite> vWrites;
        const TContactEditValues now = ContactEditValues::Collect(c);
        if (bNew) {
            const QPlainTextEdit *memo = c.memContactsContactsViewMainHistoryValue;
            vWrites = ContactEditStatements::NewContact(now, IndicatingContact(c), memo ? memo->toPlainText() : QString());
        } else {
            const std::optional<QString> note = Note(nSlot);
            if (!note) {
                ContactViewHandlers::ShowSidePage(nSlot, 0);
                if (c.memContactsContactsViewMainHistoryValue)
                    c.memContactsContactsViewMainHistoryValue->setFocus();
                return true;
            }
            const TLoginConf &l = MyLoginConf;
            vWrites = ContactEditStatements::Changes(sContactID, ContactViewSlot(nSlot).opened, now);
            if (!note->isNull())
                vWrites << ContactEditStatements::HistoryNote(sContactID, *note);
            vWrites << TContactWrite{THelperSQL::SetSQLInsertContactEvents(l.sAgenteCod, l.nEquipeRespCod, l.nEquipeCod,
                                                                           l.nOperacaoCod, l.nDepartamentoCod,
                                                                           l.nEmpresaCod, sContactID,
                                                                           QStringLiteral("editData"), QString()),
                                     &ContactsTexts::MSG_3020};
            if (bExecXFer)
                vWrites << ContactEditStatements::Forward(sContactID, sDestAgentCod);
        }
        // The view waits, untouchable, until the database has answered.
        QPointer<QWidget> view = c.pnlContactsContactsViewControl;
        if (view)
            view->setEnabled(false);
        QApplication::setOverrideCursor(Qt::BusyCursor);
        const bool bForward = bExecXFer && !bNew;
        bHandedOver = true;
        const auto ended = [nSlot] {
            vSaving[static_cast<std::size_t>(nSlot)] = false;
            QApplication::restoreOverrideCursor();
        };
        ContactSaveTransaction::Start(vWrites, ended, [view, nSlot, sContactID, vWrites, bForward](const auto &result) {
            // A view freed meanwhile, or the controller gone with the
            // close-down, has nobody left to tell.
            if (!view || !ValidateCRM)
                return;
            ValidateCRM->ContactSaved(nSlot, sContactID, bForward, vWrites, result);
        });
        return true;
    });
}

void TValidateCRM::ContactSaved(int nSlot, const QString &sContactID, bool bForward,
                                const QList<TContactWrite> &vWrites, const ContactSaveTransaction::TResult &result)
{
    guarded(sContactSaveSender, LOG_TYPE_VALIDATE, duringProcess(QStringLiteral("ContactSaveEdit")), false, [&] {
        TContactsViewDynamic &c = ContactViewControls(nSlot);
        if (result.tOutcome != ContactSaveTransaction::TOutcome::Committed) {
            if (c.pnlContactsContactsViewControl)
                c.pnlContactsContactsViewControl->setEnabled(true);
            Error(FailureText(vWrites, result, sContactID), nTrayNoticeSeconds);
            return true;
        }
        // The slot may have been closed or reused while the database worked.
        if (ContactViewSlot(nSlot).sContactID != sContactID)
            return true;
        const bool bNew = sContactID == sNewContactID;
        if (bNew)
            LinkLead(ContactViewSlot(nSlot).sIndicatedByLeadInfo, result.sAnswer);
        if (bNew || bForward)
            RefreshContactsList();
        else
            UpdateListEntry(nSlot);
        // While the database worked the agent may have put another contact on
        // screen: only a view still shown takes the agent back to the list.
        ContactsTab *tab = CurrentContactsTab();
        const bool bShown = !tab || tab->SlotShown(nSlot);
        ContactCancelEdit(nSlot);
        if (bShown)
            ShowListWithNoFreeSlot();
        else
            RebuildStrip(*this, *tab);
        return true;
    });
}

void TValidateCRM::RefreshContactsList()
{
    if (ContactsTab *tab = CurrentContactsTab())
        ContactsList({}, false, tab->ListPage()->Filters(), CRM_CONTACT_READ_FIRSTSTEP);
}

void TValidateCRM::UpdateListEntry(int nSlot)
{
    try {
        ContactsTab *tab = CurrentContactsTab();
        const TContactsViewDynamic &c = ContactViewControls(nSlot);
        const TContactsListDynamic &list = MyContactsModule.MyContactsListDynamic;
        if (!tab || !c.txtContactsContactsViewMainPersonalDesc1Value)
            return;
        for (int r = 0; r < list.nTotal; ++r) {
            if (list.sContactID[static_cast<std::size_t>(r)] != ContactViewSlot(nSlot).sContactID)
                continue;
            const TContactsListEntry &entry = tab->ListPage()->Entry(r);
            QString sName = c.txtContactsContactsViewMainPersonalDesc1Value->text();
            if (!ContactKeyCheck::IsCompany(c) && c.txtContactsContactsViewMainPersonalDesc2Value)
                sName += QLatin1Char(' ') + c.txtContactsContactsViewMainPersonalDesc2Value->text();
            if (entry.lblFullName)
                entry.lblFullName->setText(sName);
            if (entry.lblDoc01)
                entry.lblDoc01->setText(TUtil::FormatDocumentNumber(Document(c)));
            break;
        }
    } catch (...) {
        WriteLog(sContactSaveSender, LOG_TYPE_VALIDATE, LOG_LEVEL_ERROR, QStringLiteral("Error during Contacts List Update Process."));
    }
}
