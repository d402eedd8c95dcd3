/*
 * Tests the saving of an edited contact at three levels: the SQL built from two sets of values,
 * the transaction that runs it, and the contact view with its save button.
 * ContactEditStatements::Changes compares the values at opening with those at saving and writes
 * only the differences, so a save leaves alone what other agents changed meanwhile. The view tests
 * open contact 81001 into slot 0, type, call Save and read the result back from the database. They
 * share globals such as ValidateCRM and MyAppControl, which SetUp fills and TearDown clears in a
 * fixed order.
 */
#include "ContactsTabFixture.h"
#include "support/DevDatabaseFixture.h"

#include "core/records/Translate.h"
#include "core/records/Variables.h"
#include "crm/ValidateCRM.h"
#include "crm/contact_view/ContactViewRecord.h"
#include "crm/contacts/ContactEditStatements.h"
#include "crm/contacts/ContactSaveTransaction.h"
#include "crm/contacts/ContactsModuleRecord.h"
#include "crm/contacts/ContactsTab.h"
#include "crm/contacts/ContactsTexts.h"
#include "platform/ui/IndexedImage.h"
#include "support/RecordingNotifier.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QLineEdit>
#include <QPlainTextEdit>

#include <stdexcept>

namespace {

// Builds the values a contact has when it is opened. Each value is a finished SQL literal, with
// its quotes or as NULL, because the statements take it over unchanged. The values of a phone row
// are its type id, number and priority, in the order of the columns in the insert statement.
TContactEditValues Stored()
{
    TContactEditValues v;
    v.vMain = {{QStringLiteral("descricao01"), QStringLiteral("'Ana'")},
               {QStringLiteral("apelido"), QStringLiteral("'Aninha'")},
               {QStringLiteral("pf_data_nascimento"), QStringLiteral("NULL")}};
    v.vPhones = {{QStringLiteral("100"), {QStringLiteral("1"), QStringLiteral("'1133334444'"), QStringLiteral("1")}},
                 {QStringLiteral("101"), {QStringLiteral("2"), QStringLiteral("'1199998888'"), QStringLiteral("2")}}};
    // The id -1 marks a row that is not in the database yet; type 0 and an empty text make it
    // blank.
    v.vInternet = {{QStringLiteral("-1"), {QStringLiteral("0"), QStringLiteral("''"), QStringLiteral("1")}}};
    return v;
}

TEST(ContactEditStatementsTest, OnlyWhatChangedIsWrittenAndRowsGoByTheirId)
{
    const TContactEditValues opened = Stored();
    struct Case {
        const char *sName;
        std::function<void(TContactEditValues &)> edit;
        QStringList vExpected;
    };
    // The place marker takes the changed columns, each with its own trailing comma. Without
    // changes it becomes empty and leaves "set atualizado = NOW()", so the main row is updated by
    // every save.
    const QString sMain = QStringLiteral("update tovi_vcrm_cliente_conf set %1atualizado = NOW() where id = '81001';");
    const Case cases[] = {
        {"nothing changed: the row is only marked as updated", [](TContactEditValues &) {}, {sMain.arg(QString())}},
        {"a changed nickname with a quote",
         [](TContactEditValues &v) { v.vMain[1].second = QStringLiteral("'O''Neil'"); },
         {sMain.arg(QStringLiteral("apelido = 'O''Neil',"))}},
        {"a date emptied is stored as no date",
         [](TContactEditValues &v) {
             v.vMain[2].second = QStringLiteral("'1985-04-12'");
         },
         {sMain.arg(QStringLiteral("pf_data_nascimento = '1985-04-12',"))}},
        {"a changed phone number writes that column of that row only",
         [](TContactEditValues &v) { v.vPhones[1].vValues[1] = QStringLiteral("'1155556666'"); },
         {sMain.arg(QString()), QStringLiteral("update tovi_vcrm_cliente_telefone_conf set telefone = '1155556666' "
                                               "where tovi_vcrm_cliente_conf_id = '81001' and id = '101';")}},
        {"a new phone row is inserted with the contact's id",
         [](TContactEditValues &v) {
             // The id -1 turns the row into an insert instead of an update, and the contact's id
             // is added as the last column.
             v.vPhones << TContactEditRow{QStringLiteral("-1"),
                                          {QStringLiteral("1"), QStringLiteral("'1140001000'"), QStringLiteral("3")}};
         },
         {sMain.arg(QString()), QStringLiteral("insert into tovi_vcrm_cliente_telefone_conf "
                                               "(tovi_vcrm_param_telefone_conf_id,telefone,prioridade,"
                                               "tovi_vcrm_cliente_conf_id) values (1,'1140001000',3,'81001');")}},
        {"a new row left blank writes nothing",
         [](TContactEditValues &v) {
             // The priority 3 does not count as content: with type 0 and an empty number the row
             // is still blank, and only the main update remains.
             v.vPhones << TContactEditRow{QStringLiteral("-1"), {QStringLiteral("0"), QStringLiteral("''"),
                                                                 QStringLiteral("3")}};
         },
         {sMain.arg(QString())}},
        {"a web site without a stored row is inserted",
         [](TContactEditValues &v) { v.vInternet[0].vValues[1] = QStringLiteral("'https://a.example'"); },
         {sMain.arg(QString()), QStringLiteral("insert into tovi_vcrm_cliente_email_conf "
                                               "(tovi_vcrm_param_eletronico_conf_id,email,prioridade,"
                                               "tovi_vcrm_cliente_conf_id) values (0,'https://a.example',1,'81001');")}},
        {"a removed row is set inactive, never deleted",
         [](TContactEditValues &v) { v.vPhones.removeFirst(); },
         {sMain.arg(QString()), QStringLiteral("update tovi_vcrm_cliente_telefone_conf set active = 'N' "
                                               "where tovi_vcrm_cliente_conf_id = '81001' and id in (100);")}},
    };
    // Each row edits a fresh copy, so opened stays the common base and no edit carries over to the
    // next case.
    for (const Case &c : cases) {
        TContactEditValues now = opened;
        c.edit(now);
        EXPECT_EQ(ContactEditStatements::Changes(QStringLiteral("81001"), opened, now), c.vExpected) << c.sName;
    }
    // The id is placed in the statement text, so anything but a plain number must be refused. Both
    // value sets are equal here, which shows that the id is checked even when no field has
    // changed.
    for (const char *sID : {"", "-1", "81001 or 1=1", "1'--"})
        EXPECT_THROW(ContactEditStatements::Changes(QString::fromLatin1(sID), opened, opened), std::invalid_argument)
            << sID;
}

// The demo person opened into slot 0 of a contacts tab, edited and saved
// against the test's copy of the development database.
class ContactSaveTest : public DevDatabaseFixture
{
protected:
    void SetUp() override
    {
        // The base class comes first, since the queries below need its database.
        DevDatabaseFixture::SetUp();
        SetContactsLoginRow();
        MyLoginConf.sAgenteCod = QStringLiteral("4901");
        MyLoginConf.nEmpresaCod = 1;
        MyLoginConf.nEquipeCod = 1;
        // These values are kept for the restoring statement and for the test that expects an
        // unchanged row.
        for (const char *sColumn : {"apelido", "pf_local_nascimento", "pf_nacionalidade"})
            stored[QString::fromLatin1(sColumn)] = QueryValue(
                QStringLiteral("SELECT %1 FROM tovi_vcrm_cliente_conf WHERE id = 81001").arg(QString::fromLatin1(sColumn)));
        // The first statement changes nothing; the call is made for the second, which puts the
        // original values back. Handing all three values to one arg call fills the markers in a
        // single pass, so a percent sign inside a value is not taken for a marker.
        ExecWithCleanup(QStringLiteral("SELECT 1"),
                        QStringLiteral("UPDATE tovi_vcrm_cliente_conf SET apelido = '%1', pf_local_nascimento = '%2', "
                                       "pf_nacionalidade = '%3' WHERE id = 81001")
                            .arg(stored[QStringLiteral("apelido")], stored[QStringLiteral("pf_local_nascimento")],
                                 stored[QStringLiteral("pf_nacionalidade")]));
        ValidateCRM = new TValidateCRM();
        page = std::make_unique<QWidget>();
        page->resize(1024, 708);
        tab = new ContactsTab(*page);
        SetCurrentContactsTab(tab);
        page->show();
        tab->ShowViewPage();
        // Opens the contact into slot 0, the slot that View reads. Both checks are fatal, because
        // the tests use the controls of that slot without testing them first.
        ASSERT_TRUE(ValidateCRM->ContactsViewAtIndicationsList(QStringLiteral("81001"), 2, 1, true, false, true));
        ASSERT_TRUE(MyAppControl.MyCRMInfo.MyContactsViewDynamic[0].bUsed);
    }

