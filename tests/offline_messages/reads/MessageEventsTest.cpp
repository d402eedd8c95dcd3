// The events page of the preview against the development database.

#include "support/DevDatabaseFixture.h"

#include "core/records/ConfigLists.h"
#include "core/records/Variables.h"
#include "offline_messages/lists/MessageRow.h"
#include "offline_messages/preview/MessageEvents.h"
#include "offline_messages/state/ValidateOfflineMessage.h"

namespace {

// Reads back the recorded steps of one message. SetUp stores four steps under conversation 7526
// and fills slot 0 of the In list by hand, without a list read. GetOfflineMessageListEvents then
// works from the selected position in the shared record, fetches that message's steps and puts in
// the agents' names from MyUsersConf.
class MessageEvents : public DevDatabaseFixture
{
protected:
    void SetUp() override
    {
        DevDatabaseFixture::SetUp();
        MyAppControl.MyOfflineMessageInfo = TOfflineMessageInfo{};
        ValidateOfflineMessage = new TValidateOfflineMessage();
        ValidateOfflineMessage->StartOfTheDay();
        MyUsersConf.nTotalUsers = 1;
        // The user list is kept by column, not by user: entry 0 of the second list is the agent's
        // id and entry 0 of the third is the name.
        MyUsersConf.vUsers = {{QStringLiteral("Y")}, {QStringLiteral("7501")}, {QStringLiteral("Carla Caixa")}, {QString()}};
        // Three events in one second, written in this order, and one of another message.
        for (const char *sValues : {"'7526', '7526', '7501', '2026-12-15 10:00:00', 'readMessage', ''",
                                    "'7526', '7526', '7501', '2026-12-15 10:00:00', 'replyMessage', ''",
                                    "'7526', '7526', '9999', '2026-12-15 10:00:00', 'futureEvent', 'x'",
                                    "'7526', '7525', '7501', '2026-12-15 09:00:00', 'deleteMessage', ''"})
            ASSERT_TRUE(Exec(QStringLiteral("INSERT INTO tovi_core_contatos_msg_ctrl_steps (tovi_core_contatos_msg_ctrl_id, "
                                            "tovi_core_contatos_msg_hist_id, tovi_work_colaborador_conf_id, datahora, "
                                            "evento, dados) VALUES (") +
                             QString::fromLatin1(sValues) + QLatin1Char(')')));
        TOfflineMessageInfo &info = MyAppControl.MyOfflineMessageInfo;
        info.vMessagesListIn[0][MessageRow::ctrl_cod] = QStringLiteral("7526");
        info.vMessagesListIn[0][MessageRow::hist_cod] = QStringLiteral("7526");
        info.MyOfflineMessageInDBInfo[0].bUsedByDB = true;
        info.nTotalMessagesListIn = 1;
        info.tSelectedMessageList = OFFLINEMESSAGE_LIST_IN;
        // The message a selection of row 0 remembers.
        info.sSelectedMessageInHistID = QStringLiteral("7526");
    }

    void TearDown() override
    {
        // Deletes by conversation, which also takes the step that belongs to message 7525.
        Exec(QStringLiteral("DELETE FROM tovi_core_contatos_msg_ctrl_steps WHERE tovi_core_contatos_msg_ctrl_id = '7526'"));
        MyUsersConf = {};
        delete std::exchange(ValidateOfflineMessage, nullptr);
        DevDatabaseFixture::TearDown();
    }
};

TEST_F(MessageEvents, TheShownMessagesEventsComeInTheOrderWrittenWithTheAgentsName)
{
    QList<QStringList> vEvents;
    EXPECT_FALSE(ValidateOfflineMessage->GetOfflineMessageListEvents(vEvents)) << "no message shown, no read";
    // No position was set until now, so the read above was refused. From here on row 0 is the
    // message shown.
    MyAppControl.MyOfflineMessageInfo.nSelectedMessageInPos = 0;
    ASSERT_TRUE(ValidateOfflineMessage->GetOfflineMessageListEvents(vEvents));
    // The step of message 7525 shares the conversation but not the message, so three of the four
    // remain. Their times are equal, so the time alone could not give the order checked below.
    ASSERT_EQ(vEvents.size(), 3) << "only the shown message's events";
    EXPECT_EQ(vEvents.at(0).value(1), QStringLiteral("Carla Caixa"));
    EXPECT_EQ(vEvents.at(0).value(2), QStringLiteral("readMessage"));
    EXPECT_EQ(vEvents.at(1).value(2), QStringLiteral("replyMessage"));
    EXPECT_EQ(vEvents.at(2).value(1), QStringLiteral(" - ")) << "an agent not in the user list";
    // Language 0 is Portuguese. The code replyMessage has a text there, while futureEvent below is
    // not known and gives an empty one.
    EXPECT_EQ(OfflineMessageEvents::EventText(vEvents.at(1).value(2), 0), QStringLiteral("Mensagem respondida"));
    EXPECT_TRUE(OfflineMessageEvents::EventText(vEvents.at(2).value(2), 1).isEmpty()) << "an unknown event has no text";
}

} // namespace
