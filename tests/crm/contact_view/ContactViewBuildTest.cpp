/*
 * Builds contact views from in-memory records and checks the widgets that come out: texts, places,
 * enabled states, pictures, focus and the answer to pointer and keys. The tests first fill a slot,
 * through Stored() or by setting its entry in MyContactsViewDynamic, then call Build() in insert
 * or update mode and read the result from MyContactsViewControls. The records, the controls and
 * the login settings are global state, so anything a view depends on has to be set before Build(),
 * and a slot that is built twice is given up with FreeSlot() in between. The last suite repeats
 * the main sheet's overlap check over languages and window sizes.
 */
#include "core/records/ConfigListsCRM.h"
#include "core/records/Variables.h"
#include "core/util/ThemeColours.h"
#include "crm/ValidateCRM.h"
#include "crm/contact_view/rows/ContactDateBox.h"
#include "crm/contact_view/build/ContactViewBuild.h"
#include "crm/contact_view/ContactViewHandlers.h"
#include "crm/contact_view/ContactViewRecord.h"
#include "crm/contacts/list/ContactsListTable.h"
#include "crm/contacts/ContactsModuleRecord.h"
#include "crm/contacts/ContactsTab.h"
#include "platform/ui/browser/EmbeddedBrowser.h"
#include "platform/ui/look/IndexedImage.h"
#include "platform/ui/controls/PageControl.h"
#include "support/RecordingNotifier.h"
#include "support/ScratchProgramFolder.h"
#include "support/WindowClicks.h"
#include "ContactViewFixture.h"
#include "ui/texts/LayoutRules.h"

#include <QAbstractItemView>
#include <QApplication>
#include <QComboBox>
#include <QEnterEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QScrollArea>
#include <QTabWidget>
#include <QTest>

#include <gtest/gtest.h>

namespace {

// Adds nothing to the fixture. It gives the suite its own name and serves as the base on which
// ContactViewLookTest puts its parameters.
class ContactViewBuildTest : public ContactViewFixture
{
};

// The second flag of the slot entry decides whether save starts enabled: it is true here and save
// is on, while ANewContactsDisabledImagesDoNotLightUp passes false and finds save off until the
// first edit.
TEST_F(ContactViewBuildTest, ANewContactStartsOnTheTypeListWithOnlySaveAndCancel)
{
    MyAppControl.MyCRMInfo.MyContactsViewDynamic[nSlot] = {true, true};
    ASSERT_TRUE(Build(CRM_CONTACT_VIEW_INSERT));
    const TContactsViewDynamic &c = MyContactsViewControls[nSlot];
    EXPECT_EQ(c.lblContactsContactsViewTitle->text(), QStringLiteral("ADICIONAR CONTATO - Informações"));
    // Index -1 means no picture, so a contact that is not stored yet shows none of its status
    // images, and no tooltip that would describe one.
    for (const auto &image : c.imgStatus) {
        EXPECT_EQ(image->ImageIndex(), -1);
        EXPECT_TRUE(image->toolTip().isEmpty());
    }
    EXPECT_FALSE(c.pnlContactsContactsViewSideBar->isEnabled());
    // In order: save, cancel, forward, new indication, new appointment, new proposal, new ticket.
    // The last five stay off for a contact that is not stored yet.
    const bool vEnabled[] = {true, true, false, false, false, false, false};
    for (std::size_t k = 0; k < 7; ++k)
        EXPECT_EQ(c.imgActions[k]->isEnabled(), vEnabled[k]) << k;
    EXPECT_EQ(c.lblContactsContactsViewMainPersonalIDValue->text(), QStringLiteral("..."));
    // A combo box with index -1 has nothing selected, which differs from standing on its first
    // entry.
    EXPECT_EQ(c.cboContactsContactsViewMainPersonalMaritalStatusValue->currentIndex(), -1);
    // An empty date box still shows the slashes of its date pattern. They and the blanks are taken
    // out before the text is tested, and Date() has to be invalid as well, so that no default date
    // slips in.
    for (const ContactDateBox *date : {c.txtContactsContactsViewMainPersonalBirthDateValue.data(),
                                       c.txtContactsContactsViewMainAddPersonalDoc2DateOfIssueValue.data()}) {
        EXPECT_TRUE(date->text().remove(u'/').trimmed().isEmpty()) << date->objectName().toStdString();
        EXPECT_FALSE(date->Date().isValid());
    }
    // focusWidget() on the page tells which child holds the focus inside it, even when the window
    // itself is not the active one.
    EXPECT_EQ(page->focusWidget(), c.cboContactsContactsViewMainPersonalContactTypeValue.data());
    // Closes the type list in case the build has dropped it, so that no popup stays open during
    // the remaining checks.
    c.cboContactsContactsViewMainPersonalContactTypeValue->hidePopup();
    for (int p = 0; p < 20; ++p) {
        EXPECT_EQ(c.lblContactsContactsViewAdditionalFieldDesc[p]->text(), QStringLiteral("Campo ") + QString::number(p + 1));
        EXPECT_TRUE(c.txtContactsContactsViewAdditionalFieldValue[p]->text().isEmpty());
        // The Tag packs slot and field index into one number: in slot 3 the first custom field has
        // 300 and the twentieth 319.
        EXPECT_EQ(c.txtContactsContactsViewAdditionalFieldValue[p]->property("Tag").toInt(), nSlot * 100 + p);
    }
    // The rows start at 27 and are 37 apart, so the twentieth label lies at 27 + 703 = 730. A row
    // that was skipped or given another height would shift this last one.
    EXPECT_EQ(c.lblContactsContactsViewAdditionalFieldDesc[19]->y(), 27 + 19 * 37);
}

// A new contact starts on its type list, but the list is not dropped over the
// CPF the agent types next: her click there lands in the CPF and picks no type.
TEST_F(ContactViewBuildTest, ANewContactsTypeListLeavesItsCPFToTheAgentsClick)
{
    // Window activation arrives through the event loop. The test waits for it, because focus and
    // popups behave as they do for the agent only in an active window.
    page->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(page.get()));
    MyAppControl.MyCRMInfo.MyContactsViewDynamic[nSlot] = {true, true};
    ASSERT_TRUE(Build(CRM_CONTACT_VIEW_INSERT));
    const TContactsViewDynamic &c = MyContactsViewControls[nSlot];
    QComboBox *type = c.cboContactsContactsViewMainPersonalContactTypeValue;
    QLineEdit *cpf = c.txtContactsContactsViewMainPersonalDoc1Value;
    QApplication::processEvents();
    // Taken before the click, so the check after it holds whatever type the build has selected.
    const int nType = type->currentIndex();
    // An open list is accepted here as long as it does not cover the CPF. Both rectangles are
    // turned into screen coordinates first, because the popup is a window of its own and shares no
    // parent coordinates with the edit.
    if (QWidget *popup = type->view()->window(); popup->isVisible()) {
        const QRect dropped(popup->mapToGlobal(QPoint(0, 0)), popup->size());
        EXPECT_FALSE(dropped.intersects(QRect(cpf->mapToGlobal(QPoint(0, 0)), cpf->size())));
    }
    WindowClicks::Click(cpf, QPoint(10, cpf->height() / 2));
    // Keeps the event loop running for a moment, so that a list opened late or a selection
    // delivered late would still show up in the checks below.
    QTest::qWait(50);
    EXPECT_EQ(type->currentIndex(), nType);
    EXPECT_FALSE(type->view()->isVisible());
    EXPECT_EQ(page->focusWidget(), cpf);
}

