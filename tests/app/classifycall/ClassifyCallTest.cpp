#include "ClassificationRows.h"
#include "ProgramUnderTest.h"

#include "support/DevDatabaseFixture.h"
#include "support/ProcessSignal.h"

#include <QDate>
#include <QEventLoop>
#include <QFile>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QProcess>
#include <QTcpServer>
#include <QTcpSocket>
#include <QTemporaryDir>
#include <QThread>
#include <QTimer>
#include <QUrlQuery>

#include <csignal>

namespace {

// The real program, logged in as the working-day agent, takes a known
// customer's call, pops the customer and classifies the call.
class ClassifyCallTest : public DevDatabaseFixture
{
protected:
    void SetUp() override
    {
        DevDatabaseFixture::SetUp();
        sFirstCall = QueryValue(QStringLiteral("SELECT COALESCE(MAX(id), 0) FROM tovi_kytagent_dev_call_log"));
        ASSERT_TRUE(program.Prepare(DatabasePort(), 3));
    }

    // The arguments of the classifications agent 4901 stored since the test began.
    QList<QStringList> StoredClassifications() const
    {
        const QString sRows = QueryValue(ClassificationRows::Query(sFirstCall));
        QList<QStringList> vStored;
        for (const QString &sRow : sRows.split(QLatin1Char('\n'), Qt::SkipEmptyParts))
            vStored.append(sRow.split(QLatin1Char('|')));
        return vStored;
    }

    // Fila Suporte › Informação › Dúvida respondida opens the demo's custom form;
    // the steps of the test's calls go with the test.
    void SupportsAnswerOpensTheDemoForm()
    {
        ExecWithCleanup(QStringLiteral("UPDATE tovi_pabx_serv_fila_universal_classificacao_has_sub SET form_externo = 'Y', "
                                       "form_externo_conf_id = 1 WHERE id = 53"),
                        QStringLiteral("UPDATE tovi_pabx_serv_fila_universal_classificacao_has_sub SET form_externo = 'N', "
                                       "form_externo_conf_id = NULL WHERE id = 53"));
        ExecWithCleanup(QStringLiteral("SELECT 1"),
                        QStringLiteral("DELETE FROM tovi_form_steps WHERE telefone = '11987654321'"));
    }

    // The states of the steps of the test customer's calls' forms.
    QString FormStepStates() const
    {
        return QueryValue(
            QStringLiteral("SELECT GROUP_CONCAT(controle) FROM tovi_form_steps WHERE telefone = '11987654321'"));
    }

    // The driver's script run with its pictures through its steps, then ended;
    // a step not reached fails the test.
    void RunTheScript(const QString &sScript, std::initializer_list<const char *> vSteps)
    {
        program.SetEnvironment(QStringLiteral("KYT_CLASSIFY_SHOTS"), QStringLiteral(KYT_SHOTS));
        program.SetEnvironment(QStringLiteral("KYT_CLASSIFY_SCRIPT"), sScript);
        ASSERT_TRUE(program.Start(QStringLiteral(KYT_CLASSIFY_DRIVER), QString(), QStringLiteral(KYT_SOUND_SOCKET)));
        for (const char *step : vSteps)
            ASSERT_TRUE(program.WaitForStep(step, 40000)) << step << "\n" << program.Story().toStdString();
        SignalIfRunning(program.driver, SIGTERM);
        ASSERT_TRUE(program.driver.waitForFinished(25000));
    }

