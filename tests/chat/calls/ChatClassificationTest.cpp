/*
 * Drives the chat wrap-up's classification from both ends: CheckChatClassification, which turns an
 * agent's choices into messages or into values to store, and TValidateChat::ChatClassification,
 * which runs the whole path to the stored call, the appointment and the freed position. The
 * fixture fills the global configuration and position records, then puts recording lambdas in
 * place of the datebook and the lead-phone hook. Tests change those globals directly before they
 * act, so the order of setup matters and the teardown empties what was filled. Stored
 * classifications are written in the background and are read back only after those writes have
 * ended.
 */
#include "AgentDayFixture.h"
#include "ChatClassificationQueue.h"

#include "chat/calls/ChatClassificationChecks.h"
#include "chat/calls/ChatDatebook.h"
#include "chat/positions/ValidateChat.h"
#include "core/db/RunQuerySQLThread.h"
#include "core/records/ConfigLists.h"
#include "core/records/ConfigListsIntegrations.h"
#include "core/records/TimerRecords.h"
#include "core/records/Variables.h"
#include "core/util/time/DayCountDateTime.h"
#include "crm/datebook/statements/HelperSQLDatebook.h"
#include "login/agentday/ModuleHooks.h"
#include "platform/os/Clock.h"
#include "ui/shell/timers/TimerOperations.h"

#include <memory>

namespace {

// Position 1 in the wrap-up of chat 7601 of queue 310, on lead 960001 whose
// second phone (id 92) is inactive, with the datebook recording appointments.
class ChatClassificationTest : public AgentDayFixture
{
protected:
    void SetUp() override
    {
        AgentDayFixture::SetUp();
        MyLoginConf.bChatAct = true;
        MyLoginConf.nChatSalasQde = 3;
        // With automatic classification on, the checks are skipped and a fixed classification is
        // stored, so most tests need it off.
        MyLoginConf.bChatClassificacaoAutoAct = false;
        // Must be set before the queue is configured, which writes this date plus five days into
        // each sub-classification row: 2026-12-20 is the latest day accepted here.
        MyLoginConf.tSYSData = QDate(2026, 12, 15);
        MyLoginConf.tSYSHora = QTime(10, 0);
        MyLoginConf.tSYSDataHora = QDateTime(MyLoginConf.tSYSData, MyLoginConf.tSYSHora);
        ChatClassificationQueue::Configure();
        chat = std::make_unique<TValidateChat>();
        MyAppControl.MyChatInfo.MyChatViewDynamic[1].bCreated = true;
        TChatControl &position = Position();
        position.tChatState = CHAT_STATE_ONLINE;
        position.bInChatClassification = true;
        position.nCtrlID = 7601;
        position.nHistID = 7601;
        position.nRoom = 2;
        position.sQueueDesc = QStringLiteral("Fila Chat");
        position.sQueueCod = QStringLiteral("310");
        position.sPhone = QStringLiteral("5511977776666");
        position.sName = QStringLiteral("Júlia O'Neil");
        // The blanks and separators are deliberate: the appointment's note is expected to show
        // 12345678900.
        position.sDocument = QStringLiteral(" 123.456.789-00 ");
        position.sLeadID = QStringLiteral("960001");
        position.MyChatLeadsPhoneList.nTotalLeadsPhoneList = 2;
        // Each row holds the phone's id, its active flag as text and its number.
        position.MyChatLeadsPhoneList.vLeadsPhoneListValue[0] = {"91", "True", "11988887770"};
        position.MyChatLeadsPhoneList.vLeadsPhoneListValue[1] = {"92", "False", "11988887771"};
        InstallDatebook(0);
        TModuleHooks hooks;
        // Records the call instead of writing it. The last element tells an activation alone
        // ("only") from a change of number ("number").
        hooks.UpdateLeadPhone = [this](const QString &sLead, const QString &sPhone, const QString &sNumber, bool bOnly) {
            phoneUpdates.append({sLead, sPhone, sNumber, bOnly ? "only" : "number"});
            return true;
        };
        SetModuleHooks(std::move(hooks));
    }

    void TearDown() override
    {
        // Destroyed first, while the hooks, the datebook and the records it may use are still as
        // the test left them.
        chat.reset();
        SetModuleHooks({});
        ChatDatebook::Install({});
        MyClassificacaoConf = {};
        MyFilaChatReceptivo = {};
        MyMainTimer = {};
        AgentDayFixture::TearDown();
    }