// Covers the column rules and the raw values together: the nickname is shown, the income hidden
// and the external code read-only, while the second description stays editable. The fixture's
// rules and login row have to be in place before Build() for this.
TEST_F(ContactViewBuildTest, AStoredPersonFollowsTheCompanyRulesAndShowsItsValuesAsText)
{
    Stored(false);
    ASSERT_TRUE(Build(CRM_CONTACT_VIEW_UPDATE_BY_LIST));
    const TContactsViewDynamic &c = MyContactsViewControls[nSlot];
    EXPECT_EQ(c.lblContactsContactsViewTitle->text(), QStringLiteral("EDITAR CONTATO - Informações"));
    EXPECT_TRUE(c.pnlContactsContactsViewSideBar->isEnabled());
    // Nothing has been edited yet, so save is off. TypingMarksOnlyItsOwnSlotAsModified covers how
    // it comes on.
    EXPECT_FALSE(c.imgActions[0]->isEnabled());
    EXPECT_FALSE(c.imgActions[2]->isEnabled()) << "forwarding is off in the login row";
    EXPECT_TRUE(c.imgActions[3]->isEnabled());
    EXPECT_FALSE(c.txtContactsContactsViewMainPersonalNicknameValue->isHidden());
    EXPECT_EQ(c.txtContactsContactsViewMainPersonalNicknameValue->text(), QStringLiteral("Aninha"));
    EXPECT_TRUE(c.txtContactsContactsViewMainAddPersonalIncomeValue->isHidden());
    EXPECT_TRUE(c.txtContactsContactsViewMainPersonalExtCodValue->isReadOnly());
    EXPECT_FALSE(c.txtContactsContactsViewMainPersonalDesc2Value->isReadOnly());
    // A line edit shows its text literally, so markup in a stored name must arrive unchanged and
    // must not be escaped the way it is in the link below.
    EXPECT_TRUE(c.txtContactsContactsViewMainPersonalDesc1Value->text().startsWith(QStringLiteral("<b>Ana</b>")));
    // displayText() is what the agent sees, so this checks the punctuation of the document number
    // as well as its digits.
    EXPECT_EQ(c.txtContactsContactsViewMainPersonalDoc1Value->displayText(), QStringLiteral("123.456.789-01"));
    // The indicator's name is escaped inside the link's own anchor.
    const QString sLink = c.lnkContactsContactsViewMainPersonalIndicatedByValue->text();
    // The link's text is rich text. The angle brackets, the ampersand and the quotes of the name
    // must each come out as an entity, otherwise the name would be read as formatting and not
    // shown as it is stored.
    EXPECT_TRUE(sLink.contains(QStringLiteral("&lt;b&gt;A &amp; &quot;B&quot;&lt;/b&gt;")));
    EXPECT_FALSE(sLink.contains(QStringLiteral("<b>")));
    // A stored contact starts on its document number, whereas a new one starts on the type list.
    EXPECT_EQ(page->focusWidget(), c.txtContactsContactsViewMainPersonalDoc1Value.data());
    // Labels are plain text.
    EXPECT_EQ(Find<QLabel>(QStringLiteral("lblContactsContactsViewMainPersonalIDValue"))->textFormat(), Qt::PlainText);
}

// The header, its status pictures and the side bar stand where the agent
// knows them, whatever the page's layouts do.
TEST_F(ContactViewBuildTest, TheFrameKeepsItsPlaces)
{
    Stored(false);
    ASSERT_TRUE(Build(CRM_CONTACT_VIEW_UPDATE_BY_LIST));
    // Lets pending layout requests run first, since the positions read below would otherwise be
    // those from before the layout.
    QApplication::processEvents();
    const TContactsViewDynamic &c = MyContactsViewControls[nSlot];
    EXPECT_EQ(c.pnlContactsContactsViewMainInfo->height(), 71);
    EXPECT_EQ(c.lblContactsContactsViewTitle->pos(), QPoint(17, 17));
    // The fifth status picture starts at 15 + 44 × 4 = 191. With 29 for the picture and a right
    // margin of 15, equal to the left one, the panel is 235 wide.
    EXPECT_EQ(c.pnlContactsContactsViewInfoView->width(), 191 + 29 + 15);
    for (int k = 0; k < 5; ++k)
        EXPECT_EQ(c.imgStatus[static_cast<std::size_t>(k)]->pos(), QPoint(15 + 44 * k, 13)) << k;
    EXPECT_EQ(c.pnlContactsContactsViewSideBar->width(), 50);
    // The images are stacked 50 apart from 5 down, which puts the eighth at 355.
    for (int k = 0; k < ContactViewHandlers::nSidePages; ++k)
        EXPECT_EQ(c.imgSide[static_cast<std::size_t>(k)]->pos(), QPoint(0, 5 + 50 * k)) << k;
    EXPECT_EQ(c.lblContactsContactsViewMainInfo->pos(), QPoint(34, 10));
    // right() is the last pixel inside a rectangle, so 1 is added to get past the label before the
    // gap of 34. The place is relative because the first label's width depends on its text and
    // font.
    EXPECT_EQ(c.lblContactsContactsViewMainCustom->x(), c.lblContactsContactsViewMainInfo->geometry().right() + 1 + 34);
}