    ProgramUnderTest program;
    QString sFirstCall;
};

TEST_F(ClassifyCallTest, AKnownCustomersCallIsPoppedWithItsHistoryAndStoredAsTheAgentClassifiedIt)
{
    program.SetEnvironment(QStringLiteral("KYT_CLASSIFY_SHOTS"), QStringLiteral(KYT_SHOTS));
    ASSERT_TRUE(program.Start(QStringLiteral(KYT_CLASSIFY_DRIVER), QString(), QStringLiteral(KYT_SOUND_SOCKET)));
    for (const char *step : {"login-window", "registered", "available", "ringing", "popped", "wrap-up", "classified",
                             "second-ringing", "second-popped", "second-wrap-up", "second-done"})
        ASSERT_TRUE(program.WaitForStep(step, 40000)) << step << "\n" << program.Story().toStdString();
    SignalIfRunning(program.driver, SIGTERM);
    ASSERT_TRUE(program.driver.waitForFinished(25000));
    const std::string story = program.Story().toStdString();

    EXPECT_TRUE(program.printed.filter(QStringLiteral("BOX")).isEmpty()) << story;
    EXPECT_TRUE(program.Facts(QStringLiteral("missing")).isEmpty()) << story;
    // The demo customer of control id 520001, as its row holds it.
    EXPECT_EQ(program.Facts(QStringLiteral("customer")), QStringList{QStringLiteral("Mariana Duarte")}) << story;
    EXPECT_EQ(program.Facts(QStringLiteral("phone")), QStringList{QStringLiteral("(11)98765-4321")}) << story;
    // The history of the customer's contact: this very call (control and
    // history row 520001, today) and the three before it.
    const QStringList vHistory = program.Facts(QStringLiteral("history"));
    const QString sToday = QDate::currentDate().toString(QStringLiteral("dd/MM/yyyy"));
    EXPECT_EQ(vHistory.size(), 4) << story;
    EXPECT_EQ(vHistory.filter(QStringLiteral("|Cliente pediu segunda via.")).value(0).left(10), sToday) << story;
    EXPECT_EQ(vHistory.filter(QStringLiteral("|Dúvida sobre a fatura -- resolvida.")).size(), 1) << story;
    EXPECT_TRUE(vHistory.filter(QStringLiteral("Outro cliente.")).isEmpty()) << story;
    // The 360 view: one bar per service counted, and the first call's bar
    // fills the detail panel with the note of the grid's first row.
    const QStringList vBars = program.Facts(QStringLiteral("bars"));
    ASSERT_EQ(vBars.size(), 1) << story;
    const QStringList vCounts = vBars.first().split(QStringLiteral(" of "));
    EXPECT_EQ(vCounts.value(0), vCounts.value(1)) << story;
    EXPECT_GE(vCounts.value(0).toInt(), 4) << story;
    EXPECT_EQ(program.Facts(QStringLiteral("detail")), QStringList{vHistory.value(0).section(u'|', 1)}) << story;
    // The customer hung up (BY_REMOTE), played the whole call, and the
    // classification ended the wrap-up and cleared the customer page.
    EXPECT_EQ(program.Facts(QStringLiteral("ended-by")), QStringList{QStringLiteral("2")}) << story;
    EXPECT_EQ(program.Facts(QStringLiteral("customer-peer")), QStringList{QStringLiteral("ok")}) << story;
    EXPECT_EQ(program.Facts(QStringLiteral("customer-after")), QStringList{QStringLiteral("[]")}) << story;
    // The next caller is another customer: his page shows his one service and
    // nothing of the service clicked on the first call, not even its link.
    EXPECT_EQ(program.Facts(QStringLiteral("second-history")).join(u'\n').section(u'|', 1).toStdString(),
              "Outro cliente.")
        << story;
    EXPECT_EQ(program.Facts(QStringLiteral("second-details")), QStringList{QStringLiteral("0 0")}) << story;

    // Argument positions of the stored classification. The observation goes
    // with its SQL-sensitive characters as numeric entities; the team does
    // not rate calls, so the quality is 0.
    enum { Classe = 7, Codigo = 8, Telefone = 10, Fila = 11, AutoAct = 12, AutoTipo = 13, Finalizadora = 14,
           Classif = 21, SubClassif = 22, Obs = 23, AgendaTipo = 28, Quality = 39, Event = 40 };
    const QList<QStringList> vStored = StoredClassifications();
    ASSERT_EQ(vStored.size(), 1) << story;
    const std::pair<int, QString> vExpected[] = {
        {Classe, QStringLiteral("1")},          {Codigo, QStringLiteral("520001")},
        {Telefone, QStringLiteral("11987654321")}, {Fila, QStringLiteral("2")},
        {AutoAct, QStringLiteral("False")},     {AutoTipo, QStringLiteral("0")},
        {Finalizadora, QStringLiteral("True")}, {Classif, QStringLiteral("52")},
        {SubClassif, QStringLiteral("53")},     {Obs, QStringLiteral("Segunda via enviada por e&#45;mail.")},
        {AgendaTipo, QStringLiteral("N")},      {Quality, QStringLiteral("0")},
        {Event, QStringLiteral("COMPLETECALLER")}};
    for (const auto &[nColumn, sValue] : vExpected)
        EXPECT_EQ(vStored.first().value(nColumn), sValue) << "argument " << nColumn << "\n" << story;
    // The platform keeps the classification and the note on the call's history row, which the History lists.
    EXPECT_EQ(QueryValue(QStringLiteral("SELECT CONCAT_WS('|', tovi_pabx_serv_fila_universal_classificacao_conf_id, "
                                        "tovi_pabx_serv_fila_universal_classificacao_sub_conf_id, observacao) FROM "
                                        "tovi_core_contatos_hist WHERE id = 520001")),
              QStringLiteral("52|53|Segunda via enviada por e&#45;mail."));
}

// The wrap-up's lists and calendar under the mouse, with the window at the
// screen's left edge: a list the program dropped down hangs below its box, and
// a click on the box leaves it open and picks nothing; the call-back's calendar
// opens whole on the screen beside the slide bar, and again from its date
// field's button once it was closed.
TEST_F(ClassifyCallTest, TheWrapUpsListsPickOnlyWhatTheAgentClicksAndTheCalendarOpensAgainOnTheScreen)
{
    ASSERT_NO_FATAL_FAILURE(RunTheScript(QStringLiteral("lists"),
                                         {"login-window", "registered", "available", "ringing", "wrap-up",
                                          "queues-open", "classifications-dropped", "classifications-open",
                                          "subclassifications-dropped", "calendar", "calendar-again", "done"}));
    const std::string story = program.Story().toStdString();
    const auto fact = [&](const char *sName) { return program.Facts(QString::fromLatin1(sName)).value(0); };

    EXPECT_TRUE(program.Facts(QStringLiteral("missing")).isEmpty()) << story;
    EXPECT_EQ(fact("box-clicked"), QStringLiteral("- 1")) << story;
    EXPECT_EQ(fact("dropped"), QStringLiteral("- 1")) << story;
    EXPECT_EQ(fact("calendar"), QStringLiteral("1 1 1")) << story;
    EXPECT_EQ(fact("calendar-closed").left(1), QStringLiteral("0")) << story;
    EXPECT_EQ(fact("calendar-again"), QStringLiteral("1 1 1")) << story;
}

// Venda › Retornar drops the call-back's kind down; the agent clicks into the
// note instead and types it: the click reaches the note and no list drops
// again. She picks the group call-back, whose calendar leaves the hour in
// sight, clicks into the hour the program filled and types hers, and saves:
// the call's row holds her note and her hour.
TEST_F(ClassifyCallTest, ANoteTypedWhileTheProgramDropsTheWrapUpsListsIsStoredAsTyped)
{
    ASSERT_NO_FATAL_FAILURE(RunTheScript(QStringLiteral("note"),
                                         {"login-window", "registered", "available", "ringing", "wrap-up",
                                          "queues-open", "classifications-dropped", "subclassifications-dropped",
                                          "kinds-dropped", "kinds-open", "calendar", "classified"}));
    const std::string story = program.Story().toStdString();
    const auto fact = [&](const char *sName) { return program.Facts(QString::fromLatin1(sName)).value(0); };

    EXPECT_TRUE(program.Facts(QStringLiteral("missing")).isEmpty()) << story;
    EXPECT_EQ(fact("note-clicked"), QStringLiteral("1 0")) << "focus in the note, no list down\n" << story;
    EXPECT_EQ(fact("note"), QStringLiteral("Cliente pede retorno amanha")) << story;
    EXPECT_EQ(fact("kind"), QStringLiteral("- 0")) << story;
    EXPECT_EQ(fact("calendar-over-hour"), QStringLiteral("0")) << story;
    EXPECT_EQ(fact("hour"), QStringLiteral("17:30")) << story;
    EXPECT_TRUE(program.printed.filter(QStringLiteral("BOX")).isEmpty()) << story;
    enum { Obs = 23, AgendaTipo = 28, AgendaHora = 30 };
    const QList<QStringList> vStored = StoredClassifications();
    ASSERT_EQ(vStored.size(), 1) << story;
    EXPECT_EQ(vStored.first().value(AgendaTipo), QStringLiteral("G")) << story;
    EXPECT_EQ(vStored.first().value(AgendaHora), QStringLiteral("17:30")) << story;
    EXPECT_EQ(QueryValue(QStringLiteral("SELECT observacao FROM tovi_core_contatos_hist WHERE id = 520001")),
              QStringLiteral("Cliente pede retorno amanha"));
}

// The agent saves the classification of a call whose sub-classification
// opened a custom form, while another session holds the form's steps, and the
// wrap-up runs out of time as the save waits for them: the call is classified
// once, as the agent chose it, its wrap-up ends once, and the agent is told of
// no failure.
TEST_F(ClassifyCallTest, AWrapUpTimingOutWhileTheAgentsSaveWaitsIsClassifiedOnceAsTheAgentChose)
{
    SupportsAnswerOpensTheDemoForm();
    program.SetEnvironment(QStringLiteral("KYT_CLASSIFY_SCRIPT"), QStringLiteral("held-save"));
    ASSERT_TRUE(program.Start(QStringLiteral(KYT_CLASSIFY_DRIVER), QString(), QStringLiteral(KYT_SOUND_SOCKET)));
    for (const char *step :
         {"login-window", "registered", "available", "ringing", "wrap-up", "form-opened", "timed-out", "classified"})
        ASSERT_TRUE(program.WaitForStep(step, 40000)) << step << "\n" << program.Story().toStdString();
    SignalIfRunning(program.driver, SIGTERM);
    ASSERT_TRUE(program.driver.waitForFinished(25000));
    const std::string story = program.Story().toStdString();

    EXPECT_EQ(program.Facts(QStringLiteral("held")), QStringList{QStringLiteral("1")}) << story;
    EXPECT_TRUE(program.printed.filter(QStringLiteral("BOX")).isEmpty()) << story;
    EXPECT_TRUE(program.Facts(QStringLiteral("missing")).isEmpty()) << story;
    enum { AutoAct = 12, Obs = 23 };
    const QList<QStringList> vStored = StoredClassifications();
    ASSERT_EQ(vStored.size(), 1) << story;
    EXPECT_EQ(vStored.first().value(AutoAct), QStringLiteral("False")) << story;
    EXPECT_EQ(vStored.first().value(Obs), QStringLiteral("Salva pelo agente.")) << story;
    EXPECT_EQ(FormStepStates(),
              QStringLiteral("FINISHED"));
    // The end of the wrap-up (the line's state 11) is recorded once.
    EXPECT_EQ(QueryValue(QStringLiteral("SELECT COUNT(*) FROM tovi_kytagent_dev_call_log WHERE id > ") + sFirstCall +
                         QStringLiteral(" AND proc_name = 'spSipStateMachine_v3' AND arguments LIKE '4901|%' AND "
                                        "SUBSTRING_INDEX(SUBSTRING_INDEX(arguments, '|', 7), '|', -1) = '11'")),
              QStringLiteral("1"));
}

// The development platform's web endpoint, answering for the test's copy of the database.
class PlatformWebEndpoint
{
public:
    PlatformWebEndpoint()
    {
        QTcpServer probe;
        if (!probe.listen(QHostAddress::LocalHost))
            return;
        nPort = probe.serverPort();
        probe.close();
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        environment.insert(QStringLiteral("KYT_WEB_DB"), DevDatabaseFixture::DatabaseName());
        environment.insert(QStringLiteral("KYT_WEB_DB_SOCKET"), QStringLiteral(KYT_DB_SOCKET));
        socat.setProcessEnvironment(environment);
        socat.start(QStringLiteral("socat"), {QStringLiteral("TCP-LISTEN:%1,bind=127.0.0.1,reuseaddr,fork").arg(nPort),
                                              QStringLiteral("EXEC:") + QStringLiteral(KYT_WEB_ANSWER)});
        socat.waitForStarted();
        for (int nTry = 0; nTry < 100 && socat.state() == QProcess::Running; ++nTry) {
            QTcpSocket knock;
            knock.connectToHost(QHostAddress::LocalHost, nPort);
            if (knock.waitForConnected(100))
                return;
            QThread::msleep(50);
        }
        nPort = 0;
    }
    ~PlatformWebEndpoint()
    {
        socat.terminate();
        socat.waitForFinished(5000);
    }