    // The datebook answers nCode to each insert and has nCount appointments on every day; like the
    // real one, it refuses an appointment its statement cannot be written for.
    void InstallDatebook(int nCode, int nCount = 0)
    {
        // The four callbacks are, in order: insert an appointment, count those created on a day,
        // count those due on a day, and note a newly stored one. Both counts answer nCount, so one
        // number fills both limits at once.
        ChatDatebook::Install({[this, nCode](const TDatebookAppointment &appointment, bool) {
                                   if (THelperSQL::SetSQLInsertDatebookMain({}, appointment).isEmpty())
                                       return -1;
                                   // Recorded before the code is answered, so an insert that then
                                   // fails with nCode is in the list too; only one without a
                                   // statement is left out.
                                   appointments.append(appointment);
                                   return nCode;
                               },
                               [nCount](const QDate &) { return nCount; }, [nCount](const QDate &) { return nCount; },
                               [this](const QDate &, const QDate &tEvent) { counted.append(tEvent); }});
    }

    // A reference into the global record, so a test that writes through it changes what the checks
    // and the classification see.
    static TChatControl &Position() { return MyAppControl.MyChatInfo.MyChatControl[1]; }

    // Builds a request with validation on and dates written as dd/MM/yyyy. The next phone to dial
    // is left unset, and tests that need one fill it in.
    static TChatClassificationRequest Request(const char *sSub, const char *sKind, const char *sDate, const char *sHour)
    {
        TChatClassificationRequest request;
        request.nChatPos = 1;
        request.bAvoidValidation = false;
        request.sQueue = QStringLiteral("Fila Chat");
        request.sClassification = QStringLiteral("Atendimento");
        request.sSubClassification = QString::fromUtf8(sSub);
        request.sSchedule = QString::fromLatin1(sKind);
        request.sDate = QString::fromLatin1(sDate);
        request.sHour = QString::fromLatin1(sHour);
        request.sLeadID = Position().sLeadID;
        return request;
    }

    // The arguments of the recorded classifications after the background writes.
    QList<QStringList> StoredClassifications() const
    {
        // Without this wait a test could read the list before a background write had added its
        // call, and wrongly find nothing stored.
        EXPECT_TRUE(TRunQuerySQLThread::WaitForAll(10000));
        return CallsOf(QStringLiteral("spChatClassification_v4"));
    }