// Each side page's grid hangs a pixel under its refresh image, 17 from the
// sheet's sides and 17 above its bottom, 16 in the history's sheets; the
// contact search puts its edits at 120 from each half's left.
TEST_F(ContactViewBuildTest, TheSidePagesKeepTheirPlacesAtEveryWidth)
{
    Stored(false);
    ASSERT_TRUE(Build(CRM_CONTACT_VIEW_UPDATE_BY_LIST));
    TContactsViewDynamic &c = MyContactsViewControls[nSlot];
    // One row for each grid to be measured. The page member is a reference into the slot's
    // controls, so the table is valid only while that view stands. History label and grid numbers
    // differ: label 4 opens historyGrids[0], while label 1 opens historyGrids[1].
    const struct {
        int nPage;
        int nHistoryLabel; // -1: the page's own grid
        const TContactViewGridPage &page;
        int nTop;
        int nBottom;
    } cases[] = {{ContactViewHandlers::nIndicationsPage, -1, c.indications, 0, 17},
                 {ContactViewHandlers::nEventsPage, -1, c.events, 0, 17},
                 {ContactViewHandlers::nTicketsPage, -1, c.tickets, 0, 17},
                 {ContactViewHandlers::nHistoryPage, 1, c.historyGrids[1], 17, 16},
                 {ContactViewHandlers::nHistoryPage, 4, c.historyGrids[0], 17, 16}};
    // The view is built once and then resized, so the second round checks that a standing view
    // follows the page down from 1366 to 1024 without being built again.
    for (const int nWidth : {1366, 1024}) {
        page->resize(nWidth, 708);
        for (const auto &test : cases) {
            // The sheet has to be the shown one before it is measured, because the sheets of a tab
            // control that are not current need not have their final size.
            ContactViewHandlers::ShowSidePage(nSlot, test.nPage);
            if (test.nHistoryLabel >= 0)
                QTest::mouseClick(c.lblHistory[static_cast<std::size_t>(test.nHistoryLabel)], Qt::LeftButton);
            QApplication::processEvents();
            const QWidget *sheet = test.page.tab;
            const QRect image = test.page.imgRefresh->geometry();
            const QRect grid = test.page.grd->geometry();
            const std::string sWhere = sheet->objectName().toStdString() + " at " + std::to_string(nWidth);
            EXPECT_EQ(image.top(), test.nTop) << sWhere;
            // Counts the free pixels right of the image. In a sheet 1000 wide the last column is
            // 999, so an image whose right() is 982 leaves 17.
            EXPECT_EQ(sheet->width() - 1 - image.right(), 17) << sWhere;
            // bottom() is the image's last pixel row, so the grid's frame begins on that very row
            // and not on the one below it.
            EXPECT_EQ(grid.top(), image.bottom()) << sWhere;
            EXPECT_EQ(grid.left(), 17) << sWhere;
            EXPECT_EQ(sheet->width() - 1 - grid.right(), 17) << sWhere;
            EXPECT_EQ(sheet->height() - 1 - grid.bottom(), test.nBottom) << sWhere;
        }
        ContactViewHandlers::ShowSidePage(nSlot, ContactViewHandlers::nContactsLinkPage);
        QApplication::processEvents();
        const QWidget *panel = c.pnlContactsContactsFindContactsLink;
        // The left half takes the odd pixel. A panel 1001 wide gives a left half of 501 and a
        // right half of 500, so the first edit is 501 - 137 = 364 wide and the third 363. The 137
        // is the 120 before the edit plus a margin of 17.
        const int nHalf = qRound(panel->width() / 2.0);
        // Edits 0 and 1 stand in the left half and 2 and 3 in the right, on rows at 52 and 89,
        // which are 37 apart.
        const auto &edits = c.txtFindContactsLink;
        EXPECT_EQ(edits[0]->geometry(), QRect(120, 52, nHalf - 137, edits[0]->height())) << nWidth;
        EXPECT_EQ(edits[1]->geometry().topLeft(), QPoint(120, 89)) << nWidth;
        EXPECT_EQ(edits[2]->geometry(), QRect(nHalf + 120, 52, panel->width() - nHalf - 137, edits[2]->height())) << nWidth;
        EXPECT_EQ(edits[3]->geometry().topLeft(), QPoint(nHalf + 120, 89)) << nWidth;
        const QRect find = c.cmdContactsContactsFindContactsLinkFind->geometry();
        EXPECT_EQ(find.top(), 94 + 32) << nWidth;
        EXPECT_EQ(panel->width() - 1 - find.right(), 17) << nWidth;
        const QRect list = c.grdContactsContactsFindContactsLinkList->geometry();
        // With the button at 126 the list starts at 168 and ends 34 above the panel's bottom. In a
        // panel 600 high it is 600 - 168 - 34 = 398 high.
        EXPECT_EQ(list, QRect(17, find.top() + 42, panel->width() - 34, panel->height() - find.top() - 42 - 34)) << nWidth;
    }
}

// The first view of a login is built the moment its sheet comes up, before
// the page has laid the sheet out: the main page still spans the sheet.
TEST_F(ContactViewBuildTest, TheFirstViewSpansItsSheet)
{
    // Brings the list up so that the view sheet is not the current one. The sheet can then be
    // shrunk below and keeps that size until it is laid out again.
    tab->ShowListPage();
    QApplication::processEvents();
    tab->tabContactsContactsView->resize(100, 30);
    Stored(false);
    // No events are processed between showing the sheet and building into it. A processEvents()
    // here would lay the sheet out first and the case under test would be gone.
    tab->ShowViewPage();
    ASSERT_TRUE(Build(CRM_CONTACT_VIEW_UPDATE_BY_LIST));
    QApplication::processEvents();
    const TContactsViewDynamic &c = MyContactsViewControls[nSlot];
    const QScrollArea *box = c.pnlContactsContactsViewMain;
    // Makes sure the sheet has left its 100 pixels. Without this the width check below could also
    // hold for a sheet that was never laid out.
    EXPECT_GT(tab->tabContactsContactsView->width(), 900);
    // The main page takes the sheet's width less the 50 of the side bar.
    EXPECT_EQ(box->widget()->width(), tab->tabContactsContactsView->width() - 50);
    // The right column's rule ends before the scroll bar.
    const auto *rule = Find<QWidget>(QStringLiteral("pnlContactsContactsViewMainAddPersonalTitle"));
    // The two checks pin the rule's right edge to the last 40 pixels of the viewport, so it
    // neither runs under the scroll bar nor stops at a width taken from the small sheet.
    EXPECT_LE(rule->geometry().right(), box->viewport()->width());
    EXPECT_GT(rule->geometry().right(), box->viewport()->width() - 40);
}

// A contact opened from another module brings up the contacts module and its
// view sheet at once, neither laid out before.
TEST_F(ContactViewBuildTest, AViewOpenedFromAnotherModuleSpansItsSheet)
{
    // Uses a tab control of its own, with another module in front, because the fixture's page has
    // already been shown and laid out.
    QTabWidget modules;
    modules.resize(1024, 708);
    modules.addTab(new QWidget, QStringLiteral("Telefonia"));
    auto *sheet = new QWidget;
    modules.addTab(sheet, QStringLiteral("CRM"));
    auto *contacts = new ContactsTab(*sheet);
    // The build finds its sheet through the current contacts tab, so the new tab has to be made
    // current before Build().
    SetCurrentContactsTab(contacts);
    modules.show();
    QApplication::processEvents();
    Stored(false);
    // The switch of module, the switch of sheet and the build follow one another with no events in
    // between, so both levels still have their old sizes when the view is built.
    modules.setCurrentWidget(sheet);
    contacts->ShowViewPage();
    ASSERT_TRUE(Build(CRM_CONTACT_VIEW_UPDATE_BY_LIST));
    QApplication::processEvents();
    const QScrollArea *box = MyContactsViewControls[nSlot].pnlContactsContactsViewMain;
    EXPECT_GT(contacts->tabContactsContactsView->width(), 900);
    EXPECT_EQ(box->widget()->width(), contacts->tabContactsContactsView->width() - 50);
    // The sheet goes away with the local tab control when the test ends, so the current tab is set
    // back to the fixture's.
    SetCurrentContactsTab(tab);
}

