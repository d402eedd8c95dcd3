// Saving an edited contact: the checks, then every change in one transaction
// off the user-interface thread; the view closes only once it is stored, and
// stays with everything typed when it is not.

#include "crm/ValidateCRM.h"

#include "core/log/AppMessage.h"
#include "core/log/Logger.h"
#include "core/records/Translate.h"
#include "core/records/Variables.h"
#include "core/util/Guard.h"
#include "core/validate/Validate.h"
#include "crm/contact_view/ContactViewHandlers.h"
#include "crm/contact_view/ContactViewMasks.h"
#include "crm/contact_view/ContactViewRecord.h"
#include "crm/contacts/ContactEditStatements.h"
#include "crm/contacts/ContactSaveTransaction.h"
#include "crm/contacts/ContactStatements.h"
#include "crm/contacts/ContactsModuleRecord.h"
#include "crm/contacts/ContactsTab.h"
#include "crm/contacts/ContactsTexts.h"

#include <QApplication>
#include <QComboBox>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPointer>

namespace {

// Also the log origin for failures in ContactSaved, so both halves of one save appear under one
// name.
const QString sSender = QStringLiteral("TValidateCRM.ContactSaveEdit");
constexpr int nCheckSeconds = 2;
constexpr int nErrorSeconds = 5;

TContactsViewSlot &Slot(int nSlot)
{
    return MyContactsModule.MyContactsViewSlots.at(static_cast<std::size_t>(nSlot));
}

TContactsViewDynamic &Controls(int nSlot)
{
    return MyContactsViewControls.at(static_cast<std::size_t>(nSlot));
}

void Error(const QString &sText, int nSeconds)
{
    WriteLog(sSender, LOG_TYPE_VALIDATE, LOG_LEVEL_ERROR, sText);
    TValidate::ShowTrayIconMessage(MSG_TRAYERROR, sText, nSeconds);
}

// A first name and a document of at least 11 characters.
bool HasCompulsoryFields(const TContactsViewDynamic &c)
{
    const QLineEdit *name = c.txtContactsContactsViewMainPersonalDesc1Value;
    const QLineEdit *doc1 = c.txtContactsContactsViewMainPersonalDoc1Value;
    if (!name || !doc1)
        return false;
    // Entry 1 of the type box selects the company mask; another entry or a missing box falls back
    // to the person mask. The field's text is read through the mask chosen here.
    const bool bCompany = c.cboContactsContactsViewMainPersonalContactTypeValue &&
                          c.cboContactsContactsViewMainPersonalContactTypeValue->currentIndex() == 1;
    const QString sDoc = ContactViewMasks::Text(
        *doc1, QString::fromLatin1(bCompany ? ContactViewMasks::sCompanyDocument : ContactViewMasks::sPersonDocument));
    // Blanks at either end count for nothing, and the limit of 11 is the same under both masks: 10
    // characters fail, 11 pass.
    return !name->text().trimmed().isEmpty() && sDoc.trimmed().size() >= 11;
}

// The agent's note: the memo's text, or after a "No" to the question the
// fixed text; none when the agent chose to write one first.
std::optional<QString> Note(int nSlot)
{
    const QPlainTextEdit *memo = Controls(nSlot).memContactsContactsViewMainHistoryValue;
    const QString sNote = memo ? memo->toPlainText() : QString();
    // Trimming serves the test only; the note is returned with its spaces and line breaks as
    // typed.
    if (!sNote.trimmed().isEmpty())
        return sNote;
    const int nAnswer = ShowAppMessage(MSG_KIND_QUESTION_YESNO, Tr(ContactsTexts::ASK_NOTE));
    if (nAnswer == 7)
        return Tr(ContactsTexts::NOTE_DECLINED);
    // Every answer but 7 lands here, so a question closed in another way does not store a note the
    // agent did not agree to.
    return std::nullopt;
}

} // namespace