    std::unique_ptr<TValidateChat> chat;
    QList<TDatebookAppointment> appointments;
    QList<QDate> counted;
    QList<QStringList> phoneUpdates;
};

// Compares only the four-digit code at the start of each message, but as an ordered list, so a
// changed order of checks fails as surely as a missing one.
TEST_F(ChatClassificationTest, TheChoicesAreCheckedAgainstTheSubClassificationInOrder)
{
    struct Case {
        const char *sName;
        TChatClassificationRequest request;
        // What the datebook answers for both the creation day and the call-back's day.
        int nDayCount;
        QStringList vCodes;
    };
    TChatClassificationRequest empty = Request("", "", "", "");
    empty.sQueue.clear();
    empty.sClassification.clear();
    TChatClassificationRequest noPhone = Request("Retornar pela fila", "G", "16/12/2026", "09:00");
    TChatClassificationRequest translated = Request("Retornar para mim", "Específico", "16/12/2026", "09:00");
    // The present moment is 15/12/2026 10:00, the latest day 20/12 and both limits are two. So
    // 10:00 today is already refused, since the hour must lie ahead, 21/12 is one day too far, and
    // a count of 2 fills both limits while 1 still leaves room.
    const Case cases[] = {
        {"nothing chosen", empty, 0, {"9006", "9007", "9008"}},
        {"unknown sub-classification", Request("Outra", "", "", ""), 0, {"9003"}},
        {"no appointment asked", Request("Resolvido", "", "", ""), 0, {}},
        {"kind as shown text", translated, 0, {"9033"}},
        {"past date, unreadable hour", Request("Retornar para mim", "E", "14/12/2026", "9h"), 0, {"9034", "9035"}},
        {"today, hour gone", Request("Retornar para mim", "E", "15/12/2026", "10:00"), 0, {"9035"}},
        {"past the latest date", Request("Retornar para mim", "E", "21/12/2026", "09:00"), 0, {"9045"}},
        {"days full", Request("Retornar para mim", "E", "16/12/2026", "09:00"), 2, {"9047", "9046"}},
        {"group without the next phone", noPhone, 0, {"9036"}},
        {"agent's own call-back", Request("Retornar para mim", "E", "16/12/2026", "09:00"), 1, {}},
    };
    for (const Case &test : cases) {
        SCOPED_TRACE(test.sName);
        // Installed again for each case because the lambdas hold the count by value.
        InstallDatebook(0, test.nDayCount);
        TChatClassificationWork work;
        QStringList vCodes;
        for (const QString &sMessage : CheckChatClassification(test.request, Position(), work))
            vCodes.append(sMessage.left(4));
        EXPECT_EQ(vCodes, test.vCodes);
    }
    TChatClassificationWork work;
    CheckChatClassification(Request("Retornar para mim", "E", "21/12/2026", "09:00"), Position(), work);
    // Checked a second time with the same work record, which must not hide the message. The date
    // named is the login date plus five days, and value(0) gives an empty string if no message
    // comes, so the test fails without crashing.
    EXPECT_EQ(CheckChatClassification(Request("Retornar para mim", "E", "21/12/2026", "09:00"), Position(), work)
                  .value(0),
              QStringLiteral("9045 - Você selecionou uma data superior a 20/12/26. Selecione uma data inferior e tente "
                             "novamente."));
    // Emptied so that the values below can come only from this check. It turns the shown names
    // into codes (310, 76, 762) and the date from 16/12/2026 into 2026-12-16.
    work = {};
    ASSERT_TRUE(CheckChatClassification(Request("Retornar para mim", "E", "16/12/2026", "09:00"), Position(), work)
                    .isEmpty());
    EXPECT_EQ(work.values.nQueue, 310);
    EXPECT_EQ(work.values.nClassif, 76);
    EXPECT_EQ(work.values.nSubClassif, 762);
    EXPECT_EQ(work.values.sAgenda_tipo, QStringLiteral("E"));
    EXPECT_EQ(work.values.sAgenda_data, QStringLiteral("2026-12-16"));
    EXPECT_EQ(work.values.sAgenda_hora, QStringLiteral("09:00"));

    // An agent who classifies automatically stores the fixed classification without checks.
    MyLoginConf.bChatClassificacaoAutoAct = true;
    MyLoginConf.nChatClassAutoClassID = 5;
    MyLoginConf.nChatClassAutoSubID = 6;
    work = {};
    // The same empty request drew 9006, 9007 and 9008 above. Here the fixed ids are taken, and the
    // appointment takes its "none" form: kind N with 0 for date and hour.
    EXPECT_TRUE(CheckChatClassification(empty, Position(), work).isEmpty());
    EXPECT_EQ((QList<int>{work.values.nQueue, work.values.nClassif, work.values.nSubClassif}), (QList<int>{0, 5, 6}));
    EXPECT_EQ((QStringList{work.values.sAgenda_tipo, work.values.sAgenda_data, work.values.sAgenda_hora}),
              (QStringList{"N", "0", "0"}));
}

// Still logged in at 00:30 of the day after the login: the creation limit
// counts, and the new appointment is counted on, the server's present day.
TEST_F(ChatClassificationTest, PastMidnightTheCreationLimitCountsTheServersPresentDay)
{
    QList<QDate> vCreated;
    // Only 16/12 has its two creations used up. A check that counted the login day, 15/12, would
    // get 0 and let the call-back through.
    ChatDatebook::Install({[](const TDatebookAppointment &, bool) { return 0; },
                           [](const QDate &tDay) { return tDay == QDate(2026, 12, 16) ? 2 : 0; },
                           [](const QDate &) { return 0; },
                           [&vCreated](const QDate &tCreated, const QDate &) { vCreated.append(tCreated); }});
    // The login date stays at 15/12; only the hour and the combined date and time move past
    // midnight.
    MyLoginConf.tSYSHora = QTime(0, 30);
    MyLoginConf.tSYSDataHora = QDateTime(QDate(2026, 12, 16), MyLoginConf.tSYSHora);
    TChatClassificationWork work;
    const QStringList vMessages =
        CheckChatClassification(Request("Retornar para mim", "E", "17/12/2026", "09:00"), Position(), work);
    ASSERT_EQ(vMessages.size(), 1);
    EXPECT_EQ(vMessages.at(0).left(4), QStringLiteral("9047"));

    // On 17/12 the creation count is 0 again, so the same request passes and 09:00 is still ahead
    // of 00:30.
    MyLoginConf.tSYSDataHora = QDateTime(QDate(2026, 12, 17), MyLoginConf.tSYSHora);
    ASSERT_TRUE(chat->ChatClassification(Request("Retornar para mim", "E", "17/12/2026", "09:00")));
    EXPECT_EQ(vCreated, QList<QDate>{QDate(2026, 12, 17)});
}

// Still logged in at 00:30 of the day after the login: the login day and a
// minute already gone of the new day are in the past.
TEST_F(ChatClassificationTest, PastMidnightACallBackIsCheckedAgainstTheServersPresentMoment)
{
    MyLoginConf.tSYSHora = QTime(0, 30);
    MyLoginConf.tSYSDataHora = QDateTime(QDate(2026, 12, 16), MyLoginConf.tSYSHora);
    // Measured from the login date, both refused rows would pass: 15/12 at 11:00 is later than
    // 00:30 that day, and 16/12 would be a future day at any hour.
    const struct {
        const char *sName;
        TChatClassificationRequest request;
        QStringList vCodes;
    } cases[] = {
        {"the login day", Request("Retornar para mim", "E", "15/12/2026", "11:00"), {"9034"}},
        {"today, a minute gone", Request("Retornar para mim", "E", "16/12/2026", "00:10"), {"9035"}},
        {"today, ahead", Request("Retornar para mim", "E", "16/12/2026", "00:40"), {}},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.sName);
        TChatClassificationWork work;
        QStringList vCodes;
        for (const QString &sMessage : CheckChatClassification(c.request, Position(), work))
            vCodes.append(sMessage.left(4));
        EXPECT_EQ(vCodes, c.vCodes);
    }
}