// The action bar's new-indication image opens a new contact in a free slot,
// indicated by the viewed one, over the viewed contact's view.
TEST_F(ContactViewBuildTest, TheNewIndicationImageOpensANewContactIndicatedByTheViewedOne)
{
    Stored(false);
    ASSERT_TRUE(Build(CRM_CONTACT_VIEW_UPDATE_BY_LIST));
    QApplication::processEvents();
    // Image 3 is the new indication. A real click is sent, so the handler's wiring is tested along
    // with what it does.
    QTest::mouseClick(MyContactsViewControls[nSlot].imgActions[3], Qt::LeftButton);
    QApplication::processEvents();
    // The viewed contact sits in another slot, so slot 0 is the first free one and takes the new
    // contact.
    const int nNew = 0;
    ASSERT_TRUE(MyAppControl.MyCRMInfo.MyContactsViewDynamic[nNew].bUsed);
    EXPECT_EQ(MyContactsModule.MyContactsViewSlots[nNew].sContactID, sNewContactID);
    EXPECT_TRUE(MyContactsModule.MyContactsViewSlots[nNew].bInserting);
    const TContactsViewDynamic &added = MyContactsViewControls[nNew];
    EXPECT_EQ(added.lblContactsContactsViewTitle->text(), QStringLiteral("ADICIONAR CONTATO - Informações"));
    EXPECT_FALSE(added.lnkContactsContactsViewMainPersonalIndicatedByValue->isHidden());
    // The link holds only the ten-digit number of the contact it was opened from, not a name.
    EXPECT_EQ(added.lnkContactsContactsViewMainPersonalIndicatedByValue->text(), QStringLiteral("0000000042"));
    // Both views live on the same sheet. The new one is visible and the old one hidden but still
    // built, and the tab control has not left the view sheet.
    EXPECT_TRUE(added.pnlContactsContactsViewControl->isVisible());
    EXPECT_FALSE(MyContactsViewControls[nSlot].pnlContactsContactsViewControl->isVisible());
    EXPECT_EQ(tab->pgcContactsContacts->currentWidget(), tab->tabContactsContactsView);
}

// The indicator link answers a click on a stored contact; on a new indication
// it is greyed and a click on it does nothing.
TEST_F(ContactViewBuildTest, OnlyAnEnabledIndicatorLinkAnswersAClick)
{
    Stored(false);
    ASSERT_TRUE(Build(CRM_CONTACT_VIEW_UPDATE_BY_LIST));
    QApplication::processEvents();
    QLabel *stored = MyContactsViewControls[nSlot].lnkContactsContactsViewMainPersonalIndicatedByValue;
    ASSERT_TRUE(stored->isEnabled());
    // Without the indicator's data the link only says so.
    MyContactsModule.MyContactsViewSlots[nSlot].sIndicatedByContactInfo.clear();
    QTest::mouseClick(stored, Qt::LeftButton);
    // Exactly one message shows that the click reached the handler. That makes the silence of the
    // greyed link further down mean something.
    ASSERT_EQ(notifier.trayMessages.size(), 1);
    EXPECT_TRUE(notifier.trayMessages[0].sText.trimmed().startsWith(QStringLiteral("7012 - ")))
        << notifier.trayMessages[0].sText.toStdString();

    // Goes the same way as the agent: the image opens the new contact in slot 0, with its link
    // filled but greyed.
    QTest::mouseClick(MyContactsViewControls[nSlot].imgActions[3], Qt::LeftButton);
    QApplication::processEvents();
    QLabel *added = MyContactsViewControls[0].lnkContactsContactsViewMainPersonalIndicatedByValue;
    // Visible and disabled are both required first. A click on a hidden label would prove nothing
    // about a greyed one.
    ASSERT_TRUE(added->isVisible());
    ASSERT_FALSE(added->isEnabled());
    notifier.trayMessages.clear();
    QTest::mouseClick(added, Qt::LeftButton);
    EXPECT_TRUE(notifier.trayMessages.isEmpty());
}

TEST_F(ContactViewBuildTest, HiddenRowsTakeNoRoomInTheirColumn)
{
    // The N in this rule hides the second document. The third then moves up to one step of 37
    // below the first, where with the second row shown it would be two.
    SetRules({{"1", "N", "documento02", "", ""}});
    Stored(true);
    ASSERT_TRUE(Build(CRM_CONTACT_VIEW_UPDATE_BY_LIST));
    // Looks the label up by name at each call, so after the second build it returns the new label
    // and not one from the freed view.
    const auto top = [&](const char *sName) { return Find<QLabel>(QString::fromLatin1(sName))->y(); };
    EXPECT_EQ(top("lblContactsContactsViewMainPersonalDoc1Desc") + 37, top("lblContactsContactsViewMainPersonalDoc3Desc"));
    EXPECT_TRUE(Find<QLabel>(QStringLiteral("lblContactsContactsViewMainPersonalUsageDesc"))->isHidden());
    EXPECT_EQ(Find<QLabel>(QStringLiteral("lblContactsContactsViewMainPersonalDoc1Desc"))->text(), QStringLiteral("CNPJ"));
    // Right column of a company: value of patrimony first, company size below it.
    EXPECT_EQ(top("lblContactsContactsViewMainAddPersonalValueOfPatrimonyDesc"), 57);
    EXPECT_EQ(top("lblContactsContactsViewMainAddPersonalCompanySizeDesc"), 94);
    // A hidden value of patrimony still keeps company size in its place.
    tab->FreeSlot(nSlot);
    // The rules are read while the view is being built, so a change needs the slot freed and
    // another Build(). The record filled by Stored() serves both builds.
    SetRules({{"1", "N", "valor_patrimonio", "", ""}});
    ASSERT_TRUE(Build(CRM_CONTACT_VIEW_UPDATE_BY_LIST));
    EXPECT_TRUE(Find<QLabel>(QStringLiteral("lblContactsContactsViewMainAddPersonalValueOfPatrimonyDesc"))->isHidden());
    EXPECT_EQ(top("lblContactsContactsViewMainAddPersonalCompanySizeDesc"), 94);
    // The rows stay at 57, 94 and 131 whether or not the first is shown. This differs from the
    // left column, where a hidden document closes the gap.
    EXPECT_EQ(top("lblContactsContactsViewMainAddPersonalEmployeesQtdDesc"), 131);
}

