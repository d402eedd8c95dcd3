#include "ClassificationRows.h"
#include "ProgramUnderTest.h"

#include "support/DevDatabaseFixture.h"

#include <QDate>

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

    ProgramUnderTest program;
    QString sFirstCall;
};

TEST_F(ClassifyCallTest, AKnownCustomersCallIsPoppedWithItsHistoryAndStoredAsTheAgentClassifiedIt)
{
    program.SetEnvironment(QStringLiteral("KYT_CLASSIFY_SHOTS"), QStringLiteral(KYT_SHOTS));
    ASSERT_TRUE(program.Start(QStringLiteral(KYT_CLASSIFY_DRIVER), QString(), QStringLiteral(KYT_SOUND_SOCKET)));
    for (const char *step : {"login-window", "registered", "available", "ringing", "popped", "wrap-up", "classified"})
        ASSERT_TRUE(program.WaitForStep(step, 40000)) << step << "\n" << program.Story().toStdString();
    ::kill(static_cast<pid_t>(program.driver.processId()), SIGTERM);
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
    EXPECT_EQ(program.Facts(QStringLiteral("customer-after")), QStringList{QString()}) << story;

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
}

} // namespace
