/*
 * Drives an open contact view the way an agent does and checks the widgets, the value record and
 * the changed flag after each action. The tests open the same stored person through OpenPerson,
 * then type, leave fields, switch the contact type, or add, remove and rename rows. Some steps
 * send real clicks and keys, others call the row handlers directly with the slot, the kind and the
 * row index. The changed flag, the value record and the tray messages outlive a single action, so
 * a test clears the flag or counts messages by code before it judges a step.
 */
#include "ContactViewFixture.h"

#include "core/records/ConfigListsCRM.h"
#include "crm/contact_view/rows/ContactViewMasks.h"
#include "crm/contact_view/rows/ContactViewRowEdit.h"
#include "platform/ui/look/IndexedImage.h"
#include "support/WindowClicks.h"

#include <QApplication>
#include <QComboBox>
#include <QContextMenuEvent>
#include <QFocusEvent>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QLocale>
#include <QPlainTextEdit>
#include <QRegularExpression>
#include <QScrollArea>
#include <QScrollBar>
#include <QTest>
#include <QTimer>

#include <algorithm>

namespace {

using ContactViewRowEdit::TKind;

// What the agent types and leaves in an open view, and the rows added and
// removed, without the database.
class ContactEditInputTest : public ContactViewFixture
{
protected:
    // A stored person with three phones (ids 100 to 102), one e-mail and one address.
    TContactsViewDynamic &OpenPerson()
    {
        // The values must be complete before Build runs, because the view's rows are made from
        // them.
        TContactsViewValues &values = Stored(false);
        values.nTotalContactPhoneValue = 3;
        for (int r = 0; r < 3; ++r)
            values.vContactPhoneValue[r] = {QString::number(100 + r), QStringLiteral("1"),
                                            QStringLiteral("1198765432") + QString::number(r)};
        values.nTotalContactInternetEMailValue = 1;
        values.vContactInternetEMailValue[0] = {QStringLiteral("200"), QStringLiteral("3"), QStringLiteral("ana@x.example")};
        values.MyContactsViewValuesAddress.nTotalContactAddressValue = 1;
        values.MyContactsViewValuesAddress.vContactAddressValue[0] = {
            QStringLiteral("300"), QStringLiteral("1"), QStringLiteral("Rua A"), QStringLiteral("10"), QString(),
            QStringLiteral("Centro"), QStringLiteral("São Paulo"), QStringLiteral("SP"), QStringLiteral("Brasil"),
            QStringLiteral("01310100")};
        // This is EXPECT and not ASSERT because a fatal assertion can stand only in a function
        // returning void, and this one returns a reference.
        EXPECT_TRUE(Build(CRM_CONTACT_VIEW_UPDATE_BY_LIST));
        return MyContactsViewControls[nSlot];
    }

    // Hands the control a focus-out event directly, so its exit rule runs without an active
    // window. The application's real focus does not move, and the reason given is the one a Tab
    // key would give.
    static void Leave(QWidget *control)
    {
        QFocusEvent out(QEvent::FocusOut, Qt::TabFocusReason);
        QApplication::sendEvent(control, &out);
    }

    static bool Modified() { return MyAppControl.MyCRMInfo.MyContactsViewDynamic[nSlot].bModified; }

    static void ClearModified() { MyAppControl.MyCRMInfo.MyContactsViewDynamic[nSlot].bModified = false; }

    // Counts the tray messages whose text starts with the code and " - ", so a test can tell that
    // a message came exactly once and not merely that it came.
    int Shown(const char *sCode) const
    {
        int n = 0;
        for (const RecordingNotifier::Shown &shown : notifier.trayMessages)
            n += shown.sText.trimmed().startsWith(QString::fromLatin1(sCode) + QStringLiteral(" - ")) ? 1 : 0;
        return n;
    }