TEST_F(ContactViewBuildTest, TenPhonesTenEMailsAndFiveAddressesGetTheirRows)
{
    // Stored() hands back a reference to the slot's own values, so what is changed here before
    // Build() is what gets built.
    TContactsViewValues &values = Stored(false);
    // The totals say how many entries of the arrays count, so they have to match the rows filled
    // in the loops below.
    values.nTotalContactPhoneValue = 10;
    values.nTotalContactInternetEMailValue = 10;
    values.MyContactsViewValuesAddress.nTotalContactAddressValue = 5;
    for (int r = 0; r < 10; ++r) {
        // The first member is the row's database ID and the last the text shown. Each row gets its
        // own of both, so a row built from the wrong entry is noticed.
        values.vContactPhoneValue[r] = {QString::number(100 + r), QStringLiteral("1"), QStringLiteral("1198765432") + QString::number(r)};
        values.vContactInternetEMailValue[r] = {QString::number(200 + r), QStringLiteral("3"), QStringLiteral("p%1@x.example").arg(r)};
    }
    // The street is over two thousand characters long, so the address rows also have to be built
    // when a text is far wider than its field.
    for (int r = 0; r < 5; ++r)
        values.MyContactsViewValuesAddress.vContactAddressValue[r] = {
            QString::number(300 + r), QStringLiteral("1"), QStringLiteral("Rua ") + QString(2048, QLatin1Char('x')),
            QStringLiteral("10"), QString(), QStringLiteral("Centro"), QStringLiteral("São Paulo"), QStringLiteral("SP"),
            QStringLiteral("Brasil"), QStringLiteral("01310100")};
    ASSERT_TRUE(Build(CRM_CONTACT_VIEW_UPDATE_BY_LIST));
    const TContactsViewDynamic &c = MyContactsViewControls[nSlot];
    for (int r = 0; r < 10; ++r) {
        ASSERT_TRUE(c.vPhones[r].txtValue) << r;
        EXPECT_EQ(c.vPhones[r].sIDFromDB, QString::number(100 + r));
        // Rows use the same packing as the custom fields: the last phone in slot 3 has Tag 309.
        EXPECT_EQ(c.vPhones[r].txtValue->property("Tag").toInt(), nSlot * 100 + r);
        EXPECT_EQ(c.vEMails[r].txtValue->text(), QStringLiteral("p%1@x.example").arg(r));
    }
    for (int r = 0; r < 5; ++r)
        EXPECT_EQ(c.vAddresses[r].txtValue[ADDRESS_ZIP]->displayText(), QStringLiteral("01310-100"));
    // Row 9 holds the digits 11987654329, which the field shows as area code, five digits, a dash
    // and four digits.
    EXPECT_EQ(c.vPhones[9].txtValue->displayText(), QStringLiteral("(11)98765-4329"));
    // The notes reach down to the last phone; the last delete link leaves room for the add link.
    const QLineEdit *last = c.vPhones[9].txtValue;
    EXPECT_EQ(c.memContactsContactsViewMainNotesValue->geometry().bottom(), last->geometry().bottom());
    EXPECT_LT(c.vPhones[9].lnkDel->geometry().right(), c.lnkContactsContactsViewMainPhoneAdd->x());
    // The first row has no add link beside it, so its delete link ends flush with the field. Only
    // the last row gives way to the add link.
    EXPECT_EQ(c.vPhones[0].lnkDel->geometry().right(), c.vPhones[0].txtValue->geometry().right());
    // Groups follow one another down the sheet.
    EXPECT_EQ(c.pnlContactsContactsViewMainAddress->y(), c.pnlContactsContactsViewMainInternet->geometry().bottom() + 1);
    // The history title needs no exact distance here. It only has to stay below the address group
    // however many address rows push it down.
    EXPECT_GT(c.lblContactsContactsViewMainHistoryTitle->y(), c.pnlContactsContactsViewMainAddress->geometry().bottom());
}

TEST_F(ContactViewBuildTest, AContactWithoutPersonalRowBuildsNothingAndSays7003)
{
    // Only the slot is marked as used. Without Stored() there is no personal row, which an update
    // needs and an insert does not.
    MyAppControl.MyCRMInfo.MyContactsViewDynamic[nSlot] = {true, false};
    EXPECT_FALSE(Build(CRM_CONTACT_VIEW_UPDATE_BY_LIST));
    // Neither the slot's sheet nor the view's own panel may be left behind by the failed build.
    EXPECT_FALSE(tab->Slot(nSlot).pnlContactsContactsViewControl);
    EXPECT_FALSE(MyContactsViewControls[nSlot].pnlContactsContactsView);
    ASSERT_EQ(notifier.trayMessages.size(), 1);
    EXPECT_TRUE(notifier.trayMessages.first().sText.trimmed().startsWith(QStringLiteral("7003 - ")));
    // The failed build also leaves the agent on the contact list and not on an empty view sheet.
    EXPECT_EQ(tab->pgcContactsContacts->currentWidget(), tab->tabContactsContactsList);
}

// Slot 0 is the first free slot, so the usual first view: there the Tag of a
// row field (slot × 100 + row) is the row alone and names another slot.
TEST_F(ContactViewBuildTest, TypingMarksOnlyItsOwnSlotAsModified)
{
    // Four views stand side by side, so a change credited to the wrong slot has a real slot to
    // land in. In slot 0 the third phone has Tag 2, which is also the number of slot 2.
    for (int n : {3, 2, 1, 0}) {
        TContactsViewValues &values = Stored(false, n);
        values.nTotalContactPhoneValue = 3;
        for (int r = 0; r < 3; ++r)
            values.vContactPhoneValue[r] = {QString::number(100 + r), QStringLiteral("1"),
                                            QStringLiteral("1198765432") + QString::number(r)};
        values.nTotalContactInternetEMailValue = 2;
        for (int r = 0; r < 2; ++r)
            values.vContactInternetEMailValue[r] = {QString::number(200 + r), QStringLiteral("3"),
                                                    QStringLiteral("ana%1@x.example").arg(r)};
        values.MyContactsViewValuesAddress.nTotalContactAddressValue = 2;
        for (int r = 0; r < 2; ++r)
            values.MyContactsViewValuesAddress.vContactAddressValue[r] = {
                QString::number(300 + r), QStringLiteral("1"), QStringLiteral("Rua A"), QStringLiteral("10")};
        ASSERT_TRUE(Build(CRM_CONTACT_VIEW_UPDATE_BY_LIST, n));
    }
    // A case names its field through a function that is called when the case runs. Lambdas without
    // captures turn into such plain function pointers.
    struct Case {
        const char *sField;
        int nSlot;
        QLineEdit *(*field)(TContactsViewDynamic &);
    };
    // Names count from one and indexes from zero, so phone row 3 is vPhones[2]. In slot 0 custom
    // field 13 has Tag 12, while the two cases in slot 3 have Tags 301 and 304.
    const Case cases[] = {
        {"first name", 0, [](TContactsViewDynamic &c) -> QLineEdit * { return c.txtContactsContactsViewMainPersonalDesc1Value; }},
        {"phone row 3", 0, [](TContactsViewDynamic &c) -> QLineEdit * { return c.vPhones[2].txtValue; }},
        {"e-mail row 2", 0, [](TContactsViewDynamic &c) -> QLineEdit * { return c.vEMails[1].txtValue; }},
        {"address row 2 city", 0, [](TContactsViewDynamic &c) -> QLineEdit * { return c.vAddresses[1].txtValue[4]; }},
        {"custom field 4", 0, [](TContactsViewDynamic &c) -> QLineEdit * { return c.txtContactsContactsViewAdditionalFieldValue[3]; }},
        {"custom field 13", 0, [](TContactsViewDynamic &c) -> QLineEdit * { return c.txtContactsContactsViewAdditionalFieldValue[12]; }},
        {"phone row 2", 3, [](TContactsViewDynamic &c) -> QLineEdit * { return c.vPhones[1].txtValue; }},
        {"custom field 5", 3, [](TContactsViewDynamic &c) -> QLineEdit * { return c.txtContactsContactsViewAdditionalFieldValue[4]; }},
    };
    for (const Case &test : cases) {
        // Clears the marks in every slot, otherwise the mark left by the case before would count
        // as this one's.
        for (int n = 0; n < nContactViewSlots; ++n)
            MyAppControl.MyCRMInfo.MyContactsViewDynamic[n].bModified = false;
        QLineEdit *edit = test.field(MyContactsViewControls[test.nSlot]);
        ASSERT_TRUE(edit) << test.sField;
        // A phone field is already full, so a further digit would not fit. The last character goes
        // first: 11987654322 loses its final 2 and gets a 7. Real keys are used because setting
        // the text from code does not emit textEdited.
        QTest::keyClick(edit, Qt::Key_End);
        QTest::keyClick(edit, Qt::Key_Backspace);
        QTest::keyClicks(edit, QStringLiteral("7"));
        // Goes through all the slots, so a second slot marked along with the right one fails too.
        for (int n = 0; n < nContactViewSlots; ++n)
            EXPECT_EQ(MyAppControl.MyCRMInfo.MyContactsViewDynamic[n].bModified, n == test.nSlot)
                << test.sField << " in slot " << test.nSlot << ", slot " << n;
        EXPECT_TRUE(MyContactsViewControls[test.nSlot].imgActions[0]->isEnabled()) << test.sField;
    }
}

