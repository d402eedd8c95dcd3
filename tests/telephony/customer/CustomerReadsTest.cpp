#include "ScreenPopFixture.h"

#include "core/records/CustomerHistoryRecords.h"
#include "core/validate/Validate.h"
#include "platform/ui/ServiceTimeline.h"
#include "telephony/customer/ScreenPop.h"
#include "telephony/customer/TelephonyCustomerHistoryPanel.h"
#include "telephony/customer/TelephonyCustomerInfoPanel.h"
#include "telephony/calls/ValidateTelephony.h"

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
    // A connection of its own, to hold a table lock while the reads run.
    QSqlDatabase Connection(const QString &sName) const
    {
        QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QMYSQL"), sName);
        db.setHostName(QStringLiteral("127.0.0.1"));
        db.setPort(DatabasePort());
        db.setDatabaseName(DatabaseName());
        db.setUserName(QStringLiteral("vnKytAgent"));
        db.setPassword(qEnvironmentVariable("KYT_DB_PASS", QStringLiteral("c3e9d1b07f54a8e2d6b1f09c4a7e3d58")));
        return db;
    }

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

TEST_F(CustomerReads, ACallersHistoryComesByContactWithItsChatsAndSaysTheOfflineListIsNotRead)
{
    // The same contact id in another company's chat is no part of this agent's history.
    ExecWithCleanup(QStringLiteral("INSERT INTO tovi_core_contatos_chat_ctrl (id, datahora, data, canal, nome, "
                                   "tovi_vcrm_cliente_conf_id, tovi_call_empresa_conf_id) "
                                   "VALUES (520090, NOW(), CURDATE(), 3, TO_BASE64('Outra Empresa'), 7, 2)"),
                    QStringLiteral("DELETE FROM tovi_core_contatos_chat_ctrl WHERE id = 520090"));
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
    EXPECT_EQ(Control<QLabel>("lblTelephonyCustomerInfoHistoryOfflineMessage")->text(), u"–");
    EXPECT_FALSE(Control<QLabel>("lblTelephonyCustomerInfoHistoryOfflineMessageNotRead")->isHidden());
    auto *chats = Control<QTableWidget>("grdTelephonyCustomerInfoHistoryChat");
    ASSERT_EQ(chats->rowCount(), 1);
    EXPECT_EQ(chats->item(0, 6)->text(), u"Mariana Duarte");
    // One bar per service; a click on the chat's bar fills the detail panel.
    auto *timeline = Control<ServiceTimeline>("tlnTelephonyCustomerInfoHistoryMainGeneral");
    ASSERT_EQ(timeline->BarCount(), 5);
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

// A read held up behind a table lock finishes after the next call's values
// were handed over: its rows are dropped.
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

} // namespace
