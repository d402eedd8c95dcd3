/*
 * Opens a new datebook appointment filled in from a contact view. Bind connects the view's image
 * to NewAppointment, which stops when the datebook is off or the slot is not in use, then gathers
 * the contact, its first phone and the agent, switches to the datebook and starts the insert
 * there. The contact's flags are not read from its record: IndicatedByInfo derives them from the
 * pictures the status images show at that moment.
 */
#include "crm/contact_view/ContactNewAppointment.h"

#include "crm/CRMModuleOff.h"
#include "core/log/Logger.h"
#include "core/records/Translate.h"
#include "core/records/Variables.h"
#include "core/util/Util.h"
#include "core/validate/Validate.h"
#include "crm/contact_view/ContactViewHandlers.h"
#include "crm/contact_view/ContactViewPointer.h"
#include "crm/contact_view/ContactViewRecord.h"
#include "crm/contact_view/ContactViewRowControls.h"
#include "crm/contacts/ContactsModuleRecord.h"
#include "crm/datebook/DatebookEdit.h"
#include "crm/datebook/DatebookTab.h"
#include "platform/ui/IndexedImage.h"
#include "platform/ui/PageControl.h"
#include "ui/shell/navigation/DynamicPanelClosers.h"
#include "ui/shell/navigation/ModuleNavigation.h"
#include "ui/shell/window/frmPrincipal.h"

#include <QLineEdit>

namespace ContactNewAppointment {

namespace {

using ContactViewPointer::Handler;
using CRMModuleOff::MSG_7036;

constexpr int nNewAppointmentAction = 4;
constexpr int nMessageSeconds = 5;

// The values index imgStatus, so their order must follow the order of the images there.
enum Status { STATUS_AGE, STATUS_ORIGIN, STATUS_VISUALIZED, STATUS_CONTACTED, STATUS_INDICATION };

TContactsViewDynamic &Controls(int nSlot)
{
    return MyContactsViewControls.at(static_cast<std::size_t>(nSlot));
}

// The -1 of a missing image matches no picture number tested below, so it ends as an empty age
// level, origin "1" or the flag "N".
int StatusIndex(int nSlot, Status tStatus)
{
    const IndexedImage *image = Controls(nSlot).imgStatus[tStatus];
    return image ? image->ImageIndex() : -1;
}

QString AgeLevel(int nIndex)
{
    // Picture 1 gives "0" and picture 7 gives "6"; outside that range the level is empty.
    return nIndex >= 1 && nIndex <= 7 ? QString::number(nIndex - 1) : QString();
}

QString Origin(int nIndex)
{
    // Any picture without a case of its own, a missing image included, counts as origin "1".
    switch (nIndex) {
    case 8: return QStringLiteral("2");
    case 10: return QStringLiteral("3");
    case 11: return QStringLiteral("4");
    default: return QStringLiteral("1");
    }
}

QString Flag(bool bOn)
{
    return bOn ? QStringLiteral("Y") : QStringLiteral("N");
}

QString Text(const QLineEdit *edit)
{
    return edit ? edit->text() : QString();
}

} // namespace

QString IndicatedByInfo(int nSlot)
{
    const QString sContactID = MyContactsModule.MyContactsViewSlots.at(static_cast<std::size_t>(nSlot)).sContactID;
    // Contact 123 with pictures 3, 10, 14, 15 and 19 gives "123#2#3#Y#N#Y". An empty age level
    // keeps its separators, so the later parts hold their positions.
    return sContactID + QLatin1Char('#') + AgeLevel(StatusIndex(nSlot, STATUS_AGE)) + QLatin1Char('#') +
           Origin(StatusIndex(nSlot, STATUS_ORIGIN)) + QLatin1Char('#') +
           Flag(StatusIndex(nSlot, STATUS_VISUALIZED) == 14) + QLatin1Char('#') +
           Flag(StatusIndex(nSlot, STATUS_CONTACTED) == 16) + QLatin1Char('#') +
           Flag(StatusIndex(nSlot, STATUS_INDICATION) == 19);
}

void NewAppointment(int nSlot)
{
    if (!MyLoginConf.bDatebookAct) {
        WriteLog(QStringLiteral("TfrmPrincipal.imgContactsContactsViewNewAppointmentClick"), LOG_TYPE_APP,
                 LOG_LEVEL_WARNING, Tr(MSG_7036));
        TValidate::ShowTrayIconMessage(MSG_TRAYWARNING, Tr(MSG_7036), nMessageSeconds);
        return;
    }
    // SlotInUse also checks the range, so the slot may be used as an index from here on.
    if (!ContactViewHandlers::SlotInUse(nSlot))
        return;
    const TContactsViewDynamic &c = Controls(nSlot);
    TAppointmentValues values;
    values.bHasContact = true;
    values.sContactID = MyContactsModule.MyContactsViewSlots.at(static_cast<std::size_t>(nSlot)).sContactID;
    values.sContactShown = Text(c.txtContactsContactsViewMainPersonalDesc1Value) + QLatin1Char(' ') +
                           Text(c.txtContactsContactsViewMainPersonalDesc2Value);
    values.sContactInfo = IndicatedByInfo(nSlot);
    // Without a phone row the first entry is not read and sData keeps its initial value.
    if (ContactViewRowControls::PhoneCount(c) >= 1)
        values.sData = TUtil::KeepDialChars(Text(c.vPhones[0].txtValue));
    values.sAgentID = MyLoginConf.sAgenteCod;
    values.sCreatedByID = MyLoginConf.sAgenteCod;
    values.sCreatedByDesc = MyLoginConf.sAgenteDesc;
    values.tPublicPrivate = CRM_DATEBOOK_PUBLIC;
    values.bAutoExec = false;
    // The datebook is brought to the front before the insert starts. Without a window or a
    // datebook tab these steps are skipped and the insert is still called.
    if (frmPrincipal && frmPrincipal->navigation)
        frmPrincipal->navigation->OpenModule(MODULE_DATEBOOK);
    if (DatebookTab *tab = CurrentDatebookTab())
        tab->pgcDatebookDatebook->setCurrentWidget(tab->tabDatebookDatebookView);
    DatebookEdit::DatebookViewAtDatebookList(CRM_DATEBOOK_VIEW_INSERT, QString(), values, nullptr);
}

void Bind(int nSlot, TContactsViewDynamic &c)
{
    IndexedImage *add = c.imgActions[nNewAppointmentAction];
    if (!add)
        return;
    // The image is also the connection's context, so the connection ends with it and the captured
    // pointer is not used after its deletion.
    QObject::connect(add, &IndexedImage::clicked, add, [add, nSlot] {
        Handler(QStringLiteral("imgContactsContactsViewNewAppointmentClick"), [&] {
            if (frmPrincipal && frmPrincipal->panelClosers)
                frmPrincipal->panelClosers->CloseContactsContactsListDynamicPanels();
            // Tested after the panels are closed, so a click closes them even when no appointment
            // may be made.
            if (add->isEnabled())
                NewAppointment(nSlot);
        });
    });
}

} // namespace ContactNewAppointment