TEST_F(ContactViewBuildTest, TheSideBarSwitchesTheEightPages)
{
    Stored(false);
    ASSERT_TRUE(Build(CRM_CONTACT_VIEW_UPDATE_BY_LIST));
    const TContactsViewDynamic &c = MyContactsViewControls[nSlot];
    // Runs from the last page down to the first. A fresh view starts on page 0, so clicking that
    // one first would not show a change.
    for (int k = ContactViewHandlers::nSidePages - 1; k >= 0; --k) {
        QTest::mouseClick(c.imgSide[k], Qt::LeftButton);
        EXPECT_EQ(ContactViewHandlers::ShownSidePage(nSlot), k);
        // Only the beginning of the sheet's name is compared, because vSidePages holds the name
        // without what the view adds after it.
        EXPECT_TRUE(c.pgcContactsContactsView->currentWidget()->objectName().startsWith(
            QString::fromLatin1(ContactViewHandlers::vSidePages[k])));
    }
}

// Sends the enter event straight to the control. It is handled before the call returns and does
// not depend on where the real pointer stands.
void Enter(QWidget *control)
{
    QEnterEvent event(QPointF(1, 1), QPointF(1, 1), QPointF(1, 1));
    QApplication::sendEvent(control, &event);
}

// A leave event carries no position, so a plain QEvent of that type is enough.
void Leave(QWidget *control)
{
    QEvent event(QEvent::Leave);
    QApplication::sendEvent(control, &event);
}

// WindowText is the palette role in which a label draws its text, so this reads the colour that
// lighting a label changes.
QColor TextColour(const QLabel *label)
{
    return label->palette().color(QPalette::WindowText);
}

TEST_F(ContactViewBuildTest, TheSideBarLightsTheShownAndTheHoveredPageOnly)
{
    Stored(false);
    ASSERT_TRUE(Build(CRM_CONTACT_VIEW_UPDATE_BY_LIST));
    const TContactsViewDynamic &c = MyContactsViewControls[nSlot];
    // Collects the picture indexes anew at every call. A lit picture is the one right after the
    // resting picture: main rests at 4 and shows 5 while it is the current page.
    const auto indexes = [&] {
        QList<int> vIndexes;
        for (const QPointer<IndexedImage> &image : c.imgSide)
            vIndexes << image->ImageIndex();
        return vIndexes;
    };
    // Side-bar order: main, history, events, linked contacts, indications, appointments, proposals, tickets.
    EXPECT_EQ(indexes(), QList<int>({5, 8, 10, 48, 6, 12, 44, 46}));
    Enter(c.imgSide[2]);
    // Only events changes, from 10 to 11. Main keeps its 5, so hovering adds a lit image without
    // putting out the shown page's.
    EXPECT_EQ(indexes(), QList<int>({5, 8, 11, 48, 6, 12, 44, 46}));
    Leave(c.imgSide[2]);
    EXPECT_EQ(indexes(), QList<int>({5, 8, 10, 48, 6, 12, 44, 46}));

    QTest::mouseClick(c.imgSide[4], Qt::LeftButton);
    // The click swaps the two: main falls back from 5 to 4 and indications go from 6 to 7.
    EXPECT_EQ(indexes(), QList<int>({4, 8, 10, 48, 7, 12, 44, 46}));
    EXPECT_EQ(c.lblContactsContactsViewTitle->text(), QStringLiteral("EDITAR CONTATO - Indicações"));
    // Leaving the page's own image keeps it lit.
    Enter(c.imgSide[4]);
    Leave(c.imgSide[4]);
    EXPECT_EQ(c.imgSide[4]->ImageIndex(), 7);

    // A view whose slot was given up no longer answers the pointer.
    MyAppControl.MyCRMInfo.MyContactsViewDynamic[nSlot].bUsed = false;
    Enter(c.imgSide[0]);
    // Main rests at 4 and would turn to 5 under the pointer. The widgets still exist, so it is the
    // slot's flag that stops the handler.
    EXPECT_EQ(c.imgSide[0]->ImageIndex(), 4);
}

TEST_F(ContactViewBuildTest, ANewContactsDisabledImagesDoNotLightUp)
{
    // The slot is used but not modified, which leaves save disabled after the build.
    MyAppControl.MyCRMInfo.MyContactsViewDynamic[nSlot] = {true, false};
    ASSERT_TRUE(Build(CRM_CONTACT_VIEW_INSERT));
    const TContactsViewDynamic &c = MyContactsViewControls[nSlot];
    // Save (off until a change), cancel, then the side bar, which a new contact does not have yet.
    Enter(c.imgActions[0]);
    // Save rests at 43 and stays there. Qt delivers enter events to disabled widgets as well, so
    // the picture has to be held back by the view itself.
    EXPECT_EQ(c.imgActions[0]->ImageIndex(), 43);
    Enter(c.imgActions[1]);
    EXPECT_EQ(c.imgActions[1]->ImageIndex(), 46);
    Leave(c.imgActions[1]);
    EXPECT_EQ(c.imgActions[1]->ImageIndex(), 45);
    Enter(c.imgSide[3]);
    EXPECT_EQ(c.imgSide[3]->ImageIndex(), 48);
    // textEdited is the signal for typing by the user. Emitting it marks the view as changed and
    // enables save, after which the same enter event lights the image as 44.
    emit c.txtContactsContactsViewMainPersonalDesc1Value->textEdited(QStringLiteral("A"));
    Enter(c.imgActions[0]);
    EXPECT_EQ(c.imgActions[0]->ImageIndex(), 44);
}

