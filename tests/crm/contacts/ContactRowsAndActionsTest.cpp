/*
 * Works the links and icons of an open contact view and checks what comes out of them: the rows a
 * save stores, the numbers handed to telephony, the mail and web addresses opened, and the events
 * written to the contact's step history. Tests put their own module hooks and desktop opener in
 * place, which note each call in locals of the test, and the fixture restores them afterwards.
 * Module switches and kind lists are shared globals, so they are set before an action and reset in
 * the tear-down. Events are read last, since reading them stops the background work.
 */
#include "ContactEditFixture.h"

#include "core/records/ConfigListsCRM.h"
#include "core/records/Variables.h"
#include "crm/contact_view/rows/ContactViewMasks.h"
#include "crm/contact_view/rows/ContactViewRowEdit.h"
#include "crm/contacts/list/ContactsListPage.h"
#include "crm/contacts/list/ContactsListTable.h"
#include "login/agentday/ModuleHooks.h"
#include "platform/ui/browser/DesktopOpener.h"
#include "support/DroppedListClicks.h"

#include <QComboBox>
#include <QLabel>
#include <QScrollArea>
#include <QTest>

namespace {

using ContactViewRowEdit::TKind;

// The demo person's rows changed through their links and saved, and the
// icons beside the values, against the test's copy of the development database.
class ContactRowsAndActionsTest : public ContactEditFixture
{
protected:
    // The kind lists are filled before the base set-up, because the tests find the contact view
    // already open once that has run. The hooks are saved after it, so what is restored later
    // includes anything the base set-up put there.
    void SetUp() override
    {
        // The demo company's phone names, as the login loads them.
        MyCRMParamConf.MyCRMParamTelefoneConf = {2, {{QStringLiteral("1"), QStringLiteral("2")},
                                                     {QStringLiteral("Celular"), QStringLiteral("Fixo")}}};
        // The ids are not in ascending order here: "Comercial" stands first but has id 2. A save
        // that stored the position in the list instead of the id would be caught.
        MyCRMParamConf.MyCRMParamEnderecoConf = {2, {{QStringLiteral("2"), QStringLiteral("1")},
                                                     {QStringLiteral("Comercial"), QStringLiteral("Residencial")}}};
        ContactEditFixture::SetUp();
        savedHooks = CurrentModuleHooks();
        // SELECT 1 changes nothing; the call is made for its second statement, which removes the
        // events the icons leave behind.
        ExecWithCleanup(QStringLiteral("SELECT 1"),
                        QStringLiteral("DELETE FROM tovi_vcrm_cliente_contato_step_hist WHERE tovi_vcrm_cliente_conf_id "
                                       "= 81001 AND evento IN ('clickCall', 'clickMail', 'clickWeb')"));
    }

    void TearDown() override
    {
        // The hooks and the opener of a test hold references to its locals, which no longer exist
        // at this point. Both are replaced before the base tear-down runs, so nothing it does can
        // call into them.
        SetModuleHooks(savedHooks);
        DesktopOpener::SetOpener({});
        MyLoginConf.bFoneAct = false;
        MyLoginConf.bMensageriaAct = false;
        MyCRMParamConf.MyCRMParamTelefoneConf = TCRMParamGeneralConf{};
        MyCRMParamConf.MyCRMParamEnderecoConf = TCRMParamGeneralConf{};
        ContactEditFixture::TearDown();
    }

    // The events of the icons, "event data" each, by name: each is written
    // by a background write of its own, so their order of arrival varies.
    static QString Events()
    {
        // The background work is stopped before the query, so that the events have been written
        // when they are read. Tests therefore call this as their last step.
        StopBackgroundWork();
        return QueryValue(QStringLiteral("SELECT GROUP_CONCAT(CONCAT(evento, ' ', dados) ORDER BY evento, dados "
                                         "SEPARATOR '|') "
                                         "FROM tovi_vcrm_cliente_contato_step_hist WHERE tovi_vcrm_cliente_conf_id = "
                                         "81001 AND evento IN ('clickCall', 'clickMail', 'clickWeb')"));
    }

    static void SetPhone(int nRow, const QString &sDigits)
    {
        // The digits go in through the phone mask, as they would be shown in the field. An empty
        // text leaves only the mask's own characters.
        ContactViewMasks::Apply(*View().vPhones[static_cast<std::size_t>(nRow)].txtValue,
                                QString::fromLatin1(ContactViewMasks::sPhone), sDigits);
    }

