/*
 * Checks the saving of a CRM contact, from the SQL text it is turned into up to the rows found in
 * the database afterwards. Two plain tests compare the statements ContactEditStatements builds
 * from opened and edited values; the rest drive a real view, where contact 81001 is open in slot
 * 0, by typing, saving and then querying. A save disables its view, runs as one transaction in the
 * background and frees the slot on success or enables the view again on failure, so the tests wait
 * for one of the two before they look. They share global state (login settings, database port,
 * language, scripted answers), which a test that changes it generally has to put back for the next
 * one.
 */
#include "ContactEditFixture.h"
#include "support/DevDatabaseFixture.h"

#include "config/sales/HelperSQLCampaigns.h"
#include "core/db/BackgroundWritePool.h"
#include "core/db/RunQuerySQLThread.h"
#include "core/db/dtmDataTalk.h"
#include "core/records/ConfigListsTelephony.h"
#include "core/records/Translate.h"
#include "core/records/Variables.h"
#include "crm/ValidateCRM.h"
#include "crm/contact_view/build/ContactViewDisplay.h"
#include "crm/contact_view/ContactViewRecord.h"
#include "crm/contacts/edit/ContactDuplicates.h"
#include "crm/contacts/edit/ContactEditActions.h"
#include "crm/contacts/edit/ContactEditStatements.h"
#include "crm/contacts/edit/ContactEditValues.h"
#include "crm/contacts/records/ContactEvents.h"
#include "crm/contacts/edit/ContactKeyCheck.h"
#include "crm/contacts/edit/ContactSaveTexts.h"
#include "crm/contacts/edit/ContactZipCodes.h"
#include "crm/contacts/edit/ContactSaveTransaction.h"
#include "core/util/BackgroundThreads.h"
#include "core/records/LoginGeneration.h"
#include "crm/contacts/ContactsModuleRecord.h"
#include "crm/contacts/ContactsTab.h"
#include "crm/contacts/ContactsTexts.h"
#include "platform/ui/look/IndexedImage.h"
#include "platform/ui/controls/PageControl.h"
#include "support/RecordingNotifier.h"
#include "support/TableHold.h"
#include "support/TcpForwarder.h"
#include "login/pause/PauseWidgets.h"
#include "ui/shell/window/frmPrincipal.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QComboBox>
#include <QLineEdit>
#include <QProcess>
#include <QTableWidget>
#include <QTest>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QSet>

#include <functional>
#include <stdexcept>