    // Counts the row places that hold a value box. A removed or not yet added row has none, so
    // this measures the widgets themselves and not the total kept in the value record.
    static int PhoneCount(const TContactsViewDynamic &c)
    {
        return static_cast<int>(std::count_if(c.vPhones.begin(), c.vPhones.end(), [](const auto &row) { return bool(row.txtValue); }));
    }
};

TEST_F(ContactEditInputTest, LeavingAMoneyFieldWritesMoneyOrEmptiesIt)
{
    // The expected texts are made with the default locale, so the test does not depend on the
    // machine's settings. The null symbol makes Qt put in the locale's own currency symbol.
    const QLocale locale;
    struct Case {
        const char *sTyped;
        QString sShown;
    };
    // Both separator styles are read as 1234.56. Empty input becomes a zero amount, while text
    // that is not an amount empties the field, even when it begins with digits as "12'" does.
    const Case cases[] = {{"R$ 1.234,56", locale.toCurrencyString(1234.56, QString(), 2)},
                          {"1,234.56", locale.toCurrencyString(1234.56, QString(), 2)},
                          {"", locale.toCurrencyString(0.0, QString(), 2)},
                          {"abc", QString()},
                          {"12'; drop table x", QString()}};
    QLineEdit *patrimony = OpenPerson().txtContactsContactsViewMainAddPersonalValueOfPatrimonyValue;
    for (const Case &c : cases) {
        // The flag is cleared for each case, or the first case would make the later checks pass.
        ClearModified();
        patrimony->setText(QString::fromUtf8(c.sTyped));
        Leave(patrimony);
        EXPECT_EQ(patrimony->text(), c.sShown) << c.sTyped;
        // Leaving marks the view changed even when nothing was typed.
        EXPECT_TRUE(Modified()) << c.sTyped;
    }
}

// The field's own menu and a switch to another window take the focus without
// leaving the field: its rule waits until the agent moves to another control.
TEST_F(ContactEditInputTest, OnlyMovingToAnotherControlRunsAFieldsExitRule)
{
    QLineEdit *patrimony = OpenPerson().txtContactsContactsViewMainAddPersonalValueOfPatrimonyValue;
    page->activateWindow();
    // Activation is asynchronous, and without an active window the field would not really hold the
    // focus that this test moves about.
    ASSERT_TRUE(QTest::qWaitForWindowActive(page.get()));
    patrimony->setFocus(Qt::MouseFocusReason);
    ASSERT_TRUE(patrimony->hasFocus());
    QTest::keyClicks(patrimony, QStringLiteral("abc"));

    // The right-click menu, closed again.
    QTimer::singleShot(0, patrimony, [] {
        // The timer is queued before the menu event is sent, so this runs whether opening the menu
        // blocks in its own event loop or returns at once and leaves the timer to processEvents
        // below.
        if (QWidget *menu = QApplication::activePopupWidget())
            menu->close();
    });
    QContextMenuEvent menu(QContextMenuEvent::Mouse, QPoint(5, 5), patrimony->mapToGlobal(QPoint(5, 5)));
    QApplication::sendEvent(patrimony, &menu);
    QApplication::processEvents();
    // The text "abc" is no amount, so it works as a marker: it stays while the exit rule has not
    // run and vanishes once it has.
    EXPECT_EQ(patrimony->text(), QStringLiteral("abc"));

    // Another window, then back.
    QWidget other;
    other.resize(200, 100);
    other.show();
    other.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&other));
    EXPECT_EQ(patrimony->text(), QStringLiteral("abc"));
    page->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(page.get()));
    // The field must have got its focus back with the window, otherwise the Tab below would leave
    // some other control.
    ASSERT_TRUE(patrimony->hasFocus());

    // Tab moves the focus to another control of the same window, which is the one case here that
    // runs the rule and empties the field.
    QTest::keyClick(patrimony, Qt::Key_Tab);
    EXPECT_FALSE(patrimony->hasFocus());
    EXPECT_EQ(patrimony->text(), QString());
}

TEST_F(ContactEditInputTest, CountFieldsTakeOnlyTheDigitsZeroToNine)
{
    // The character below is a decimal digit in Unicode, so a general digit test would accept it.
    // The field must take just the ASCII digits: of "a-1 9" it keeps "19".
    QLineEdit *dependants = OpenPerson().txtContactsContactsViewMainAddPersonalDependentsQtdValue;
    dependants->setFocus();
    // A digit of another script comes as text of a key with no Latin code.
    QKeyEvent arabicThree(QEvent::KeyPress, Qt::Key_unknown, Qt::NoModifier, QStringLiteral("\u0663"));
    QApplication::sendEvent(dependants, &arabicThree);
    QTest::keyClicks(dependants, QStringLiteral("a-1 9"));
    EXPECT_EQ(dependants->text(), QStringLiteral("19"));
    QTest::keyClicks(dependants, QStringLiteral("5"));
    EXPECT_EQ(dependants->text(), QStringLiteral("19")) << "two characters at most";
}

