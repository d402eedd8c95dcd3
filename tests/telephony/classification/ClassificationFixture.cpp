/*
 * Puts the global records into the state of an outgoing call that has ended and awaits its
 * classification, then reads back what a classification wrote. SetUp fills the configuration first
 * and the call after it, puts a recording function in place of the datebook, and last notes the
 * highest id of the call log. StoredClassifications relies on that id to tell this test's rows
 * from older ones. TearDown takes the recording function out again before the controller and the
 * base fixture go.
 */
#include "ClassificationFixture.h"

#include "config/lists/HelperSQLQueues.h"
#include "core/db/RunQuerySQLThread.h"
#include "core/records/ConfigLists.h"
#include "core/records/Variables.h"
#include "telephony/classification/CallClassificationState.h"
#include "telephony/calls/ValidateTelephony.h"

void ClassificationFixture::SetUp()
{
    DevDatabaseFixture::SetUp();
    MyLoginConf.sAgenteCod = QStringLiteral("2");
    MyLoginConf.sAgenteDesc = QStringLiteral("Agente Um");
    MyLoginConf.nEmpresaCod = 1;
    MyLoginConf.tSYSData = QDate::currentDate();
    MyLoginConf.tSYSHora = QTime(10, 0);
    MyLoginConf.tSYSDataHora = QDateTime(MyLoginConf.tSYSData, MyLoginConf.tSYSHora);
    MyLoginConf.bFoneClassificacaoSainteAct = true;
    MyLoginConf.bFoneClassificacaoEntranteAct = true;
    nLanguage = 0;
    ASSERT_EQ(THelperSQL::GetClassificacaoConf(1), 0);
    // Held by column: the first list has the ids, the second the names at the same index, so "Fila
    // Vendas" is queue 1.
    MyFilaChamadasReceptivas.vFila = {{QStringLiteral("1"), QStringLiteral("2")},
                                      {QStringLiteral("Fila Vendas"), QStringLiteral("Fila Suporte")}};
    MyFilaChamadasReceptivas.nTotalFila = 2;

    // These records are global and outlive a test, so both start again from their defaults;
    // otherwise the former test's call would show through in the fields not set below.
    MyAppControl.MyTelephonyInfo = TTelephonyInfo{};
    MyCallClassificationState = TCallClassificationState{};
    TTelephonyInfo &tel = MyAppControl.MyTelephonyInfo;
    tel.tSIPState = STATE_ONLINE;
    tel.tCallDirection = CALL_OUTGOING;
    tel.sNumber = QStringLiteral("5511988887777");
    tel.MyOutgoingCallInfo.sSIPDialExten = QStringLiteral("D-1001");
    tel.MyOutgoingCallInfo.sCoreHistID = QStringLiteral("7001");
    tel.tCallDisconnectedBy = BY_REMOTE;
    tel.bInCallClassification = true;

    ClassificationServices::InstallDatebookCounters({});
    // The code is read at each call, so a test can change nDatebookCode between two
    // classifications.
    ClassificationServices::InstallInsertDatebookMain([this](const ClassificationServices::TDatebookMainParams &a) {
        appointments.append(a);
        return nDatebookCode;
    });
    controller = std::make_unique<TValidateTelephony>();
    // On an empty log this gives 0 rather than NULL, which keeps the later "id >" condition valid.
    sFirstCallId = QueryValue(QStringLiteral("SELECT COALESCE(MAX(id), 0) FROM tovi_kytagent_dev_call_log"));
}

void ClassificationFixture::TearDown()
{
    ClassificationServices::InstallInsertDatebookMain(nullptr);
    controller.reset();
    DevDatabaseFixture::TearDown();
}

QList<QStringList> ClassificationFixture::StoredClassifications() const
{
    // Classifications are stored on threads of their own; reading before they end would miss rows.
    EXPECT_TRUE(TRunQuerySQLThread::WaitForAll(30000));
    const QString sCalls = QueryValue(
        QStringLiteral("SELECT COALESCE(GROUP_CONCAT(arguments ORDER BY id SEPARATOR '\x1e'), '') FROM "
                       "tovi_kytagent_dev_call_log WHERE proc_name = 'spCoreFoneClassificacao_v9' AND id > ") +
        sFirstCallId);
    QList<QStringList> vCalls;
    // Character 30 is the \x1e the query joins rows with. No rows give an empty list, while the
    // split at "|" keeps empty arguments, so the Stored positions hold.
    for (const QString &sCall : sCalls.split(QChar(30), Qt::SkipEmptyParts))
        vCalls.append(sCall.split(QLatin1Char('|')));
    return vCalls;
}

QStringList ClassificationFixture::Boxes() const
{
    QStringList vTexts;
    for (const RecordingNotifier::Shown &shown : notifier->messages)
        vTexts.append(shown.sText);
    return vTexts;
}

TCallClassificationParams ClassificationFixture::Manual(const QString &sQueue, const QString &sClassification,
                                                        const QString &sSubClassification)
{
    TCallClassificationParams p;
    p.sQueue = sQueue;
    p.sClassification = sClassification;
    p.sSubClassification = sSubClassification;
    p.sAgenteCod = QStringLiteral("2");
    return p;
}