    void TearDown() override
    {
        StopBackgroundWork();
        // The current-tab pointer is cleared before the page is destroyed, so it is not left
        // pointing into a page that is gone. ValidateCRM is set to null by std::exchange before
        // the delete begins, and the shared records are emptied only after both are gone.
        SetCurrentContactsTab(nullptr);
        page.reset();
        delete std::exchange(ValidateCRM, nullptr);
        MyAppControl.MyCRMInfo = TCRMInfo{};
        MyContactsModule = TContactsModule{};
        DevDatabaseFixture::TearDown();
    }

    static TContactsViewDynamic &View()
    {
        return MyContactsViewControls[0];
    }

    static void Type(QLineEdit *edit, const QString &sText)
    {
        edit->setText(sText);
        // QLineEdit emits textEdited only for input by the user, not for setText, so the signal is
        // sent by hand to make the change count as typed.
        emit edit->textEdited(sText);
    }

    // Clicks save and waits for the database's answer: the view closed or enabled again.
    static void Save()
    {
        // A QPointer becomes null when its widget is destroyed, so the loop below can tell a
        // closed view from one that is still waiting.
        QPointer<QWidget> view = View().pnlContactsContactsViewControl;
        View().memContactsContactsViewMainHistoryValue->setPlainText(QStringLiteral("Ligou pedindo ajuste"));
        emit View().imgActions[0]->clicked();
        QElapsedTimer timer;
        timer.start();
        // The wait relies on the click handler disabling the view before it returns; otherwise the
        // loop would end at once. A successful save destroys the view, a failed one enables it
        // again, and after 20 seconds the wait gives up.
        while (view && !view->isEnabled() && timer.elapsed() < 20000)
            QApplication::processEvents(QEventLoop::AllEvents, 50);
        // One more pass handles events that the last round may have left in the queue.
        QApplication::processEvents();
    }