    TModuleHooks savedHooks;
};

TEST_F(ContactRowsAndActionsTest, RowsRemovedAddedAndRenamedAreSavedByTheirIdsOnly)
{
    const QString sIds = QStringLiteral("SELECT GROUP_CONCAT(id ORDER BY id) FROM tovi_vcrm_cliente_telefone_conf "
                                        "WHERE tovi_vcrm_cliente_conf_id = 81001 AND active = 'Y'");
    // The ids come lowest first, and the first one is later taken as the id of the view's first
    // phone, the one that is removed.
    const QString sBefore = Value(sIds);
    const QStringList vBefore = sBefore.split(QLatin1Char(','));
    ASSERT_GE(vBefore.size(), 3);
    // Every stored phone of the contact back as it was when the test ends.
    for (const QString &sID : vBefore)
        ExecWithCleanup(QStringLiteral("SELECT 1"),
                        QStringLiteral("UPDATE tovi_vcrm_cliente_telefone_conf SET active = 'Y', "
                                       "tovi_vcrm_param_telefone_conf_id = %1 WHERE id = %2")
                            .arg(Value(QStringLiteral("SELECT IFNULL(tovi_vcrm_param_telefone_conf_id, 'NULL') FROM "
                                                      "tovi_vcrm_cliente_telefone_conf WHERE id = %1")
                                           .arg(sID)),
                                 sID));
    // The new phone's id is not known until the save, so its row is removed by its number.
    ExecWithCleanup(QStringLiteral("SELECT 1"),
                    QStringLiteral("DELETE FROM tovi_vcrm_cliente_telefone_conf WHERE tovi_vcrm_cliente_conf_id = 81001 "
                                   "AND telefone = '21955550101'"));
    // The view has a fixed set of phone rows, and a row is in use when it has a value field.
    const int nPhones = static_cast<int>(std::count_if(View().vPhones.begin(), View().vPhones.end(),
                                                       [](const auto &row) { return bool(row.txtValue); }));
    // The first phone goes, a new one comes with a number, the (now) first one is renamed.
    ContactViewRowEdit::lnkContactsContactsViewMainGenericDelClick(0, TKind::Phone, 0);
    if (nPhones == 10)
        ContactViewRowEdit::lnkContactsContactsViewMainGenericDelClick(0, TKind::Phone, 0);
    ContactViewRowEdit::lnkContactsContactsViewMainGenericAddClick(0, TKind::Phone);
    // The added row is the last one in use, so its index is the count less one: with nine rows in
    // use it is 8.
    const int nNew = static_cast<int>(std::count_if(View().vPhones.begin(), View().vPhones.end(),
                                                    [](const auto &row) { return bool(row.txtValue); })) - 1;
    SetPhone(nNew, QStringLiteral("21955550101"));
    TContactViewRow &renamed = View().vPhones[0];
    ContactViewRowEdit::DescChangeEditClick(0, TKind::Phone, 0);
    // The edit click drops the list open. It is closed again because the kind is chosen by index
    // here, not by hand.
    renamed.cboDescChangeOpt->hidePopup();
    // Picks a kind other than the present one: position 1 if the present name is at 0, otherwise
    // position 0. Choosing the same kind again would prove nothing about the save.
    const int nOther = renamed.cboDescChangeOpt->findText(renamed.lblDesc->text()) == 0 ? 1 : 0;
    renamed.cboDescChangeOpt->setCurrentIndex(nOther);
    ContactViewRowEdit::DescChangeConfirmClick(0, TKind::Phone, 0);
    // The name and the id are copied before the save, because the view closes then and the row can
    // no longer be asked.
    const QString sRenamedTo = renamed.lblDesc->text();
    const QString sRenamedID = renamed.sIDFromDB;
    Save();
    ASSERT_FALSE(Open(0)) << "the view closes once saved";
    // A removed phone stays in the table and is only marked inactive.
    EXPECT_EQ(Value(QStringLiteral("SELECT active FROM tovi_vcrm_cliente_telefone_conf WHERE id = %1").arg(vBefore[0])),
              QStringLiteral("N"));
    EXPECT_EQ(Value(QStringLiteral("SELECT CONCAT(active, '/', tovi_vcrm_cliente_conf_id) FROM "
                                   "tovi_vcrm_cliente_telefone_conf WHERE telefone = '21955550101'")),
              QStringLiteral("Y/81001"));
    // The stored kind is an id, so it is joined to its name and compared with what the heading
    // showed.
    EXPECT_EQ(Value(QStringLiteral("SELECT p.descricao FROM tovi_vcrm_cliente_telefone_conf t JOIN "
                                   "tovi_vcrm_param_telefone_conf p ON p.id = t.tovi_vcrm_param_telefone_conf_id "
                                   "WHERE t.id = %1")
                        .arg(sRenamedID)),
              sRenamedTo);
    // No row was deleted: every stored phone is still there.
    for (const QString &sID : vBefore)
        EXPECT_EQ(Value(QStringLiteral("SELECT COUNT(*) FROM tovi_vcrm_cliente_telefone_conf WHERE id = %1").arg(sID)),
                  QStringLiteral("1"));
}

// An address's kind picked as the agent does: the pencil, a click on the kind
// in the list it drops, the confirm image. The heading takes the kind and the
// save stores its id.
TEST_F(ContactRowsAndActionsTest, AnAddressKindPickedAndConfirmedByHandIsShownAndStored)
{
    TContactViewAddressRow &row = View().vAddresses[0];
    // The row's id is whatever the last load of the demo rows gave it.
    const QString sRowID = row.sIDFromDB;
    // The id comes from the screen and is about to be used in an UPDATE, so the row is first
    // confirmed to belong to the demo contact.
    ASSERT_EQ(Value(QStringLiteral("SELECT tovi_vcrm_cliente_conf_id FROM tovi_vcrm_cliente_endereco_conf WHERE id = %1")
                        .arg(sRowID.toInt())),
              QStringLiteral("81001"));
    // The address goes back to kind 1, "Residencial", whatever the test stores.
    ExecWithCleanup(QStringLiteral("SELECT 1"),
                    QStringLiteral("UPDATE tovi_vcrm_cliente_endereco_conf SET tovi_vcrm_param_endereco_conf_id = 1 "
                                   "WHERE id = %1")
                        .arg(sRowID.toInt()));
    // The clicks below open a popup list and depend on focus, so the window has to be active
    // before the first of them.
    page->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(page.get()));
    // The address row may lie outside the visible part of the scroll area, so it is brought into
    // view with a margin around it before its images are clicked.
    View().pnlContactsContactsViewMain->ensureWidgetVisible(row.txtValue[ADDRESS_STREET], 50, 200);
    QTest::mouseClick(row.imgDescChangeEdit, Qt::LeftButton);
    ASSERT_TRUE(row.cboDescChangeOpt->view()->isVisible());
    DroppedListClicks::PickRow(row.cboDescChangeOpt, row.cboDescChangeOpt->findText(QStringLiteral("Comercial")));
    EXPECT_EQ(row.cboDescChangeOpt->currentText(), QStringLiteral("Comercial"));
    // Waits a little longer than the double-click time, so that the click on the confirm image is
    // not taken as the second half of a double click begun in the list.
    QTest::qWait(QApplication::doubleClickInterval() + 50);
    QTest::mouseClick(row.imgDescChangeConfirm, Qt::LeftButton);
    EXPECT_EQ(row.lblSession->text(), QStringLiteral("Comercial"));
    EXPECT_TRUE(row.cboDescChangeOpt->isHidden());
    Save();
    ASSERT_FALSE(Open(0)) << "the view closes once saved";
    // The id of "Comercial" is 2, while its position in the list is 0.
    EXPECT_EQ(Value(QStringLiteral("SELECT tovi_vcrm_param_endereco_conf_id FROM tovi_vcrm_cliente_endereco_conf "
                                   "WHERE id = %1")
                        .arg(sRowID.toInt())),
              QStringLiteral("2"));
}