TEST_F(ContactEditInputTest, AnUnfinishedMaskSendsTheCaretHomeAndABlankOneStays)
{
    QLineEdit *phone = OpenPerson().vPhones[0].txtValue;
    // Three digits fill a part of the phone mask, which makes the entry unfinished but not blank.
    ContactViewMasks::Apply(*phone, QString::fromLatin1(ContactViewMasks::sPhone), QStringLiteral("119"));
    // The caret is moved away from the start first, so that finding it at 0 afterwards proves that
    // leaving moved it.
    phone->setCursorPosition(5);
    Leave(phone);
    EXPECT_EQ(phone->cursorPosition(), 0);
    phone->clear();
    phone->setCursorPosition(5);
    // With an input mask the caret may not land exactly where it was asked to, so the real
    // position is read back. It must not be 0, or staying and going home would look the same.
    const int nBlankAt = phone->cursorPosition();
    ASSERT_NE(nBlankAt, 0);
    Leave(phone);
    EXPECT_EQ(phone->cursorPosition(), nBlankAt);
}

TEST_F(ContactEditInputTest, SwitchingToACompanyAndBackRelabelsRemasksAndKeepsValues)
{
    TContactsViewDynamic &c = OpenPerson();
    QComboBox *type = c.cboContactsContactsViewMainPersonalContactTypeValue;
    const auto label = [this](const char *sName) { return Find<QLabel>(QString::fromLatin1(sName)); };
    // Qt emits activated for a choice made by the user and not for setCurrentIndex, so the signal
    // is emitted by hand to run the handler.
    const auto kind = [&](int nKind) {
        type->setCurrentIndex(nKind);
        emit type->activated(nKind);
    };
    // This field is hidden for a company. The text given here must still be there after the switch
    // back, which shows that hiding a field does not clear it.
    c.txtContactsContactsViewMainAddPersonalBirthPlaceValue->setText(QStringLiteral("Recife"));
    kind(1);
    EXPECT_TRUE(Modified());
    EXPECT_EQ(label("lblContactsContactsViewMainPersonalDoc1Desc")->text(), QStringLiteral("CNPJ"));
    EXPECT_EQ(label("lblContactsContactsViewMainPersonalDesc1Desc")->text(), QStringLiteral("Razão Social"));
    EXPECT_EQ(label("lblContactsContactsViewMainPersonalBirthDateDesc")->text(), QStringLiteral("Data Constituição"));
    EXPECT_EQ(c.txtContactsContactsViewMainPersonalDoc1Value->inputMask(),
              ContactViewMasks::QtInputMask(QString::fromLatin1(ContactViewMasks::sCompanyDocument)));
    // isHidden tells whether the widget itself was hidden, whatever the state of its parents, so
    // these checks also hold for controls on a page that is not in front.
    EXPECT_TRUE(c.cboContactsContactsViewMainPersonalUsageValue->isHidden());
    EXPECT_TRUE(c.cboContactsContactsViewMainPersonalMaritalStatusValue->isHidden());
    EXPECT_FALSE(c.cboContactsContactsViewMainAddPersonalCompanyTypeValue->isHidden());
    EXPECT_FALSE(c.txtContactsContactsViewMainPersonalDoc3Value->isHidden());
    EXPECT_TRUE(c.txtContactsContactsViewMainAddPersonalBirthPlaceValue->isHidden());
    EXPECT_FALSE(c.txtContactsContactsViewMainAddPersonalEmployeesQtdValue->isHidden());
    // The company's additional fields start at the top, one under another.
    EXPECT_EQ(label("lblContactsContactsViewMainAddPersonalValueOfPatrimonyDesc")->y(), 57);
    // The rows stand 37 pixels apart from a first row at 57, so the second is at 94.
    EXPECT_EQ(label("lblContactsContactsViewMainAddPersonalCompanySizeDesc")->y(), 57 + 37);
    // A value box stands 5 pixels above its label's top, and it has to move together with the
    // label when the rows are laid out again.
    EXPECT_EQ(c.txtContactsContactsViewMainAddPersonalEmployeesQtdValue->y(),
              label("lblContactsContactsViewMainAddPersonalEmployeesQtdDesc")->y() - 5);
    // Shown rows of the personal column never share a line.
    QList<int> vTops;
    // The pattern is anchored at the start, so labels of the additional column, whose names go on
    // with MainAddPersonal, stay out. Hidden labels are skipped because they take no line.
    for (QLabel *shown : page->findChildren<QLabel *>(QRegularExpression(QStringLiteral("^lblContactsContactsViewMainPersonal.*Desc_3$"))))
        if (!shown->isHidden()) {
            EXPECT_FALSE(vTops.contains(shown->y())) << shown->objectName().toStdString();
            vTops << shown->y();
        }
    EXPECT_EQ(c.txtContactsContactsViewMainPersonalDoc3Value->y(), label("lblContactsContactsViewMainPersonalDoc3Desc")->y() - 5);

    kind(0);
    EXPECT_EQ(label("lblContactsContactsViewMainPersonalDoc1Desc")->text(), QStringLiteral("CPF"));
    EXPECT_EQ(label("lblContactsContactsViewMainPersonalDesc2Desc")->text(), QStringLiteral("Sobrenome"));
    // The document has been through the company mask and back. Read through the person mask it
    // must give its eleven digits again, without separators.
    EXPECT_EQ(ContactViewMasks::Text(*c.txtContactsContactsViewMainPersonalDoc1Value,
                                     QString::fromLatin1(ContactViewMasks::sPersonDocument)),
              QStringLiteral("12345678901"));
    EXPECT_TRUE(c.txtContactsContactsViewMainPersonalDoc3Value->isHidden());
    EXPECT_FALSE(c.txtContactsContactsViewMainAddPersonalBirthPlaceValue->isHidden());
    EXPECT_EQ(c.txtContactsContactsViewMainAddPersonalBirthPlaceValue->text(), QStringLiteral("Recife"));
    // Company 1 hides the income: its row takes no room.
    EXPECT_TRUE(label("lblContactsContactsViewMainAddPersonalIncomeDesc")->isHidden());
    // One step of 37 separates the two rows. If the hidden income row between them kept its room,
    // the distance would be 74.
    EXPECT_EQ(label("lblContactsContactsViewMainAddPersonalValueOfPatrimonyDesc")->y(),
              label("lblContactsContactsViewMainAddPersonalOccupationDesc")->y() + 37);
}

