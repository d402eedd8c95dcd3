// The customer-history page of the preview against the development database:
// selecting a message reads the sender's past messages on threads, and the
// timer's step builds the page from them; an earlier selection's read never
// shows over a later one.

#include "support/DevDatabaseFixture.h"

#include "core/records/Variables.h"
#include "core/validate/Validate.h"
#include "offline_messages/lists/MessageRow.h"
#include "offline_messages/state/ValidateOfflineMessage.h"
#include "offline_messages/tab/OfflineMessageTab.h"
#include "telephony/customer/CustomerHistoryRead.h"
#include "telephony/customer/CustomerHistoryRows.h"
#include "telephony/customer/CustomerInfoStatements.h"
#include "ui/shell/reads/Customer360ViewHooks.h"
#include "ui/shell/reads/ServiceListStatementHooks.h"

#include <QLabel>
#include <QTableWidget>
#include <QTest>

namespace {

// Runs a real selection against seeded rows and checks what reaches the customer-history widgets.
// SetUp fills the global login settings, the statement and view hooks, five database conversations
// and two incoming list entries. A test then calls OfflineMessageSelect, waits on AllRead while
// the reads finish, and may build the page with CreateCustomerHistoryOfflineMessage. Nearly all of
// this state is global, so TearDown has to undo it before the next test.
class PreviewCustomerHistory : public DevDatabaseFixture
{
protected:
    void SetUp() override
    {
        DevDatabaseFixture::SetUp();
        // Starts from a fresh structure, since bReadyToRead flags left true by an earlier test
        // would let AllRead succeed before anything was read.
        MyAppControl.MyOfflineMessageInfo = TOfflineMessageInfo{};
        // Matches the company of the seeded rows except 88004, which belongs to company 2 and so
        // must stay out of the results.
        MyLoginConf.nEmpresaCod = 1;
        MyLoginConf.bMensageriaAct = true;
        MyLoginConf.nFoneAgenteHistoricoQtd = 50;
        ValidateOfflineMessage = new TValidateOfflineMessage();
        ValidateOfflineMessage->StartOfTheDay();
        // Each entry ties a statement builder to its column list and row function. The three
        // entries cover calls, chats and offline messages, the same three reads that AllRead waits
        // for.
        SetServiceListStatementHooks({{THelperSQL::SetSQLGetCustomerHistory, CustomerHistoryRead::CallColumns,
                                       CustomerHistoryRows::CallRow},
                                      {THelperSQL::SetSQLGetChatCustomerHistory, CustomerHistoryRead::ChatColumns,
                                       CustomerHistoryRows::ChatRow},
                                      {THelperSQL::SetSQLGetOfflineMessageCustomerHistory,
                                       CustomerHistoryRead::OfflineMessageColumns, CustomerHistoryRows::OfflineMessageRow}});
        SetCustomer360ViewHooks({TValidate::CreateGeneric360ViewHistoryServices,
                                 TValidate::ClearGeneric360ViewHistoryServices,
                                 TValidate::TimelineIndicatorClickFor360ViewHistoryServices});
        page.resize(1024, 708);
        tab = new OfflineMessageTab(page);
        SetCurrentOfflineMessageListView(tab);
        // Two conversations of "O'Hara" this month and one five months back,
        // one of another company from the same address, one of another sender.
        ExecWithCleanup(QStringLiteral("INSERT INTO tovi_core_contatos_msg_ctrl (id, tovi_call_empresa_conf_id, canal, email, "
                                       "assunto_original, data) VALUES "
                                       "(88001, 1, 1, 'o''hara@cliente.example', 'Pedido 1', CURDATE()),"
                                       "(88002, 1, 1, 'o''hara@cliente.example', 'Pedido 2', CURDATE() - INTERVAL 3 DAY),"
                                       "(88003, 1, 1, 'o''hara@cliente.example', 'Pedido 0', CURDATE() - INTERVAL 5 MONTH),"
                                       "(88004, 2, 1, 'o''hara@cliente.example', 'Outra', CURDATE()),"
                                       "(88005, 1, 1, 'outro@cliente.example', 'Outro', CURDATE())"),
                        QStringLiteral("DELETE FROM tovi_core_contatos_msg_ctrl WHERE id BETWEEN 88001 AND 88005"));
        // Every history row reuses the id and age of its control row. The doubled quote is SQL
        // escaping, so the stored address holds one apostrophe and equals the plain o'hara text
        // put in the list below.
        ExecWithCleanup(QStringLiteral("INSERT INTO tovi_core_contatos_msg_hist (id, tovi_core_contatos_ctrl_msg_id, datahora, "
                                       "tipo, email) VALUES "
                                       "(88001, 88001, NOW(), 1, 'o''hara@cliente.example'),"
                                       "(88002, 88002, NOW() - INTERVAL 3 DAY, 1, 'o''hara@cliente.example'),"
                                       "(88003, 88003, NOW() - INTERVAL 5 MONTH, 1, 'o''hara@cliente.example'),"
                                       "(88004, 88004, NOW(), 1, 'o''hara@cliente.example'),"
                                       "(88005, 88005, NOW(), 1, 'outro@cliente.example')"),
                        QStringLiteral("DELETE FROM tovi_core_contatos_msg_hist WHERE id BETWEEN 88001 AND 88005"));
        TOfflineMessageInfo &info = MyAppControl.MyOfflineMessageInfo;
        const char *const vSenders[] = {"o'hara@cliente.example", "outro@cliente.example"};
        for (int i = 0; i < 2; ++i) {
            QStringList &vRow = info.vMessagesListIn[i];
            // Picks the newest conversation of each sender: i = 0 gives 88001 and i = 1 gives
            // 88005. One value serves both codes because the seeded ids are equal in the two
            // tables.
            vRow[MessageRow::ctrl_cod] = vRow[MessageRow::hist_cod] = QString::number(88001 + 4 * i);
            vRow[MessageRow::email] = QString::fromUtf8(vSenders[i]);
            // Both entries carry the same customer code, so the sender's address and the message
            // ids are what tell them apart.
            vRow[MessageRow::cliente_cod] = QStringLiteral("0");
            info.MyOfflineMessageInDBInfo[i].bUsedByDB = true;
        }
        info.nTotalMessagesListIn = 2;
    }

