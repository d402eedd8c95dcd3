// The contact or lead linked to a message, opened from its icons; the
// integration button and the fields it hands over; and which of the
// customer's histories a previewed message starts reading.

#include "core/records/CustomerHistoryRecords.h"
#include "core/records/LoginConf.h"
#include "core/records/Variables.h"
#include "login/agentday/IntegrationHooks.h"
#include "login/agentday/ModuleHooks.h"
#include "offline_messages/lists/ListView.h"
#include "offline_messages/lists/MessageRow.h"
#include "offline_messages/state/ValidateOfflineMessage.h"
#include "support/RecordingNotifier.h"
#include "ui/shell/reads/ServiceListStatementHooks.h"

#include <QScopeGuard>
#include <QTest>

#include <gtest/gtest.h>

namespace {

using namespace MessageRow;

// Each test starts from fresh global state with three incoming rows, and with module hooks that
// record what is looked up and opened instead of reaching a CRM. The tests then read the two
// record lists and the tray messages.
class CustomerLinksTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        SetCurrentOfflineMessageListView(nullptr);
        MyAppControl.MyOfflineMessageInfo = TOfflineMessageInfo{};
        MyLoginConf = TLoginConf{};
        ValidateOfflineMessage = new TValidateOfflineMessage();
        ValidateOfflineMessage->StartOfTheDay();
        // Row 0 is linked to contact 42 and lead 77, row 1 to nothing, row 2
        // to a contact and a lead the CRM no longer has.
        const char *const vLinks[][2] = {{"0000000042", "0000000077"}, {"0000000000", ""}, {"0000000043", "0000000078"}};
        TOfflineMessageInfo &info = MyAppControl.MyOfflineMessageInfo;
        for (int i = 0; i < 3; ++i) {
            QStringList &vRow = info.vMessagesListIn[i];
            // Both codes are 500 plus the row number, so row 2 is message "502", the number the
            // integration button's test selects.
            vRow[ctrl_cod] = vRow[hist_cod] = QString::number(500 + i);
            vRow[datahora] = QDateTime::currentDateTime().toString(Qt::ISODate);
            vRow[email] = QStringLiteral("cliente%1@cliente.example").arg(i);
            vRow[cliente_cod] = QString::fromLatin1(vLinks[i][0]);
            vRow[lead_cod] = QString::fromLatin1(vLinks[i][1]);
        }
        info.nTotalMessagesListIn = 3;
        info.bArrayChangedIn = true;
        info.bUpdatingListIn = true;
        // The rows, their total and the two flags must be in place before this call. If it fails,
        // the fatal assertion ends the set-up and the test body does not run.
        ASSERT_TRUE(ValidateOfflineMessage->OfflineMessageListIn(false, false, false, false, false,
                                                                 OFFLINEMESSAGE_READ_SECONDSTEP));
        TModuleHooks hooks;
        // The lookup fills in the number even when it answers false, and the opening hook reads it
        // back from the same kind of object. An entry in vOpened therefore shows which record was
        // handed over, and vLookedUp shows that a search took place at all.
        hooks.GetGenericContact = [this](TOpenGenericContact &contact, const QString &sID) {
            vLookedUp << QStringLiteral("contact ") + sID;
            contact.sContactID = sID;
            return sID == QLatin1String("0000000042");
        };
        hooks.OpenContactView = [this](const TOpenGenericContact &contact) {
            vOpened << QStringLiteral("contact ") + contact.sContactID;
            return true;
        };
        hooks.GetGenericLead = [this](TOpenGenericLead &lead, const QString &sID) {
            vLookedUp << QStringLiteral("lead ") + sID;
            lead.sLeadID = sID;
            return sID == QLatin1String("0000000077");
        };
        hooks.OpenLeadView = [this](const TOpenGenericLead &lead) {
            vOpened << QStringLiteral("lead ") + lead.sLeadID;
            return true;
        };
        SetModuleHooks(std::move(hooks));
    }

    void TearDown() override
    {
        // The hooks hold a pointer to this fixture, so they are taken out before it is destroyed.
        SetModuleHooks({});
        SetServiceListStatementHooks({});
        // The exchange sets the global to null first and deletes the old object afterwards, so
        // nothing can reach a half-destroyed object through it.
        delete std::exchange(ValidateOfflineMessage, nullptr);
        MyLoginConf = TLoginConf{};
    }

    // Gives the first four characters of the latest tray message, which is the message number for
    // the numbered ones: a text starting "8033" gives "8033". It is empty when nothing was shown,
    // so an expected "" means silence.
    QString Warning() const
    {
        return notifier.trayMessages.isEmpty() ? QString() : notifier.trayMessages.last().sText.trimmed().left(4);
    }

    RecordingNotifier notifier;
    QStringList vLookedUp;
    QStringList vOpened;
};