TEST_F(ContactEditInputTest, PhonesAreAddedUpToTenAndTheSheetBelowMovesWithThem)
{
    TContactsViewDynamic &c = OpenPerson();
    // Three stored phones and seven added ones make ten, the most a view takes.
    for (int k = 0; k < 7; ++k)
        ContactViewRowEdit::lnkContactsContactsViewMainGenericAddClick(nSlot, TKind::Phone);
    // This check is fatal because the lines below reach into the tenth row, whose widgets must
    // exist.
    ASSERT_EQ(PhoneCount(c), 10);
    EXPECT_EQ(Shown("7004"), 0);
    EXPECT_TRUE(Modified());
    for (int r = 1; r < 10; ++r) {
        EXPECT_EQ(c.vPhones[r].lblDesc->y(), c.vPhones[r - 1].lblDesc->y() + 47) << r;
        EXPECT_FALSE(c.vPhones[r].txtValue->isHidden()) << r;
        // The tag packs the slot and the row into one number: slot 3, row 7 would be 307. With ten
        // rows at most, the row fits below the hundreds.
        EXPECT_EQ(c.vPhones[r].txtValue->property("Tag").toInt(), nSlot * 100 + r);
    }
    // The id "-1" marks a row that has no stored record yet.
    EXPECT_EQ(c.vPhones[9].sIDFromDB, QStringLiteral("-1"));
    EXPECT_EQ(c.vPhones[9].lblDesc->text(), QStringLiteral("Telefone"));
    EXPECT_EQ(MyContactsModule.MyContactsViewValues[nSlot].nTotalContactPhoneValue, 10);
    const QLineEdit *last = c.vPhones[9].txtValue;
    // The notes box stands beside the phones and grows with them, so its bottom follows the last
    // phone.
    EXPECT_EQ(c.memContactsContactsViewMainNotesValue->geometry().bottom(), last->geometry().bottom());
    EXPECT_GT(c.pnlContactsContactsViewMainInternet->y(), last->geometry().bottom());
    // QRect's bottom is the last row of pixels inside the rectangle, so adding 1 means that the
    // two panels touch without a gap.
    EXPECT_EQ(c.pnlContactsContactsViewMainAddress->y(), c.pnlContactsContactsViewMainInternet->geometry().bottom() + 1);
    EXPECT_GT(c.lblContactsContactsViewMainHistoryTitle->y(), c.pnlContactsContactsViewMainAddress->geometry().bottom());
    EXPECT_EQ(c.vPhones[8].lnkDel->geometry().right(), c.vPhones[8].txtValue->geometry().right());
    // On the other rows the remove link ends level with the value box. On the last row it ends
    // further left, before the add link, so the two do not overlap.
    EXPECT_LT(c.vPhones[9].lnkDel->geometry().right(), c.lnkContactsContactsViewMainPhoneAdd->x());

    // The eleventh phone is refused: message 7004 is shown once and the count stays at ten.
    ContactViewRowEdit::lnkContactsContactsViewMainGenericAddClick(nSlot, TKind::Phone);
    EXPECT_EQ(Shown("7004"), 1);
    EXPECT_EQ(PhoneCount(c), 10);
    // An added row is wired like a built one: typing in it marks the view.
    ClearModified();
    QTest::keyClicks(c.vPhones[9].txtValue, QStringLiteral("11"));
    EXPECT_TRUE(Modified());
}