namespace {

// The values as a view would hold them right after opening. They are finished SQL literals, quotes
// included and NULL spelled out, because the builder puts them into its statements as they stand.
TContactEditValues Stored()
{
    TContactEditValues v;
    v.vMain = {{QStringLiteral("descricao01"), QStringLiteral("'Ana'")},
               {QStringLiteral("apelido"), QStringLiteral("'Aninha'")},
               {QStringLiteral("pf_data_nascimento"), QStringLiteral("NULL")}};
    // A row is its id followed by its values in column order: kind, number, priority. Phone 101 is
    // therefore kind 2, number 1199998888, priority 2.
    v.vPhones = {{QStringLiteral("100"), {QStringLiteral("1"), QStringLiteral("'1133334444'"), QStringLiteral("1")}},
                 {QStringLiteral("101"), {QStringLiteral("2"), QStringLiteral("'1199998888'"), QStringLiteral("2")}}};
    // Id -1 marks a row the database does not hold yet. With kind 0 and an empty text it counts as
    // blank, so it yields no statement until a test fills it in.
    v.vInternet = {{QStringLiteral("-1"), {QStringLiteral("0"), QStringLiteral("''"), QStringLiteral("1")}}};
    return v;
}

// Drops the failure message and the answer flag of each write and keeps the order, so one
// comparison covers the texts, their number and their sequence.
QStringList Texts(const QList<TContactWrite> &vWrites)
{
    QStringList vTexts;
    for (const TContactWrite &write : vWrites)
        vTexts << write.sSQL;
    return vTexts;
}

// Each case edits a copy of the same opened values and states the complete list of statements
// expected, so an extra statement fails a case just as a missing one does. The update of the main
// row comes first in each list, even if only a phone changed.
TEST(ContactEditStatementsTest, OnlyWhatChangedIsWrittenAndRowsGoByTheirId)
{
    const TContactEditValues opened = Stored();
    struct Case {
        const char *sName;
        std::function<void(TContactEditValues &)> edit;
        QStringList vExpected;
    };
    // The slot sits directly before the time stamp column, so an assignment put there brings its
    // own comma: "apelido = 'O''Neil'," gives "set apelido = 'O''Neil',atualizado = NOW()". An
    // empty argument leaves the time stamp alone.
    const QString sMain = QStringLiteral("update tovi_vcrm_cliente_conf set %1atualizado = NOW() where id = '81001';");
    const Case cases[] = {
        {"nothing changed: the row is only marked as updated", [](TContactEditValues &) {}, {sMain.arg(QString())}},
        {"a changed nickname with a quote",
         [](TContactEditValues &v) { v.vMain[1].second = QStringLiteral("'O''Neil'"); },
         {sMain.arg(QStringLiteral("apelido = 'O''Neil',"))}},
        {"a date emptied is stored as no date",
         [](TContactEditValues &v) {
             // The opened value is the bare word NULL and the new one a quoted date; the two
             // literals differ, so the column is written with the new literal as it stands.
             v.vMain[2].second = QStringLiteral("'1985-04-12'");
         },
         {sMain.arg(QStringLiteral("pf_data_nascimento = '1985-04-12',"))}},
        {"a changed phone number writes that column of that row only",
         [](TContactEditValues &v) { v.vPhones[1].vValues[1] = QStringLiteral("'1155556666'"); },
         {sMain.arg(QString()), QStringLiteral("update tovi_vcrm_cliente_telefone_conf set telefone = '1155556666' "
                                               "where tovi_vcrm_cliente_conf_id = '81001' and id = '101';")}},
        {"a new phone row is inserted with the contact's id",
         [](TContactEditValues &v) {
             // An id of -1 turns the row into an insert. Its three values go in order into kind,
             // telefone and prioridade, and the contact's id is appended as the fourth.
             v.vPhones << TContactEditRow{QStringLiteral("-1"),
                                          {QStringLiteral("1"), QStringLiteral("'1140001000'"), QStringLiteral("3")}};
         },
         {sMain.arg(QString()), QStringLiteral("insert into tovi_vcrm_cliente_telefone_conf "
                                               "(tovi_vcrm_param_telefone_conf_id,telefone,prioridade,"
                                               "tovi_vcrm_cliente_conf_id) values (1,'1140001000',3,'81001');")}},
        {"a new row left blank writes nothing",
         [](TContactEditValues &v) {
             // The priority of 3 does not make the row count as filled; kind 0 and an empty number
             // are what leave it out.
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
    for (const Case &c : cases) {
        TContactEditValues now = opened;
        // The edit works on the copy, so no case sees the changes of the one before it.
        c.edit(now);
        EXPECT_EQ(Texts(ContactEditStatements::Changes(QStringLiteral("81001"), opened, now)), c.vExpected) << c.sName;
    }
    // The opened values are passed for both sides, so nothing but the id can cause the exception.
    // Refused are an empty id, the -1 of a contact not stored yet, and digits followed by anything
    // else.
    for (const char *sID : {"", "-1", "81001 or 1=1", "1'--"})
        EXPECT_THROW(ContactEditStatements::Changes(QString::fromLatin1(sID), opened, opened), std::invalid_argument)
            << sID;
}

TEST(ContactEditStatementsTest, ANewContactsRowsAndEventGoOnTheIdItsOwnInsertGave)
{
    // The agent and the company are not parameters of the builders: they are read from the login
    // settings and turn up below as '4901' and 1.
    MyLoginConf.sAgenteCod = QStringLiteral("4901");
    MyLoginConf.nEmpresaCod = 1;
    TContactEditValues now = Stored();
    // One filled and one blank row, both unsaved. Together with the blank web row from Stored()
    // this leaves five statements: contact, id variable, one phone, event and the final select.
    now.vPhones = {{QStringLiteral("-1"), {QStringLiteral("1"), QStringLiteral("'11912345678'"), QStringLiteral("1")}},
                   {QStringLiteral("-1"), {QStringLiteral("0"), QStringLiteral("''"), QStringLiteral("2")}}};
    const QList<TContactWrite> vWrites = ContactEditStatements::NewContact(now, QStringLiteral("7"));
    const QStringList vTexts = Texts(vWrites);
    ASSERT_EQ(vTexts.size(), 5) << vTexts.join(QLatin1Char('\n')).toStdString();
    EXPECT_TRUE(vTexts[0].startsWith(QStringLiteral("insert into tovi_vcrm_cliente_conf (descricao01,apelido,")));
    EXPECT_TRUE(vTexts[0].contains(QStringLiteral(",tovi_vcrm_cliente_conf_id) values ('Ana','Aninha',NULL,'4901',")));
    // The tail is company 1, active, the current time and the id 7 handed in as second argument,
    // which lands in the contact's own tovi_vcrm_cliente_conf_id column.
    EXPECT_TRUE(vTexts[0].endsWith(QStringLiteral(",1,'Y',NOW(),'7');")));
    // The id has to be put aside directly after the contact's insert, because a later insert into
    // a table with an automatic id changes what LAST_INSERT_ID() returns. A user variable belongs
    // to one connection, so the five statements must run on the same one.
    EXPECT_EQ(vTexts[1], QStringLiteral("set @kyt_new_contact_id = LAST_INSERT_ID();"));
    // The blank phone row adds nothing; the stored one is written on the new id.
    EXPECT_EQ(vTexts[2], QStringLiteral("insert into tovi_vcrm_cliente_telefone_conf (tovi_vcrm_param_telefone_conf_id,"
                                        "telefone,prioridade,tovi_vcrm_cliente_conf_id) values "
                                        "(1,'11912345678',1,@kyt_new_contact_id);"));
    EXPECT_TRUE(vTexts[3].contains(QStringLiteral("values (@kyt_new_contact_id,'4901',")));
    EXPECT_TRUE(vTexts[3].endsWith(QStringLiteral(",NOW(),'addData','');")));
    // The new id is not known to the program until the transaction has run, so the last statement
    // reads it back; bAnswers marks the write whose result is to be fetched.
    EXPECT_EQ(vTexts[4], QStringLiteral("select @kyt_new_contact_id;"));
    EXPECT_TRUE(vWrites[4].bAnswers);
    // Each write carries the message to show if it fails. Index 2 is the phone insert, and the
    // comparison is by address, so it must be that very text object.
    EXPECT_EQ(vWrites[2].pFailure, &ContactSaveTexts::MSG_3052);
    for (const char *sID : {"7 or 1=1", "7'--"})
        EXPECT_THROW(ContactEditStatements::NewContact(now, QString::fromLatin1(sID)), std::invalid_argument) << sID;
    // The first argument is the contact, the second the agent who receives it. The one who assigns
    // it, 4901, again comes from the login settings set above.
    EXPECT_EQ(ContactEditStatements::Forward(QStringLiteral("81001"), QStringLiteral("4903")).sSQL,
              QStringLiteral("update tovi_vcrm_cliente_conf set active = 'Y',xfer_act = 'Y',xfer_datahora = NOW(),"
                             "xfer_atribuido_por = '4901',tovi_work_colaborador_conf_id = '4903' where id = '81001';"));
    // The destination is checked as strictly as the contact's id, as both end up inside quotes in
    // the statement.
    EXPECT_THROW(ContactEditStatements::Forward(QStringLiteral("81001"), QStringLiteral("4903' or '1")),
                 std::invalid_argument);
}

// Adds nothing to the fixture; it gives the tests that need an open view and a database a suite
// name of their own.
class ContactSaveTest : public ContactEditFixture
{
};

// The save compares the view with what it held at opening, not with the database, and writes the
// differences. Columns and rows the agent left alone must therefore keep what somebody else stored
// in between.
TEST_F(ContactSaveTest, TheSaveStoresTheAgentsChangesAndKeepsWhatOthersWroteMeanwhile)
{
    // The slot takes the table name, so the same count serves the notes and the events.
    const QString sCount = QStringLiteral("SELECT COUNT(*) FROM %1 WHERE tovi_vcrm_cliente_conf_id = 81001");
    // Read in id order before anything is changed, so that the second entry can be put back at the
    // end from this string.
    const QString sPhones = Value(QStringLiteral("SELECT GROUP_CONCAT(telefone ORDER BY id) FROM "
                                                 "tovi_vcrm_cliente_telefone_conf WHERE tovi_vcrm_cliente_conf_id = 81001"));
    const QString sNotes = Value(sCount.arg(QStringLiteral("tovi_vcrm_cliente_contato_hist")));
    // The quote and the backslash both have a meaning inside a MySQL literal, so this text comes
    // back unchanged only if both are escaped exactly once.
    Type(View().txtContactsContactsViewMainPersonalNicknameValue, QStringLiteral("Lena O'Neil \\ 100%"));
    // Another agent changes the birth place and the second phone behind this view's back.
    ASSERT_TRUE(Exec(QStringLiteral("UPDATE tovi_vcrm_cliente_conf SET pf_local_nascimento = 'Olinda' WHERE id = 81001")));
    // LIMIT 1,1 skips one row and takes one, which in id order is the second phone.
    const QString sSecondPhone = Value(QStringLiteral("SELECT id FROM tovi_vcrm_cliente_telefone_conf "
                                                      "WHERE tovi_vcrm_cliente_conf_id = 81001 ORDER BY id LIMIT 1,1"));
    ASSERT_TRUE(Exec(QStringLiteral("UPDATE tovi_vcrm_cliente_telefone_conf SET telefone = '1140404040' WHERE id = %1")
                         .arg(sSecondPhone)));
    // The first statement does nothing; the call is made for the second, which puts the old number
    // back. Section 1 of the comma separated list is the second number, matching the id fetched
    // above.
    ExecWithCleanup(QStringLiteral("SELECT 1"),
                    QStringLiteral("UPDATE tovi_vcrm_cliente_telefone_conf SET telefone = '%1' WHERE id = %2")
                        .arg(sPhones.section(QLatin1Char(','), 1, 1), sSecondPhone));

    Save();

    // A stored save ends the edit: the slot is free for another contact and its panel is gone. A
    // slot still in use here would mean the save was refused or failed.
    EXPECT_FALSE(MyAppControl.MyCRMInfo.MyContactsViewDynamic[0].bUsed);
    EXPECT_FALSE(View().pnlContactsContactsViewControl);
    EXPECT_EQ(Value(QStringLiteral("SELECT apelido FROM tovi_vcrm_cliente_conf WHERE id = 81001")),
              QStringLiteral("Lena O'Neil \\ 100%"));
    // Writing the view's complete set of values would have put the old birth place back over
    // Olinda; the same holds for the second phone below.
    EXPECT_EQ(Value(QStringLiteral("SELECT pf_local_nascimento FROM tovi_vcrm_cliente_conf WHERE id = 81001")),
              QStringLiteral("Olinda"));
    EXPECT_EQ(Value(QStringLiteral("SELECT telefone FROM tovi_vcrm_cliente_telefone_conf WHERE id = %1").arg(sSecondPhone)),
              QStringLiteral("1140404040"));
    // The comparison is made by the database against its own clock, so a difference between its
    // time and this machine's does not matter.
    EXPECT_EQ(Value(QStringLiteral("SELECT atualizado > NOW() - INTERVAL 1 MINUTE FROM tovi_vcrm_cliente_conf WHERE id = 81001")),
              QStringLiteral("1"));
    // Compared with the count taken before the save, because the contact may already have notes.
    EXPECT_EQ(Value(sCount.arg(QStringLiteral("tovi_vcrm_cliente_contato_hist"))).toInt(), sNotes.toInt() + 1);
    EXPECT_EQ(Value(QStringLiteral("SELECT anotacao FROM tovi_vcrm_cliente_contato_hist WHERE tovi_vcrm_cliente_conf_id "
                                   "= 81001 ORDER BY id DESC LIMIT 1")),
              QStringLiteral("Ligou pedindo ajuste"));
    EXPECT_EQ(Value(QStringLiteral("SELECT evento FROM tovi_vcrm_cliente_contato_step_hist WHERE "
                                   "tovi_vcrm_cliente_conf_id = 81001 ORDER BY id DESC LIMIT 1")),
              QStringLiteral("editData"));
}

// The note question of a save without a note: put away with no button (the
// session's end) the save the agent asked for goes on, without a note; only a
// Yes (write one first) keeps it back, and a No stores the fixed note.
TEST_F(ContactSaveTest, TheNoteQuestionPutAwayUnansweredStillSavesWithoutANote)
{
    const QString sNotes = QStringLiteral("SELECT COUNT(*) FROM tovi_vcrm_cliente_contato_hist WHERE tovi_vcrm_cliente_conf_id = 81001");
    const QString sNickname = QStringLiteral("SELECT apelido FROM tovi_vcrm_cliente_conf WHERE id = 81001");
    const int nNotesBefore = Value(sNotes).toInt();
    TContactsViewDynamic &c = MyContactsViewControls[0];
    // One attempt to save with an empty note. It returns both when the question keeps the save
    // back and when the save has gone through, so the caller has to check which of the two
    // happened.
    const auto saveWithoutNote = [&c] {
        // The pointer turns null when the widget is destroyed, which is how the wait below notices
        // a view that closed.
        QPointer<QWidget> view = c.pnlContactsContactsViewControl;
        // An empty history box is what brings up the question; with a text in it the save would go
        // straight on.
        c.memContactsContactsViewMainHistoryValue->setPlainText(QString());
        c.imgActions[0]->setEnabled(true);
        emit c.imgActions[0]->clicked();
        // A view is disabled while its save is being stored. Gone means stored, enabled means not
        // started or failed; after a Yes the view was not disabled, so the wait ends at once.
        QTest::qWaitFor([&view] { return !view || view->isEnabled(); }, 20000);
        QApplication::processEvents();
    };

    Type(View().txtContactsContactsViewMainPersonalNicknameValue, QStringLiteral("Lena sem nota"));
    // Yes means the agent wants to write a note first, so the slot must stay in use and the
    // nickname must not reach the database.
    notifier->scriptedButtons = {Notifier::ButtonYes};
    saveWithoutNote();
    EXPECT_TRUE(MyAppControl.MyCRMInfo.MyContactsViewDynamic[0].bUsed);
    EXPECT_NE(Value(sNickname), QStringLiteral("Lena sem nota"));

    // The same view is used again with the nickname still typed in, so this second attempt also
    // shows that the first one left the view able to save.
    notifier->scriptedButtons = {Notifier::ButtonNone};
    saveWithoutNote();
    EXPECT_FALSE(MyAppControl.MyCRMInfo.MyContactsViewDynamic[0].bUsed);
    EXPECT_EQ(Value(sNickname), QStringLiteral("Lena sem nota"));
    // An unchanged count tells this apart from a No, which would have stored the fixed note.
    EXPECT_EQ(Value(sNotes).toInt(), nNotesBefore);
    EXPECT_EQ(Value(QStringLiteral("SELECT evento FROM tovi_vcrm_cliente_contato_step_hist WHERE "
                                   "tovi_vcrm_cliente_conf_id = 81001 ORDER BY id DESC LIMIT 1")),
              QStringLiteral("editData"));
}

// The note question reads in the agent's language, English included.
TEST_F(ContactSaveTest, TheNoteQuestionAsksInTheAgentsLanguage)
{
    // The expected texts are compared character by character, so they have to match the program's
    // texts as they are, spelling and spacing included.
    const struct {
        int nLanguage;
        const char16_t *sQuestion;
    } vCases[] = {
        {LANGUAGE_BR, u"Você não adicionou nenhum comentário ao contato. Deseja adicionar um comentário agora?"},
        {LANGUAGE_US, u"You did not add any comment to the contact. Do you want to add a comment now?"},
        {LANGUAGE_ES, u"Usted no ha adicionado nungún comentário al contacto. ¿ Quieres adicionar un comentario ahora?"},
    };
    Type(View().txtContactsContactsViewMainPersonalNicknameValue, QStringLiteral("Lena"));
    // Without a note the save asks its question, and that question is the one thing under test
    // here.
    View().memContactsContactsViewMainHistoryValue->setPlainText(QString());
    for (const auto &c : vCases) {
        nLanguage = c.nLanguage;
        // The list grows from round to round; emptied here, a size of 1 means that exactly this
        // click asked, and asked once.
        notifier->messages.clear();
        // Yes keeps the save back, so the view stays open and the same one can be asked again in
        // the next language.
        notifier->scriptedButtons = {Notifier::ButtonYes};
        QTest::mouseClick(View().imgActions[0], Qt::LeftButton);
        ASSERT_EQ(notifier->messages.size(), 1);
        EXPECT_EQ(notifier->messages.first().sText, QString::fromUtf16(c.sQuestion));
    }
    // The language is global, so the one the other tests expect is put back.
    nLanguage = LANGUAGE_BR;
}

// The forward panel's button pressed while the view's save is being stored
// starts no second save: one note, one event, and no forward.
TEST_F(ContactSaveTest, ASecondSaveOfTheViewWhileTheFirstIsStoredIsNotStarted)
{
    const QString sCount = QStringLiteral("SELECT COUNT(*) FROM %1 WHERE tovi_vcrm_cliente_conf_id = 81001");
    const int nNotes = Value(sCount.arg(QStringLiteral("tovi_vcrm_cliente_contato_hist"))).toInt();
    // The event table also receives an event when a view is opened, so the count is narrowed to
    // the edits.
    const QString sEdits = sCount.arg(QStringLiteral("tovi_vcrm_cliente_contato_step_hist")) +
                           QStringLiteral(" AND evento = 'editData'");
    const int nEdits = Value(sEdits).toInt();
    // The owner is kept to prove later that the forward to 4902 did not happen.
    const QString sOwner = Value(QStringLiteral("SELECT tovi_work_colaborador_conf_id FROM tovi_vcrm_cliente_conf WHERE id = 81001"));
    Type(View().txtContactsContactsViewMainPersonalNicknameValue, QStringLiteral("Uma vez"));
    View().memContactsContactsViewMainHistoryValue->setPlainText(QStringLiteral("Salvo uma vez"));
    QPointer<QWidget> view = View().pnlContactsContactsViewControl;
    QTest::mouseClick(View().imgActions[0], Qt::LeftButton);
    // A disabled view shows that the first save is under way. If it had already ended or had not
    // begun, the two calls below would not meet the situation they are meant for.
    ASSERT_TRUE(view && !view->isEnabled());
    // Both calls return true although they start nothing, so the return value does not tell a
    // caller that a new save was begun. This one also asks for a forward to agent 4902, the next
    // one is a plain save.
    EXPECT_TRUE(ValidateCRM->ContactSaveEdit(0, true, QStringLiteral("4902")));
    EXPECT_TRUE(ValidateCRM->ContactSaveEdit(0));
    ASSERT_TRUE(QTest::qWaitFor([&] { return !view; }, 20000));
    // The counts are taken after the background work has ended; otherwise a second save still on
    // its way could be missed.
    StopBackgroundWork();

    // Two saves would show here as two notes and below as two edit events.
    EXPECT_EQ(Value(sCount.arg(QStringLiteral("tovi_vcrm_cliente_contato_hist"))).toInt(), nNotes + 1);
    EXPECT_EQ(Value(sEdits).toInt(), nEdits + 1);
    EXPECT_EQ(Value(QStringLiteral("SELECT CONCAT_WS('|', apelido, tovi_work_colaborador_conf_id) FROM "
                                   "tovi_vcrm_cliente_conf WHERE id = 81001")),
              QStringLiteral("Uma vez|") + sOwner);
}

// A save stored once the agent has gone on to another contact closes the saved
// view only: the contact on screen stays there, with its strip and back image.
TEST_F(ContactSaveTest, ASaveStoredWhileAnotherContactIsOnScreenLeavesThatContactThere)
{
    Type(View().txtContactsContactsViewMainPersonalNicknameValue, QStringLiteral("Salvo ao fundo"));
    View().memContactsContactsViewMainHistoryValue->setPlainText(QStringLiteral("Salvo ao fundo"));
    QPointer<QWidget> saved = View().pnlContactsContactsViewControl;
    QTest::mouseClick(View().imgActions[0], Qt::LeftButton);
    // The save must still be pending when the other contact is opened, or the order this test is
    // about would not come about.
    ASSERT_TRUE(saved && !saved->isEnabled());
    // Before the database answers, the call's customer information opens another contact.
    ASSERT_TRUE(ValidateCRM->ContactsViewAtIndicationsList(QStringLiteral("0000081002"), 2, 1, true, false, false));
    // The pending save still holds slot 0, so the second contact gets slot 1.
    ASSERT_TRUE(Open(1));
    ASSERT_TRUE(tab->SlotShown(1));
    // Waits for the save of slot 0 to be stored and its view closed while slot 1 is on screen.
    ASSERT_TRUE(QTest::qWaitFor([&] { return !Open(0); }, 20000));
    StopBackgroundWork();

    EXPECT_EQ(Value(QStringLiteral("SELECT apelido FROM tovi_vcrm_cliente_conf WHERE id = 81001")),
              QStringLiteral("Salvo ao fundo"));
    // Closing a view normally leads away from the view page; here the page has to stay, because
    // the view that closed was not the one shown.
    EXPECT_EQ(tab->pgcContactsContacts->currentWidget(), tab->tabContactsContactsView);
    EXPECT_TRUE(tab->SlotShown(1));
    ASSERT_TRUE(tab->imgContactsContactsTabControl[1]);
    // The parent tells where the strip's image sits: in the action bar of slot 1. The image of
    // slot 0 went with its view, which the null check below confirms.
    EXPECT_EQ(tab->imgContactsContactsTabControl[1]->parentWidget(), tab->Slot(1).pnlContactsContactsViewActions);
    EXPECT_FALSE(tab->imgContactsContactsTabControl[0]);
    EXPECT_TRUE(tab->imgContactsContactsBackControl);
}

// A save the last login started and the database stores once the next login
// has begun: the contact is stored, the busy cursor and the slot given back,
// and nothing of the next login's views is closed or refreshed by it.
TEST_F(ContactSaveTest, ASaveHeldAcrossANewLoginIsStoredAndClosesNothingOfTheNext)
{
    // Writes begun by opening the view have to be through before the table is held, so that the
    // statement found waiting on it is the save.
    ASSERT_TRUE(TRunQuerySQLThread::WaitForAll(30000));
    Type(View().txtContactsContactsViewMainPersonalNicknameValue, QStringLiteral("Entre logins"));
    View().memContactsContactsViewMainHistoryValue->setPlainText(QStringLiteral("Entre logins"));
    QPointer<QWidget> view = View().pnlContactsContactsViewControl;
    {
        // The hold lives as long as this block and lets go of the table at its end; the 20 seconds
        // are handed over as its limit.
        TableHold hold(Settings(), QStringLiteral("tovi_vcrm_cliente_conf"), std::chrono::seconds(20));
        ASSERT_TRUE(hold.Held());
        QTest::mouseClick(View().imgActions[0], Qt::LeftButton);
        ASSERT_TRUE(view && !view->isEnabled());
        // The new login begins once the save is known to be stuck at the table. Begun earlier, the
        // save might start under the new login and the test would prove nothing.
        ASSERT_TRUE(QTest::qWaitFor([&hold] { return hold.Waited(); }, 10000));
        // Moves the program on to the next login, so the save that is still waiting now belongs to
        // the one before.
        LoginGeneration::Begin();
    }
    // With the table free again the save can finish. The events processed next deliver its result
    // to this thread, where a view would be closed.
    ASSERT_TRUE(BackgroundThreads::WaitForAll(30000));
    QCoreApplication::processEvents();

    EXPECT_EQ(Value(QStringLiteral("SELECT apelido FROM tovi_vcrm_cliente_conf WHERE id = 81001")),
              QStringLiteral("Entre logins"));
    // The data is stored, yet the result finds that its login is over and leaves slot 0 and its
    // widget alone.
    EXPECT_TRUE(view) << "the last login's save closed a view of this one";
    EXPECT_TRUE(Open(0));
    // The busy cursor belongs to the whole application, so it has to be taken back even though the
    // rest of the result is dropped.
    EXPECT_EQ(QApplication::overrideCursor(), nullptr);
}

// While the program runs, the agent can simply save again, so a failed save is reported and the
// view kept. Journaling it as well could store the same change twice.
TEST_F(ContactSaveTest, WithoutTheDatabaseTheViewKeepsEverythingTypedAndNothingIsJournaled)
{
    Type(View().txtContactsContactsViewMainPersonalNicknameValue, QStringLiteral("Sem banco"));
    const int nPort = MyConfigInfo.nDatabasePort;
    // A port where nothing answers makes the connection fail, without stopping the database the
    // other checks use.
    MyConfigInfo.nDatabasePort = ClosedPort();
    Save();
    MyConfigInfo.nDatabasePort = nPort;

    ASSERT_TRUE(View().pnlContactsContactsViewControl);
    // The view was disabled for the save; without being enabled again the agent could neither
    // correct nor repeat it.
    EXPECT_TRUE(View().pnlContactsContactsViewControl->isEnabled());
    EXPECT_TRUE(MyAppControl.MyCRMInfo.MyContactsViewDynamic[0].bUsed);
    EXPECT_EQ(View().txtContactsContactsViewMainPersonalNicknameValue->text(), QStringLiteral("Sem banco"));
    QStringList vShown;
    for (const RecordingNotifier::Shown &shown : notifier->trayMessages)
        vShown << shown.sText;
    // Exactly one message is expected however many connection attempts were made. The collected
    // texts are printed on failure, to show what was said instead.
    EXPECT_EQ(vShown.filter(Tr(ContactsTexts::SAVE_NO_CONNECTION)).size(), 1) << vShown.join(QLatin1Char('|')).toStdString();
    EXPECT_TRUE(JournalLines().filter(QStringLiteral("Sem banco")).isEmpty());

    // Once the database answers again the same view saves.
    Save();
    // The failed attempt must leave the comparison with the opened values intact; had the typed
    // nickname been taken for stored, this second save would leave it out.
    EXPECT_FALSE(MyAppControl.MyCRMInfo.MyContactsViewDynamic[0].bUsed);
    EXPECT_EQ(Value(QStringLiteral("SELECT apelido FROM tovi_vcrm_cliente_conf WHERE id = 81001")),
              QStringLiteral("Sem banco"));
}

// At the close-down nobody can save again: a save the database does not
// take goes to the journal as one transaction, whose replay stores all of it.
TEST_F(ContactSaveTest, AtTheCloseDownASaveWithoutTheDatabaseIsJournaledAndItsReplayStoresIt)
{
    // The semicolon and the quotes are chosen for the journal: its line is a script of several
    // statements, so a semicolon inside a value must not end one, and the quotes must be escaped.
    const QString sNickname = QStringLiteral("Fechou; sem 'banco'");
    const QString sNotes = QStringLiteral("SELECT COUNT(*) FROM tovi_vcrm_cliente_contato_hist WHERE "
                                          "tovi_vcrm_cliente_conf_id = 81001");
    const int nNotes = Value(sNotes).toInt();
    Type(View().txtContactsContactsViewMainPersonalNicknameValue, sNickname);
    const int nPort = MyConfigInfo.nDatabasePort;
    MyConfigInfo.nDatabasePort = ClosedPort();
    // This flag makes the difference to the test before: with the program no longer running, a
    // save that finds no database goes to the journal. It is set back straight after the save.
    MyAppInfo.bIsRunning = false;
    Save();
    MyAppInfo.bIsRunning = true;
    MyConfigInfo.nDatabasePort = nPort;

    // The search text stops before the quotes, as those stand in the journal in escaped form.
    const QStringList vLines = JournalLines().filter(QStringLiteral("Fechou;"));
    // One line for the complete save: spread over several lines, parts of it could be replayed
    // without the others.
    ASSERT_EQ(vLines.size(), 1) << JournalLines().join(QLatin1Char('\n')).toStdString() << Value(QStringLiteral("SELECT apelido FROM tovi_vcrm_cliente_conf WHERE id = 81001")).toStdString() << notifier->trayMessages.size() << (notifier->trayMessages.isEmpty() ? std::string() : notifier->trayMessages.last().sText.toStdString());
    EXPECT_TRUE(vLines[0].startsWith(QStringLiteral("START TRANSACTION; update tovi_vcrm_cliente_conf set "))) << vLines[0].toStdString();
    EXPECT_TRUE(vLines[0].endsWith(QStringLiteral("; COMMIT;"))) << vLines[0].toStdString();
    // Nothing may have reached the database yet, or the replay below would prove nothing.
    EXPECT_NE(Value(QStringLiteral("SELECT apelido FROM tovi_vcrm_cliente_conf WHERE id = 81001")), sNickname);

    // The administrator's replay with the database's own client.
    const TConfigInfo defaults;
    QProcess replay;
    // The numeric address makes the client connect over TCP, where the port counts; given the name
    // localhost it may use a local socket and ignore the port.
    replay.start(QStringLiteral("mysql"), {QStringLiteral("-h127.0.0.1"), QStringLiteral("-P%1").arg(nPort),
                                           QStringLiteral("-u") + defaults.sDatabaseUser,
                                           QStringLiteral("-p") + defaults.sDatabasePass, DatabaseName()});
    ASSERT_TRUE(replay.waitForStarted());
    // The client reads statements from its standard input. The line break ends the line, and
    // closing the channel is the end of input that makes the client exit.
    replay.write(vLines[0].toUtf8() + '\n');
    replay.closeWriteChannel();
    ASSERT_TRUE(replay.waitForFinished(30000));
    // Reading from a pipe, the client stops at the first failing statement with an exit code other
    // than 0, so 0 means that the complete line was accepted.
    EXPECT_EQ(replay.exitCode(), 0) << replay.readAllStandardError().toStdString();
    EXPECT_EQ(Value(QStringLiteral("SELECT apelido FROM tovi_vcrm_cliente_conf WHERE id = 81001")), sNickname);
    // The note travels in the same journal line as the nickname, so one replay must add exactly
    // one.
    EXPECT_EQ(Value(sNotes).toInt(), nNotes + 1);
}

// A save still waiting on the database when the close-down's time runs out
// is journaled there, once, and its own thread then never stores it.
TEST_F(ContactSaveTest, ASaveStillRunningAtTheCloseDownsBoundIsJournaledOnceAndNotStoredBehind)
{
    // The view's own writes are done before the database hangs.
    ASSERT_TRUE(TRunQuerySQLThread::WaitForAll(30000));
    TcpForwarder hanging(DatabasePort());
    // Unlike a closed port, which fails at once, a held connection gives no answer, and the save
    // is still waiting when the limit below is reached.
    hanging.Hold();
    const int nPort = MyConfigInfo.nDatabasePort;
    MyConfigInfo.nDatabasePort = hanging.Port();
    // The transaction is started directly with a single write and no failure message, so the
    // journal line to expect can be computed from the same list.
    const QList<TContactWrite> vWrites{
        {QStringLiteral("update tovi_vcrm_cliente_conf set apelido = 'No limite' where id = 81001;"), nullptr}};
    bool bAnswered = false;
    // Start returns while the save runs on a thread of its own; the outcome arrives later through
    // the last callback.
    ContactSaveTransaction::Start(vWrites, [] {}, [&bAnswered](const ContactSaveTransaction::TResult &) { bAnswered = true; });
    MyAppInfo.bIsRunning = false;
    // The false says that 200 milliseconds were not enough for the thread to end. This is the
    // moment at which the unfinished save has to go to the journal.
    EXPECT_FALSE(BackgroundThreads::StopAll(200));
    MyAppInfo.bIsRunning = true;
    QTest::qWaitFor([&] { return bAnswered; }, 30000);
    MyConfigInfo.nDatabasePort = nPort;

    const QStringList vLines = JournalLines().filter(QStringLiteral("No limite"));
    // Comparing the complete list also covers the later end of the thread: had it journaled its
    // own failure, a second line would be here.
    EXPECT_EQ(vLines, QStringList{ContactSaveTransaction::JournalLine(vWrites)});
    // The journal now owns this save. Stored by the thread too, it would be applied twice once the
    // journal is replayed.
    EXPECT_NE(Value(QStringLiteral("SELECT apelido FROM tovi_vcrm_cliente_conf WHERE id = 81001")),
              QStringLiteral("No limite"));
}

// Every text box takes no more characters than its column holds, as the
// database describes its columns, so a long value is stored as it is shown.
TEST_F(ContactSaveTest, TextBoxesTakeWhatTheirColumnHoldsAndALongValueIsStoredAsShown)
{
    QMap<QString, int> widths;
    // The database returns one string of table.column=length pairs joined by commas. The name
    // pattern takes the contact table and its tables ending in conf and leaves out the history
    // tables; columns without a character length, such as numbers and dates, are NULL there and
    // drop out.
    const QString sWidths = Value(QStringLiteral(
        "SELECT GROUP_CONCAT(table_name, '.', column_name, '=', character_maximum_length) FROM information_schema.columns "
        "WHERE table_schema = DATABASE() AND table_name LIKE 'tovi_vcrm_cliente%conf' AND character_maximum_length > 0"));
    // Splits a pair at the equals sign: the part before it is the key, the part after it the
    // width, so "t.c=60" would be stored as 60 under "t.c".
    for (const QString &sPair : sWidths.split(QLatin1Char(',')))
        widths.insert(sPair.section(QLatin1Char('='), 0, 0), sPair.section(QLatin1Char('='), 1).toInt());
    QSet<QString> vTables;
    int nBounded = 0;
    for (const TContactTextBox &box : ContactEditValues::TextBoxes(View())) {
        if (!box.edit->inputMask().isEmpty())
            continue; // a mask is its own bound
        const QString sColumn = box.sTable + QLatin1Char('.') + box.sColumn;
        // A box naming a column the database does not have would otherwise be compared with 0, the
        // map's default, and give a misleading message.
        ASSERT_TRUE(widths.contains(sColumn)) << sColumn.toStdString();
        EXPECT_EQ(box.edit->maxLength(), widths.value(sColumn)) << sColumn.toStdString();
        vTables << box.sTable;
        ++nBounded;
    }
    // The phones' boxes carry the phone mask.
    EXPECT_EQ(vTables, (QSet<QString>{ContactEditValues::sMainTable, ContactEditValues::sInternetTable,
                                      ContactEditValues::sAddressTable}));
    // Guards the loop itself: with an almost empty list of boxes the comparisons above would pass
    // without having checked much.
    EXPECT_GT(nBounded, 30);

    // The piece has 21 characters, so 98 copies make 2058 and pass the 2048 asked for. With quotes
    // and backslashes repeated so closely, a length taken after escaping instead of before it
    // would shorten the stored value.
    const QString sPiece = QStringLiteral("O'Neil \\ \\' 100% \"x\" ");
    QString sLong;
    while (sLong.size() < 2048)
        sLong += sPiece;
    QLineEdit *nickname = View().txtContactsContactsViewMainPersonalNicknameValue;
    Type(nickname, sLong);
    const QString sShown = nickname->text();
    // The box cuts the text at the column's width, counted in typed characters, and the agent sees
    // the cut before saving.
    EXPECT_EQ(sShown, sLong.left(widths.value(QStringLiteral("tovi_vcrm_cliente_conf.apelido"))));
    Save();
    EXPECT_FALSE(MyAppControl.MyCRMInfo.MyContactsViewDynamic[0].bUsed);
    // Equality with the visible text shows that neither the statement nor the column shortened it
    // further.
    EXPECT_EQ(Value(QStringLiteral("SELECT apelido FROM tovi_vcrm_cliente_conf WHERE id = 81001")), sShown);
}

// The look-ups that run while the agent types (the key field, the ZIP code)
// give up after one reconnection interval when the database is gone, instead
// of holding the agent through every attempt.
TEST_F(ContactSaveTest, LookUpsWhileTypingTryTheDatabaseForOneIntervalOnly)
{
    struct Case {
        const char *sName;
        std::function<void()> lookUp;
    };
    // Both look-ups are called directly, as leaving the field would, and with slot 0 and row 0.
    // The ZIP code is filled in first, since an empty one gives nothing to look up.
    const Case cases[] = {
        {"key field", [] { ContactKeyCheck::Check(0, ContactKeyCheck::TKey::Document, 0); }},
        {"ZIP code",
         [] {
             View().vAddresses[0].txtValue[ADDRESS_ZIP]->setText(QStringLiteral("01310-100"));
             ContactZipCodes::ZipCodeExit(0, 0);
         }},
    };
    const int nPort = MyConfigInfo.nDatabasePort;
    for (const Case &c : cases) {
        // The log keeps growing, so the attempts are counted as the difference between before and
        // after. Each connection attempt writes one such line.
        const qsizetype nBefore = LogLinesWith(QStringLiteral("calling Connect process (Step")).size();
        MyConfigInfo.nDatabasePort = ClosedPort();
        c.lookUp();
        // Put back before the check, so the next case and the later tests find the database again
        // even if this one fails.
        MyConfigInfo.nDatabasePort = nPort;
        // How many attempts one interval holds depends on the machine's pace;
        // without the bound every one of them is made.
        EXPECT_LT(LogLinesWith(QStringLiteral("calling Connect process (Step")).size() - nBefore,
                  nDatabaseConnectAttempts)
            << c.sName;
    }
    EXPECT_GE(Shown("3100"), 1) << "the key field's look-up failed, and says so";
}

// Run is called directly and gives its result as a return value, so no view is involved. The first
// update is valid and the second names a column that does not exist, so the failure comes after a
// change has already been made inside the transaction.
TEST_F(ContactSaveTest, AFailedStatementLeavesNothingOfTheSave)
{
    const auto result = ContactSaveTransaction::Run(
        {{QStringLiteral("UPDATE tovi_vcrm_cliente_conf SET pf_nacionalidade = 'Parcial' WHERE id = 81001;"),
          &ContactSaveTexts::MSG_3051},
         {QStringLiteral("UPDATE tovi_vcrm_cliente_conf SET no_such_column = 1 WHERE id = 81001;"),
          &ContactSaveTexts::MSG_3052}});
    EXPECT_EQ(result.tOutcome, ContactSaveTransaction::TOutcome::Failed);
    // The index counts from 0, so 1 is the second statement; a caller can use it to find that
    // write's message.
    EXPECT_EQ(result.nFailed, 1);
    EXPECT_FALSE(result.sError.isEmpty());
    // The first update succeeded on its own, so the old nationality is found here only because the
    // transaction was rolled back.
    EXPECT_EQ(Value(QStringLiteral("SELECT pf_nacionalidade FROM tovi_vcrm_cliente_conf WHERE id = 81001")),
              stored[QStringLiteral("pf_nacionalidade")]);
}


// The login setting sAgendaContatoIndexar decides which field identifies a contact. A check first
// looks at the form of the value, and one that passes is then looked up, which gives three
// outcomes: refused, duplicate or passed.
TEST_F(ContactSaveTest, TheKeyFieldIsCheckedForFormThenAgainstTheCompanysOtherContacts)
{
    struct Case {
        const char *sKey;
        // A function instead of a pointer, so the box is fetched from the view when the case runs.
        std::function<QLineEdit *()> field;
        const char *sTyped;
        ContactKeyCheck::TResult tExpected;
        const char *sMessage;
    };
    using R = ContactKeyCheck::TResult;
    // For a CPF the check digits are not enough: 11111111111 fits them, since the first nine
    // digits weigh up to 54, 54 mod 11 is 10 and 11 - 10 is 1, and likewise 65 for the second. It
    // is refused all the same, while 52998224725 passes with proper check digits 2 and 5.
    const auto doc = [] { return View().txtContactsContactsViewMainPersonalDoc1Value.data(); };
    // The code is compared as a whole: cli-88 is taken, but cli-% passes, where a pattern search
    // would have found cli-88. The value with quotes passes as well; if a quote could end the
    // literal, its condition would match any contact and report a duplicate. Blanks alone count as
    // empty.
    const auto code = [] { return View().txtContactsContactsViewMainPersonalExtCodValue.data(); };
    // The punctuation of (11) 98765-4321 does not hide the stored number. A part of a number is no
    // match, and neither is a phone that was set inactive.
    const auto phone = [] { return View().vPhones[0].txtValue.data(); };
    // The address is found although it is typed in another case. a@b is refused for its form, as
    // is an empty value, so neither is looked up.
    const auto mail = [] { return View().vEMails[0].txtValue.data(); };
    // Typed here is the second name alone, while the first name is still that of the open contact,
    // so the pair belongs to nobody else and passes.
    const auto second = [] { return View().txtContactsContactsViewMainPersonalDesc2Value.data(); };
    // The last case uses a key the check does not know: nothing is checked then, and even a CPF
    // that would be refused above passes.
    const Case cases[] = {
        {"CPF", doc, "52998224725", R::Passed, nullptr},
        {"CPF", doc, "11111111111", R::Refused, "7022"},
        {"CPF", doc, "119", R::Refused, "7022"},
        {"CPF", doc, "12345678909", R::Duplicate, "7025"},
        {"COD", code, "cli-88", R::Duplicate, "7082"},
        {"COD", code, "cli-%", R::Passed, nullptr},
        {"COD", code, "x' or '1'='1", R::Passed, nullptr},
        {"COD", code, "  ", R::Refused, "7081"},
        {"FONE", phone, "(11) 98765-4321", R::Duplicate, "7087"},
        // A removed phone of contact 7, and a part of a stored number.
        {"FONE", phone, "11900000000", R::Passed, nullptr},
        {"FONE", phone, "98765", R::Passed, nullptr},
        {"FONE", phone, "", R::Refused, "7086"},
        {"MAIL", mail, "MARIANA.DUARTE@example.com", R::Duplicate, "7085"},
        {"MAIL", mail, "a@b", R::Refused, "7024"},
        {"MAIL", mail, "", R::Refused, "7024"},
        // A name is first and second together: Mariana Duarte is contact 7.
        {"NOME", second, "Duarte", R::Passed, nullptr},
        {"XYZ", doc, "11111111111", R::Passed, nullptr},
    };
    for (const Case &c : cases) {
        QLineEdit *field = c.field();
        ASSERT_TRUE(field) << c.sKey;
        // The text is put back at the end of the round, so the next case starts from the contact's
        // own values.
        const QString sBefore = field->text();
        MyLoginConf.sAgendaContatoIndexar = QString::fromLatin1(c.sKey);
        field->setText(QString::fromLatin1(c.sTyped));
        // Both the exact count of a message and the check for none need an empty list at the start
        // of each case.
        notifier->trayMessages.clear();
        EXPECT_EQ(ContactKeyCheck::CheckForSave(0), c.tExpected) << c.sKey << " " << c.sTyped;
        if (c.sMessage) {
            EXPECT_EQ(Shown(c.sMessage), 1) << c.sKey << " " << c.sTyped;
        } else {
            EXPECT_TRUE(notifier->trayMessages.isEmpty()) << c.sKey << " " << c.sTyped;
        }
        // The entry with the contact found belongs to the slot, so it carries over from one case
        // to the next.
        const TOpenGenericContact &found = MyContactsModule.MyContactOpenExistingContact[0];
        // A refused value is not looked up: the entry keeps the last look-up's verdict.
        if (c.tExpected != R::Refused) {
            EXPECT_EQ(found.nTotalContact > 0, c.tExpected == R::Duplicate) << c.sKey << " " << c.sTyped;
        }
        // The button checked here opens the contact that was found and belongs to the single
        // fields; phone and mail are left out of this check.
        if (c.tExpected == R::Duplicate && QByteArray(c.sKey) != "MAIL" && QByteArray(c.sKey) != "FONE") {
            EXPECT_TRUE(View().imgContactsContactsViewMainPersonalGenericOpen->isVisible()) << c.sKey;
        }
        field->setText(sBefore);
    }
    // With the first name of contact 7 and its second name, the name is taken.
    MyLoginConf.sAgendaContatoIndexar = QStringLiteral("NOME");
    // Lower case and a trailing blank must not hide the name: "mariana " and "Duarte" still lead
    // to Mariana Duarte.
    View().txtContactsContactsViewMainPersonalDesc1Value->setText(QStringLiteral("mariana "));
    View().txtContactsContactsViewMainPersonalDesc2Value->setText(QStringLiteral("Duarte"));
    EXPECT_EQ(ContactKeyCheck::CheckForSave(0), R::Duplicate);
    // The id is given with leading zeros to ten digits, so comparing it as text with "7" would
    // fail.
    EXPECT_EQ(MyContactsModule.MyContactOpenExistingContact[0].sContactID, QStringLiteral("0000000007"));
    // A contact is never its own duplicate.
    MyLoginConf.sAgendaContatoIndexar = QStringLiteral("CPF");
    // The fourth argument is the contact to leave out of the search. With 7 its own CPF is no
    // duplicate; with -1, as in the calls below, no stored contact is left out.
    EXPECT_EQ(ContactDuplicates::VerifyContactExists(VALIDATE_FIELD_CPF, QStringLiteral("12345678909"), QString(),
                                                     QStringLiteral("7"), 0),
              ContactDuplicates::TVerdict::None);
    // The other company's contact does not count; the inactive one still holds its number.
    EXPECT_EQ(ContactDuplicates::VerifyContactExists(VALIDATE_FIELD_CPF, QStringLiteral("44455566619"), QString(),
                                                     QStringLiteral("-1"), 0),
              ContactDuplicates::TVerdict::None);
    // An inactive contact still counts, so its CPF cannot be given to a second one.
    EXPECT_EQ(ContactDuplicates::VerifyContactExists(VALIDATE_FIELD_CPF, QStringLiteral("99988877714"), QString(),
                                                     QStringLiteral("-1"), 0),
              ContactDuplicates::TVerdict::Found);
    // A failed look-up is no verdict at all, not the previous one.
    const int nPort = MyConfigInfo.nDatabasePort;
    MyConfigInfo.nDatabasePort = ClosedPort();
    // This CPF belongs to a stored contact, so a duplicate would be the answer if the database
    // could be asked. Failed is a verdict of its own, which a caller must not take for None.
    EXPECT_EQ(ContactDuplicates::VerifyContactExists(VALIDATE_FIELD_CPF, QStringLiteral("12345678909"), QString(),
                                                     QStringLiteral("-1"), 0),
              ContactDuplicates::TVerdict::Failed);
    MyConfigInfo.nDatabasePort = nPort;
    // The look-up before had found a contact; after the failure the count is 0, so the view does
    // not offer that contact as if it belonged to this value.
    EXPECT_EQ(MyContactsModule.MyContactOpenExistingContact[0].nTotalContact, 0);
}

// The checks run before anything is written, so a refusal leaves the view open with its texts and
// the database untouched.
TEST_F(ContactSaveTest, ASaveStopsAtTheFirstRefusalAndKeepsTheView)
{
    struct Case {
        const char *sKey;
        std::function<QLineEdit *()> field;
        const char *sTyped;
        const char *sMessage;
    };
    // The first two cases are stopped by the key field. With an empty key that check falls away
    // and the save's own checks answer: a blank first name, a CPF of ten digits, and a list of
    // mail addresses of which the second is not valid.
    const Case cases[] = {
        {"CPF", [] { return View().txtContactsContactsViewMainPersonalDoc1Value.data(); }, "111.111.111-11", "7022"},
        {"CPF", [] { return View().txtContactsContactsViewMainPersonalDoc1Value.data(); }, "12345678909", "7025"},
        {"", [] { return View().txtContactsContactsViewMainPersonalDesc1Value.data(); }, "  ", "3022"},
        {"", [] { return View().txtContactsContactsViewMainPersonalDoc1Value.data(); }, "1234567890", "3022"},
        {"", [] { return View().vEMails[0].txtValue.data(); }, "x@y.com, z@w", "7024"},
    };
    const QString sNickname = Value(QStringLiteral("SELECT apelido FROM tovi_vcrm_cliente_conf WHERE id = 81001"));
    // Typed once before the loop, it has to survive five refused saves in the view and must not be
    // found in the database afterwards.
    View().txtContactsContactsViewMainPersonalNicknameValue->setText(QStringLiteral("Nunca salvo"));
    for (const Case &c : cases) {
        MyLoginConf.sAgendaContatoIndexar = QString::fromLatin1(c.sKey);
        // The pointer is still good after the save, because a refused save does not close the
        // view; the assertion on the open slot stands before its next use.
        QLineEdit *field = c.field();
        const QString sBefore = field->text();
        field->setText(QString::fromLatin1(c.sTyped));
        notifier->trayMessages.clear();
        Save();
        // One message per save: the checks stop at the first refusal instead of reporting them one
        // after the other.
        EXPECT_EQ(Shown(c.sMessage), 1) << c.sTyped;
        ASSERT_TRUE(Open(0)) << c.sTyped;
        EXPECT_EQ(View().txtContactsContactsViewMainPersonalNicknameValue->text(), QStringLiteral("Nunca salvo"));
        // Without this the next case would be refused for this value instead of its own.
        field->setText(sBefore);
    }
    EXPECT_EQ(Value(QStringLiteral("SELECT apelido FROM tovi_vcrm_cliente_conf WHERE id = 81001")), sNickname);
    // The key field's warnings are the save's.
    for (const char *sCode : {"7022 - ", "7025 - "}) {
        const QStringList vLines = LogLinesWith(QString::fromLatin1(sCode));
        ASSERT_FALSE(vLines.isEmpty()) << sCode;
        // The log line must name the save as its origin, not the check of the key field, which can
        // also run while the agent types.
        for (const QString &sLine : vLines)
            EXPECT_TRUE(sLine.contains(QStringLiteral("TValidateCRM.ContactSaveEdit: ") + QLatin1String(sCode)))
                << sLine.toStdString();
    }
}

TEST_F(ContactSaveTest, ANewContactIsStoredWithItsRowsAndEventOnItsNewId)
{
    const QString sName = QStringLiteral("Nova O'Hara \\ 100%");
    // The contact's id is not known yet, so the clean-up finds it by its document number and
    // spares 81001. The outer joins let the delete work even if the contact got no phone, mail or
    // event.
    ExecWithCleanup(QStringLiteral("SELECT 1"),
                    QStringLiteral("DELETE c, t, e, h FROM tovi_vcrm_cliente_conf c "
                                   "LEFT JOIN tovi_vcrm_cliente_telefone_conf t ON t.tovi_vcrm_cliente_conf_id = c.id "
                                   "LEFT JOIN tovi_vcrm_cliente_email_conf e ON e.tovi_vcrm_cliente_conf_id = c.id "
                                   "LEFT JOIN tovi_vcrm_cliente_contato_step_hist h ON h.tovi_vcrm_cliente_conf_id = c.id "
                                   "LEFT JOIN tovi_vcrm_cliente_contato_hist n ON n.tovi_vcrm_cliente_conf_id = c.id "
                                   "WHERE c.documento01 = '52998224725' AND c.id <> 81001"));
    // With the phone as key, the number typed below is what is checked for duplicates, which the
    // end of the test uses again.
    MyLoginConf.sAgendaContatoIndexar = QStringLiteral("FONE");
    // Opens an empty view for a new contact. Slot 0 still holds 81001, so the new one gets slot 1.
    ASSERT_TRUE(ValidateCRM->ContactsViewAtContactsList(CRM_CONTACT_VIEW_INSERT, false, QString(), -1));
    ASSERT_TRUE(Open(1));
    TContactsViewDynamic &c = MyContactsViewControls[1];
    c.txtContactsContactsViewMainPersonalDesc1Value->setText(sName);
    c.txtContactsContactsViewMainPersonalDoc1Value->setText(QStringLiteral("52998224725"));
    c.vPhones[0].txtValue->setText(QStringLiteral("11912345678"));
    c.vEMails[0].txtValue->setText(QStringLiteral("nova@example.com"));
    // The note typed into the history box before the contact exists is kept with it.
    QTest::keyClicks(c.memContactsContactsViewMainHistoryValue, QStringLiteral("Primeiro contato, 'via' site"));
    Save(1);

    EXPECT_FALSE(Open(1));
    // The highest id is the newest contact with this document; 81001 is left out because it may
    // carry the same number.
    const QString sID = Value(QStringLiteral("SELECT MAX(id) FROM tovi_vcrm_cliente_conf WHERE documento01 = "
                                             "'52998224725' AND id <> 81001"));
    ASSERT_FALSE(sID.isEmpty());
    // The agent and the company were not typed anywhere; 4901, 1 and Y are filled in by the save.
    EXPECT_EQ(Value(QStringLiteral("SELECT CONCAT(descricao01, '|', tovi_work_colaborador_conf_id, '|', "
                                   "tovi_call_empresa_conf_id, '|', active) FROM tovi_vcrm_cliente_conf WHERE id = ") + sID),
              sName + QStringLiteral("|4901|1|Y"));
    // Joining the rows checks value and number at once: a blank phone row stored by mistake would
    // add a comma.
    EXPECT_EQ(Value(QStringLiteral("SELECT GROUP_CONCAT(telefone) FROM tovi_vcrm_cliente_telefone_conf WHERE "
                                   "tovi_vcrm_cliente_conf_id = ") + sID),
              QStringLiteral("11912345678"));
    EXPECT_EQ(Value(QStringLiteral("SELECT GROUP_CONCAT(email) FROM tovi_vcrm_cliente_email_conf WHERE "
                                   "tovi_vcrm_cliente_conf_id = ") + sID),
              QStringLiteral("nova@example.com"));
    EXPECT_EQ(Value(QStringLiteral("SELECT GROUP_CONCAT(evento) FROM tovi_vcrm_cliente_contato_step_hist WHERE "
                                   "tovi_vcrm_cliente_conf_id = ") + sID),
              QStringLiteral("addData"));
    EXPECT_EQ(Value(QStringLiteral("SELECT GROUP_CONCAT(CONCAT(anotacao, '|', tovi_work_colaborador_conf_id)) FROM "
                                   "tovi_vcrm_cliente_contato_hist WHERE tovi_vcrm_cliente_conf_id = ") + sID),
              QStringLiteral("Primeiro contato, 'via' site|4901"));
    // Until its insert a new contact goes by the id -1, so an event written too early or with the
    // old id would be found under it. The time limit keeps older rows out.
    EXPECT_EQ(Value(QStringLiteral("SELECT COUNT(*) FROM tovi_vcrm_cliente_contato_step_hist WHERE "
                                   "tovi_vcrm_cliente_conf_id = '-1' AND datahora > NOW() - INTERVAL 1 MINUTE")),
              QStringLiteral("0"));
    // The same phone again is now a duplicate of the contact just stored.
    ASSERT_TRUE(ValidateCRM->ContactsViewAtContactsList(CRM_CONTACT_VIEW_INSERT, false, QString(), -1));
    // Typed with punctuation this time, while the save stored bare digits; the two must still be
    // taken for the same number.
    MyContactsViewControls[1].vPhones[0].txtValue->setText(QStringLiteral("(11) 91234-5678"));
    EXPECT_EQ(ContactKeyCheck::CheckForSave(1), ContactKeyCheck::TResult::Duplicate);
    // Compared as numbers, because the id found may carry leading zeros while the one from the
    // database does not.
    EXPECT_EQ(MyContactsModule.MyContactOpenExistingContact[1].sContactID.toLongLong(), sID.toLongLong());
}

// A contact made from a lead is linked to it; a lead the agent no longer
// reaches (here of a campaign that is no preview campaign of the agent's
// queues) is left as it is and the agent is told, the contact kept.
TEST_F(ContactSaveTest, ANewContactFromALeadIsLinkedToItAndALeadOutOfReachIsLeftAndSaidSo)
{
    // The campaigns are loaded for the agent's queues, so the queue has to be set first. The
    // result 0 means that they were read; without them no lead would be within reach.
    MyFilaChamadasAtivas.sFilaIn = QStringLiteral("1");
    ASSERT_EQ(THelperSQL::GetCampaignsConf(1), 0);
    MyLoginConf.sAgendaContatoIndexar = QStringLiteral("FONE");
    const struct {
        const char *sLead;
        const char *sName;
        const char *sPhone;
        const char *sDocument;
        bool bLinked;
    } vCases[] = {{"960007", "Gabriela Vinculada", "11912340607", "11144477735", true},
                  {"960301", "Campanha Fora", "11912340631", "12345678909", false}};
    for (const auto &c : vCases) {
        const QString sLead = QString::fromLatin1(c.sLead);
        // Takes the link off the lead again, so that the test finds the lead free the next time.
        ExecWithCleanup(QStringLiteral("SELECT 1"),
                        QStringLiteral("UPDATE tovi_disc_mailing_new_list SET tovi_vcrm_cliente_conf_id = NULL WHERE id = ") +
                            sLead);
        // The contact to remove is found by its phone number, which is why the phone is joined
        // strictly and the events loosely.
        ExecWithCleanup(QStringLiteral("SELECT 1"),
                        QStringLiteral("DELETE c, t, h FROM tovi_vcrm_cliente_conf c "
                                       "JOIN tovi_vcrm_cliente_telefone_conf t ON t.tovi_vcrm_cliente_conf_id = c.id "
                                       "LEFT JOIN tovi_vcrm_cliente_contato_step_hist h ON h.tovi_vcrm_cliente_conf_id = c.id "
                                       "WHERE t.telefone = '%1'")
                            .arg(QString::fromLatin1(c.sPhone)));
        TContactLeadData lead;
        lead.sLeadCod = sLead;
        lead.sLeadCampaign = QStringLiteral("Preview Vendas");
        lead.sLeadMailing = QStringLiteral("Leads Preview");
        lead.sLeadName = QString::fromLatin1(c.sName);
        lead.sLeadDoc01 = QString::fromLatin1(c.sDocument);
        // The lead's phone fills the new contact's first phone row, so it is both the key that is
        // checked and the value by which the contact is found again below.
        lead.tLeadPhonesArray = {QString::fromLatin1(c.sPhone)};
        notifier->trayMessages.clear();
        ASSERT_TRUE(ValidateCRM->ContactsViewAtContactsList(CRM_CONTACT_VIEW_INSERT, false, QString(), -1, &lead));
        ASSERT_TRUE(Open(1)) << c.sLead;
        Save(1);
        // The link to the lead is checked in the database, so work still running in the background
        // has to end first.
        StopBackgroundWork();

        const QString sContact = Value(QStringLiteral("SELECT MAX(tovi_vcrm_cliente_conf_id) FROM tovi_vcrm_cliente_telefone_conf "
                                                      "WHERE telefone = '%1'").arg(QString::fromLatin1(c.sPhone)));
        ASSERT_FALSE(sContact.isEmpty()) << c.sLead;
        // The view closes in both cases: a lead that cannot be linked does not undo the contact.
        EXPECT_FALSE(Open(1)) << c.sLead;
        // An unlinked lead has NULL there, which COALESCE turns into a dash so that it can be
        // compared as text.
        EXPECT_EQ(Value(QStringLiteral("SELECT COALESCE(tovi_vcrm_cliente_conf_id, '-') FROM tovi_disc_mailing_new_list "
                                       "WHERE id = ") + sLead),
                  c.bLinked ? sContact : QStringLiteral("-"))
            << c.sLead;
        // The agent is told exactly once about the lead out of reach and not at all about the one
        // that was linked.
        EXPECT_EQ(Shown("7074"), c.bLinked ? 0 : 1) << c.sLead;
    }
}

TEST_F(ContactSaveTest, TheForwardGoesToTheFirstAgentOfTheChosenNameWhoTakesContacts)
{
    // The list is kept by column: position 0 holds the agents' ids, 1 their names and 6 whether
    // they take contacts. The same index in each column is one agent, so 4902 is Bia with N.
    TXferExtenConf &list = MyXferGenericExtenConf;
    list.nTotalXfer = 3;
    list.vXfer = QList<QStringList>(10);
    list.vXfer[0] = {QStringLiteral("4902"), QStringLiteral("4903"), QStringLiteral("4904")};
    list.vXfer[1] = {QStringLiteral("Bia"), QStringLiteral("Bia"), QStringLiteral("Bia")};
    list.vXfer[6] = {QStringLiteral("N"), QStringLiteral("Y"), QStringLiteral("Y")};
    // Three agents share the name. 4902 does not take contacts and is passed over, so 4903, the
    // first with Y, is chosen and 4904 is not reached.
    EXPECT_EQ(ContactEditActions::ForwardDestination(QStringLiteral("Bia")), QStringLiteral("4903"));
    // A name nobody has gives an empty id, which the click below has to refuse.
    EXPECT_EQ(ContactEditActions::ForwardDestination(QStringLiteral("Zed")), QString());

    auto *box = tab->findChild<QComboBox *>(QStringLiteral("cboContactsContactsViewFWD"));
    ASSERT_TRUE(box);
    box->clear();
    box->addItems({QStringLiteral("Bia"), QStringLiteral("Zed")});
    struct Case {
        bool bSwitch;
        int nChosen;
        const char *sMessage;
    };
    // Three refusals: the agent may not forward, nothing is chosen (index -1), and Zed is chosen
    // but is no agent in the list. The first and the last show the same message.
    for (const Case &c : {Case{false, 0, "7069"}, Case{true, -1, "7068"}, Case{true, 1, "7069"}}) {
        MyLoginConf.bFoneXFerContatoAct = c.bSwitch;
        box->setCurrentIndex(c.nChosen);
        notifier->trayMessages.clear();
        ContactEditActions::cmdContactsContactsViewFWDClick();
        EXPECT_EQ(Shown(c.sMessage), 1) << c.sMessage;
        EXPECT_TRUE(Open(0));
    }

    // Restores the columns a forward writes, so the contact belongs to its former owner again.
    ExecWithCleanup(QStringLiteral("SELECT 1"),
                    QStringLiteral("UPDATE tovi_vcrm_cliente_conf SET tovi_work_colaborador_conf_id = '4999', "
                                   "xfer_act = 'N', xfer_datahora = NULL, xfer_atribuido_por = NULL WHERE id = 81001"));
    MyLoginConf.bFoneXFerContatoAct = true;
    box->setCurrentIndex(0);
    QPointer<QWidget> view = View().pnlContactsContactsViewControl;
    // With a note in the box the save does not stop to ask for one.
    View().memContactsContactsViewMainHistoryValue->setPlainText(QStringLiteral("Encaminhado"));
    ContactEditActions::cmdContactsContactsViewFWDClick();
    QElapsedTimer timer;
    timer.start();
    // The forward is stored in the background and its result arrives as an event, so events are
    // processed until the slot is free or 20 seconds are over.
    while (Open(0) && timer.elapsed() < 20000)
        QApplication::processEvents(QEventLoop::AllEvents, 50);
    EXPECT_FALSE(Open(0));
    // Owner, forward mark and assigner together: it went from 4901 to 4903, and not to 4902 of the
    // same name.
    EXPECT_EQ(Value(QStringLiteral("SELECT CONCAT(tovi_work_colaborador_conf_id, '|', xfer_act, '|', "
                                   "xfer_atribuido_por) FROM tovi_vcrm_cliente_conf WHERE id = 81001")),
              QStringLiteral("4903|Y|4901"));
    MyXferGenericExtenConf = TXferExtenConf{};
}

TEST_F(ContactSaveTest, TheForwardPanelsButtonHoldsItsTextInEveryLanguage)
{
    auto *panel = tab->findChild<QWidget *>(QStringLiteral("pnlContactsContactsViewFWD"));
    auto *button = tab->findChild<QPushButton *>(QStringLiteral("cmdContactsContactsViewFWD"));
    ASSERT_TRUE(panel && button);
    // The image is enabled by hand, since a disabled one would ignore the click.
    View().imgActions[2]->setEnabled(true);
    for (int nLang = 0; nLang < 3; ++nLang) {
        nLanguage = nLang;
        // Setting the variable alone changes no text; this call puts the new language into the
        // widgets, and the panel is measured after it.
        tab->SetWindowLanguage();
        // The same image opens the panel and, clicked again at the end of the round, closes it.
        QTest::mouseClick(View().imgActions[2], Qt::LeftButton);
        ASSERT_TRUE(panel->isVisible()) << nLang;
        // The size hint is the width the text needs in the current font, so a button narrower than
        // this would cut its caption. The checks below keep 15 pixels free on both sides of the
        // panel.
        EXPECT_GE(button->width(), button->sizeHint().width()) << button->text().toStdString();
        EXPECT_LE(button->geometry().right(), panel->width() - 15) << button->text().toStdString();
        EXPECT_GE(button->x(), 15) << button->text().toStdString();
        QTest::mouseClick(View().imgActions[2], Qt::LeftButton);
        EXPECT_FALSE(panel->isVisible());
    }
    nLanguage = LANGUAGE_BR;
    tab->SetWindowLanguage();
}

// The main window's closers hide the forward panel when the agent clicks
// elsewhere; the forward image then shows its picture at rest, not "open".
TEST_F(ContactSaveTest, TheForwardPanelClosedByAClickElsewhereRestsItsImage)
{
    // The closers belong to the main window, so this test needs a real one, and the global pointer
    // has to lead to it.
    auto window = std::make_unique<TfrmPrincipal>();
    frmPrincipal = window.get();
    InstallContactsTab(*window);
    auto *panel = tab->findChild<QWidget *>(QStringLiteral("pnlContactsContactsViewFWD"));
    ASSERT_TRUE(panel);
    IndexedImage *forward = View().imgActions[2];
    forward->setEnabled(true);
    // The second round shows that the panel can be opened with a single click after it was closed
    // from outside; an image that still believed it was open would use up that click.
    for (int nRound = 0; nRound < 2; ++nRound) {
        tab->ShowViewPage();
        QTest::mouseClick(forward, Qt::LeftButton);
        ASSERT_TRUE(panel->isVisible()) << nRound;
        // 142 is the picture of the open panel and 140, checked after the click elsewhere, the one
        // at rest.
        EXPECT_EQ(forward->ImageIndex(), 142);
        tab->ShowListPage();
        QWidget *bar = tab->ListPage()->ActionBar();
        const QPoint bare(bar->width() / 2, bar->height() / 2);
        // The click has to land on the bar itself. A button in the middle would take it, and the
        // test would no longer be about an empty spot.
        ASSERT_EQ(bar->childAt(bare), nullptr);
        QTest::mouseClick(bar, Qt::LeftButton, {}, bare);
        EXPECT_FALSE(panel->isVisible()) << nRound;
        EXPECT_EQ(forward->ImageIndex(), 140) << nRound;
    }
    // Cleared before the window is destroyed, so the global does not point to a deleted object.
    frmPrincipal = nullptr;
    // The window hands its pause bar to the pause controls; the later tests of
    // this program build a working day of their own without that window.
    window.reset();
    SetPauseWidgets({});
}

TEST_F(ContactSaveTest, CancelAsksOnlyForAChangedViewAndANoKeepsIt)
{
    QPointer<QWidget> view = View().pnlContactsContactsViewControl;
    View().txtContactsContactsViewMainPersonalNicknameValue->setText(QStringLiteral("Mudado"));
    // The question depends on this flag, so it is set along with the new text.
    MyAppControl.MyCRMInfo.MyContactsViewDynamic[0].bModified = true;
    // 7 is the answer that keeps the view and 6, further down, the one that lets it close without
    // saving.
    notifier->scriptedButtons = {7};
    QTest::mouseClick(View().imgActions[1], Qt::LeftButton);
    EXPECT_EQ(notifier->messages.size(), 1);
    ASSERT_TRUE(Open(0));
    EXPECT_EQ(View().txtContactsContactsViewMainPersonalNicknameValue->text(), QStringLiteral("Mudado"));

    notifier->scriptedButtons = {6};
    QTest::mouseClick(View().imgActions[1], Qt::LeftButton);
    EXPECT_FALSE(Open(0));
    EXPECT_FALSE(View().pnlContactsContactsViewControl);
    // The free marker in place of the contact's id makes the slot available again.
    EXPECT_EQ(MyContactsModule.MyContactsViewSlots[0].sContactID, sFreeContactID);
    // The view goes once its own click is over.
    QApplication::processEvents();
    // Processing events does not by itself carry out a deletion asked for with deleteLater at the
    // same loop level, so those events are sent explicitly. Deleting at once is not possible, as
    // the click comes from an image inside the view.
    QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_FALSE(view);

    // An unchanged view closes without a question.
    ASSERT_TRUE(ValidateCRM->ContactsViewAtIndicationsList(QStringLiteral("81001"), 2, 1, true, false, true));
    // The questions asked above are cleared, so that an empty list after the click means that this
    // view closed without one.
    notifier->messages.clear();
    QTest::mouseClick(View().imgActions[1], Qt::LeftButton);
    EXPECT_TRUE(notifier->messages.isEmpty());
    EXPECT_FALSE(Open(0));
}

TEST_F(ContactSaveTest, TheEventsPageShowsTheNewestEventsWithTheirTexts)
{
    // The view's own "viewed" event is written in the background; the page lists
    // the newest rows first, so these rows go in after it.
    ASSERT_TRUE(QTest::qWaitFor([] {
        return QueryValue(QStringLiteral("SELECT COUNT(*) FROM tovi_vcrm_cliente_contato_step_hist WHERE "
                                         "tovi_vcrm_cliente_conf_id = 81001 AND evento = 'viewData'")).toInt() > 0;
    }, 10000));
    // The row seen may be an earlier opening's: this opening's own may still be on its way.
    ASSERT_TRUE(BackgroundWritePool::Instance().WaitForAll(10000));
    // A minute in the future puts both rows ahead of the events already there. They share one
    // time, and the one inserted last is listed first. The made-up agent 77777 also serves to find
    // them again for deletion.
    ExecWithCleanup(QStringLiteral("INSERT INTO tovi_vcrm_cliente_contato_step_hist (tovi_vcrm_cliente_conf_id, "
                                   "tovi_work_colaborador_conf_id, datahora, evento, dados) VALUES "
                                   "(81001, '77777', NOW() + INTERVAL 1 MINUTE, 'xferSetQueue', ''), "
                                   "(81001, '77777', NOW() + INTERVAL 1 MINUTE, 'outroEvento', 'd')"),
                    QStringLiteral("DELETE FROM tovi_vcrm_cliente_contato_step_hist WHERE tovi_work_colaborador_conf_id = "
                                   "'77777'"));
    ContactEvents::Refresh(0);
    const TContactsViewEvents &events = MyContactsModule.MyContactsViewEvents[0];
    ASSERT_GE(events.nTotalContactEvents, 2);
    QTableWidget *grid = View().events.grd;
    ASSERT_TRUE(grid);
    // Row 0 of the grid is the heading, so the first event stands in row 1 and there is one row
    // more than events.
    EXPECT_EQ(grid->rowCount(), events.nTotalContactEvents + 1);
    EXPECT_EQ(grid->item(0, 2)->text(), QStringLiteral("Evento"));
    // Newest first: the unknown code shows itself, the queue transfer its text; the agent is gone from the list.
    EXPECT_EQ(grid->item(1, 2)->text(), QStringLiteral("outroEvento"));
    // Nobody has the id 77777, so a dash stands in for the agent's name.
    EXPECT_EQ(grid->item(1, 1)->text(), QStringLiteral("-"));
    EXPECT_EQ(grid->item(1, 3)->text(), QStringLiteral("d"));
    EXPECT_EQ(grid->item(2, 2)->text(), QStringLiteral("Transferiu um Contato - Passo 2"));
    EXPECT_EQ(ContactEvents::EventText(QStringLiteral("editData")), QStringLiteral("Editou os Dados do Contato"));
}

TEST_F(ContactSaveTest, LeavingAZipCodeFillsTheAddressFromTheActiveZipCodes)
{
    struct Case {
        const char *sZip;
        bool bEditable;
        const char *sStreet;
        bool bLocked;
    };
    // The flag bEditable is the login setting that lets an agent change an address that was found.
    // It has no effect on what is filled in, but leaves the street open, as the second case shows
    // against the first.
    const Case cases[] = {
        {"01310-100", false, "Avenida Paulista", true},
        {"01310-100", true, "Avenida Paulista", false},
        {"20040-002", false, "Rua da Assembleia d'Ouro", true},
        // An inactive, an unknown and an empty ZIP code change nothing and leave the row editable.
        {"99999-999", false, "Rua antes", false},
        {"12345-678", false, "Rua antes", false},
        {"", false, "Rua antes", false},
    };
    TContactViewAddressRow &row = View().vAddresses[0];
    ASSERT_TRUE(row.txtValue[ADDRESS_ZIP]);
    for (const Case &c : cases) {
        MyLoginConf.bAgendaContatoEditarCEPAct = c.bEditable;
        // Locked on purpose before each look-up, so that a street found unlocked afterwards was
        // unlocked by the look-up and not simply left that way.
        row.txtValue[ADDRESS_STREET]->setReadOnly(true);
        // A known text, so that a look-up without a result shows by leaving it in place.
        row.txtValue[ADDRESS_STREET]->setText(QStringLiteral("Rua antes"));
        row.txtValue[ADDRESS_ZIP]->setText(QString::fromLatin1(c.sZip));
        ContactZipCodes::ZipCodeExit(0, 0);
        EXPECT_EQ(row.txtValue[ADDRESS_STREET]->text(), QString::fromUtf8(c.sStreet)) << c.sZip;
        EXPECT_EQ(row.txtValue[ADDRESS_STREET]->isReadOnly(), c.bLocked) << c.sZip;
        // A ZIP code says nothing about the house number, so that box stays open even when the
        // street is locked.
        EXPECT_EQ(row.txtValue[ADDRESS_NUMBER]->isReadOnly(), false) << c.sZip;
    }
    ContactZipCodes::ZipCodeExit(0, 0);
    MyLoginConf.bAgendaContatoEditarCEPAct = false;
    row.txtValue[ADDRESS_ZIP]->setText(QStringLiteral("01310-100"));
    ContactZipCodes::ZipCodeExit(0, 0);
    EXPECT_EQ(row.txtValue[ADDRESS_DISTRICT]->text(), QStringLiteral("Bela Vista"));
    EXPECT_EQ(row.txtValue[ADDRESS_CITY]->text(), QString::fromUtf8("São Paulo"));
    // Every code the look-up holds is Brazilian, whatever the agent's language.
    for (const auto &[nLang, sCountry] : {std::pair{LANGUAGE_BR, "Brasil"}, std::pair{LANGUAGE_US, "Brazil"},
                                          std::pair{LANGUAGE_ES, "Brasil"}}) {
        nLanguage = nLang;
        // Emptied before each look-up, so the country read below was written in this round and not
        // left from the previous language.
        row.txtValue[ADDRESS_COUNTRY]->clear();
        ContactZipCodes::ZipCodeExit(0, 0);
        EXPECT_EQ(row.txtValue[ADDRESS_COUNTRY]->text(), QString::fromLatin1(sCountry)) << nLang;
    }
    nLanguage = LANGUAGE_BR;
    // The look-up's value never leaves its quotes.
    EXPECT_EQ(THelperSQL::SetSQLGetCRMZipCodeInfoList(QStringLiteral("0' or '1'='1")),
              QStringLiteral("select active, cep, tipo_logradouro, logradouro, completo, local, bairro, cidade, "
                             "cidade_cod, uf, estado, estado_cod, latitude, longitude from tovi_vcrm_cep_conf where "
                             "active = 'Y' and cep = '0'' or ''1''=''1';"));
}

// With KYT_CONTACT_EDIT_SHOTS set, the edit states of a view in each language:
// a duplicate key field with its icon, the forward panel open, a failed save.
TEST_F(ContactSaveTest, EditStatesPictures)
{
    // The variable holds the folder for the pictures. Without it the test is reported as skipped,
    // and nothing is drawn.
    const QString sShots = qEnvironmentVariable("KYT_CONTACT_EDIT_SHOTS");
    if (sShots.isEmpty())
        GTEST_SKIP() << "pictures only on request";
    static const char *const languages[] = {"BR", "US", "ES"};
    MyXferGenericExtenConf.nTotalXfer = 1;
    MyXferGenericExtenConf.vXfer = QList<QStringList>(10);
    MyXferGenericExtenConf.vXfer[0] = {QStringLiteral("4903")};
    MyXferGenericExtenConf.vXfer[1] = {QStringLiteral("Bia Souza")};
    MyXferGenericExtenConf.vXfer[6] = {QStringLiteral("Y")};
    for (int nLang = 0; nLang < 3; ++nLang) {
        nLanguage = nLang;
        tab->SetWindowLanguage();
        // Each round ends by cancelling the edit, so from the second language on the contact has
        // to be opened again.
        if (!Open(0)) {
            ASSERT_TRUE(ValidateCRM->ContactsViewAtIndicationsList(QStringLiteral("81001"), 2, 1, true, false, true));
        }
        tab->ShowViewPage();
        // The folder, the language and the state make up the name: the first picture in Portuguese
        // ends in /ContactEditBRDuplicate.png.
        const QString sName = sShots + QStringLiteral("/ContactEdit") + QString::fromLatin1(languages[nLang]);
        MyLoginConf.sAgendaContatoIndexar = QStringLiteral("CPF");
        View().txtContactsContactsViewMainPersonalDoc1Value->setText(QStringLiteral("12345678909"));
        // The CPF typed above belongs to another contact, which makes the view show its duplicate
        // icon.
        ContactKeyCheck::Check(0, ContactKeyCheck::TKey::Document, 0);
        QApplication::processEvents();
        page->grab().save(sName + QStringLiteral("Duplicate.png"));
        MyLoginConf.bFoneXFerContatoAct = true;
        auto *box = tab->findChild<QComboBox *>(QStringLiteral("cboContactsContactsViewFWD"));
        box->clear();
        box->addItem(QStringLiteral("Bia Souza"));
        View().imgActions[2]->setEnabled(true);
        QTest::mouseClick(View().imgActions[2], Qt::LeftButton);
        QApplication::processEvents();
        page->grab().save(sName + QStringLiteral("Forward.png"));
        QTest::mouseClick(View().imgActions[2], Qt::LeftButton);
        // The duplicate CPF is still in the box. With the key setting emptied the save is not
        // stopped by it and gets as far as the missing database.
        MyLoginConf.sAgendaContatoIndexar.clear();
        View().txtContactsContactsViewMainPersonalNicknameValue->setText(QStringLiteral("Sem banco"));
        const int nPort = MyConfigInfo.nDatabasePort;
        MyConfigInfo.nDatabasePort = ClosedPort();
        Save();
        MyConfigInfo.nDatabasePort = nPort;
        page->grab().save(sName + QStringLiteral("NotSaved.png"));
        ContactEditActions::imgContactsContactsViewCancelClick(-1);
        ValidateCRM->ContactCancelEdit(0);
    }
    // The list of agents and the language are global, so both are put back for whatever runs next.
    MyXferGenericExtenConf = TXferExtenConf{};
    nLanguage = 0;
}

} // namespace