TEST_F(CustomerLinksTest, AnIconOpensTheRecordOfItsOwnRowOrSaysWhyNot)
{
    struct Case {
        const char *sWhat;
        bool bContactsOn;
        bool bLeadsOn;
        bool bLead;
        int nRow;
        bool bFromPreview;
        const char *sWarning;
        const char *sOpened;
    };
    // Three kinds of refusal are covered: the module is off, the row has no link, or the CRM lacks
    // the record. Positions 3 and -1 lie outside the three rows and are refused without a warning.
    const Case vCases[] = {
        {"a linked contact opens", true, true, false, 0, false, "", "contact 0000000042"},
        {"a linked lead opens", true, true, true, 0, false, "", "lead 0000000077"},
        {"contacts off", false, true, false, 0, false, "8033", ""},
        {"leads off", true, false, true, 0, false, "8041", ""},
        {"the preview's icon also needs the module", false, true, false, 0, true, "8033", ""},
        {"a row with no contact", true, true, false, 1, false, "8034", ""},
        {"a row with no lead", true, true, true, 1, false, "8042", ""},
        {"a contact the CRM does not have", true, true, false, 2, false, "8035", ""},
        {"a lead the CRM does not have", true, true, true, 2, false, "8043", ""},
        {"a row past the entries", true, true, false, 3, false, "", ""},
        {"no row", true, true, true, -1, true, "", ""},
    };
    for (const Case &c : vCases) {
        SCOPED_TRACE(c.sWhat);
        MyLoginConf.bContactsAct = c.bContactsOn;
        MyLoginConf.bLeadsAct = c.bLeadsOn;
        // Warning() reads the last message, so one left from the case before would be taken for
        // this one's.
        notifier.trayMessages.clear();
        vLookedUp.clear();
        vOpened.clear();
        const bool bOpened = ValidateOfflineMessage->OpenLinkedRecord(c.bLead, OFFLINEMESSAGE_LIST_IN, c.nRow, c.bFromPreview);
        // The expected result is derived from the table: an opened record means true, an empty
        // sOpened means false.
        EXPECT_EQ(bOpened, *c.sOpened != '\0');
        EXPECT_EQ(Warning(), QString::fromLatin1(c.sWarning));
        EXPECT_EQ(vOpened.join(u','), QString::fromLatin1(c.sOpened));
        // 8035 and 8043 report a lookup that found nothing, so for them a lookup must have
        // happened. The other numbers, 8033, 8034, 8041 and 8042, are decided beforehand and must
        // leave vLookedUp empty. The test on the first character passes over the cases without a
        // warning.
        if (*c.sWarning == '8' && QByteArray(c.sWarning) != "8035" && QByteArray(c.sWarning) != "8043") {
            EXPECT_TRUE(vLookedUp.isEmpty()) << "nothing is looked up before the checks pass";
        }
    }
}