// The row links act once per whole click the agent gives them: a press slid
// off "- Remover" removes nothing; a double click removes one row, though its
// second press lands on the next row's link, moved up into its place; a
// disabled view's links do nothing.
TEST_F(ContactEditInputTest, ARowLinkActsOncePerWholeClickOnIt)
{
    TContactsViewDynamic &c = OpenPerson();
    QLabel *remove = c.vPhones[0].lnkDel;
    ASSERT_TRUE(remove && remove->isVisible());
    WindowClicks::ScrollIntoView(remove);
    // The place is noted before anything is removed, because the row's widgets may be gone
    // afterwards.
    const QRect place = remove->geometry();

    // The press starts on the link and the release comes 15 pixels above its top edge, so it is no
    // whole click.
    WindowClicks::SlideOff(remove, WindowClicks::InWindow(remove, QPoint(place.width() / 2, -15)));
    EXPECT_EQ(PhoneCount(c), 3);
    EXPECT_FALSE(Modified());

    WindowClicks::DoubleClick(remove);
    // One row must go, from three to two. If the second press counted as well, one row would be
    // left.
    ASSERT_EQ(PhoneCount(c), 2);
    EXPECT_EQ(c.vPhones[0].sIDFromDB, QStringLiteral("101"));
    ASSERT_TRUE(c.vPhones[0].lnkDel);
    // The next row's link has taken exactly the old place, so the second press of the double click
    // really did fall on a live link.
    EXPECT_EQ(c.vPhones[0].lnkDel->geometry(), place);

    // The panel alone is disabled. Qt passes that state on to the child widgets, which then get no
    // mouse clicks.
    c.pnlContactsContactsViewControl->setEnabled(false);
    WindowClicks::Click(c.vPhones[0].lnkDel);
    WindowClicks::Click(c.lnkContactsContactsViewMainPhoneAdd);
    EXPECT_EQ(PhoneCount(c), 2);
}