TEST_F(ContactRowsAndActionsTest, TheDialIconDialsTheDigitsAsTheContactsCallAndOnlyAPlacedCallIsRecorded)
{
    struct TDialled {
        QString sNumber;
        TMainModuleType_OPT tModule;
        QString sID;
        TCustomerInfoParams customer;
    };
    QList<TDialled> vDialled;
    QStringList vNumberBox;
    // The hook holds this by reference, so changing it later changes the answer of the hook
    // already in place.
    bool bPlaced = true;
    // Starts from the saved hooks, so only the two replaced here behave differently.
    TModuleHooks hooks = savedHooks;
    hooks.ShowTelephonyNumber = [&](const QString &sNumber) { vNumberBox << sNumber; };
    hooks.DialForRecord = [&](const QString &sNumber, TMainModuleType_OPT tModule, const QString &sID,
                              const TCustomerInfoParams &customer) {
        vDialled << TDialled{sNumber, tModule, sID, customer};
        return bPlaced;
    };
    SetModuleHooks(hooks);
    MyLoginConf.bFoneAct = true;
    // Emits the icon's signal directly, so the row need not be scrolled into view for a mouse
    // click.
    const auto dial = [](int nRow) { emit View().vPhones[static_cast<std::size_t>(nRow)].imgExecute->clicked(); };

    SetPhone(0, QStringLiteral("11987654321"));
    dial(0);
    ASSERT_EQ(vDialled.size(), 1);
    EXPECT_EQ(vDialled[0].sNumber, QStringLiteral("11987654321"));
    EXPECT_EQ(vDialled[0].tModule, MODULE_CRM_CONTACTS);
    EXPECT_EQ(vDialled[0].sID, QStringLiteral("81001"));
    EXPECT_EQ(vDialled[0].customer.tGenericSetCustomerInfo, CUSTOMER_SET_INFO_CONTACT);
    EXPECT_EQ(vDialled[0].customer.tCallDirection, CALL_OUTGOING);
    // The code and name given with the call are the ones the view shows, both descriptions being
    // joined by a space.
    EXPECT_EQ(vDialled[0].customer.sCod, View().lblContactsContactsViewMainPersonalIDValue->text());
    EXPECT_EQ(vDialled[0].customer.sName, View().txtContactsContactsViewMainPersonalDesc1Value->text() + QLatin1Char(' ') +
                                              View().txtContactsContactsViewMainPersonalDesc2Value->text());
    // The number also goes to the telephony number box, not only to the dialler.
    EXPECT_EQ(vNumberBox, QStringList{QStringLiteral("11987654321")});

    // Only the mask: nothing to dial.
    SetPhone(1, QString());
    dial(1);
    EXPECT_EQ(vDialled.size(), 1);
    // A refused dial placed no call.
    bPlaced = false;
    SetPhone(2, QStringLiteral("1133330002"));
    dial(2);
    // The refused dial still reached the hook, so the count grows to 2; what it must not leave is
    // an event, which the last line checks.
    EXPECT_EQ(vDialled.size(), 2);
    // Without the telephony module the number is still shown, with 3185.
    MyLoginConf.bFoneAct = false;
    SetPhone(3, QStringLiteral("1133330003"));
    dial(3);
    EXPECT_EQ(vDialled.size(), 2);
    EXPECT_EQ(vNumberBox.last(), QStringLiteral("1133330003"));
    EXPECT_EQ(Shown("3185"), 1);
    // Of the four clicks, one had no digits, one was refused and one had no telephony module. Only
    // the first placed a call, so there is a single event.
    EXPECT_EQ(Events(), QStringLiteral("clickCall 11987654321"));
}