TEST_F(ContactViewBuildTest, ImagesTakeTheirPictureUnderThePointerAndBackOnLeaving)
{
    // One phone, one e-mail and one address are enough to bring up the images that exist only
    // inside such rows.
    TContactsViewValues &values = Stored(false);
    values.nTotalContactPhoneValue = 1;
    values.vContactPhoneValue[0] = {QStringLiteral("100"), QStringLiteral("1"), QStringLiteral("11987654321")};
    values.nTotalContactInternetEMailValue = 1;
    values.vContactInternetEMailValue[0] = {QStringLiteral("200"), QStringLiteral("3"), QStringLiteral("a@x.example")};
    values.MyContactsViewValuesAddress.nTotalContactAddressValue = 1;
    values.MyContactsViewValuesAddress.vContactAddressValue[0] = {QStringLiteral("300"), QStringLiteral("1")};
    // Forwarding depends on this login setting and has to be on before the build, or the forward
    // image would stay disabled and never light up.
    MyLoginConf.bFoneXFerContatoAct = true;
    ASSERT_TRUE(Build(CRM_CONTACT_VIEW_UPDATE_BY_LIST));
    const TContactsViewDynamic &c = MyContactsViewControls[nSlot];
    const struct {
        const char *sName;
        IndexedImage *image;
        int nRest;
    } cases[] = {
        {"forward", c.imgActions[2], 140},
        {"new indication", c.imgActions[3], 47},
        {"new appointment", c.imgActions[4], 49},
        {"new proposal", c.imgActions[5], 132},
        {"new ticket", c.imgActions[6], 136},
        {"phone name edit", c.vPhones[0].imgDescChangeEdit, 3},
        {"phone name confirm", c.vPhones[0].imgDescChangeConfirm, 5},
        {"dial", c.vPhones[0].imgExecute, 7},
        {"e-mail send", c.vEMails[0].imgExecute, 7},
        {"address name edit", c.vAddresses[0].imgDescChangeEdit, 3},
        {"web site", c.imgWebExecute[0], 7},
        {"open existing", c.imgContactsContactsViewMainPersonalGenericOpen, 9},
        {"events refresh", c.events.imgRefresh, 2},
        {"NPS refresh", c.historyGrids[4].imgRefresh, 2},
        {"timeline refresh", c.imgContactsContactsRefreshHistoryService, 2},
        {"browser maximise", c.imgContactsContactsBrowserExtended, 0},
        {"browser close", c.imgContactsContactsBrowserClose, 4},
    };
    // The rule is the same for every image in the table: the resting index plus one under the
    // pointer and the resting index again after it. Forward goes from 140 to 141 and back.
    for (const auto &k : cases) {
        ASSERT_TRUE(k.image) << k.sName;
        EXPECT_EQ(k.image->ImageIndex(), k.nRest) << k.sName;
        Enter(k.image);
        EXPECT_EQ(k.image->ImageIndex(), k.nRest + 1) << k.sName;
        Leave(k.image);
        EXPECT_EQ(k.image->ImageIndex(), k.nRest) << k.sName;
    }
}

TEST_F(ContactViewBuildTest, SwitchLabelsLightUnderThePointerAndLeavingKeepsTheShownSheet)
{
    Stored(false);
    ASSERT_TRUE(Build(CRM_CONTACT_VIEW_UPDATE_BY_LIST));
    const TContactsViewDynamic &c = MyContactsViewControls[nSlot];
    // The colour of a switch label whose sheet is not shown and which the pointer is not on.
    const QColor clGrey(0xCC, 0xCC, 0xCC);
    Enter(c.lblContactsContactsViewMainCustom);
    EXPECT_EQ(TextColour(c.lblContactsContactsViewMainCustom), QColor(Qt::black));
    EXPECT_FALSE(c.pnlContactsContactsViewMainLineCustom->isHidden());
    // The main sheet is still the shown one, so leaving the custom label greys it and hides its
    // line while the main label stays black.
    Leave(c.lblContactsContactsViewMainCustom);
    EXPECT_EQ(TextColour(c.lblContactsContactsViewMainCustom), clGrey);
    EXPECT_TRUE(c.pnlContactsContactsViewMainLineCustom->isHidden());
    EXPECT_EQ(TextColour(c.lblContactsContactsViewMainInfo), QColor(Qt::black));
    EXPECT_FALSE(c.pnlContactsContactsViewMainLineMain->isHidden());

    // Turns to the custom sheet and runs the same check the other way round, so a handler that
    // treated the main label as the lit one in any case would fail.
    ContactViewHandlers::ShowMainSheet(nSlot, true);
    Enter(c.lblContactsContactsViewMainInfo);
    Leave(c.lblContactsContactsViewMainInfo);
    EXPECT_EQ(TextColour(c.lblContactsContactsViewMainInfo), clGrey);
    EXPECT_EQ(TextColour(c.lblContactsContactsViewMainCustom), QColor(Qt::black));

    // History selectors (Timeline first): the shown sheet's label stays lit whichever label is left.
    ASSERT_EQ(ContactViewHandlers::ShownHistorySheet(nSlot), 0);
    Enter(c.lblHistory[2]);
    EXPECT_EQ(TextColour(c.lblHistory[2]), QColor(Qt::black));
    EXPECT_FALSE(c.pnlHistoryLine[2]->isHidden());
    Leave(c.lblHistory[2]);
    EXPECT_EQ(TextColour(c.lblHistory[2]), clGrey);
    EXPECT_TRUE(c.pnlHistoryLine[2]->isHidden());
    // The timeline is shown throughout. Leaving the label of another sheet must not take away its
    // colour or its line.
    EXPECT_EQ(TextColour(c.lblHistory[0]), QColor(Qt::black));
    EXPECT_FALSE(c.pnlHistoryLine[0]->isHidden());
}

TEST_F(ContactViewBuildTest, TheRestoreLabelTurnsBoldAndStaysCentred)
{
    Stored(false);
    ASSERT_TRUE(Build(CRM_CONTACT_VIEW_UPDATE_BY_LIST));
    const TContactsViewDynamic &c = MyContactsViewControls[nSlot];
    QLabel *restore = c.lblContactsContactsBrowserRestore;
    const QWidget *area = c.pnlContactsContactsMainBrowser;
    Enter(restore);
    EXPECT_TRUE(restore->font().bold());
    // Bold text can change the label's width, so its place must be worked out anew. In an area 400
    // wide a label of 100 stands at 150, and one grown to 110 at 145. Each half is taken
    // separately, as the expected value does for both fonts.
    EXPECT_EQ(restore->x(), LayoutRules::Half(area->width()) - LayoutRules::Half(restore->width()));
    Leave(restore);
    EXPECT_FALSE(restore->font().bold());
    EXPECT_EQ(restore->x(), LayoutRules::Half(area->width()) - LayoutRules::Half(restore->width()));
}