// Goes through the button's four outcomes in turn: switched off, deleted message, started, and
// failed to start. vRuns is not cleared between them, so the later comparison also proves that the
// refused clicks added nothing.
TEST_F(CustomerLinksTest, TheIntegrationButtonRunsTheManualGroupForTheSelectedRowOnly)
{
    QStringList vRuns;
    bool bStarts = true;
    // The hook captures bStarts by reference, so changing the variable further down changes the
    // answer of the hook already installed.
    CurrentIntegrationHooks().IntegratorGroup = [&](TIntegrator_OPT tChannel, TIntegratorWhen_OPT tWhen, int nPos01,
                                                    int nPos02) {
        vRuns << QStringLiteral("%1 %2 %3 %4").arg(tChannel).arg(tWhen).arg(nPos01).arg(nPos02);
        return bStarts;
    };
    // The hook refers to local variables of this test and TearDown does not remove it. The guard
    // clears it on the way out, also when the test ends early.
    const auto restore = qScopeGuard([] { CurrentIntegrationHooks().IntegratorGroup = nullptr; });
    MyAppControl.MyOfflineMessageInfo.tSelectedMessageList = OFFLINEMESSAGE_LIST_IN;
    MyAppControl.MyOfflineMessageInfo.nSelectedMessageInPos = 2;
    MyAppControl.MyOfflineMessageInfo.sSelectedMessageInHistID = QStringLiteral("502");
    // The run expected is the channel, the occasion, the selected position 2 and -1 for the second
    // position.
    const QString sRun = QStringLiteral("%1 %2 2 -1").arg(INTEGRATOR_OFFLINEMESSAGE).arg(INTEGRATOR_OFFLINEMESSAGE_MANUAL);

    // With the switch off the click fails silently, unlike the refusals below, which leave a
    // warning.
    EXPECT_FALSE(ValidateOfflineMessage->IntegratorClick(false)) << "the agent's switch is off";
    EXPECT_TRUE(vRuns.isEmpty());
    EXPECT_TRUE(notifier.trayMessages.isEmpty());
    MyLoginConf.bIntegradorMensageriaAct = true;
    EXPECT_FALSE(ValidateOfflineMessage->IntegratorClick(true));
    EXPECT_TRUE(vRuns.isEmpty()) << "a deleted message runs nothing";
    EXPECT_EQ(Warning(), QStringLiteral("8039"));
    // The wait keeps the event loop running, which the later hint needs, and ends as soon as the
    // hint is the latest message. Five seconds is only the upper limit.
    EXPECT_TRUE(QTest::qWaitFor([this] { return Warning() == QStringLiteral("Para"); }, 5000))
        << "the hint follows once 8039 has been shown";
    notifier.trayMessages.clear();
    EXPECT_TRUE(ValidateOfflineMessage->IntegratorClick(false));
    EXPECT_EQ(vRuns, QStringList{sRun});
    EXPECT_TRUE(notifier.trayMessages.isEmpty());
    // From here the hook is still called but reports that nothing started, so the click returns
    // false and warns with 3171.
    bStarts = false;
    EXPECT_FALSE(ValidateOfflineMessage->IntegratorClick(false));
    EXPECT_EQ(Warning(), QStringLiteral("3171"));
}

TEST_F(CustomerLinksTest, TheIntegrationsReadTheTwentyFieldsOfTheRowTheyAreGiven)
{
    MyAppControl.MyOfflineMessageInfo.tSelectedMessageList = OFFLINEMESSAGE_LIST_IN;
    MyAppControl.MyOfflineMessageInfo.vMessagesListIn[1][Campo01] = QStringLiteral("pedido 771");
    // Column Campo01 + 19 is the last of the twenty. Its shell and SQL characters must come back
    // exactly as stored, so this step does no escaping and code that builds a command or statement
    // from a field has to do its own.
    MyAppControl.MyOfflineMessageInfo.vMessagesListIn[1][Campo01 + 19] = QStringLiteral("$(id); x' or '1'='1");
    const std::optional<QStringList> vFields = ValidateOfflineMessage->IntegrationFields(1);
    ASSERT_TRUE(vFields.has_value());
    ASSERT_EQ(vFields->size(), 20);
    EXPECT_EQ(vFields->first(), QStringLiteral("pedido 771"));
    EXPECT_EQ(vFields->last(), QStringLiteral("$(id); x' or '1'='1"));
    // Position -1 still yields a value, not an empty optional. Joining with no separator gives ""
    // only if all the fields are empty, and the size check shows that there are still twenty.
    const std::optional<QStringList> vNone = ValidateOfflineMessage->IntegrationFields(-1);
    ASSERT_TRUE(vNone.has_value());
    EXPECT_EQ(vNone->join(QString()), QString()) << "no row selected: twenty empty fields";
    EXPECT_EQ(vNone->size(), 20);
}