    // Withdraws the view and the hooks while the validator and the page still exist; page is a
    // member, destroyed only after this returns.
    void TearDown() override
    {
        SetCurrentOfflineMessageListView(nullptr);
        SetServiceListStatementHooks({});
        SetCustomer360ViewHooks({});
        // The exchange clears the global before the delete runs, so the pointer never refers to a
        // destroyed object.
        delete std::exchange(ValidateOfflineMessage, nullptr);
        MyLoginConf = {};
        DevDatabaseFixture::TearDown();
    }

    // Needs all three flags, as the reads can end in any order. It is static and looks only at
    // global state, so qWaitFor can call it as a plain predicate.
    static bool AllRead()
    {
        const TGenericCustomerHistory &h = MyAppControl.MyOfflineMessageInfo.MyGenericCustomerHistory;
        return h.MyCallCustomerHistory.bReadyToRead && h.MyChatCustomerHistory.bReadyToRead &&
               h.MyOfflineMessageCustomerHistory.bReadyToRead;
    }

    // The name must be that of a label under page, because findChild returns null for an unknown
    // one.
    QString Counter(const char *sName) const
    {
        return page.findChild<QLabel *>(QString::fromLatin1(sName))->text();
    }

    QWidget page;
    OfflineMessageTab *tab = nullptr;
};

TEST_F(PreviewCustomerHistory, TheSendersMessagesOfTheLastThreeMonthsFillThePage)
{
    ASSERT_TRUE(ValidateOfflineMessage->OfflineMessageSelect(OFFLINEMESSAGE_LIST_IN, 0, true));
    // qWaitFor keeps processing events while it polls, for up to ten seconds.
    ASSERT_TRUE(QTest::qWaitFor(AllRead, 10000));
    ASSERT_TRUE(ValidateOfflineMessage->CreateCustomerHistoryOfflineMessage());
    EXPECT_EQ(Counter("lblOfflineMessageListCustomerInfoHistoryOfflineMessageValue"), QStringLiteral("2"))
        << "neither the older one, another company's nor another sender's";
    // No call is seeded for this sender, so an empty read has to appear as 0.
    EXPECT_EQ(Counter("lblOfflineMessageListCustomerInfoHistoryCallValue"), QStringLiteral("0"));
    const auto *grid = page.findChild<QTableWidget *>(QStringLiteral("grdOfflineMessageListCustomerInfoHistoryOfflineMessage"));
    ASSERT_EQ(grid->rowCount(), 2);
}

TEST_F(PreviewCustomerHistory, TwoSelectionsInARowShowTheLaterOnesSender)
{
    ASSERT_TRUE(ValidateOfflineMessage->OfflineMessageSelect(OFFLINEMESSAGE_LIST_IN, 0, true));
    // Nothing waits between the two selections, so the second is made without giving the first
    // read time to be handled.
    ASSERT_TRUE(ValidateOfflineMessage->OfflineMessageSelect(OFFLINEMESSAGE_LIST_IN, 1, true));
    const TGeneric360ViewHistoryServices &messages =
        MyAppControl.MyOfflineMessageInfo.MyGenericCustomerHistory.MyOfflineMessageCustomerHistory;
    ASSERT_TRUE(QTest::qWaitFor(AllRead, 10000));
    // Whichever read ends last, the first selection's rows are never handed over.
    QTest::qWait(500);
    // The first sender would give two rows, the second gives one. Asserting the size also protects
    // first() below from an empty list.
    ASSERT_EQ(messages.vServices.size(), 1);
    // The id is compared as text padded with zeros to ten digits, so 88005 becomes 0000088005.
    EXPECT_EQ(messages.vServices.first().value(0), QStringLiteral("0000088005"));
}

} // namespace
