/*
 * Empties the global configuration records before each test and draws a block of row ids, which
 * keeps the records and rows of one test apart from another's. After the test it searches the log
 * for a list of texts that must not be there.
 */
#include "ConfigFixture.h"

#include "core/records/Variables.h"

#include <QRandomGenerator>

namespace {

// What no log line may ever carry: the demo's secrets and password hashes, the password key.
const QStringList vSecrets{
    QStringLiteral("Sip#2000-demo"), QStringLiteral("Sip#2001-demo"), QStringLiteral("Sip#2002-demo"),
    QStringLiteral("Sip#2003-demo"), QStringLiteral("demo-client-secret"),
    QStringLiteral("3c09d1f4b8e2706a5d94c1b3f08e6a27"),
    QStringLiteral("ee97241748db6945fa4eb144b46b5e8045f5312225293b"),
    QStringLiteral("6dece146c71b3f7027358933f1a94ca239dad4b82d1b5f"),
    QStringLiteral("85167228a72940a2dbfcfd54e9b9c7e900c71d0677032e"), QStringLiteral("Inicial#2026"),
    QStringLiteral("c3e9d1b07f54a8e2d6b1f09c4a7e3d58")};

} // namespace

void ConfigFixture::SetUp()
{
    DevDatabaseFixture::SetUp();
    MyUsersConf = {};
    MyTeamsConf = {};
    MyMensageriaConf = {};
    MyGeneralDefaultResponseConf = {};
    MyCentroCustoConf = {};
    MyPausaConf = {};
    MyPausaAgendadaConf = {};
    MyLogoffPendente = {};
    MyVersaoConf = {};
    MyComposedMessage = {};
    nLanguage = 0;
    // Bases are multiples of 100 from 100000 to 900099900. Two different bases therefore share no
    // id for n from 0 to 99, and the largest id still fits an int.
    nIdBase = 100000 + 100 * static_cast<int>(QRandomGenerator::global()->bounded(9000000));
}

void ConfigFixture::TearDown()
{
    // Whatever a test did, no secret reached a log line.
    StopBackgroundWork();
    // Searched only after the background work has stopped, so that no late line is missed.
    ExpectNoLogLineHolds(vSecrets);
    DevDatabaseFixture::TearDown();
}

int ConfigFixture::Id(int n) const
{
    return nIdBase + n;
}

QString ConfigFixture::IdText(int n) const
{
    return QString::number(Id(n));
}