TEST_F(ContactRowsAndActionsTest, APlacedCallFlagsTheContactContactedInTheListAndARefusedOneDoesNot)
{
    // The list holds the contact with its ten-digit id, beside another; the view holds "81001".
    QList<QStringList> vRows;
    for (const char *sID : {"81001", "81002"}) {
        QStringList vRow(nContactsListColumns);
        // "81001" is held as "0000081001" in the list.
        vRow[CONTACTS_LIST_COD] = ContactsListTable::TenDigits(QString::fromLatin1(sID));
        vRow[CONTACTS_LIST_DESC01] = QString::fromLatin1(sID);
        vRow[CONTACTS_LIST_KIND] = QStringLiteral("0");
        vRow[CONTACTS_LIST_AGE] = QStringLiteral("100000");
        vRow[CONTACTS_LIST_CONTACTED] = QStringLiteral("N");
        vRows.append(vRow);
    }
    // The rows are handed over by the test and the second step of the list read builds the entries
    // from them. Both contacts must be in the list before a flag can be looked up.
    ContactsListTable::Place(MyContactsModule, vRows, false, 0);
    MyAppControl.MyCRMInfo.MyContacts.bUpdatingList = true;
    ASSERT_TRUE(ValidateCRM->ContactsList({}, false, tab->ListPage()->Filters(), CRM_CONTACT_READ_SECONDSTEP));
    const TContactsListDynamic &list = MyContactsModule.MyContactsListDynamic;
    ASSERT_EQ(list.nTotal, 2);
    // Finds the entry by the number in its id, so the ten-digit and the short form match. It
    // returns the icon's image index and the row's own flag together, because a placed call has to
    // change both.
    const auto contacted = [&](const char *sID) {
        for (int r = 0; r < list.nTotal; ++r)
            if (list.sContactID[static_cast<std::size_t>(r)].toLongLong() == QByteArray(sID).toLongLong())
                return QStringLiteral("%1 %2").arg(tab->ListPage()->Entry(r).imgContacted->ImageIndex())
                    .arg(MyContactsModule.vContactsList[r][CONTACTS_LIST_CONTACTED]);
        return QStringLiteral("missing");
    };
    // Both rows start with the same flag, so this one value also serves as the expected state of
    // 81002 at the end.
    const QString sBefore = contacted("81001");

    bool bPlaced = false;
    TModuleHooks hooks = savedHooks;
    hooks.DialForRecord = [&](const QString &, TMainModuleType_OPT, const QString &, const TCustomerInfoParams &) {
        return bPlaced;
    };
    SetModuleHooks(hooks);
    MyLoginConf.bFoneAct = true;
    SetPhone(0, QStringLiteral("11987654321"));
    emit View().vPhones[0].imgExecute->clicked();
    EXPECT_EQ(contacted("81001"), sBefore) << "a refused dial flags nothing";
    bPlaced = true;
    emit View().vPhones[0].imgExecute->clicked();
    // The flag was "N" in the placed row and reads "True" after the call, with image 16 beside it.
    EXPECT_EQ(contacted("81001"), QStringLiteral("16 True"));
    EXPECT_EQ(contacted("81002"), sBefore) << "only the contact's own entry";
}