TEST_F(ContactEditInputTest, RemovingARowMovesTheRowsBelowUpAndListsOnlyStoredIds)
{
    TContactsViewDynamic &c = OpenPerson();
    TContactsViewValues &values = MyContactsModule.MyContactsViewValues[nSlot];
    // The second row's texts are kept before the removal, to be compared with what the first place
    // shows once the row has moved up.
    const QString sSecondNumber = c.vPhones[1].txtValue->displayText();
    const QString sSecondName = c.vPhones[1].lblDesc->text();
    const int nInternetTop = c.pnlContactsContactsViewMainInternet->y();
    ContactViewRowEdit::lnkContactsContactsViewMainGenericDelClick(nSlot, TKind::Phone, 0);
    ASSERT_EQ(PhoneCount(c), 2);
    EXPECT_EQ(c.vPhones[0].sIDFromDB, QStringLiteral("101"));
    EXPECT_EQ(c.vPhones[0].txtValue->displayText(), sSecondNumber);
    EXPECT_EQ(c.vPhones[0].lblDesc->text(), sSecondName);
    EXPECT_EQ(c.vPhones[1].sIDFromDB, QStringLiteral("102"));
    // The rows stay packed from index 0, so the place that falls free is the last one, and its
    // widgets are gone.
    EXPECT_FALSE(c.vPhones[2].lnkDel);
    EXPECT_EQ(values.sContactPhoneListIDDeleteIn, QStringLiteral("100"));
    // One phone row is 47 pixels high, and the panel below moves up by just that much.
    EXPECT_EQ(c.pnlContactsContactsViewMainInternet->y(), nInternetTop - 47);
    EXPECT_TRUE(Modified());

    // A row added and removed in the same edit was never stored: it lists "-1".
    ContactViewRowEdit::lnkContactsContactsViewMainGenericAddClick(nSlot, TKind::Phone);
    // After the first removal the rows are 101 and 102, so the added one stands at index 2.
    ContactViewRowEdit::lnkContactsContactsViewMainGenericDelClick(nSlot, TKind::Phone, 2);
    EXPECT_EQ(values.sContactPhoneListIDDeleteIn, QStringLiteral("100, -1"));
    ContactViewRowEdit::lnkContactsContactsViewMainGenericDelClick(nSlot, TKind::Phone, 1);
    // Ids are appended in the order of removal, not sorted. Row 1 held 102 at this point, which
    // leaves 101 as the last phone.
    EXPECT_EQ(values.sContactPhoneListIDDeleteIn, QStringLiteral("100, -1, 102"));

    struct Last {
        TKind tKind;
        const char *sCode;
    };
    // One row of each kind is left by now. Removing the last row is refused with a message of its
    // own for each kind.
    for (const Last &last : {Last{TKind::Phone, "7007"}, Last{TKind::EMail, "7008"}, Last{TKind::Address, "7009"}}) {
        ContactViewRowEdit::lnkContactsContactsViewMainGenericDelClick(nSlot, last.tKind, 0);
        EXPECT_EQ(Shown(last.sCode), 1) << last.sCode;
    }
    EXPECT_TRUE(c.vAddresses[0].lnkDel);
    EXPECT_EQ(c.vAddresses[0].sIDFromDB, QStringLiteral("300"));
}