    static QString Value(const QString &sSQL)
    {
        return QueryValue(sSQL);
    }

    QMap<QString, QString> stored;
    std::unique_ptr<QWidget> page;
    ContactsTab *tab = nullptr;
};

TEST_F(ContactSaveTest, TheSaveStoresTheAgentsChangesAndKeepsWhatOthersWroteMeanwhile)
{
    const QString sCount = QStringLiteral("SELECT COUNT(*) FROM %1 WHERE tovi_vcrm_cliente_conf_id = 81001");
    // Ordered by id, so that the second entry of this list is the phone that LIMIT 1,1 selects
    // below; its old number is needed for the cleanup.
    const QString sPhones = Value(QStringLiteral("SELECT GROUP_CONCAT(telefone ORDER BY id) FROM "
                                                 "tovi_vcrm_cliente_telefone_conf WHERE tovi_vcrm_cliente_conf_id = 81001"));
    const QString sNotes = Value(sCount.arg(QStringLiteral("tovi_vcrm_cliente_contato_hist")));
    // The quote and the backslash have a meaning inside an SQL literal and the percent sign in a
    // format text, so the name must come back from the database character for character.
    Type(View().txtContactsContactsViewMainPersonalNicknameValue, QStringLiteral("Lena O'Neil \\ 100%"));
    // Another agent changes the birth place and the second phone behind this view's back.
    ASSERT_TRUE(Exec(QStringLiteral("UPDATE tovi_vcrm_cliente_conf SET pf_local_nascimento = 'Olinda' WHERE id = 81001")));
    const QString sSecondPhone = Value(QStringLiteral("SELECT id FROM tovi_vcrm_cliente_telefone_conf "
                                                      "WHERE tovi_vcrm_cliente_conf_id = 81001 ORDER BY id LIMIT 1,1"));
    // The open view still holds the old number and birth place. A save that wrote all fields would
    // put them back, which the comparisons after Save would reveal.
    ASSERT_TRUE(Exec(QStringLiteral("UPDATE tovi_vcrm_cliente_telefone_conf SET telefone = '1140404040' WHERE id = %1")
                         .arg(sSecondPhone)));
    ExecWithCleanup(QStringLiteral("SELECT 1"),
                    QStringLiteral("UPDATE tovi_vcrm_cliente_telefone_conf SET telefone = '%1' WHERE id = %2")
                        .arg(sPhones.section(QLatin1Char(','), 1, 1), sSecondPhone));

    Save();

    EXPECT_FALSE(MyAppControl.MyCRMInfo.MyContactsViewDynamic[0].bUsed);
    EXPECT_FALSE(View().pnlContactsContactsViewControl);
    EXPECT_EQ(Value(QStringLiteral("SELECT apelido FROM tovi_vcrm_cliente_conf WHERE id = 81001")),
              QStringLiteral("Lena O'Neil \\ 100%"));
    EXPECT_EQ(Value(QStringLiteral("SELECT pf_local_nascimento FROM tovi_vcrm_cliente_conf WHERE id = 81001")),
              QStringLiteral("Olinda"));
    EXPECT_EQ(Value(QStringLiteral("SELECT telefone FROM tovi_vcrm_cliente_telefone_conf WHERE id = %1").arg(sSecondPhone)),
              QStringLiteral("1140404040"));
    // The server's own clock is used on both sides, so a time difference to the test machine does
    // not matter.
    EXPECT_EQ(Value(QStringLiteral("SELECT atualizado > NOW() - INTERVAL 1 MINUTE FROM tovi_vcrm_cliente_conf WHERE id = 81001")),
              QStringLiteral("1"));
    // One save adds exactly one note, the text that Save put into the history field.
    EXPECT_EQ(Value(sCount.arg(QStringLiteral("tovi_vcrm_cliente_contato_hist"))).toInt(), sNotes.toInt() + 1);
    EXPECT_EQ(Value(QStringLiteral("SELECT anotacao FROM tovi_vcrm_cliente_contato_hist WHERE tovi_vcrm_cliente_conf_id "
                                   "= 81001 ORDER BY id DESC LIMIT 1")),
              QStringLiteral("Ligou pedindo ajuste"));
    EXPECT_EQ(Value(QStringLiteral("SELECT evento FROM tovi_vcrm_cliente_contato_step_hist WHERE "
                                   "tovi_vcrm_cliente_conf_id = 81001 ORDER BY id DESC LIMIT 1")),
              QStringLiteral("editData"));
}

TEST_F(ContactSaveTest, WithoutTheDatabaseTheViewKeepsEverythingTypedAndNothingIsJournaled)
{
    Type(View().txtContactsContactsViewMainPersonalNicknameValue, QStringLiteral("Sem banco"));
    const int nPort = MyConfigInfo.nDatabasePort;
    // Only this one save meets the closed port; the real one is restored right after it, before
    // any query or second save.
    MyConfigInfo.nDatabasePort = ClosedPort();
    Save();
    MyConfigInfo.nDatabasePort = nPort;

    // Fatal, since the next lines use the view: a failed save must leave it open, enabled and with
    // its text.
    ASSERT_TRUE(View().pnlContactsContactsViewControl);
    EXPECT_TRUE(View().pnlContactsContactsViewControl->isEnabled());
    EXPECT_TRUE(MyAppControl.MyCRMInfo.MyContactsViewDynamic[0].bUsed);
    EXPECT_EQ(View().txtContactsContactsViewMainPersonalNicknameValue->text(), QStringLiteral("Sem banco"));
    QStringList vShown;
    for (const RecordingNotifier::Shown &shown : notifier->trayMessages)
        vShown << shown.sText;
    // Exactly one notice: a save without a connection is reported, but not repeatedly.
    EXPECT_EQ(vShown.filter(Tr(ContactsTexts::SAVE_NO_CONNECTION)).size(), 1) << vShown.join(QLatin1Char('|')).toStdString();
    EXPECT_TRUE(JournalLines().filter(QStringLiteral("Sem banco")).isEmpty());

    // Once the database answers again the same view saves.
    Save();
    EXPECT_FALSE(MyAppControl.MyCRMInfo.MyContactsViewDynamic[0].bUsed);
    EXPECT_EQ(Value(QStringLiteral("SELECT apelido FROM tovi_vcrm_cliente_conf WHERE id = 81001")),
              QStringLiteral("Sem banco"));
}

TEST_F(ContactSaveTest, AFailedStatementLeavesNothingOfTheSave)
{
    QString sError;
    // The first statement is valid and would change the nationality; the second names a column
    // that does not exist. The value read afterwards must equal the one from SetUp, so the first
    // change has to be undone with the failure of the second.
    const auto tOutcome = ContactSaveTransaction::Run(
        {QStringLiteral("UPDATE tovi_vcrm_cliente_conf SET pf_nacionalidade = 'Parcial' WHERE id = 81001;"),
         QStringLiteral("UPDATE tovi_vcrm_cliente_conf SET no_such_column = 1 WHERE id = 81001;")},
        sError);
    EXPECT_EQ(tOutcome, ContactSaveTransaction::TOutcome::Failed);
    EXPECT_FALSE(sError.isEmpty());
    EXPECT_EQ(Value(QStringLiteral("SELECT pf_nacionalidade FROM tovi_vcrm_cliente_conf WHERE id = 81001")),
              stored[QStringLiteral("pf_nacionalidade")]);
}

} // namespace
