// The real program's start-up with the working-day agent, who opens the
// contacts list, clicks its add-contact image, types a new contact's name,
// document, phone and e-mail and clicks save; the new contact then shows in
// the list. The agent opens it and clicks its e-mail's icon, which opens a
// new message to it on the offline-message tab. Each step reached is printed
// as "STEP <name>", facts as "FACT <name> <value>". Environment:
// KYTAGENT_HOME, KYT_CONTACTEDIT_SHOTS.

#include "WorkingAgent.h"

#include "core/records/Variables.h"
#include "crm/contact_view/ContactViewRecord.h"
#include "crm/contacts/list/ContactsListPage.h"
#include "crm/contacts/ContactsModuleRecord.h"
#include "crm/contacts/ContactsTab.h"
#include "platform/ui/look/IndexedImage.h"
#include "platform/ui/controls/PageControl.h"
#include "ui/shell/navigation/ModuleNavigation.h"
#include "ui/shell/window/frmPrincipal.h"
#include "support/WindowClicks.h"

#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QTest>

namespace {

using DriverTools::Say;

ContactsTab *Tab()
{
    return CurrentContactsTab();
}

TContactsViewDynamic &View()
{
    return MyContactsViewControls[0];
}

bool ListIdle()
{
    return !MyAppControl.MyCRMInfo.MyContacts.bUpdatingList && Tab() && Tab()->ListPage()->isEnabled();
}

bool Used()
{
    return MyAppControl.MyCRMInfo.MyContactsViewDynamic[0].bUsed;
}

// The empty view of a new contact is shown and usable.
bool NewViewShown()
{
    return Tab() && Tab()->pgcContactsContacts->currentWidget() == Tab()->tabContactsContactsView && Tab()->SlotShown(0) &&
           Used() && MyContactsModule.MyContactsViewSlots[0].sContactID == QLatin1String("-1") &&
           View().pnlContactsContactsViewControl && View().pnlContactsContactsViewControl->isEnabled();
}

const QString sNewName = QStringLiteral("Renata Nogueira Prado");

// The list entry's name label of the contact so named; null when it is not on the page.
QLabel *ListedName(const QString &sName)
{
    for (int r = 0; r < MyContactsModule.MyContactsListDynamic.nTotal; ++r) {
        const TContactsListEntry &entry = Tab()->ListPage()->Entry(r);
        if (entry.lblFullName && entry.lblFullName->text() == sName)
            return entry.lblFullName;
    }
    return nullptr;
}

// The stored contact's view is shown and usable.
bool StoredViewShown()
{
    return Tab() && Tab()->pgcContactsContacts->currentWidget() == Tab()->tabContactsContactsView && Tab()->SlotShown(0) &&
           Used() && MyContactsModule.MyContactsViewSlots[0].sContactID != QLatin1String("-1") &&
           View().pnlContactsContactsViewControl && View().pnlContactsContactsViewControl->isEnabled() &&
           View().vEMails[0].imgExecute;
}

// The address field of the new message shown on the offline-message tab.
QLineEdit *MessageTo()
{
    if (frmPrincipal->pgcMain->currentWidget()->objectName() != QLatin1String("tabOfflineMessage"))
        return nullptr;
    for (QLineEdit *to : frmPrincipal->findChildren<QLineEdit *>(QStringLiteral("txtOfflineMessageViewDest1Value")))
        if (to->isVisible())
            return to;
    return nullptr;
}

// What the agent types into an empty field, masked ones too: from its start.
void TypeInto(QLineEdit *edit, const QString &sText)
{
    edit->setFocus();
    edit->selectAll();
    QTest::keyClick(edit, Qt::Key_Delete);
    QTest::keyClicks(edit, sText);
}

void Shot(const QString &sName)
{
    WorkingAgent::Shot("KYT_CONTACTEDIT_SHOTS", QStringLiteral("NewContact%1.png").arg(sName));
}

std::vector<Step> Script()
{
    std::vector<Step> vSteps =
        WorkingAgent::StartTheDay([] { frmPrincipal->navigation->OpenModule(MODULE_CRM_CONTACTS); });
    vSteps.insert(vSteps.end(), {
        {"listed", [] { return ListIdle() && MyContactsModule.MyContactsListDynamic.nTotal > 0; },
         [] {
             auto *add = Tab()->findChild<IndexedImage *>(QStringLiteral("imgContactsContactsListAddContact"));
             Say(QStringLiteral("FACT add-enabled %1").arg(add->isEnabled()));
             QTest::mouseClick(add, Qt::LeftButton);
         }},
        {"new-view", NewViewShown,
         [] {
             TContactsViewDynamic &c = View();
             TypeInto(c.txtContactsContactsViewMainPersonalDesc1Value, QStringLiteral("Renata"));
             TypeInto(c.txtContactsContactsViewMainPersonalDesc2Value, QStringLiteral("Nogueira Prado"));
             TypeInto(c.txtContactsContactsViewMainPersonalDoc1Value, QStringLiteral("39053344705"));
             TypeInto(c.vPhones[0].txtValue, QStringLiteral("11933332222"));
             TypeInto(c.vEMails[0].txtValue, QStringLiteral("renata.prado@cliente.example"));
             Shot(QStringLiteral("Typed"));
             QTest::mouseClick(c.imgActions[0], Qt::LeftButton);
         }},
        {"saved", [] { return !Used() && ListIdle() && ListedName(sNewName); },
         [] { WindowClicks::DoubleClick(ListedName(sNewName)); }},
        {"opened", StoredViewShown, [] { QTest::mouseClick(View().vEMails[0].imgExecute, Qt::LeftButton); }},
        {"mailed", [] { return MessageTo() != nullptr; },
         [] {
             Say(QStringLiteral("FACT to ") + MessageTo()->text());
             Shot(QStringLiteral("Mail"));
         }},
    });
    return vSteps;
}

void StartDriving()
{
    RunSteps(Script(), 50, [] {
        Say(QStringLiteral("STATE updating %1 slot0 %2 total %3")
                .arg(MyAppControl.MyCRMInfo.MyContacts.bUpdatingList.load())
                .arg(MyAppControl.MyCRMInfo.MyContactsViewDynamic[0].bUsed)
                .arg(MyContactsModule.MyContactsListDynamic.nTotal));
    });
}

} // namespace

Q_COREAPP_STARTUP_FUNCTION(StartDriving)

int main(int argc, char **argv)
{
    return DriverTools::RunProgram(argc, argv);
}