TEST_F(ContactViewBuildTest, TheBrowserPanelStartsBlankHiddenAndLoadsOnlyWebAddresses)
{
    Stored(false);
    ASSERT_TRUE(Build(CRM_CONTACT_VIEW_UPDATE_BY_LIST));
    TContactsViewDynamic &c = MyContactsViewControls[nSlot];
    EXPECT_TRUE(c.pnlContactsContactsBrowserMain->isHidden());
    EXPECT_EQ(c.txtContactsContactsBrowser->text(), QStringLiteral("about:blank"));
    EXPECT_EQ(c.webContactsContactsBrowser->CurrentAddress(), QUrl(QStringLiteral("about:blank")));
    // Besides plain local, script and data addresses the list holds a scheme in capitals and one
    // behind a blank, which a bare comparison of the text's beginning would let through.
    for (const char *sAddress : {"file:///etc/passwd", "FILE:/etc/passwd", "javascript:alert(1)",
                                 "data:text/html,<script>alert(1)</script>", " file:///C:/Windows/win.ini"})
        EXPECT_FALSE(c.webContactsContactsBrowser->Navigate(QString::fromLatin1(sAddress))) << sAddress;
    QApplication::processEvents();
    // The panel is still hidden, so its places are worked out by a direct call before they are
    // read.
    ContactViewBuild::Refit(c);
    const QWidget *view = c.pnlContactsContactsView;
    // A margin of 17 on each side: a view of 1000 by 600 gives a panel of 966 by 566.
    EXPECT_EQ(c.pnlContactsContactsBrowserMain->geometry(), QRect(17, 17, view->width() - 34, view->height() - 34));
    const QWidget *area = c.pnlContactsContactsMainBrowser;
    const QLabel *restore = c.lblContactsContactsBrowserRestore;
    EXPECT_EQ(restore->x(), LayoutRules::Half(area->width()) - LayoutRules::Half(restore->width()));
    // The browser keeps 2 pixels of the bar's grey around it.
    EXPECT_EQ(c.webContactsContactsBrowser->geometry(), area->rect().adjusted(2, 2, -2, -2));
}

TEST_F(ContactViewBuildTest, ANewLoginLeavesNoControlOfTheViews)
{
    Stored(false);
    ASSERT_TRUE(Build(CRM_CONTACT_VIEW_UPDATE_BY_LIST));
    // Control names end in the slot's number. This makes sure the pattern finds some before the
    // reset, since an empty result afterwards would otherwise prove nothing.
    ASSERT_FALSE(page->findChildren<QWidget *>(QRegularExpression(QStringLiteral("_3$"))).isEmpty());
    tab->ResetForLogin();
    // The wider pattern also takes in names with a further number after the slot's. No events are
    // processed after the reset, so the controls have to be gone as soon as it returns.
    EXPECT_TRUE(page->findChildren<QWidget *>(QRegularExpression(QStringLiteral("_3(_\\d+)?$"))).isEmpty());
    // The slot's own pointers must read as null too, or later code would take the view for one
    // that still stands.
    EXPECT_FALSE(MyContactsViewControls[nSlot].pnlContactsContactsView);
    EXPECT_FALSE(MyContactsViewControls[nSlot].txtContactsContactsViewAdditionalFieldValue[0]);
}

} // namespace

namespace {

// The visible labels of the main sheet do not overlap one another, in every
// language and at both window sizes; with KYT_CONTACT_VIEW_SHOTS set the
// views are saved there as pictures to be looked at.
class ContactViewLookTest : public ContactViewBuildTest, public ::testing::WithParamInterface<std::tuple<int, QSize>>
{
};

// Compares every pair of labels and every label with every field, for a person and then for a
// company, because the two have different rows. GoogleTest does not hand the base suite's tests
// down, so only this one runs per parameter.
TEST_P(ContactViewLookTest, LabelsOfTheMainSheetNeverOverlap)
{
    const auto [nLang, size] = GetParam();
    // Language and size come before the build, since texts and places are settled there.
    nLanguage = nLang;
    page->resize(size);
    QApplication::processEvents();
    for (const bool bCompany : {false, true}) {
        Stored(bCompany);
        ASSERT_TRUE(Build(CRM_CONTACT_VIEW_UPDATE_BY_LIST));
        const TContactsViewDynamic &c = MyContactsViewControls[nSlot];
        QWidget *box = c.pnlContactsContactsViewMain->widget();
        // Brings a widget's rectangle into the coordinates of the scrolled sheet. Labels and
        // fields sit in different panels, so their own positions could not be compared.
        const auto placed = [box](QWidget *w) { return QRect(w->mapTo(box, QPoint(0, 0)), w->size()); };
        QList<QWidget *> vLabels;
        QList<QWidget *> vValues;
        // isVisibleTo() asks whether a label would show once the sheet does, which leaves out
        // hidden rows but keeps those scrolled out of sight. Labels without text are passed over.
        for (QLabel *label : box->findChildren<QLabel *>())
            if (label->isVisibleTo(box) && !label->text().isEmpty())
                vLabels << label;
        for (QWidget *value : box->findChildren<QWidget *>())
            if (value->isVisibleTo(box) && (qobject_cast<QLineEdit *>(value) || qobject_cast<QComboBox *>(value)))
                vValues << value;
        // Starting j after i compares each pair once and no label with itself. Rectangles that
        // merely touch do not intersect, so neighbours may stand edge to edge.
        for (qsizetype i = 0; i < vLabels.size(); ++i) {
            for (qsizetype j = i + 1; j < vLabels.size(); ++j)
                EXPECT_FALSE(placed(vLabels[i]).intersects(placed(vLabels[j])))
                    << vLabels[i]->objectName().toStdString() << " / " << vLabels[j]->objectName().toStdString();
            for (QWidget *value : vValues)
                EXPECT_FALSE(placed(vLabels[i]).intersects(placed(value)))
                    << vLabels[i]->objectName().toStdString() << " / " << value->objectName().toStdString();
        }
        // Without the variable the result is empty and no pictures are made. Otherwise its value
        // is the folder they go to.
        const QByteArray sShots = qgetenv("KYT_CONTACT_VIEW_SHOTS");
        if (!sShots.isEmpty()) {
            QApplication::processEvents();
            // Indexed by the language parameter. A person in language 0 at the small size gives
            // ContactViewBRPerson_1024x708.png.
            static const char *const languages[] = {"BR", "US", "ES"};
            const QString sName = QStringLiteral("%1/ContactView%2%3_%4x%5")
                                      .arg(QString::fromUtf8(sShots), QString::fromLatin1(languages[nLang]),
                                           bCompany ? QStringLiteral("Company") : QStringLiteral("Person"))
                                      .arg(size.width())
                                      .arg(size.height());
            // The first picture shows the page as the window does, the second the whole sheet,
            // including what lies beyond the scrolled part.
            page->grab().save(sName + QStringLiteral(".png"));
            box->grab().save(sName + QStringLiteral("Sheet.png"));
        }
        // The company's view goes into the same slot in the next round, so the person's has to be
        // given up first.
        tab->FreeSlot(nSlot);
    }
}

// Three languages times two sizes make six runs, each of which builds two views. The numbers 0 to
// 2 must stay within the array of language codes used for the file names.
INSTANTIATE_TEST_SUITE_P(LanguagesAndSizes, ContactViewLookTest,
                         ::testing::Combine(::testing::Values(0, 1, 2),
                                            ::testing::Values(QSize(1024, 708), QSize(1600, 900))));

} // namespace
