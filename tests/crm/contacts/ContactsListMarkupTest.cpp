/*
 * Fills the contact list with names that look like markup and checks that the labels show them as
 * plain text. Some names can point at a probe picture in a temporary folder, and a watch on that
 * file tells whether showing the list opened it.
 */
#include "ContactsTabFixture.h"

#include "core/records/Variables.h"
#include "crm/contacts/ContactsModuleRecord.h"
#include "crm/contacts/ContactsTab.h"
#include "crm/contacts/list/ContactsListPage.h"
#include "crm/contacts/list/ContactsListTable.h"
#include "support/HostileMarkupTexts.h"

#include <QLabel>
#include <QTemporaryDir>

namespace {

using ContactsListMarkupTest = ContactsTabFixture;

// A contact's name comes from whoever typed it into the platform: the list
// shows it as written and reads no file it names.
TEST_F(ContactsListMarkupTest, NamesAreShownAsWrittenAndReadNoFile)
{
    QTemporaryDir probeFolder;
    const QString sProbe = probeFolder.filePath(QStringLiteral("probe.png"));
    ASSERT_TRUE(SaveProbePicture(sProbe));
    const QStringList vNames = HostileMarkupTexts(sProbe);
    // Created after the picture is saved, so that writing it does not count as an opening.
    FileOpenWatch watch(sProbe);

    QList<QStringList> vRows;
    for (int n = 0; n < vNames.size(); ++n) {
        QStringList vRow(nContactsListColumns);
        vRow[CONTACTS_LIST_COD] = ContactsListTable::TenDigits(QString::number(n + 1));
        vRow[CONTACTS_LIST_DESC01] = vNames[n];
        vRow[CONTACTS_LIST_KIND] = QStringLiteral("0");
        vRow[CONTACTS_LIST_AGE] = QStringLiteral("100000");
        vRows.append(vRow);
    }
    ContactsListTable::Place(MyContactsModule, vRows, false, 0);
    ASSERT_TRUE(ShowList());
    ASSERT_EQ(EntryCount(), vNames.size());

    for (int n = 0; n < vNames.size(); ++n) {
        SCOPED_TRACE(n);
        const QLabel *name = tab->ListPage()->Entry(n).lblFullName;
        ASSERT_NE(name, nullptr);
        EXPECT_EQ(name->textFormat(), Qt::PlainText);
        // Compares only the part before the first null character, and at most 40 characters of it:
        // of a 60-character name, the label must start with the first 40.
        EXPECT_TRUE(name->text().startsWith(vNames[n].section(QChar(0), 0, 0).left(40)));
    }
    EXPECT_EQ(LabelsReadingAsMarkup(), QStringList());
    EXPECT_FALSE(watch.Opened());
}

} // namespace
