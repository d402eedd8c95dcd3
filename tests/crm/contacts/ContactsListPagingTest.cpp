/*
 * Checks how the contact list is split into pages, filtered and guarded against overlapping reads,
 * and how the strip of open views is laid out. FillList puts numbered contacts into the shared
 * table and ShowList builds the entries, so no database is read. The tests then click or call the
 * page's own handlers and compare the widgets with the counters in MyContactsModule.
 */
#include "ContactsTabFixture.h"

#include "core/records/Variables.h"
#include "crm/ValidateCRM.h"
#include "crm/contacts/list/ContactsListPage.h"
#include "crm/contacts/ContactsModuleRecord.h"
#include "crm/contacts/ContactsTab.h"
#include "platform/ui/look/IndexedImage.h"

#include <QFrame>
#include <QLabel>
#include <QScrollArea>
#include <QTest>

namespace {

using ContactsListPagingTest = ContactsTabFixture;

QString PageLabel(ContactsTab *tab)
{
    return tab->findChild<QLabel *>(QStringLiteral("lblContactsListPage"))->text();
}

// The arrows tell their state by image: 0 is inactive and 1 can be clicked.
int ArrowIndex(ContactsTab *tab, const char *sName)
{
    return tab->findChild<IndexedImage *>(QString::fromLatin1(sName))->ImageIndex();
}

TEST_F(ContactsListPagingTest, PagesOfTwentyFiveRowsNewestFirst)
{
    // The labels are empty for the single page because its page bar is hidden and the loop moves
    // on before reading them.
    struct Case {
        int nRows;
        int nPages;
        const char *sFirstLabel;
        const char *sSecondLabel;
        int nSecondPageEntries;
    };
    // One row past a full page opens another: 26 rows make 25 + 1, and 51 make 25 + 25 + 1, so the
    // second page of 51 is full and shows 26-50.
    const Case vCases[] = {{25, 1, "", "", 0}, {26, 2, "1-25 de 26", "26-26 de 26", 1}, {51, 3, "1-25 de 51", "26-50 de 51", 25}};
    // The expected page labels are the ones for language 0.
    nLanguage = 0;
    for (const Case &c : vCases) {
        SCOPED_TRACE(c.nRows);
        FillList(c.nRows);
        ASSERT_TRUE(ShowList());
        const TContactsModule &contacts = MyContactsModule;
        EXPECT_FALSE(MyAppControl.MyCRMInfo.MyContacts.bUpdatingList);
        EXPECT_EQ(contacts.MyContactsListPageInfo.nMaxPage, c.nPages);
        EXPECT_EQ(contacts.MyContactsListPageInfo.nMaxMsg, c.nRows);
        EXPECT_EQ(EntryCount(), std::min(25, c.nRows));
        // The newest contact, the last row of the table, heads the page.
        ASSERT_TRUE(tab->ListPage()->Entry(c.nRows - 1).pnlContact);
        // Entries are addressed by table row, not by place on the page: with 26 rows the newest is
        // Entry(25), and it sits at the top.
        EXPECT_EQ(tab->ListPage()->Entry(c.nRows - 1).pnlContact->y(), 0);
        EXPECT_EQ(tab->ListPage()->Entry(c.nRows - 1).lblFullName->text(), QStringLiteral("Contact %1").arg(c.nRows));
        // 40 short of the list's width, its scroll bar included, and clear of that bar.
        const auto *list = tab->findChild<QScrollArea *>(QStringLiteral("pnlContactsContactsList"));
        const QWidget *entry = tab->ListPage()->Entry(c.nRows - 1).pnlContact;
        EXPECT_EQ(entry->geometry(), QRect(11, 0, list->width() - 40, entry->height()));
        EXPECT_LT(entry->geometry().right(), list->viewport()->width());
        const bool bPaged = c.nPages > 1;
        EXPECT_EQ(tab->findChild<QWidget *>(QStringLiteral("pnlContactsListPage"))->isVisible(), bPaged);
        EXPECT_EQ(ArrowIndex(tab, "imgContactsListPagePrevious"), 0);
        EXPECT_EQ(ArrowIndex(tab, "imgContactsListPageNext"), bPaged ? 1 : 0);
        // An inactive arrow does nothing.
        tab->ListPage()->imgContactsListPagePreviousClick();
        EXPECT_EQ(contacts.MyContactsListPageInfo.nCurrentPage, 1);
        if (!bPaged)
            continue;
        const QWidget *bar = tab->findChild<QWidget *>(QStringLiteral("pnlContactsListPage"));
        // 30 high as the window's dressing makes every list's page bar (designed 41 high).
        EXPECT_EQ(bar->height(), 30);
        // The separator runs along the bar's top from 11, 40 short of its width.
        EXPECT_EQ(bar->findChild<QWidget *>(QStringLiteral("imgContactsListSeparator"))->geometry(), QRect(11, 0, bar->width() - 40, 1));
        EXPECT_EQ(PageLabel(tab), QString::fromLatin1(c.sFirstLabel));
        // The way forward goes through a real mouse click and the way back through the handler, so
        // both routes are used.
        QTest::mouseClick(tab->findChild<QWidget *>(QStringLiteral("imgContactsListPageNext")), Qt::LeftButton);
        EXPECT_EQ(contacts.MyContactsListPageInfo.nCurrentPage, 2);
        EXPECT_EQ(PageLabel(tab), QString::fromLatin1(c.sSecondLabel));
        EXPECT_EQ(EntryCount(), c.nSecondPageEntries);
        EXPECT_EQ(ArrowIndex(tab, "imgContactsListPagePrevious"), 1);
        // On page two the next arrow stays active only if a third page exists, as it does for 51
        // rows.
        EXPECT_EQ(ArrowIndex(tab, "imgContactsListPageNext"), c.nPages > 2 ? 1 : 0);
        tab->ListPage()->imgContactsListPagePreviousClick();
        EXPECT_EQ(contacts.MyContactsListPageInfo.nCurrentPage, 1);
        EXPECT_EQ(EntryCount(), 25);
    }
}

TEST_F(ContactsListPagingTest, HotLeadToggleOnPageThreeGoesBackAndFilters)
{
    // Every fifth contact is a hot lead, so 60 rows hold 12 of them, and these fit on one page.
    FillList(60);
    ASSERT_TRUE(ShowList());
    tab->ListPage()->imgContactsListPageNextClick();
    tab->ListPage()->imgContactsListPageNextClick();
    const TContactsModule &contacts = MyContactsModule;
    ASSERT_EQ(contacts.MyContactsListPageInfo.nCurrentPage, 3);

    tab->ListPage()->ToggleClick(0);
    EXPECT_EQ(tab->ListPage()->Toggle(0)->property("Tag").toInt(), 1);
    EXPECT_EQ(tab->ListPage()->Toggle(0)->ImageIndex(), 60);
    // The filtered list has no page three any more, so the filter has to go back to page one or
    // the page would be empty.
    EXPECT_EQ(contacts.MyContactsListPageInfo.nCurrentPage, 1);
    EXPECT_EQ(contacts.MyContactsListPageInfo.nMaxMsg, 12);
    EXPECT_EQ(EntryCount(), 12);
    // nTotal still counts all 60 loaded rows, while nMaxMsg and the label on screen follow the
    // filter.
    EXPECT_EQ(contacts.MyContactsListDynamic.nTotal, 60);
    // Hot leads 5, 15, ... 55 were not viewed; 10, 20, ... 60 were.
    EXPECT_EQ(contacts.MyContactsListDynamic.nTotalNotViewed, 6);
    EXPECT_EQ(tab->findChild<QLabel *>(QStringLiteral("lblContactsContactsListInfoTotal"))->text(), QStringLiteral("12"));

    // With not-viewed on as well only the rows that meet both remain.
    tab->ListPage()->ToggleClick(1);
    EXPECT_EQ(contacts.MyContactsListPageInfo.nMaxMsg, 6);
    EXPECT_EQ(EntryCount(), 6);
}

TEST_F(ContactsListPagingTest, ReadsAreRefusedWhileARefreshWaitsOrAReadRuns)
{
    TCRMContactsInfo &contacts = MyAppControl.MyCRMInfo.MyContacts;
    const TContactsModule &table = MyContactsModule;
    FillList(30);
    ASSERT_TRUE(ShowList());
    // While a refresh is in this step, a new read is turned down with a tray message. The call
    // still returns true, so the result does not tell a caller that nothing was started.
    contacts.tGettingMoreStep = CRM_CONTACT_GETTINGMORE_SECONDSTEP;
    EXPECT_TRUE(ValidateCRM->ContactsList({}, false, {}, CRM_CONTACT_READ_FIRSTSTEP));
    ASSERT_EQ(notifier->trayMessages.size(), 1);
    EXPECT_TRUE(notifier->trayMessages[0].sText.contains(QStringLiteral("7070 - ")));
    EXPECT_FALSE(contacts.bUpdatingList);
    // The filters still work on the rows read.
    tab->ListPage()->ToggleClick(0);
    // Of 30 rows, contacts 5, 10, 15, 20, 25 and 30 are hot leads.
    EXPECT_EQ(table.MyContactsListPageInfo.nMaxMsg, 6);
    EXPECT_FALSE(contacts.bUpdatingList);

    contacts.tGettingMoreStep = CRM_CONTACT_GETTINGMORE_NONE;
    // The second reason for refusal is a read already running. This one is silent: the tray still
    // holds just the one message from before, and the filtered count stays at 6.
    contacts.bUpdatingList = true;
    EXPECT_TRUE(ValidateCRM->ContactsList({}, true, {}, CRM_CONTACT_READ_FIRSTSTEP));
    EXPECT_EQ(table.MyContactsListPageInfo.nMaxMsg, 6);
    EXPECT_EQ(notifier->trayMessages.size(), 1);
}

TEST_F(ContactsListPagingTest, StripShowsOneImagePerOpenViewAndTheBackImage)
{
    auto &views = MyAppControl.MyCRMInfo.MyContactsViewDynamic;
    // Slots with gaps between them show that the strip closes up and does not reserve a place for
    // each closed view.
    for (const int n : {0, 3, 9}) {
        views[static_cast<std::size_t>(n)].bUsed = true;
        MyContactsModule.MyContactsViewSlots[static_cast<std::size_t>(n)].sContactID = QString::number(n + 1);
        tab->CreateSlot(n);
    }
    views[9].bModified = true;
    tab->ShowViewPage();
    // Makes slot 3 the view on screen, while slot 9 has been marked as modified above.
    tab->Slot(3).pnlContactsContactsViewControl->show();
    QWidget *actions = tab->Slot(3).pnlContactsContactsViewActions;
    ASSERT_TRUE(ValidateCRM->ContactBuild_TabControl(actions, false));

    const IndexedImage *refresh = tab->ListPage()->RefreshImage();
    // The places are counted leftwards from the refresh image. The last open view lies 37 left of
    // this base and each earlier one 27 further: slot 9 at 37, slot 3 at 64 and slot 0 at 91.
    const int nBase = actions->width() - refresh->width() - 7;
    const std::tuple<int, int, int> vExpected[] = {{0, 4, nBase - 37 - 27 - 27}, {3, 18, nBase - 37 - 27}, {9, 41, nBase - 37}};
    for (const auto &[nSlot, nIndex, nLeft] : vExpected) {
        SCOPED_TRACE(nSlot);
        const IndexedImage *image = tab->imgContactsContactsTabControl[static_cast<std::size_t>(nSlot)];
        ASSERT_TRUE(image);
        EXPECT_EQ(image->ImageIndex(), nIndex);
        EXPECT_EQ(image->x(), nLeft);
    }
    for (const int n : {1, 2, 4, 5, 6, 7, 8})
        EXPECT_FALSE(tab->imgContactsContactsTabControl[static_cast<std::size_t>(n)]);
    ASSERT_TRUE(tab->imgContactsContactsBackControl);
    // The back image takes the horizontal place that the refresh image has on the list page.
    EXPECT_EQ(tab->imgContactsContactsBackControl->x(), refresh->x());

    // On the list the strip has no back image; a change marks its slot.
    ASSERT_TRUE(ValidateCRM->ContactBuild_TabControl(tab->ListPage()->ActionBar(), false));
    EXPECT_FALSE(tab->imgContactsContactsBackControl);
    // Marking a view as changed swaps its image in the strip that is already built: slot 3 goes
    // from 18 to 19.
    ValidateCRM->ContactUpdate_TabControlAsModified(3);
    EXPECT_EQ(tab->imgContactsContactsTabControl[3]->ImageIndex(), 19);
}

} // namespace