// The queue is still given, so 9006 is absent, and the two remaining messages share one box under
// a common heading. The wrap-up flag must stay set so the agent can correct the choices and save
// again.
TEST_F(ChatClassificationTest, RefusedChoicesShowOneBoxStoreNothingAndKeepTheWrapUp)
{
    TChatClassificationRequest request = Request("", "", "", "");
    request.sClassification.clear();
    EXPECT_FALSE(chat->ChatClassification(request));
    ASSERT_EQ(notifier->messages.size(), 1);
    EXPECT_EQ(notifier->messages[0].sText,
              QStringLiteral("Os seguintes erros foram encontrados: \r\n\r\n9007 - Favor selecionar uma Classificação "
                             "para o chat.\r\n9008 - Favor selecionar uma Sub Classificação parao chat.\r\n"));
    EXPECT_TRUE(Position().bInChatClassification);
    EXPECT_TRUE(StoredClassifications().isEmpty());
}

// Follows one accepted call-back through all its results: the stored call, the appointment, the
// day's count and the freed position.
TEST_F(ChatClassificationTest, ACallBackIsStoredWithItsAppointmentAndThePositionIsFreed)
{
    // 65 seconds give 00:01:05. Only "00:01:0" is compared below, which leaves the test about four
    // seconds to run.
    Position().tClassificationStartTime = DayCountDateTime::fromQDateTime(Clock::Now().addSecs(-65));
    TChatClassificationRequest request = Request("Retornar para mim", "E", "16/12/2026", "09:00");
    // Quotes, a backslash, SQL wildcards and a tag must arrive unchanged in both the stored call
    // and the note; only the outer blanks are trimmed.
    request.sObservation = QStringLiteral("  cliente 'VIP' \\ 50%_ <b>  ");
    ASSERT_TRUE(chat->ChatClassification(request));

    const QList<QStringList> vStored = StoredClassifications();
    ASSERT_EQ(vStored.size(), 1);
    EXPECT_EQ(vStored[0].mid(6, 12).join(u'|'),
              QStringLiteral("310|7601|7601|2|76|762|cliente 'VIP' \\ 50%_ <b>|E|2026-12-16|09:00||"));
    // The wrap-up's length and no hold.
    EXPECT_TRUE(vStored[0].value(18).startsWith(QStringLiteral("00:01:0"))) << vStored[0].value(18).toStdString();
    EXPECT_EQ(vStored[0].value(19), QStringLiteral("00:00:00"));
    ASSERT_EQ(appointments.size(), 1);
    const TDatebookAppointment &appointment = appointments[0];
    // The appointment ends ten minutes after its 09:00 start.
    EXPECT_EQ(appointment.sHoraTermino, QStringLiteral("09:10"));
    // Kind E belongs to the agent and names no mailing. Kind G, tested further down, is the
    // reverse: no agent, and mailing 74 from the sub-classification's row.
    EXPECT_EQ(appointment.sAgenteCod, MyLoginConf.sAgenteCod);
    EXPECT_TRUE(appointment.sMailingID.isEmpty());
    EXPECT_EQ(appointment.sDado, QStringLiteral("5511977776666"));
    EXPECT_EQ(appointment.sUniqueID, QStringLiteral("7601"));
    EXPECT_EQ(appointment.nFilaCod, 310);
    // Only the customer's values that are not blank, the document without its separators.
    EXPECT_EQ(appointment.sAnotacao,
              QStringLiteral("Retornar contato agendado p/ \r\nTelefone: 5511977776666\r\nNome: Júlia O'Neil\r\n"
                             "Documento: 12345678900\r\n\r\nCom a seguinte observação: \r\ncliente 'VIP' \\ 50%_ <b>"));
    EXPECT_EQ(counted, QList<QDate>{QDate(2026, 12, 16)});
    EXPECT_FALSE(Position().bInChatClassification);
    EXPECT_EQ(Position().nHistID, -1);
}