TEST_F(ContactEditInputTest, ARowsNameChangesOnlyWhenConfirmed)
{
    // This is a list shared by the whole program, so the test empties it again at its end.
    TCRMParamGeneralConf &names = MyCRMParamConf.MyCRMParamTelefoneConf;
    names.nTotalCRMParamGeneral = 2;
    // The first inner list holds the ids and the second the names, so entry 1 is "2" with
    // "Comercial".
    names.vCRMParamGeneral = {{QStringLiteral("1"), QStringLiteral("2")}, {QStringLiteral("Celular"), QStringLiteral("Comercial")}};
    TContactsViewDynamic &c = OpenPerson();
    ContactViewRowEdit::lnkContactsContactsViewMainGenericAddClick(nSlot, TKind::Phone);
    // A new row's box offers the list's entry at the row's place, if the list has one.
    EXPECT_EQ(c.vPhones[3].cboDescChangeOpt->currentIndex(), -1);
    // Adding the row marked the view as changed, which would hide whether the renaming below does
    // so.
    ClearModified();
    TContactViewRow &row = c.vPhones[1];
    const QString sName = row.lblDesc->text();
    const int nValueLeft = row.txtValue->x();
    ContactViewRowEdit::DescChangeEditClick(nSlot, TKind::Phone, 1);
    // The drop-down list is closed but the box stays open, so the choice can be set from code.
    row.cboDescChangeOpt->hidePopup();
    EXPECT_FALSE(row.cboDescChangeOpt->isHidden());
    EXPECT_TRUE(row.lblDesc->isHidden());
    // While the name is being chosen the value box makes room for the wider name box by moving 120
    // pixels right. It must come back by the same amount afterwards.
    EXPECT_EQ(row.txtValue->x(), nValueLeft + 120);
    row.cboDescChangeOpt->setCurrentIndex(1);
    // Leaving the box without confirming drops the choice: the old name returns, the box goes back
    // to no selection and the view does not count as changed.
    Leave(row.cboDescChangeOpt);
    EXPECT_EQ(row.lblDesc->text(), sName);
    EXPECT_FALSE(row.lblDesc->isHidden());
    EXPECT_EQ(row.txtValue->x(), nValueLeft);
    EXPECT_EQ(row.cboDescChangeOpt->currentIndex(), -1);
    EXPECT_FALSE(Modified());

    ContactViewRowEdit::DescChangeEditClick(nSlot, TKind::Phone, 1);
    row.cboDescChangeOpt->hidePopup();
    row.cboDescChangeOpt->setCurrentIndex(1);
    // The same choice is now confirmed through the picture button, which takes over the name and
    // marks the view.
    emit row.imgDescChangeConfirm->clicked();
    EXPECT_EQ(row.lblDesc->text(), QStringLiteral("Comercial"));
    EXPECT_TRUE(row.cboDescChangeOpt->isHidden());
    EXPECT_EQ(row.txtValue->x(), nValueLeft);
    // The edit picture follows the width of the new name: right() + 1 is the first pixel after the
    // label, and 5 more are the gap.
    EXPECT_EQ(row.imgDescChangeEdit->x(), row.lblDesc->geometry().right() + 1 + 5);
    EXPECT_TRUE(Modified());
    names = TCRMParamGeneralConf{};
}

TEST_F(ContactEditInputTest, EditedViewPictures)
{
    // The variable names the folder for the pictures. Without it the test is skipped, as nothing
    // here is compared automatically.
    const QString sShots = qEnvironmentVariable("KYT_CONTACT_EDIT_SHOTS");
    if (sShots.isEmpty())
        GTEST_SKIP() << "pictures only on request";
    static const char *const languages[] = {"BR", "US", "ES"};
    for (int nLang = 0; nLang < 3; ++nLang) {
        // The language is set before the view is opened, so that the view's texts are made in it.
        nLanguage = nLang;
        TContactsViewDynamic &c = OpenPerson();
        QComboBox *type = c.cboContactsContactsViewMainPersonalContactTypeValue;
        type->setCurrentIndex(1);
        emit type->activated(1);
        ContactViewRowEdit::lnkContactsContactsViewMainGenericAddClick(nSlot, TKind::Phone);
        ContactViewRowEdit::lnkContactsContactsViewMainGenericAddClick(nSlot, TKind::EMail);
        ContactViewRowEdit::lnkContactsContactsViewMainGenericAddClick(nSlot, TKind::Address);
        // The first phone's name box is left open on purpose, so that the pictures show this state
        // too.
        ContactViewRowEdit::DescChangeEditClick(nSlot, TKind::Phone, 0);
        c.vPhones[0].cboDescChangeOpt->hidePopup();
        QApplication::processEvents();
        const QString sName = sShots + QStringLiteral("/ContactEditInput") + QString::fromLatin1(languages[nLang]);
        page->grab().save(sName + QStringLiteral("Top.png"));
        // The view is scrolled so that the first phone row stands 40 pixels below the top edge.
        c.pnlContactsContactsViewMain->verticalScrollBar()->setValue(c.vPhones[0].lblDesc->y() - 40);
        QApplication::processEvents();
        page->grab().save(sName + QStringLiteral("Rows.png"));
        c.pnlContactsContactsViewMain->verticalScrollBar()->setValue(c.pnlContactsContactsViewMainAddress->y() + 40);
        QApplication::processEvents();
        page->grab().save(sName + QStringLiteral("Addresses.png"));
        // The edit is ended before the next language opens a view in the same slot.
        ValidateCRM->ContactCancelEdit(nSlot);
        QApplication::processEvents();
    }
    nLanguage = LANGUAGE_BR;
}

} // namespace