// Runs the checks, then hands the statements to a transaction and returns without waiting for the
// outcome. The result is true for a refused save as well as for a started one, so it does not tell
// whether the contact was stored; that arrives later through ContactSaved.
bool TValidateCRM::ContactSaveEdit(int nArrayPosToUse)
{
    return guarded(sSender, LOG_TYPE_VALIDATE, duringProcess(QStringLiteral("ContactSaveEdit")), false, [&] {
        const int nSlot = nArrayPosToUse;
        if (nSlot < 0 || nSlot >= nContactViewSlots ||
            !MyAppControl.MyCRMInfo.MyContactsViewDynamic[static_cast<std::size_t>(nSlot)].bUsed)
            return true;
        TContactsViewDynamic &c = Controls(nSlot);
        const QString sContactID = Slot(nSlot).sContactID;
        if (sContactID == sNewContactID) {
            WriteLog(sSender, LOG_TYPE_VALIDATE, LOG_LEVEL_WARNING,
                     QStringLiteral("Storing a new contact is not part of this build."));
            return true;
        }
        if (!HasCompulsoryFields(c)) {
            Error(Tr(ContactsTexts::MSG_3022), nCheckSeconds);
            if (c.txtContactsContactsViewMainPersonalDesc1Value)
                c.txtContactsContactsViewMainPersonalDesc1Value->setFocus();
            return true;
        }
        // Asked only after the compulsory fields pass, so the agent is not questioned about a save
        // that cannot go ahead.
        const std::optional<QString> note = Note(nSlot);
        if (!note) {
            ContactViewHandlers::ShowSidePage(nSlot, 0);
            if (c.memContactsContactsViewMainHistoryValue)
                c.memContactsContactsViewMainHistoryValue->setFocus();
            return true;
        }
        const TLoginConf &l = MyLoginConf;
        // Compares the fields with the values kept when the view was built, so an untouched field
        // is not written again with its old value.
        QStringList vStatements = ContactEditStatements::Changes(sContactID, Slot(nSlot).opened,
                                                                 ContactEditValues::Collect(c));
        // Added whether or not a field changed: saving an untouched view still records the note
        // and the editData event. Being in the same transaction, they are stored together with the
        // changes or not at all.
        vStatements << ContactEditStatements::HistoryNote(sContactID, *note)
                    << THelperSQL::SetSQLInsertContactEvents(l.sAgenteCod, l.nEquipeRespCod, l.nEquipeCod,
                                                             l.nOperacaoCod, l.nDepartamentoCod, l.nEmpresaCod,
                                                             sContactID, QStringLiteral("editData"), QString());
        // The view waits, untouchable, until the database has answered.
        QPointer<QWidget> view = c.pnlContactsContactsViewControl;
        if (view)
            view->setEnabled(false);
        QApplication::setOverrideCursor(Qt::BusyCursor);
        ContactSaveTransaction::Start(vStatements, [this, view, nSlot, sContactID](auto tOutcome, const QString &sError) {
            // Comes before the check for a lost view: the busy cursor covers the whole application
            // and would otherwise stay on after the view is gone.
            QApplication::restoreOverrideCursor();
            // A view freed meanwhile (a new login) has nobody left to tell.
            if (!view)
                return;
            ContactSaved(nSlot, sContactID, tOutcome == ContactSaveTransaction::TOutcome::Committed,
                         tOutcome == ContactSaveTransaction::TOutcome::NoConnection, sError);
        });
        return true;
    });
}

void TValidateCRM::ContactSaved(int nSlot, const QString &sContactID, bool bCommitted, bool bNoConnection,
                                const QString &sError)
{
    guarded(sSender, LOG_TYPE_VALIDATE, duringProcess(QStringLiteral("ContactSaveEdit")), false, [&] {
        TContactsViewDynamic &c = Controls(nSlot);
        // A failure leaves the slot and its fields as they are and unlocks the view, so the agent
        // can save again.
        if (!bCommitted) {
            if (c.pnlContactsContactsViewControl)
                c.pnlContactsContactsViewControl->setEnabled(true);
            Error(bNoConnection ? Tr(ContactsTexts::SAVE_NO_CONNECTION) : Tr(ContactsTexts::MSG_3049) + sError,
                  nErrorSeconds);
            return true;
        }
        // The slot may have been closed or reused while the database worked.
        if (Slot(nSlot).sContactID == sContactID)
            CloseSavedView(nSlot);
        return true;
    });
}

void TValidateCRM::CloseSavedView(int nSlot)
{
    const QString sContactID = MyContactsModule.MyContactsViewSlots.at(static_cast<std::size_t>(nSlot)).sContactID;
    {
        // The list's read thread writes these rows under the same lock. The block ends before the
        // widgets are freed, so the lock is not held during that work.
        std::lock_guard lock(crsContacts);
        TContactsModule &m = MyContactsModule;
        // The smaller of the row count and the table's size bounds the loop: with a count of 25
        // and a table not sized yet, it runs zero times. It goes on after a match, so a contact
        // listed twice is released in both rows.
        for (int r = 0; r < std::min<int>(m.nTotalContactsList, static_cast<int>(m.vContactsList.size())); ++r)
            if (m.vContactsList[r].value(CONTACTS_LIST_COD) == sContactID)
                m.MyContactsDBInfo.at(static_cast<std::size_t>(r)).bUsedByOpenedTab = false;
    }
    if (ContactsTab *tab = CurrentContactsTab())
        tab->FreeSlot(nSlot);
    FreeUnbuiltSlot(nSlot, -1);
    ShowListWithNoFreeSlot();
}