// The datebook refuses the first attempt, so the position must stay in its wrap-up for a second
// save, and the two attempts together may leave only one stored classification.
TEST_F(ChatClassificationTest, AFailedAppointmentKeepsTheWrapUpAndItsRetryStoresTheClassificationOnce)
{
    InstallDatebook(-2);
    TChatClassificationRequest request = Request("Retornar pela fila", "G", "16/12/2026", "09:00");
    // This sub-classification requires a phone to dial next; without one the request would stop at
    // 9036 and never reach the datebook.
    request.sLeadNextDialPhoneID = QStringLiteral("92");
    EXPECT_FALSE(chat->ChatClassification(request));
    EXPECT_TRUE(Position().bInChatClassification);
    QStringList vTray;
    for (const RecordingNotifier::Shown &shown : notifier->trayMessages)
        vTray.append(shown.sText.trimmed().left(7));
    EXPECT_TRUE(vTray.contains(QStringLiteral("3071 - "))) << vTray.join(u',').toStdString();
    // The inactive phone must not be activated for a call-back that was not stored.
    EXPECT_TRUE(phoneUpdates.isEmpty());

    InstallDatebook(0);
    ASSERT_TRUE(chat->ChatClassification(request));
    EXPECT_EQ(StoredClassifications().size(), 1);
    // The group call-back on the inactive phone makes it active again.
    EXPECT_EQ(phoneUpdates, (QList<QStringList>{{"960001", "92", "", "only"}}));
    // The refused insert was recorded as well, so the successful one is at index 1.
    ASSERT_EQ(appointments.size(), 2);
    EXPECT_TRUE(appointments[1].sAgenteCod.isEmpty());
    EXPECT_EQ(appointments[1].sMailingID, QStringLiteral("74"));
    EXPECT_EQ(appointments[1].sUseLeadTelID, QStringLiteral("92"));
    EXPECT_FALSE(Position().bInChatClassification);
}

// With validation avoided, a refused appointment still makes the call return false, but the
// classification is stored and the position freed, unlike a save by the agent.
TEST_F(ChatClassificationTest, AnAutomaticClassificationAlwaysFreesThePosition)
{
    InstallDatebook(-2);
    TChatClassificationRequest request = Request("Retornar para mim", "E", "16/12/2026", "09:00");
    request.bAvoidValidation = true;
    EXPECT_FALSE(chat->ChatClassification(request));
    EXPECT_FALSE(Position().bInChatClassification);
    EXPECT_EQ(StoredClassifications().size(), 1);

    // Choices the checks refuse are stored as far as they go.
    Position().bInChatClassification = true;
    // A second chat is set up by hand, since the first classification has already ended the
    // position's wrap-up.
    Position().nHistID = 7602;
    InstallDatebook(0);
    request = Request("Retornar para mim", "", "x", "");
    request.bAvoidValidation = true;
    ASSERT_TRUE(chat->ChatClassification(request));
    const QList<QStringList> vStored = StoredClassifications();
    ASSERT_EQ(vStored.size(), 2);
    // Elements 13 to 15 are kind, date and hour. The empty kind and the unreadable date "x" fall
    // back to no appointment, and the list also still holds the first chat's call.
    EXPECT_EQ(vStored[1].mid(13, 3).join(u'|'), QStringLiteral("N|0|0"));
    EXPECT_FALSE(Position().bInChatClassification);
}

} // namespace