TEST_F(ContactRowsAndActionsTest, MailAndWebIconsActOnlyWithTheirModuleAndOnWebPages)
{
    QStringList vMails;
    QList<QUrl> vOpened;
    // Stands in for the desktop, so no browser starts; returning true reports the address as
    // opened.
    DesktopOpener::SetOpener([&](const QUrl &url) {
        vOpened << url;
        return true;
    });
    const auto send = [] { emit View().vEMails[0].imgExecute->clicked(); };
    // The spaces around the address are there to show that it is trimmed before it reaches the
    // message hook.
    View().vEMails[0].txtValue->setText(QStringLiteral(" ana@x.example "));
    send();
    EXPECT_EQ(Shown("7020"), 1) << "the offline messages are off";
    MyLoginConf.bMensageriaAct = true;
    // The module is on now but the hook is still the saved one, which only writes a line to the
    // log.
    send();
    EXPECT_FALSE(LogLinesWith(QStringLiteral("CreateNewMailMessage is not part of this build")).isEmpty());
    // No free message tab: the message never opened, so nothing is recorded.
    bool bOpened = false;
    TModuleHooks hooks = savedHooks;
    hooks.CreateNewMailMessage = [&](const QString &sAddress) {
        vMails << sAddress;
        return bOpened;
    };
    SetModuleHooks(hooks);
    send();
    bOpened = true;
    send();
    // The hook was asked twice, the first time without success, so there are two addresses here
    // but a single mail event below.
    EXPECT_EQ(vMails, QStringList({QStringLiteral("ana@x.example"), QStringLiteral("ana@x.example")}));

    struct TWeb {
        const char *sTyped;
        const char *sOpened;
    };
    const TWeb cases[] = {{"   ", nullptr},
                          {"javascript:alert(1)", nullptr},
                          {"file:///etc/passwd", nullptr},
                          {"data:text/html,<b>x</b>", nullptr},
                          {"facebook.com/helena", "http://facebook.com/helena"}};
    for (const TWeb &web : cases) {
        vOpened.clear();
        View().txtWeb[1]->setText(QString::fromLatin1(web.sTyped));
        emit View().imgWebExecute[1]->clicked();
        EXPECT_EQ(vOpened.size(), web.sOpened ? 1 : 0) << web.sTyped;
        if (web.sOpened && !vOpened.isEmpty()) {
            EXPECT_EQ(vOpened.first().toString(), QString::fromLatin1(web.sOpened));
        }
    }
    EXPECT_EQ(Events(), QStringLiteral("clickMail ana@x.example|clickWeb facebook.com/helena"));
}