    quint16 nPort = 0;

private:
    QProcess socat;
};

// "<status> <page>" of a form posted to the address as a browser posts it.
QString Post(const QUrl &address, const QList<std::pair<QString, QString>> &vFields)
{
    QUrlQuery form;
    for (const auto &[sName, sValue] : vFields)
        form.addQueryItem(sName, QString::fromUtf8(QUrl::toPercentEncoding(sValue)));
    QNetworkAccessManager network;
    QNetworkRequest request(address);
    request.setHeader(QNetworkRequest::ContentTypeHeader, QStringLiteral("application/x-www-form-urlencoded"));
    QNetworkReply *reply = network.post(request, form.query(QUrl::FullyEncoded).toUtf8());
    QEventLoop wait;
    QObject::connect(reply, &QNetworkReply::finished, &wait, &QEventLoop::quit);
    QTimer::singleShot(15000, &wait, &QEventLoop::quit);
    wait.exec();
    const QString sAnswer = QStringLiteral("%1 %2").arg(reply->attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt())
                                .arg(QString::fromUtf8(reply->readAll()));
    reply->deleteLater();
    return sAnswer;
}

// The custom form of the sub-classification, opened at the development
// platform's page: the agent's save before the form is filled is refused with
// 6064, the page's submission marks the step filled with the agent's answers
// kept as typed, and the next save stores the call and finishes the step,
// which no later submission reopens. An address that names no step is refused.
TEST_F(ClassifyCallTest, TheCustomFormSubmittedOnThePlatformsPageLetsTheAgentFinishTheClassification)
{
    PlatformWebEndpoint endpoint;
    ASSERT_NE(endpoint.nPort, 0);
    SupportsAnswerOpensTheDemoForm();
    const QString sDemoAddress = QueryValue(QStringLiteral("SELECT url FROM tovi_form_conf WHERE id = 1"));
    ExecWithCleanup(QStringLiteral("UPDATE tovi_form_conf SET url = REGEXP_REPLACE(url, ':[0-9]+/forms/', ':%1/forms/') "
                                   "WHERE id = 1")
                        .arg(endpoint.nPort),
                    QStringLiteral("UPDATE tovi_form_conf SET url = '%1' WHERE id = 1").arg(sDemoAddress));
    program.SetEnvironment(QStringLiteral("KYT_CLASSIFY_SCRIPT"), QStringLiteral("form-page"));
    ASSERT_TRUE(program.Start(QStringLiteral(KYT_CLASSIFY_DRIVER), QString(), QStringLiteral(KYT_SOUND_SOCKET)));
    for (const char *step : {"login-window", "registered", "available", "ringing", "wrap-up", "form-opened"})
        ASSERT_TRUE(program.WaitForStep(step, 40000)) << step << "\n" << program.Story().toStdString();
    const QUrl address(program.WaitForLine(QStringLiteral("FACT form-address "), 40000).section(u' ', 2));
    ASSERT_EQ(address.port(), endpoint.nPort) << program.Story().toStdString();
    const QString sStep = QUrlQuery(address).queryItemValue(QStringLiteral("step"));
    const QString sPlan = QStringLiteral("Plano 100' OR '1'='1; DROP TABLE tovi_form_steps; -- & <b>ç</b>");
    // The demo's answers of earlier forms may name a step of the same number.
    const QString sAnswersBefore = QueryValue(QStringLiteral("SELECT COALESCE(MAX(id), 0) FROM tovi_form_hist"));

    QUrl elsewhere = address;
    elsewhere.setQuery(QStringLiteral("step=") + sStep + QStringLiteral("%20OR%201=1"));
    EXPECT_TRUE(Post(elsewhere, {{QStringLiteral("acao"), QStringLiteral("Enviar")}}).startsWith(u"404 "));
    EXPECT_TRUE(Post(address, {{QStringLiteral("plano"), sPlan}, {QStringLiteral("obs"), QStringLiteral("Entrega amanhã.")},
                               {QStringLiteral("acao"), QStringLiteral("Enviar")}})
                    .startsWith(u"200 "));
    for (const char *step : {"form-filled", "classified"})
        ASSERT_TRUE(program.WaitForStep(step, 40000)) << step << "\n" << program.Story().toStdString();
    EXPECT_TRUE(Post(address, {{QStringLiteral("acao"), QStringLiteral("Cancelar")}}).startsWith(u"409 "));
    SignalIfRunning(program.driver, SIGTERM);
    ASSERT_TRUE(program.driver.waitForFinished(25000));
    const std::string story = program.Story().toStdString();

    EXPECT_EQ(program.Facts(QStringLiteral("refused-while-open")), QStringList{QStringLiteral("1")}) << story;
    EXPECT_EQ(program.printed.filter(QStringLiteral("BOX")).filter(QStringLiteral("6064")).size(), 1) << story;
    enum { SubClassif = 22, Obs = 23 };
    const QList<QStringList> vStored = StoredClassifications();
    ASSERT_EQ(vStored.size(), 1) << story;
    EXPECT_EQ(vStored.first().value(SubClassif), QStringLiteral("53")) << story;
    EXPECT_EQ(vStored.first().value(Obs), QStringLiteral("Venda fechada.")) << story;
    EXPECT_EQ(FormStepStates(),
              QStringLiteral("FINISHED"));
    EXPECT_EQ(QueryValue(QStringLiteral("SELECT CONCAT_WS('|', COUNT(*), MAX(resp01), MAX(resp02)) FROM tovi_form_hist "
                                        "WHERE id > %1 AND tovi_form_steps_id = %2")
                             .arg(sAnswersBefore, sStep)),
              QStringLiteral("1|") + sPlan + QStringLiteral("|Entrega amanhã."));
}

// The agent picks a queue and a classification but no sub-classification
// before the wrap-up runs out: the automatic classification stores the call
// under the classification picked, not under none.
TEST_F(ClassifyCallTest, AWrapUpThatRunsOutBeforeTheSubClassificationKeepsTheClassificationPicked)
{
    program.SetEnvironment(QStringLiteral("KYT_CLASSIFY_SCRIPT"), QStringLiteral("timed-out-pick"));
    ASSERT_TRUE(program.Start(QStringLiteral(KYT_CLASSIFY_DRIVER), QString(), QStringLiteral(KYT_SOUND_SOCKET)));
    for (const char *step : {"login-window", "registered", "available", "ringing", "wrap-up", "queues-open",
                             "classifications-dropped", "subclassifications-dropped", "classified"})
        ASSERT_TRUE(program.WaitForStep(step, 40000)) << step << "\n" << program.Story().toStdString();
    SignalIfRunning(program.driver, SIGTERM);
    ASSERT_TRUE(program.driver.waitForFinished(25000));
    const std::string story = program.Story().toStdString();

    EXPECT_TRUE(program.Facts(QStringLiteral("missing")).isEmpty()) << story;
    EXPECT_EQ(program.Facts(QStringLiteral("picked")), QStringList{QStringLiteral("Informação 0|- 0")}) << story;
    EXPECT_TRUE(program.printed.filter(QStringLiteral("BOX")).isEmpty()) << story;
    enum { Fila = 11, AutoAct = 12, AutoTipo = 13, Classif = 21, SubClassif = 22 };
    const QList<QStringList> vStored = StoredClassifications();
    ASSERT_EQ(vStored.size(), 1) << story;
    const QStringList &vRow = vStored.first();
    EXPECT_EQ(vRow.value(AutoAct), QStringLiteral("True")) << story;
    EXPECT_EQ(vRow.value(AutoTipo), QStringLiteral("2")) << story;
    EXPECT_EQ(vRow.value(Fila), QueryValue(QStringLiteral("SELECT id FROM tovi_pabx_serv_fila_universal_ctr WHERE "
                                                          "descricao = 'Fila Suporte'")))
        << story;
    EXPECT_EQ(vRow.value(Classif), QueryValue(QStringLiteral("SELECT id FROM tovi_pabx_serv_fila_universal_"
                                                             "classificacao_conf WHERE descricao = 'Informação'")))
        << story;
    EXPECT_EQ(vRow.value(SubClassif), QStringLiteral("0")) << story;
}

// Values a customer's row may hold that a shell, an option parser or a
// browser would read as more than text; the screen pop shows the last
// '#'-separated part of a custom field.
const QString sHostileName =
    QStringLiteral("Ana \"Zé\" O'Brien \\ $(id) `id`; rm -rf /tmp/x & a=b | c > d --help");
const QString sHostileField = QStringLiteral("javascript:alert(1) %0A ${PATH} ") + QString(2048, u'x');

// Escapes a value for a single-quoted MariaDB literal.
QString Literal(const QString &sValue)
{
    QString sEscaped = sValue;
    sEscaped.replace(u'\\', QStringLiteral("\\\\")).replace(u'\'', QStringLiteral("''"));
    return u'\'' + sEscaped + u'\'';
}

// A call's start integration of the program kind, pointed at a stand-in that
// writes the arguments it got, each ended by a NUL, runs for a customer whose
// row holds hostile values: nothing of them reaches a shell or adds an argument.
TEST_F(ClassifyCallTest, ACallsStartIntegrationHandsTheHostileCustomerValuesToItsProgramAsSeparateArguments)
{
    QTemporaryDir scratch;
    ASSERT_TRUE(scratch.isValid());
    const QString sOutput = scratch.filePath(QStringLiteral("arguments"));
    const QString sStandIn = scratch.filePath(QStringLiteral("stand-in.sh"));
    {
        QFile script(sStandIn);
        ASSERT_TRUE(script.open(QIODevice::WriteOnly));
        script.write(QStringLiteral("#!/bin/sh\nprintf '%s\\0' \"$@\" > '%1.part' && mv '%1.part' '%1'\n")
                         .arg(sOutput)
                         .toUtf8());
        script.close();
        ASSERT_TRUE(script.setPermissions(QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner));
    }

    ExecWithCleanup(QStringLiteral("INSERT INTO tovi_core_contatos_ctrl (id, datahora, data, class, canal, ddr, telefone, "
                                   "nome, email, tovi_call_empresa_conf_id, is_campo_01) VALUES (520090, NOW(), "
                                   "CURDATE(), 1, 1, '1140028922', '11987654321', %1, 'ana@example.com', 1, %2)")
                        .arg(Literal(sHostileName), Literal(QStringLiteral("SIM#Obs#") + sHostileField)),
                    QStringLiteral("DELETE FROM tovi_core_contatos_ctrl WHERE id = 520090"));
    // Program kind (stored one above the runner's), first in the phone-start
    // group; each slot named with an empty name goes out as the bare value.
    ExecWithCleanup(QStringLiteral("INSERT INTO tovi_kytagent_integrador_conf (id, active, descricao, integrador_tipo, "
                                   "integrador_dest, integrador_autenticacao_tipo, integrador_sepa, param0_act, "
                                   "param0_val, param0_nome_act, param1_act, param1_val, param1_nome_act, param2_act, "
                                   "param2_val, param2_nome_act) VALUES (3301, 'Y', 'Programa de teste', '2', %1, '', ' ', "
                                   "'Y', 'CALL_TELEFONE', 'Y', 'Y', 'CLIENTE_NOME', 'Y', 'Y', 'CAMPO01', 'Y')")
                        .arg(Literal(sStandIn)),
                    QStringLiteral("DELETE FROM tovi_kytagent_integrador_conf WHERE id = 3301"));
    ExecWithCleanup(QStringLiteral("INSERT INTO tovi_kytagent_grupo_integrador_has_integrador (id, active, prioridade, "
                                   "tovi_kytagent_grupo_integrador_conf_id, tovi_kytagent_integrador_conf_id) "
                                   "VALUES (3301, 'Y', 0, 1, 3301)"),
                    QStringLiteral("DELETE FROM tovi_kytagent_grupo_integrador_has_integrador WHERE id = 3301"));

    program.SetEnvironment(QStringLiteral("KYT_CLASSIFY_SHOTS"), QStringLiteral(KYT_SHOTS));
    program.SetEnvironment(QStringLiteral("KYT_CLASSIFY_SCRIPT"), QStringLiteral("integration"));
    program.SetEnvironment(QStringLiteral("KYT_CLASSIFY_IDS"), QStringLiteral("TEL#DDR#520090#1#520090####"));
    program.SetEnvironment(QStringLiteral("KYT_INTEGRATION_OUTPUT"), sOutput);
    ASSERT_TRUE(program.Start(QStringLiteral(KYT_CLASSIFY_DRIVER), QString(), QStringLiteral(KYT_SOUND_SOCKET)));
    for (const char *step : {"login-window", "registered", "available", "ringing", "integrated", "wrap-up", "done"})
        ASSERT_TRUE(program.WaitForStep(step, 40000)) << step << "\n" << program.Story().toStdString();
    SignalIfRunning(program.driver, SIGTERM);
    ASSERT_TRUE(program.driver.waitForFinished(25000));
    const std::string story = program.Story().toStdString();

    QFile output(sOutput);
    ASSERT_TRUE(output.open(QIODevice::ReadOnly)) << story;
    QList<QByteArray> vArguments = output.readAll().split('\0');
    ASSERT_EQ(vArguments.takeLast(), QByteArray()) << story;
    const QStringList vNumber = program.Facts(QStringLiteral("number"));
    ASSERT_EQ(vNumber.size(), 1) << story;
    ASSERT_FALSE(vNumber.first().isEmpty()) << story;
    ASSERT_EQ(vArguments.size(), 3) << story;
    EXPECT_EQ(QString::fromUtf8(vArguments[0]), vNumber.first());
    EXPECT_EQ(QString::fromUtf8(vArguments[1]), sHostileName);
    EXPECT_EQ(QString::fromUtf8(vArguments[2]), sHostileField);
}

} // namespace
