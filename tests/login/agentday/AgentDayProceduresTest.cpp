/*
 * Runs the agent's write calls with texts full of quotes, backslashes, comment marks and NUL, and
 * compares the arguments that reached the procedures, position by position. One test walks a table
 * that pairs a procedure name with a call and its expected arguments. The other turns on the flag
 * for calls without records and checks that three writers send nothing while the state machine
 * still does. The texts carry a number, so a swapped argument shows as well as a damaged one.
 */
#include "AgentDayFixture.h"

#include "core/db/RunQuerySQLThread.h"
#include "core/records/Variables.h"
#include "core/validate/Validate.h"

#include <functional>

namespace {

using AgentDayProceduresTest = AgentDayFixture;

// The call is kept as a function, so building the table sends nothing; it runs in the loop, after
// the case before it has been waited for and checked.
struct ProcedureCase {
    const char *sProcedure;
    std::function<bool()> run;
    QStringList vExpected; // "*": any value
};

// The index in the list lags behind the number in the text: Hostiles(1, 12) gives Hostile(1) at
// h[0] and Hostile(12) at h[11].
QStringList Hostiles(int nFirst, int nCount)
{
    QStringList vTexts;
    for (int n = nFirst; n < nFirst + nCount; ++n)
        vTexts.append(AgentDayFixture::Hostile(n));
    return vTexts;
}

// HostileArray<8>(1) holds the same texts as h.mid(0, 8) of a list that starts at 1, which is how
// the expected values are written below.
template <std::size_t N>
std::array<QString, N> HostileArray(int nFirst)
{
    std::array<QString, N> vTexts;
    for (std::size_t n = 0; n < N; ++n)
        vTexts[n] = AgentDayFixture::Hostile(nFirst + static_cast<int>(n));
    return vTexts;
}

TCallClassification HostileClassification()
{
    TCallClassification c;
    // ExpectedClassification builds the same list from 100, so both must keep the same start. The
    // fields use h[0] to h[21], that is Hostile(100) to Hostile(121).
    const QStringList h = Hostiles(100, 30);
    c.nClasse = 21;
    c.sCodigo = h[0];
    c.nSIPCode = 200;
    c.sTelefone = h[1];
    c.nFila = 22;
    c.sClassAutoAct = h[2];
    c.nClassAutoTipo = 23;
    c.sClassiFinalizadora = h[3];
    c.sClassiFinalizadoraFone = h[4];
    c.nClassiSucesso = 24;
    c.nClassiAbordado = 25;
    c.nClassiContatado = 26;
    c.sClassAddLeadAct = h[5];
    c.sClassAddMailingCod = h[6];
    c.nClassif = 27;
    c.nSubClassif = 28;
    c.sObs = QStringLiteral("a<b 'c'");
    c.sTso = h[7];
    c.nGrav = 29;
    c.sMailingCod = h[8];
    c.sLeadCod = h[9];
    c.sAgenda_tipo = h[10];
    c.sAgenda_data = h[11];
    c.sAgenda_hora = h[12];
    c.sAgenda_dst = h[13];
    c.sAgenda_LeadPhoneCod = h[14];
    c.sTransf_serv = h[15];
    c.sTransf_dest = h[16];
    c.sTmpPos = h[17];
    c.sTmpHold = h[18];
    c.sDialPause = h[19];
    c.sCoaching = h[20];
    c.nDialQuality = 30;
    c.sEvent = h[21];
    return c;
}

QStringList ExpectedClassification(const TAgentOrganisation &org)
{
    const QStringList h = Hostiles(100, 30);
    // The order here is that of the procedure's arguments. The "1" after the company's 15 matches
    // no field set in HostileClassification, and h.mid(10, 11) covers h[10] to h[20], from
    // sAgenda_tipo to sCoaching.
    return QStringList{org.sAgenteCod, "11", "12", "13", "14", "15", "1", "21", h[0], "200", h[1], "22", h[2],
                       "23", h[3], h[4], "24", "25", "26", h[5], h[6], "27", "28",
                       // The observation arrives with the free-text escaping; the other texts only quoted.
                       "a&#60;b &#39;c&#39;", h[7], "29", h[8], h[9]}
           << h.mid(10, 11) << QStringList{"30", h[21]};
}

TEST_F(AgentDayProceduresTest, EveryProcedureGetsItsArgumentsInOrderWithHostileTextsIntact)
{
    const QStringList h = Hostiles(1, 12);
    const std::vector<ProcedureCase> vCases{
        {"spSipStateMachine_v3", [] { return TValidate::UpdateStateMachine(7, HostileArray<8>(1)); },
         QStringList{org.sAgenteCod, "11", "12", "13", "14", "15", "7"} << h.mid(0, 8)},
        {"spAgentStateMachine",
         [this] {
             const THelperSQL::TAppIdentity app{Hostile(1), Hostile(2), Hostile(3), Hostile(4), Hostile(5)};
             // This procedure takes the supervisor's 11 last, after 12 to 15, while
             // spSipStateMachine_v3 takes it right after the agent. The five identity texts and
             // the array make up the ten texts h[0] to h[9].
             return THelperSQL::InsertAGEStatus(org, 3, app, HostileArray<5>(6)) == 0;
         },
         QStringList{org.sAgenteCod, "3"} << h.mid(0, 10) << QStringList{"12", "13", "14", "15", "11"}},
        {"spAgentFoneQueueMemberInsert",
         [] {
             return TValidate::InsertPhoneQueueMember(
                 {Hostile(1), Hostile(2), Hostile(3), Hostile(4), 5, 1, 1, 10001, 0, 0, Hostile(5)});
         },
         h.mid(0, 4) << QStringList{"5", "1", "1", "10001", "0", "0", h[4]}},
        {"spCoreFoneClassificacao_v9", [] { return TValidate::GravaClassificacao(HostileClassification()); },
         ExpectedClassification(org)},
        {"spLogAgentHistInsert",
         [] { return TValidate::InsertAgentHist(Hostile(1), HostileArray<10>(2), Hostile(12), Hostile(13)); },
         QStringList{"*", "", "", org.sAgenteCod} << h << Hostile(13)},
        {"spAPIUpdateResponse", [] { return THelperSQL::PostSIPMsgNOTIFYResponse(Hostile(1), Hostile(2)) == 0; },
         h.mid(0, 2)},
    };
    for (const ProcedureCase &c : vCases) {
        SCOPED_TRACE(c.sProcedure);
        ASSERT_TRUE(c.run());
        // A true result can mean that the write was merely handed to a background thread, so the
        // log is read after the threads have finished.
        ASSERT_TRUE(TRunQuerySQLThread::WaitForAll(30000));
        const QList<QStringList> vCalls = CallsOf(QString::fromLatin1(c.sProcedure));
        ASSERT_EQ(vCalls.size(), 1);
        // The sizes are asserted before the loop, because indexing past the end of a shorter call
        // would be undefined.
        ASSERT_EQ(vCalls[0].size(), c.vExpected.size());
        for (qsizetype n = 0; n < c.vExpected.size(); ++n) {
            if (c.vExpected[n] != QStringLiteral("*")) {
                EXPECT_EQ(vCalls[0][n], c.vExpected[n]) << "argument " << n;
            }
        }
    }
    // None of the texts sent above may have switched a flag on in the dashboard table.
    EXPECT_EQ(QueryValue(QStringLiteral("SELECT COUNT(*) FROM tovi_dash_pabx_serv_fila_de_atendimento "
                                        "WHERE panic_button_act <> 'N' OR pausa_restritiva <> 'N'")),
              QStringLiteral("0"));
}

TEST_F(AgentDayProceduresTest, CallRecordsAreSkippedForACallWithoutRecords)
{
    MyAppControl.MyTelephonyInfo.bInNoCDR = true;
    QString sNewId = QStringLiteral("unchanged");
    EXPECT_TRUE(TValidate::GravaClassificacao(HostileClassification()));
    EXPECT_TRUE(TValidate::InsertCoreHist(QStringLiteral("5511"), QStringLiteral("1"), QStringLiteral("2"), true, sNewId));
    EXPECT_TRUE(TValidate::InsertAgentHist(QStringLiteral("TEL_CALL"), {}, QStringLiteral("1"), QStringLiteral("2")));
    // Without the wait, a write still on its way would be missed and the checks for absence would
    // pass wrongly.
    ASSERT_TRUE(TRunQuerySQLThread::WaitForAll(30000));

    EXPECT_EQ(sNewId, QStringLiteral("unchanged"));
    EXPECT_TRUE(CallsOf(QStringLiteral("spCoreFoneClassificacao_v9")).isEmpty());
    EXPECT_TRUE(CallsOf(QStringLiteral("spLogAgentHistInsert")).isEmpty());
    EXPECT_EQ(QueryValue(QStringLiteral("SELECT COUNT(*) FROM tovi_core_contatos_hist WHERE tovi_work_colaborador_conf_id = ") +
                         org.sAgenteCod),
              QStringLiteral("0"));
    for (const char *sMethod : {"GravaClassificacao", "InsertCoreHist", "InsertAgentHist"})
        EXPECT_EQ(LogLinesWith(QStringLiteral("INTENSIVE[099] TValidate.") + QString::fromLatin1(sMethod) +
                               QStringLiteral(": Function avoided, NoCRM is enabled!"))
                      .size(),
                  1)
            << sMethod;
    // This has to stay ahead of the state write below, which is meant to reach the server.
    EXPECT_TRUE(LogLinesWith(QStringLiteral("Before calling")).isEmpty());

    // Statements that do not record the call still run.
    EXPECT_TRUE(TValidate::UpdateStateMachine(1, {}));
    EXPECT_EQ(CallsOf(QStringLiteral("spSipStateMachine_v3")).size(), 1);
}

} // namespace