// The statements of a build that has all three channels; each text is
// recorded and left empty, so no read reaches a database.
class CustomerHistoryStartTest : public CustomerLinksTest
{
protected:
    void SetUp() override
    {
        // The base set-up comes first, as it makes the state object and the rows. Its TearDown
        // also removes the statement hooks set below, so this class needs none of its own.
        CustomerLinksTest::SetUp();
        const auto statement = [this](const char *sChannel) {
            TServiceListStatement s;
            s.Text = [this, sChannel](int, const TCustomerHistoryRequest &r, int nLimit) {
                // The four texts are put in by a single call, so a percent sign in one of them is
                // not taken for a place marker. The second call then fills the remaining %5 with
                // the limit.
                vTexts << QStringLiteral("%1 %2 %3 %4 %5")
                              .arg(QString::fromLatin1(sChannel), r.bUsingContactID ? r.sContactID : QStringLiteral("-"),
                                   r.sEMail.isEmpty() ? QStringLiteral("-") : r.sEMail, r.sAgenteCod.isEmpty() ? QStringLiteral("-") : r.sAgenteCod)
                              .arg(nLimit);
                return QString();
            };
            s.Columns = [] { return QStringList(); };
            s.Row = [](const QStringList &vRead) { return vRead; };
            return s;
        };
        // The position in this list decides the channel: call, chat, offline.
        SetServiceListStatementHooks({statement("call"), statement("chat"), statement("offline")});
        // This is the limit that appears as the 30 at the end of the recorded texts.
        MyLoginConf.nFoneAgenteHistoricoQtd = 30;
    }

    QStringList vTexts;
};

TEST_F(CustomerHistoryStartTest, ASenderWithoutContactIsLookedUpByAddressInTheOfflineMessagesOnly)
{
    TCustomerHistoryRequest request;
    request.sEMail = QStringLiteral("cliente1@cliente.example");
    // The agent's code is set on purpose: the recorded text must show "-" in its place, which
    // proves that the search is not narrowed to this agent.
    request.sAgenteCod = QStringLiteral("7501");
    // Text empty: the read cannot start, which the operation reports.
    EXPECT_FALSE(ValidateOfflineMessage->GetOfflineMessageListCustomerHistory(request));
    EXPECT_EQ(vTexts, QStringList{QStringLiteral("offline - cliente1@cliente.example - 30")}) << "every agent's messages";
    const TGenericCustomerHistory &history = MyAppControl.MyOfflineMessageInfo.MyGenericCustomerHistory;
    EXPECT_FALSE(history.bSearchByContactID);
    // The call and chat lists are marked as well, although no text was asked for them, so the page
    // does not wait for reads that were not started.
    for (const TGeneric360ViewHistoryServices *list : {&history.MyCallCustomerHistory, &history.MyChatCustomerHistory,
                                                       &history.MyOfflineMessageCustomerHistory}) {
        EXPECT_TRUE(list->bUpdating && list->bReadyToRead) << "the page is built at the next tick";
        EXPECT_EQ(list->nTotal, 0);
    }
}

TEST_F(CustomerHistoryStartTest, ASenderWithAContactHasAllThreeHistoriesReadByTheContact)
{
    // Stands for rows left by the customer shown before; the total must be back at 0 although the
    // new read fails.
    MyAppControl.MyOfflineMessageInfo.MyGenericCustomerHistory.MyCallCustomerHistory.nTotal = 9;
    TCustomerHistoryRequest request;
    request.bUsingContactID = true;
    request.sContactID = QStringLiteral("0000000042");
    request.sEMail = QStringLiteral("cliente0@cliente.example");
    ValidateOfflineMessage->GetOfflineMessageListCustomerHistory(request);
    // One text per channel, in the order the statements were registered. Contact and address are
    // both passed on, and the agent stays "-" because the request names none.
    EXPECT_EQ(vTexts, (QStringList{QStringLiteral("call 0000000042 cliente0@cliente.example - 30"),
                                   QStringLiteral("chat 0000000042 cliente0@cliente.example - 30"),
                                   QStringLiteral("offline 0000000042 cliente0@cliente.example - 30")}));
    const TGenericCustomerHistory &history = MyAppControl.MyOfflineMessageInfo.MyGenericCustomerHistory;
    EXPECT_TRUE(history.bSearchByContactID);
    EXPECT_EQ(history.MyCallCustomerHistory.nTotal, 0) << "a read that cannot start leaves no rows of the last customer";
}

TEST_F(CustomerHistoryStartTest, ASenderWithNeitherContactNorAddressIsNotLookedFor)
{
    ValidateOfflineMessage->GetOfflineMessageListCustomerHistory(TCustomerHistoryRequest{});
    EXPECT_TRUE(vTexts.isEmpty());
    // Even with nothing to search by, the list is marked ready, so the page can still be built,
    // with no rows.
    EXPECT_TRUE(MyAppControl.MyOfflineMessageInfo.MyGenericCustomerHistory.MyOfflineMessageCustomerHistory.bReadyToRead);
}

} // namespace
