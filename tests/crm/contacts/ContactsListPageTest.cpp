#include "ContactsTabFixture.h"

#include "core/records/Variables.h"
#include "crm/ValidateCRM.h"
#include "crm/contacts/ContactsModuleRecord.h"
#include "crm/contacts/ContactsStart.h"
#include "crm/contacts/ContactsTab.h"
#include "crm/contacts/list/ContactsListPage.h"
#include "platform/ui/look/IndexedImage.h"
#include "platform/ui/controls/PageControl.h"

#include <QCoreApplication>
#include <QEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPointer>
#include <QRegularExpression>
#include <QTest>

namespace {

using ContactsListPageTest = ContactsTabFixture;

// Before the first read shows entries the search header stays under the
// counters, at the top of the page.
TEST_F(ContactsListPageTest, TheSearchHeaderStaysAtTheTopOfAnEmptyList)
{
    QWidget *search = page->findChild<QWidget *>(QStringLiteral("pnlContactsContactsListSearch"));
    ASSERT_TRUE(search && search->isVisible());
    QCoreApplication::sendPostedEvents();
    EXPECT_LT(search->mapTo(page.get(), QPoint(0, search->height())).y(), 160);
}

// The arrow, the caption, the info image and the bare header each fold and
// unfold the search fields once per click.
TEST_F(ContactsListPageTest, EveryPartOfTheSearchHeaderFoldsOncePerClick)
{
    QWidget *header = page->findChild<QWidget *>(QStringLiteral("pnlContactsContactsListSearchCollapsed"));
    QWidget *fields = page->findChild<QWidget *>(QStringLiteral("pnlContactsContactsListSearchFields"));
    auto *arrow = page->findChild<IndexedImage *>(QStringLiteral("imgContactsContactsListSearchCollapsedAction"));
    ASSERT_TRUE(header && fields && arrow);
    struct Part {
        const char *sName;
        QPoint at;
    };
    const Part parts[] = {{"imgContactsContactsListSearchCollapsedAction", {}},
                          {"lblContactsContactsListSearchCollapsedDesc", {}},
                          {"imgContactsContactsListSearchCollapsedInfo", {}},
                          {"pnlContactsContactsListSearchCollapsed", {header->width() / 2, 1}}};
    for (const Part &part : parts) {
        SCOPED_TRACE(part.sName);
        auto *widget = page->findChild<QWidget *>(QString::fromLatin1(part.sName));
        ASSERT_TRUE(widget);
        ASSERT_TRUE(widget->isVisible());
        if (!part.at.isNull())
            ASSERT_EQ(widget->childAt(part.at), nullptr);
        for (const bool bUnfolded : {true, false}) {
            QTest::mouseClick(widget, Qt::LeftButton, {}, part.at.isNull() ? widget->rect().center() : part.at);
            EXPECT_EQ(fields->isVisible(), bUnfolded);
            EXPECT_EQ(arrow->ImageIndex(), bUnfolded ? 0 : 1);
        }
    }
}

// A click on an entry's orange divider opens the contact, as one on its edit image does.
TEST_F(ContactsListPageTest, TheDividerOpensTheContact)
{
    FillList(3);
    ASSERT_TRUE(ShowList());
    const TContactsListEntry &entry = tab->ListPage()->Entry(2);
    ASSERT_TRUE(entry.imgDivider && entry.imgDivider->isVisible());
    ASSERT_EQ(entry.imgVisualized->ImageIndex(), 15);
    QTest::mouseClick(entry.imgDivider, Qt::LeftButton);
    // The opening marks the entry viewed before it reads the contact.
    EXPECT_EQ(entry.imgVisualized->ImageIndex(), 14);
}

// Opening contacts from the list counts each not-viewed one out of the
// not-viewed counter once; a viewed one and a second opening leave it.
TEST_F(ContactsListPageTest, OpeningAContactCountsItOutOfTheNotViewedCounterOnce)
{
    FillList(4);
    ASSERT_TRUE(ShowList());
    const auto *counter = tab->findChild<QLabel *>(QStringLiteral("lblContactsContactsListInfoNotViewed"));
    ASSERT_TRUE(counter);
    ASSERT_EQ(counter->text(), QStringLiteral("2"));
    // Contacts 1 and 3 were not viewed, 2 and 4 were; entry n holds contact n + 1.
    const struct {
        int nEntry;
        const char *sCounter;
    } vOpenings[] = {{2, "1"}, {2, "1"}, {3, "1"}, {0, "0"}};
    for (const auto &opening : vOpenings) {
        tab->ShowListPage();
        QTest::mouseClick(tab->ListPage()->Entry(opening.nEntry).imgDivider, Qt::LeftButton);
        EXPECT_EQ(counter->text(), QString::fromLatin1(opening.sCounter)) << opening.nEntry;
        EXPECT_EQ(MyContactsModule.MyContactsListDynamic.nTotalNotViewed, counter->text().toInt());
    }
    // A re-filter of the loaded list agrees with what the openings left.
    tab->ShowListPage();
    for (int nClick = 0; nClick < 2; ++nClick) {
        QTest::mouseClick(tab->ListPage()->Toggle(1), Qt::LeftButton);
        EXPECT_EQ(counter->text(), QStringLiteral("0")) << nClick;
    }
    EXPECT_EQ(EntryCount(), 4);
}

// A strip image rebuilds the strip under its own click: it goes only once its
// click has been delivered.
TEST_F(ContactsListPageTest, StripImagesOutliveTheirOwnClick)
{
    auto &views = MyAppControl.MyCRMInfo.MyContactsViewDynamic;
    for (const int n : {0, 3}) {
        views[static_cast<std::size_t>(n)].bUsed = true;
        MyContactsModule.MyContactsViewSlots[static_cast<std::size_t>(n)].sContactID = QString::number(n + 1);
        tab->CreateSlot(n);
    }
    tab->ShowViewPage();
    tab->Slot(3).pnlContactsContactsViewControl->show();
    ASSERT_TRUE(ValidateCRM->ContactBuild_TabControl(tab->Slot(3).pnlContactsContactsViewActions, false));

    QPointer<IndexedImage> first = tab->imgContactsContactsTabControl[0];
    ASSERT_TRUE(first && first->isVisible());
    QTest::mouseClick(first, Qt::LeftButton);
    EXPECT_TRUE(tab->SlotShown(0));
    EXPECT_FALSE(tab->SlotShown(3));
    ASSERT_TRUE(first) << "freed while its click was delivered";
    EXPECT_FALSE(first->isVisible());
    ASSERT_TRUE(tab->imgContactsContactsTabControl[0]);
    EXPECT_NE(tab->imgContactsContactsTabControl[0], first.data());
    EXPECT_EQ(tab->imgContactsContactsTabControl[0]->parentWidget(), tab->Slot(0).pnlContactsContactsViewActions);

    QPointer<IndexedImage> back = tab->imgContactsContactsBackControl;
    ASSERT_TRUE(back && back->isVisible());
    QTest::mouseClick(back, Qt::LeftButton);
    EXPECT_EQ(tab->pgcContactsContacts->currentWidget(), tab->tabContactsContactsList);
    ASSERT_TRUE(back) << "freed while its click was delivered";
    EXPECT_FALSE(tab->imgContactsContactsBackControl);
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_FALSE(first);
    EXPECT_FALSE(back);
}

// A new login starts the list's search from empty fields: the texts the last
// agent typed are not searched again by the next one's search button.
TEST_F(ContactsListPageTest, ANewLoginEmptiesTheSearchFields)
{
    const QList<QLineEdit *> vFields = tab->ListPage()->findChildren<QLineEdit *>(
        QRegularExpression(QStringLiteral("^txtContactsContactsListSearchFields.*Value$")));
    ASSERT_EQ(vFields.size(), 8);
    for (QLineEdit *field : vFields) {
        field->setFocus();
        QTest::keyClicks(field, QStringLiteral("Maria"));
        ASSERT_EQ(field->text(), QStringLiteral("Maria"));
    }
    ASSERT_TRUE(StartContacts());
    for (QLineEdit *field : vFields)
        EXPECT_EQ(field->text(), QString()) << field->objectName().toStdString();
    EXPECT_TRUE(tab->ListPage()->SearchTexts().IsEmpty());
}

} // namespace
