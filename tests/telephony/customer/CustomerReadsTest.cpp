#include "ScreenPopFixture.h"

#include "core/records/CustomerHistoryRecords.h"
#include "core/records/LoginGeneration.h"
#include "core/util/BackgroundThreads.h"
#include "core/validate/Validate.h"
#include "platform/ui/controls/ServiceTimeline.h"
#include "core/util/Util.h"
#include "telephony/customer/CustomerHistoryRows.h"
#include "telephony/customer/CustomerInfoStatements.h"
#include "telephony/customer/ScreenPop.h"
#include "telephony/customer/TelephonyCustomerHistoryPanel.h"
#include "telephony/customer/TelephonyCustomerInfoPanel.h"
#include "telephony/calls/ValidateTelephony.h"

#include <QCoreApplication>
#include <QDate>
#include <QDir>
#include <QLabel>
#include <QSqlDatabase>
#include <QSqlQuery>
#include <QTableWidget>

namespace {

class CustomerReads : public ScreenPopFixture
{
protected:
    // The history ids the call list brought for a filtered search.
    QStringList CallsFound(const std::function<void(TCustomerHistoryRequest &)> &filter)
    {
        TCustomerHistoryRequest request;
        request.bUsingFilter = true;
        request.sDateBegin = QDate::currentDate().addDays(-60).toString(QStringLiteral("yyyy-MM-dd"));
        request.sDateEnd = QDate::currentDate().toString(QStringLiteral("yyyy-MM-dd"));
        filter(request);
        TGeneric360ViewHistoryServices &calls = Tel().MyGenericCustomerHistory.MyCallCustomerHistory;
        if (!TValidate::GetTelephonyCustomerHistory(request))
            return {QStringLiteral("not started")};
        if (!WaitFor([&] { return bool(calls.bReadyToRead); }))
            return {QStringLiteral("no answer")};
        QStringList vIds;
        for (const QStringList &row : calls.vServices)
            if (row.value(0).toLongLong() >= 520000 && row.value(0).toLongLong() < 520100)
                vIds.append(QString::number(row.value(0).toLongLong()));
        return vIds;
    }
};

// Text typed into the search is a value to look for, never SQL or a pattern.
// A chat's custom fields are stored encoded, as its name and addresses are; the views show them as typed.
TEST(CustomerHistoryRowsTest, AChatsCustomFieldsAreShownDecoded)
{
    QStringList vRead(36);
    vRead[5] = TUtil::EncodeBase64(QStringLiteral("Mariana"));
    vRead[9] = TUtil::EncodeBase64(QStringLiteral("Cliente VIP"));
    vRead[28] = TUtil::EncodeBase64(QStringLiteral("vinte"));
    const QStringList v = CustomerHistoryRows::ChatRow(vRead);
    EXPECT_EQ(v[4], QStringLiteral("Mariana"));
    EXPECT_EQ(v[8], QStringLiteral("Cliente VIP"));
    EXPECT_EQ(v[27], QStringLiteral("vinte"));
}

TEST_F(CustomerReads, HostileSearchTextsMatchOnlyLiterally)
{
    const struct {
        const char *sWhat;
        QString TCustomerHistoryRequest::*field;
        QString sValue;
        QStringList vFound;
    } vCases[] = {
        {"quote", &TCustomerHistoryRequest::sName, QStringLiteral("O'Neil"), {"520004"}},
        {"backslash", &TCustomerHistoryRequest::sName, QStringLiteral("D\\u"), {"520004"}},
        {"percent and underscore", &TCustomerHistoryRequest::sOrder, QStringLiteral("50%_"), {"520003"}},
        {"underscore alone", &TCustomerHistoryRequest::sOrder, QStringLiteral("_"), {"520003"}},
        {"percent alone", &TCustomerHistoryRequest::sOrder, QStringLiteral("%"), {"520003"}},
        {"comment dashes", &TCustomerHistoryRequest::sObservation, QStringLiteral("-- resolvida"), {"520004"}},
        {"statement break", &TCustomerHistoryRequest::sName,
         QStringLiteral("x'; DROP TABLE tovi_core_contatos_ctrl; -- "), {}},
        {"always true", &TCustomerHistoryRequest::sPhoneNumber, QStringLiteral("' OR '1'='1"), {}},
        {"always true, rest commented", &TCustomerHistoryRequest::sName, QStringLiteral("' OR 1=1 --"), {}},
        {"block comment", &TCustomerHistoryRequest::sEMail, QStringLiteral("*/ or 1=1 /*"), {}},
        {"NUL", &TCustomerHistoryRequest::sName, QStringLiteral("Mariana") + QChar(0) + QStringLiteral("' or ''='"), {}},
        {"backslash before quote", &TCustomerHistoryRequest::sDocument, QStringLiteral("\\' or 1=1 #"), {}},
    };
    for (const auto &c : vCases) {
        QStringList vFound = CallsFound([&](TCustomerHistoryRequest &r) { r.*c.field = c.sValue; });
        vFound.sort();
        EXPECT_EQ(vFound, c.vFound) << c.sWhat;
    }
    EXPECT_EQ(QueryValue(QStringLiteral("SELECT COUNT(*) FROM tovi_core_contatos_ctrl WHERE id = 520001")), u"1");
}

// Every custom field a screen pop holds can be searched: a call's row keeps
// all hundred, a chat's and an offline message's the first twenty, so a value
// looked for beyond those finds none of theirs.
TEST_F(CustomerReads, ASearchOnACustomFieldBeyondTheTwentiethFindsOnlyTheCallsThatHoldIt)
{
    ExecWithCleanup(QStringLiteral("UPDATE tovi_core_contatos_ctrl SET is_campo_45 = 'Cliente Ouro' WHERE id = 520002"),
                    QStringLiteral("UPDATE tovi_core_contatos_ctrl SET is_campo_45 = NULL WHERE id = 520002"));
    EXPECT_EQ(CallsFound([](TCustomerHistoryRequest &r) { r.vCustomField[44] = QStringLiteral("Ouro"); }),
              QStringList{QStringLiteral("520002")});
    EXPECT_EQ(CallsFound([](TCustomerHistoryRequest &r) { r.vCustomField[44] = QStringLiteral("Prata"); }),
              QStringList{});
    EXPECT_EQ(CallsFound([](TCustomerHistoryRequest &r) { r.vCustomField[45] = QStringLiteral("Ouro"); }),
              QStringList{});

    TGenericCustomerHistory &h = Tel().MyGenericCustomerHistory;
    const auto totals = [&](const QString &sValue) {
        TCustomerHistoryRequest request;
        request.tModule = MODULE_NONE;
        request.bUsingFilter = true;
        request.sDateBegin = QDate::currentDate().addYears(-5).toString(QStringLiteral("yyyy-MM-dd"));
        request.sDateEnd = QDate::currentDate().toString(QStringLiteral("yyyy-MM-dd"));
        request.vCustomField[44] = sValue;
        EXPECT_TRUE(TValidate::GetTelephonyCustomerHistory(request));
        EXPECT_TRUE(WaitFor([&] {
            return h.MyCallCustomerHistory.bReadyToRead && h.MyChatCustomerHistory.bReadyToRead &&
                   h.MyOfflineMessageCustomerHistory.bReadyToRead;
        }));
        return std::array<int, 3>{h.MyCallCustomerHistory.nTotal, h.MyChatCustomerHistory.nTotal,
                                  h.MyOfflineMessageCustomerHistory.nTotal};
    };
    const std::array<int, 3> vAll = totals(QString());
    ASSERT_GT(vAll[1], 0) << "the chats of the period";
    ASSERT_GT(vAll[2], 0) << "the offline messages of the period";
    EXPECT_EQ(totals(QStringLiteral("Ouro")), (std::array<int, 3>{1, 0, 0}));
}

// Values that the statement writes unquoted are refused unless they are integers.
TEST_F(CustomerReads, NumericFiltersThatAreNotNumbersStartNoRead)
{
    const std::function<void(TCustomerHistoryRequest &)> vCases[] = {
        [](TCustomerHistoryRequest &r) { r.sClassID = QStringLiteral("1 or 1=1"); },
        [](TCustomerHistoryRequest &r) { r.sCallType = QStringLiteral("2) or (1=1"); },
        [](TCustomerHistoryRequest &r) { r.sCampaignID = QStringLiteral("1; DELETE FROM tovi_core_contatos_ctrl"); },
        [](TCustomerHistoryRequest &r) {
            r.bUsingContactID = true;
            r.sContactID = QStringLiteral("7 or 1=1");
        },
        // A contact id left empty reads nothing rather than every contact's calls.
        [](TCustomerHistoryRequest &r) {
            r.bUsingFilter = false;
            r.bUsingContactID = true;
            r.sContactID = QStringLiteral(" ");
        },
    };
    TGeneric360ViewHistoryServices &calls = Tel().MyGenericCustomerHistory.MyCallCustomerHistory;
    for (const auto &filter : vCases) {
        calls.vServices = {{QStringLiteral("520001")}};
        EXPECT_EQ(CallsFound(filter), QStringList{QStringLiteral("not started")});
        // The page still refreshes, with no rows from the last search.
        EXPECT_TRUE(calls.bReadyToRead);
        EXPECT_TRUE(calls.vServices.isEmpty());
    }
    EXPECT_EQ(CallsFound([](TCustomerHistoryRequest &r) { r.sCallType = QStringLiteral("5, 7, 8"); }),
              QStringList{QStringLiteral("520003")});
}

TEST_F(CustomerReads, ACallersHistoryComesByContactWithItsChatsAndOfflineMessages)
{
    // The same contact id in another company's chat is no part of this agent's history.
    ExecWithCleanup(QStringLiteral("INSERT INTO tovi_core_contatos_chat_ctrl (id, datahora, data, canal, nome, "
                                   "tovi_vcrm_cliente_conf_id, tovi_call_empresa_conf_id) "
                                   "VALUES (520090, NOW(), CURDATE(), 3, TO_BASE64('Outra Empresa'), 7, 2)"),
                    QStringLiteral("DELETE FROM tovi_core_contatos_chat_ctrl WHERE id = 520090"));
    // The contact's conversation of today (received and answered), another
    // company's and one of five months ago: only the first two messages count.
    // The demo's own messages of the contact are set aside for this count.
    ExecWithCleanup(QStringLiteral("UPDATE tovi_core_contatos_msg_ctrl SET tovi_vcrm_cliente_conf_id = NULL "
                                   "WHERE id BETWEEN 880001 AND 880099"),
                    QStringLiteral("UPDATE tovi_core_contatos_msg_ctrl SET tovi_vcrm_cliente_conf_id = 7 "
                                   "WHERE id BETWEEN 880001 AND 880099"));
    ExecWithCleanup(QStringLiteral("INSERT INTO tovi_core_contatos_msg_ctrl (id, tovi_work_colaborador_conf_id, "
                                   "tovi_call_empresa_conf_id, canal, assunto_original, tovi_vcrm_cliente_conf_id, data) VALUES "
                                   "(520091, 1, 1, 1, 'Troca de aparelho', 7, CURDATE()),"
                                   "(520092, 1, 2, 1, 'Outra empresa', 7, CURDATE()),"
                                   "(520093, 1, 1, 1, 'Antiga', 7, CURDATE() - INTERVAL 5 MONTH)"),
                    QStringLiteral("DELETE FROM tovi_core_contatos_msg_ctrl WHERE id BETWEEN 520091 AND 520093"));
    ExecWithCleanup(QStringLiteral("INSERT INTO tovi_core_contatos_msg_hist (id, tovi_core_contatos_ctrl_msg_id, "
                                   "tovi_work_colaborador_conf_id, datahora, tipo, nome, email) VALUES "
                                   "(520091, 520091, NULL, NOW() - INTERVAL 1 HOUR, 1, 'Mariana Duarte', 'mariana@cliente.example'),"
                                   "(520092, 520091, 1, NOW(), 2, 'Agente', 'sac@demo.example'),"
                                   "(520093, 520092, NULL, NOW(), 1, 'Outra', 'outra@cliente.example'),"
                                   "(520094, 520093, NULL, NOW() - INTERVAL 5 MONTH, 1, 'Antiga', 'antiga@cliente.example')"),
                    QStringLiteral("DELETE FROM tovi_core_contatos_msg_hist WHERE id BETWEEN 520091 AND 520094"));
    PopIncomingCall(QStringLiteral("520001"));
    TGenericCustomerHistory &h = Tel().MyGenericCustomerHistory;
    ASSERT_TRUE(WaitFor([&] {
        return h.MyCallCustomerHistory.bReadyToRead && h.MyChatCustomerHistory.bReadyToRead &&
               h.MyOfflineMessageCustomerHistory.bReadyToRead;
    }));
    EXPECT_TRUE(h.bSearchByContactID);
    ASSERT_TRUE(ScreenPop::ShowCustomerHistory());
    EXPECT_EQ(Control<QLabel>("lblTelephonyCustomerInfoHistoryCall")->text(), u"4");
    EXPECT_EQ(Control<QLabel>("lblTelephonyCustomerInfoHistoryChat")->text(), u"1");
    EXPECT_EQ(Control<QLabel>("lblTelephonyCustomerInfoHistoryOfflineMessage")->text(), u"2");
    ASSERT_EQ(h.MyOfflineMessageCustomerHistory.vServices.size(), 2);
    const QStringList &vSent = h.MyOfflineMessageCustomerHistory.vServices.at(1);
    EXPECT_EQ(vSent.size(), 40);
    EXPECT_EQ(vSent.at(0), u"0000520091");
    EXPECT_EQ(vSent.at(33), u"Troca de aparelho");
    EXPECT_EQ(Control<QTableWidget>("grdTelephonyCustomerInfoHistoryOfflineMessage")->rowCount(), 2);
    auto *chats = Control<QTableWidget>("grdTelephonyCustomerInfoHistoryChat");
    ASSERT_EQ(chats->rowCount(), 1);
    EXPECT_EQ(chats->item(0, 6)->text(), u"Mariana Duarte");
    // One bar per service; a click on the chat's bar fills the detail panel.
    auto *timeline = Control<ServiceTimeline>("tlnTelephonyCustomerInfoHistoryMainGeneral");
    ASSERT_EQ(timeline->BarCount(), 7);
    history->tlnTelephonyCustomerInfoHistoryMainGeneralIndicatorClick(4);
    EXPECT_EQ(Control<QLineEdit>("txtHistoryField_6")->text(), u"Mariana Duarte");

    // How a person checks the pages: the popped customer and its history.
    const QString sShots = qEnvironmentVariable("KYT_SCREENSHOT_DIR", QDir::tempPath());
    info->grab().save(sShots + QStringLiteral("/customer_info_main.png"));
    info->lblTelephonyCustomerInfoCustomClick();
    info->grab().save(sShots + QStringLiteral("/customer_info_custom.png"));
    history->grab().save(sShots + QStringLiteral("/customer_history_calls.png"));
    history->ShowView(0);
    history->grab().save(sShots + QStringLiteral("/customer_history_timeline.png"));
    history->ShowView(2);
    history->grab().save(sShots + QStringLiteral("/customer_history_chats.png"));
    history->ShowView(3);
    history->grab().save(sShots + QStringLiteral("/customer_history_offline.png"));
}

// A chat stored with a name that is not Base64 (written by hand or by another
// tool) cannot be laid out: it is left out, logged once, and the caller's
// history still arrives with the rest of its services.
TEST_F(CustomerReads, AChatWhoseNameIsNotBase64LeavesTheRestOfTheHistoryShowing)
{
    ExecWithCleanup(QStringLiteral("INSERT INTO tovi_core_contatos_chat_ctrl (id, datahora, data, canal, nome, "
                                   "tovi_vcrm_cliente_conf_id, tovi_call_empresa_conf_id) "
                                   "VALUES (520095, NOW(), CURDATE(), 3, 'Nome sem codificar!', 7, 1)"),
                    QStringLiteral("DELETE FROM tovi_core_contatos_chat_ctrl WHERE id = 520095"));
    PopIncomingCall(QStringLiteral("520001"));
    TGenericCustomerHistory &h = Tel().MyGenericCustomerHistory;
    ASSERT_TRUE(WaitFor([&] {
        return h.MyCallCustomerHistory.bReadyToRead && h.MyChatCustomerHistory.bReadyToRead &&
               h.MyOfflineMessageCustomerHistory.bReadyToRead;
    }));
    ASSERT_TRUE(ScreenPop::ShowCustomerHistory());
    EXPECT_EQ(Control<QLabel>("lblTelephonyCustomerInfoHistoryCall")->text(), u"4");
    EXPECT_EQ(Control<QLabel>("lblTelephonyCustomerInfoHistoryChat")->text(), u"1");
    EXPECT_EQ(h.MyChatCustomerHistory.nTotal, 1);
    auto *chats = Control<QTableWidget>("grdTelephonyCustomerInfoHistoryChat");
    ASSERT_EQ(chats->rowCount(), 1);
    EXPECT_NE(chats->item(0, 0)->text(), u"0000520095");
    EXPECT_EQ(LogLinesWith(QStringLiteral("during Row Layout Process.")).size(), 1);
}

// Codes become the names of the agent's lists, or " - " when a list does not
// hold them; a call without service row, contact or lead reads zero ids.
TEST_F(CustomerReads, ThePoppedCustomerNamesItsListsOrADashAndOneWithoutNumberHasNoHistory)
{
    ExecWithCleanup(QStringLiteral("INSERT INTO tovi_core_contatos_ctrl (id, datahora, data, class, canal, telefone, nome, "
                                   "tovi_call_empresa_conf_id) VALUES (520086, NOW(), CURDATE(), 1, 1, '', 'Sem Número', 1)"),
                    QStringLiteral("DELETE FROM tovi_core_contatos_ctrl WHERE id = 520086"));
    const TTelephonyCustomerInfo &customer = Tel().MyTelephonyCustomerInfo;
    PopIncomingCall(QStringLiteral("520001"));
    EXPECT_EQ(customer.vInfo.mid(9, 2), (QStringList{QStringLiteral("Campanha Verão"), QStringLiteral("Base Clientes 2026")}));

    MyMailingsConf.vMailings = {{QStringLiteral("Y")}, {QStringLiteral("2")}, {QStringLiteral("Outra Base")}};
    PopIncomingCall(QStringLiteral("520001"));
    EXPECT_EQ(customer.vInfo.value(10), u" - ");
    EXPECT_EQ(customer.vInfo.value(17), u"1");

    PopIncomingCall(QStringLiteral("520086"));
    EXPECT_EQ(customer.vInfo.value(5), u"Sem Número");
    for (int n : {0, 14, 15})
        EXPECT_EQ(customer.vInfo.value(n), u"0000000000") << n;
    EXPECT_EQ(customer.vInfo.mid(9, 2), (QStringList{QStringLiteral(" - "), QStringLiteral(" - ")}));
    // Without a number or a contact there is no history to show: an empty
    // phone would bring every call of the company that has none.
    TGeneric360ViewHistoryServices &calls = Tel().MyGenericCustomerHistory.MyCallCustomerHistory;
    ASSERT_TRUE(WaitFor([&] { return bool(calls.bReadyToRead); }));
    EXPECT_EQ(calls.nTotal, 0);
    EXPECT_TRUE(calls.vServices.isEmpty());
}

// Without a contact the offline messages come by the sender's exact address,
// and a search matches the conversation's addresses literally.
TEST_F(CustomerReads, OfflineMessagesComeByTheExactSenderAddressOrALiteralSearch)
{
    ExecWithCleanup(QStringLiteral("INSERT INTO tovi_core_contatos_msg_ctrl (id, tovi_call_empresa_conf_id, canal, email, "
                                   "email_cc, data) VALUES (520095, 1, 1, 'o''neil@cliente.example', 'copia_1@cliente.example', "
                                   "CURDATE())"),
                    QStringLiteral("DELETE FROM tovi_core_contatos_msg_ctrl WHERE id = 520095"));
    ExecWithCleanup(QStringLiteral("INSERT INTO tovi_core_contatos_msg_hist (id, tovi_core_contatos_ctrl_msg_id, datahora, "
                                   "tipo, email) VALUES (520095, 520095, NOW(), 1, 'o''neil@cliente.example')"),
                    QStringLiteral("DELETE FROM tovi_core_contatos_msg_hist WHERE id = 520095"));
    const struct {
        const char *sWhat;
        bool bUsingFilter;
        QString sEMail;
        int nFound;
        TMainModuleType_OPT tModule = MODULE_NONE;
    } vCases[] = {
        {"exact address", false, QStringLiteral("o'neil@cliente.example"), 1},
        {"a pattern is no address", false, QStringLiteral("%@cliente.example"), 0},
        {"always true", false, QStringLiteral("x' or '1'='1"), 0},
        {"nobody to look up", false, QString(), 0},
        {"search in the copies", true, QStringLiteral("copia_1"), 1},
        {"underscore taken literally", true, QStringLiteral("copia__"), 0},
        {"a search among the messages", true, QStringLiteral("copia_1"), 1, MODULE_OFFLINEMESSAGE},
        {"a search among the chats", true, QStringLiteral("copia_1"), 0, MODULE_CHAT},
        {"a search among the calls", true, QStringLiteral("copia_1"), 0, MODULE_TELEPHONY},
    };
    TGeneric360ViewHistoryServices &messages = Tel().MyGenericCustomerHistory.MyOfflineMessageCustomerHistory;
    for (const auto &c : vCases) {
        TCustomerHistoryRequest request;
        request.bUsingFilter = c.bUsingFilter;
        request.sDateBegin = QDate::currentDate().addDays(-1).toString(QStringLiteral("yyyy-MM-dd"));
        request.sDateEnd = QDate::currentDate().toString(QStringLiteral("yyyy-MM-dd"));
        request.sEMail = c.sEMail;
        request.tModule = c.tModule;
        messages.vServices = {{QStringLiteral("stale")}};
        const QString sBefore = QStringLiteral("Before calling GetOfflineMessageCustomerHistory process.");
        const qsizetype nLogged = LogLinesWith(sBefore).size();
        TValidate::GetTelephonyCustomerHistory(request);
        ASSERT_TRUE(WaitFor([&] { return bool(messages.bReadyToRead); })) << c.sWhat;
        // Only a read that starts is announced.
        const bool bNoRead = QByteArrayView(c.sWhat) == "nobody to look up" ||
                             QByteArrayView(c.sWhat) == "a search among the chats" ||
                             QByteArrayView(c.sWhat) == "a search among the calls";
        EXPECT_EQ(LogLinesWith(sBefore).size() - nLogged, bNoRead ? 0 : 1) << c.sWhat;
        int nFound = 0;
        for (const QStringList &row : messages.vServices)
            nFound += row.value(0) == u"0000520095";
        EXPECT_EQ(nFound, c.nFound) << c.sWhat;
        EXPECT_EQ(messages.nTotal, static_cast<int>(messages.vServices.size())) << c.sWhat;
    }
    // The builder logs every criterion it received, in its order.
    const QStringList vLogged = LogLinesWith(QStringLiteral(
        "SetSQLGetOfflineMessageCustomerHistory: Received Parameters(bUsingContactID::0; sContactID::; bUsingFilter::-1; sDateBegin::"));
    ASSERT_FALSE(vLogged.isEmpty());
    EXPECT_TRUE(vLogged.last().contains(QStringLiteral("; sEMail::copia_1; sDocument::; sOrder::; sSubject::; sCustomField01::; ")))
        << vLogged.last().toStdString();
    EXPECT_TRUE(vLogged.last().contains(QStringLiteral("; sCustomField20::; nDefaultLimit::"))) << vLogged.last().toStdString();
}

// A read held up behind a table lock finishes after the next call's values
// were handed over: its rows are dropped.
// The control id comes from the caller's display name and the history id
// from the page: the database would read "520001 or 1=1" as 520001.
TEST_F(CustomerReads, IdsThatAreNoNumbersReadAndWriteNothing)
{
    TTelephonyCustomerInfo &customer = Tel().MyTelephonyCustomerInfo;
    for (const QString &sId : {QStringLiteral("520001 or 1=1"), QStringLiteral("520001abc"), QStringLiteral("' or '1'='1"),
                               QStringLiteral("520001\0"), QString::fromUtf8("520001\0' or 1=1", 15), QString()}) {
        customer.vInfo = QStringList(125);
        EXPECT_TRUE(THelperSQL::SetSQLGetCustomerInfo(sId).isEmpty()) << sId.toStdString();
        EXPECT_FALSE(TValidate::GetTelephonyCustomerInfo(sId));
        EXPECT_FALSE(customer.bReadyToRead);
        EXPECT_TRUE(customer.vInfo.value(5).isEmpty());
        TCustomerInfoUpdate update;
        update.sCustomerID = sId;
        update.tCallDirection = CALL_INCOMING_QUEUE;
        EXPECT_TRUE(THelperSQL::SetSQLUpdateCustomerInfo(update).isEmpty());
        update.tCallDirection = CALL_OUTGOING;
        update.sAgenteCod = sId;
        EXPECT_TRUE(THelperSQL::SetSQLUpdateCustomerInfo(update).isEmpty());
    }
    // The ten digits the page keeps are the number they write.
    TCustomerInfoUpdate update;
    update.sCustomerID = QStringLiteral("0000000007");
    update.tCallDirection = CALL_INCOMING_QUEUE;
    EXPECT_TRUE(THelperSQL::SetSQLUpdateCustomerInfo(update).endsWith(QStringLiteral(" where h.id = 7;")));
}

TEST_F(CustomerReads, ALateCustomerReadNeverOverwritesNewerValues)
{
    QSqlDatabase db = Connection(QStringLiteral("lock"));
    ASSERT_TRUE(db.open());
    {
        QSqlQuery lock(db);
        ASSERT_TRUE(lock.exec(QStringLiteral("LOCK TABLES tovi_core_contatos_ctrl WRITE")));
        Tel().MyIncomingCallInfo.MyParams.sCoreCtrlID = QStringLiteral("520001");
        ASSERT_TRUE(TValidate::GetTelephonyCustomerInfo(QStringLiteral("520001")));
        WaitFor([] { return false; }, 300);

        TCustomerInfoParams outgoing;
        outgoing.tCallDirection = CALL_OUTGOING;
        outgoing.sPhoneNumber = QStringLiteral("21999990000");
        outgoing.sName = QStringLiteral("Rafael Lima");
        ASSERT_TRUE(ValidateTelephony->SetCustomerInfoParams(outgoing));
        ASSERT_TRUE(lock.exec(QStringLiteral("UNLOCK TABLES")));
    }
    db.close();
    ASSERT_TRUE(WaitFor([this] { return !LogLinesWith(QStringLiteral("superseded this one")).isEmpty(); }));
    const TTelephonyCustomerInfo &customer = Tel().MyTelephonyCustomerInfo;
    EXPECT_EQ(customer.vInfo.value(5), u"Rafael Lima");
    EXPECT_EQ(customer.vInfo.value(4), u"21999990000");
    EXPECT_EQ(customer.nTotal, 1);
}

// A caller's record the last login left waiting on the database fills
// nothing of the next login, which has not read a caller yet.
TEST_F(CustomerReads, ACustomerReadTheLastLoginLeftFillsNothingOfTheNext)
{
    QSqlDatabase db = Connection(QStringLiteral("lock"));
    ASSERT_TRUE(db.open());
    TTelephonyCustomerInfo &customer = Tel().MyTelephonyCustomerInfo;
    {
        QSqlQuery lock(db);
        ASSERT_TRUE(lock.exec(QStringLiteral("LOCK TABLES tovi_core_contatos_ctrl WRITE")));
        Tel().MyIncomingCallInfo.MyParams.sCoreCtrlID = QStringLiteral("520001");
        ASSERT_TRUE(TValidate::GetTelephonyCustomerInfo(QStringLiteral("520001")));
        WaitFor([] { return false; }, 300);
        LoginGeneration::Begin();
        customer.vInfo.clear();
        customer.nTotal = 0;
        ASSERT_TRUE(lock.exec(QStringLiteral("UNLOCK TABLES")));
    }
    db.close();
    ASSERT_TRUE(BackgroundThreads::WaitForAll(20000));
    QCoreApplication::processEvents();
    EXPECT_TRUE(customer.vInfo.isEmpty());
    EXPECT_EQ(customer.nTotal, 0);
}

// The same for the history: a search held up behind a lock finishes after the
// agent started another one (here one refused before it reads anything); its
// rows are dropped.
TEST_F(CustomerReads, ALateHistorySearchNeverOverwritesTheNewerOne)
{
    QSqlDatabase db = Connection(QStringLiteral("history-lock"));
    ASSERT_TRUE(db.open());
    TGeneric360ViewHistoryServices &calls = Tel().MyGenericCustomerHistory.MyCallCustomerHistory;
    calls.vServices.clear();
    TCustomerHistoryRequest slow;
    slow.tModule = MODULE_TELEPHONY;
    slow.sPhoneNumber = QStringLiteral("11987654321");
    TCustomerHistoryRequest refused = slow;
    refused.bUsingFilter = true;
    refused.sClassID = QStringLiteral("1 or 1=1");
    {
        QSqlQuery lock(db);
        ASSERT_TRUE(lock.exec(QStringLiteral("LOCK TABLES tovi_core_contatos_ctrl WRITE")));
        ASSERT_TRUE(TValidate::GetTelephonyCustomerHistory(slow));
        WaitFor([] { return false; }, 300);
        TValidate::GetTelephonyCustomerHistory(refused);
        ASSERT_TRUE(lock.exec(QStringLiteral("UNLOCK TABLES")));
    }
    db.close();
    // Time for the slow search to finish.
    WaitFor([] { return false; }, 700);
    // The page shows the refused search's empty list, not the late rows.
    EXPECT_TRUE(calls.bReadyToRead);
    EXPECT_TRUE(calls.vServices.isEmpty());
}

// A caller's history search the last login left waiting on the database
// fills nothing of the next login's lists, whose own search has not begun.
TEST_F(CustomerReads, AHistorySearchTheLastLoginLeftFillsNothingOfTheNext)
{
    QSqlDatabase db = Connection(QStringLiteral("history-lock"));
    ASSERT_TRUE(db.open());
    TGeneric360ViewHistoryServices &calls = Tel().MyGenericCustomerHistory.MyCallCustomerHistory;
    TCustomerHistoryRequest request;
    request.tModule = MODULE_TELEPHONY;
    request.sPhoneNumber = QStringLiteral("11987654321");
    ASSERT_TRUE(TValidate::GetTelephonyCustomerHistory(request));
    ASSERT_TRUE(WaitFor([&] { return bool(calls.bReadyToRead); }));
    ASSERT_FALSE(calls.vServices.isEmpty()) << "the search finds the caller's calls";
    {
        QSqlQuery lock(db);
        ASSERT_TRUE(lock.exec(QStringLiteral("LOCK TABLES tovi_core_contatos_ctrl WRITE")));
        ASSERT_TRUE(TValidate::GetTelephonyCustomerHistory(request));
        WaitFor([] { return false; }, 300);
        // The next login begins; its lists start empty.
        LoginGeneration::Begin();
        calls.vServices.clear();
        calls.nTotal = 0;
        ASSERT_TRUE(lock.exec(QStringLiteral("UNLOCK TABLES")));
    }
    db.close();
    ASSERT_TRUE(BackgroundThreads::WaitForAll(20000));
    QCoreApplication::processEvents();
    EXPECT_TRUE(calls.vServices.isEmpty());
    EXPECT_EQ(calls.nTotal, 0);
}

} // namespace