TEST_F(ContactRowsAndActionsTest, TheDuplicateAndIndicatorIconsOpenTheirContact)
{
    // A contact counts as opened when one of the view slots holds its id.
    const auto opened = [](const char *sID) {
        for (int n = 0; n < nContactViewSlots; ++n)
            if (MyContactsModule.MyContactsViewSlots[static_cast<std::size_t>(n)].sContactID == QLatin1String(sID))
                return true;
        return false;
    };
    emit View().imgContactsContactsViewMainPersonalGenericOpen->clicked();
    EXPECT_FALSE(opened("81002")) << "no duplicate found yet";
    // Fills in by hand what a search for duplicates would leave for view 0: one contact found, and
    // its id.
    TOpenGenericContact &found = MyContactsModule.MyContactOpenExistingContact[0];
    found.nTotalContact = 1;
    found.sContactID = QStringLiteral("81002");
    emit View().imgContactsContactsViewMainPersonalGenericOpen->clicked();
    EXPECT_TRUE(opened("81002"));

    tab->ShowViewPage();
    TContactsViewSlot &slot = MyContactsModule.MyContactsViewSlots[0];
    QLabel *link = View().lnkContactsContactsViewMainPersonalIndicatedByValue;
    // The information is an id alone, without the fields that follow it after '#', and the icon
    // answers with 7012.
    slot.sIndicatedByContactInfo = QStringLiteral("81003");
    emit View().imgContactsContactsViewMainPersonalIndicatedByExecute->clicked();
    EXPECT_EQ(Shown("7012"), 1);
    // The link's tooltip also carries the indicator's id. Here it says 81004 while the information
    // says 81003, so the icon answers 7011 and opens neither; once both say 81003 the contact
    // opens.
    link->setToolTip(QStringLiteral("81004"));
    slot.sIndicatedByContactInfo = QStringLiteral("81003#1#1#N#N#N");
    emit View().imgContactsContactsViewMainPersonalIndicatedByExecute->clicked();
    EXPECT_EQ(Shown("7011"), 1);
    EXPECT_FALSE(opened("81003"));
    link->setToolTip(QStringLiteral("81003"));
    emit View().imgContactsContactsViewMainPersonalIndicatedByExecute->clicked();
    EXPECT_TRUE(opened("81003"));
}

// With the phone as the company's key, a phone found on another contact turns
// red with its open icon; removing it moves the next phone up into that row,
// which then shows no verdict of the number that went.
TEST_F(ContactRowsAndActionsTest, ARowThatTakesTheNextPhoneShowsNoVerdictOfTheRemovedOne)
{
    MyLoginConf.sAgendaContatoIndexar = QStringLiteral("FONE");
    TContactViewRow &first = View().vPhones[0];
    ASSERT_TRUE(first.txtValue && first.imgGenericOpen && first.lnkDel && View().vPhones[1].txtValue);
    const QString sNext = View().vPhones[1].txtValue->text();
    page->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(page.get()));
    // The duplicate check runs when the field loses the focus, so the field must have it before
    // the Tab key takes it away.
    first.txtValue->setFocus(Qt::MouseFocusReason);
    ASSERT_TRUE(first.txtValue->hasFocus());
    SetPhone(0, QStringLiteral("1132104000"));
    QTest::keyClick(first.txtValue, Qt::Key_Tab);
    ASSERT_FALSE(first.imgGenericOpen->isHidden()) << "81002 holds the number";
    ASSERT_EQ(first.txtValue->palette().color(QPalette::Text), QColor(Qt::red));
    // The field is narrower while the open icon stands beside it. The width is kept so that the
    // test can see the room given back once the icon is hidden.
    const int nWidthWithIcon = first.txtValue->width();

    QTest::mouseClick(first.lnkDel, Qt::LeftButton, {}, first.lnkDel->rect().center());
    // The row's widgets stay and take over the next phone's text, so the colour, icon and width
    // set for the old number have to be reset on them.
    EXPECT_EQ(first.txtValue->text(), sNext);
    EXPECT_TRUE(first.imgGenericOpen->isHidden());
    EXPECT_EQ(first.txtValue->palette().color(QPalette::Text), QColor(Qt::black));
    EXPECT_GT(first.txtValue->width(), nWidthWithIcon);
    MyLoginConf.sAgendaContatoIndexar.clear();
}

} // namespace
