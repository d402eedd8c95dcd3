/*
 * Builds and clears the global state that the contacts tests run on: the login row, the contacts
 * records, the CRM controller and a tab on a page of its own. SetUp resets the records before the
 * controller and the tab are made, and TearDown lets the page go before the controller. FillList
 * puts rows in the shared table, and ShowList then runs the controller's second step.
 */
#include "ContactsTabFixture.h"

#include "core/records/Variables.h"
#include "crm/ValidateCRM.h"
#include "crm/contacts/list/ContactsListPage.h"
#include "crm/contacts/list/ContactsListTable.h"
#include "crm/contacts/ContactsTab.h"

#include <QFrame>

void SetContactsLoginRow()
{
    MyLoginConf.bContactsAct = true;
    MyLoginConf.nAgendaContatoStatus1 = 3600;
    MyLoginConf.nAgendaContatoStatus2 = 14400;
    MyLoginConf.nAgendaContatoStatus3 = 86400;
    MyLoginConf.nAgendaContatoStatus4 = 259200;
    MyLoginConf.nAgendaContatoStatus5 = 604800;
    MyAppControl.MyCRMInfo = TCRMInfo{};
    MyContactsModule = TContactsModule{};
    // Has to follow the assignment above, which would discard the sizing.
    ContactsListTable::Size(MyContactsModule);
}

void ContactsTabFixture::SetUp()
{
    folder = std::make_unique<ScratchProgramFolder>();
    notifier = std::make_unique<RecordingNotifier>();
    SetContactsLoginRow();
    ValidateCRM = new TValidateCRM();
    page = std::make_unique<QWidget>();
    page->resize(1024, 600);
    tab = new ContactsTab(*page);
    SetCurrentContactsTab(tab);
    page->show();
}

void ContactsTabFixture::TearDown()
{
    // Cleared first, so the global does not point at a tab whose page is gone.
    SetCurrentContactsTab(nullptr);
    page.reset();
    // The global is already null while the destructor runs.
    delete std::exchange(ValidateCRM, nullptr);
    MyAppControl.MyCRMInfo = TCRMInfo{};
    MyContactsModule = TContactsModule{};
    notifier.reset();
    folder.reset();
}

void ContactsTabFixture::FillList(int nRows)
{
    QList<QStringList> vRows;
    for (int n = 1; n <= nRows; ++n) {
        QStringList vRow(nContactsListColumns);
        vRow[CONTACTS_LIST_COD] = ContactsListTable::TenDigits(QString::number(n));
        vRow[CONTACTS_LIST_DESC01] = QStringLiteral("Contact");
        vRow[CONTACTS_LIST_DESC02] = QString::number(n);
        vRow[CONTACTS_LIST_KIND] = QStringLiteral("0");
        // Every fifth contact is a hot lead; every other one was viewed.
        vRow[CONTACTS_LIST_AGE] = n % 5 == 0 ? QStringLiteral("60") : QStringLiteral("100000");
        // Contact 10 is thus viewed with age 60, under the first threshold of 3600; contact 7 is
        // not viewed, with 100000 between the third and the fourth.
        vRow[CONTACTS_LIST_VIEWED] = n % 2 == 0 ? QStringLiteral("Y") : QStringLiteral("N");
        vRows.append(vRow);
    }
    ContactsListTable::Place(MyContactsModule, vRows, false, 0);
}

bool ContactsTabFixture::ShowList()
{
    MyAppControl.MyCRMInfo.MyContacts.bUpdatingList = true;
    return ValidateCRM->ContactsList({}, false, CurrentContactsTab()->ListPage()->Filters(), CRM_CONTACT_READ_SECONDSTEP);
}

int ContactsTabFixture::EntryCount() const
{
    int nCount = 0;
    // Runs over all entry places, not just up to the table's total, so entries left past the last
    // contact count too.
    for (int r = 0; r < nContactsListRows; ++r)
        nCount += tab->ListPage()->Entry(r).pnlContact ? 1 : 0;
    return nCount;
}
