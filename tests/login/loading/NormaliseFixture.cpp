/*
 * Prepares the global records for the configuration pass and captures what it does. Reset writes
 * an accepted row, a small users list and one audio device each way; Normalise then runs the pass
 * with a scripted lock, and Collected and Logged read its messages and log lines. Since the pass
 * works on globals, SetUp and TearDown bracket them, and Reset must run again before a case that
 * needs a fresh start.
 */
#include "NormaliseFixture.h"

#include "core/log/LogRings.h"
#include "core/log/Logger.h"
#include "core/records/Variables.h"
#include "core/records/ConfigListsTelephony.h"
#include "login/loading/LoginNormalise.h"
#include "platform/audio/AudioDevices.h"

#include <vector>

void NormaliseFixture::SetUp()
{
    // The former value is kept for TearDown to put back.
    bWasRunning = MyAppInfo.bIsRunning.exchange(true);
    OpenLogRings();
    // The lambdas read the members at call time, so a test can change the counts after SetUp. They
    // hold this, so TearDown must remove them before the fixture goes.
    AudioDevices::SetCountsForTests([this] { return nOutputDevices; }, [this] { return nInputDevices; });
    Reset();
}

void NormaliseFixture::Reset()
{
    nOutputDevices = nInputDevices = 1;
    bLockReleased = true;
    vLocks.clear();
    MyConfigInfo = TConfigInfo{};
    MyConfigInfo.nLogVerbose = LOG_LEVEL_INTENSIVE;
    MyConfigInfo.sDatabaseIPDefault = QStringLiteral("10.0.0.5");
    MyConfigInfo.nDatabasePort = 3306;
    MyComposedMessage = TComposedMessage{};
    MyAppControl.MyTelephonyInfo = TTelephonyInfo{};
    MyAppControl.MyNotifications = TNotificationsInfo{};
    MyAppControl.MyPauseControl = TPauseControl{};
    MyTelephonySpy = TTelephonySpy{};
    nLanguage = 0;

    MyLoginConf = TLoginConf{};
    TLoginConf &c = MyLoginConf;
    c.sAgenteCod = QStringLiteral("2");
    c.sAgenteLogin = QStringLiteral("agente1");
    c.bFoneAct = true;
    c.bEquipeAct = c.bOperacaoAct = c.bDepartamentoAct = c.bEmpresaAct = true;
    c.nEquipeCod = c.nEquipeRespCod = c.nOperacaoCod = c.nDepartamentoCod = c.nEmpresaCod = 1;
    c.sEmpresaCNPJ = QStringLiteral("12.345.678/0001-95");
    c.sSipProxyMaster = QStringLiteral("10.0.0.1");
    c.sSipProxySlave = QStringLiteral("200.1.1.1");
    c.nSipPort = 5060;
    c.sSipExten = QStringLiteral("2001");
    c.sSipSecret = QStringLiteral("Sip#2001");
    c.sSipCodecs = QStringLiteral("alaw");
    c.sMasterWebAddr = QStringLiteral("web.example.com");
    c.nMasterWebPort = 443;
    c.sMasterWebProtocol = QStringLiteral("https");
    c.bFoneClassificacaoAutoAct = true;
    c.nFoneAgenteHistoricoQtd = 30;

    // [column, row]: active, code, name, chat nickname.
    MyUsersConf.nTotalUsers = 4;
    MyUsersConf.vUsers = {{"Y", "N", "S", "Y"}, {"2", "3", " 4 ", "5"}, {" Ana ", "Bruno", "Carla", "Davi"},
                          {"Ana", "Bruno", " Carlinha ", "Davi"}};
    // Draining comes first: NewLogLines appends what it takes to vLogLines, so clearing before it
    // would leave old lines for Logged to find.
    NewLogLines();
    vLogLines.clear();
}

void NormaliseFixture::TearDown()
{
    AudioDevices::SetCountsForTests(nullptr, nullptr);
    MyAppInfo.bIsRunning = bWasRunning;
    MyUsersConf = TUsersConf{};
    MyLoginConf = TLoginConf{};
}

void NormaliseFixture::Normalise(TProxyType_OPT tProxyType)
{
    // Stands in for the lock window: notes which lock was asked for and answers with
    // bLockReleased.
    NormaliseLoginConf(tProxyType, [this](TLockApp_OPT tType) {
        vLocks.append(tType);
        return bLockReleased;
    });
}

QStringList NormaliseFixture::Collected()
{
    // nMsgPos is the number of slots in use; entries beyond it are not messages.
    return MyComposedMessage.sMsgs.mid(0, MyComposedMessage.nMsgPos);
}

QStringList NormaliseFixture::NewLogLines()
{
    std::vector<QString> vLines;
    MyLogFifo[LOG_TYPE_GENERAL].TakeAll(vLines);
    QStringList vNew;
    // Cuts up to the first ": " only, so "a: b: c" becomes "b: c".
    for (const QString &sLine : vLines)
        vNew.append(sLine.section(QStringLiteral(": "), 1, -1));
    vLogLines += vNew;
    return vNew;
}

bool NormaliseFixture::Logged(const QString &sText)
{
    // Taking lines empties the queue, so the search runs over all lines kept since the last Reset,
    // including those an earlier call took.
    NewLogLines();
    for (const QString &sLine : std::as_const(vLogLines))
        if (sLine.endsWith(sText))
            return true;
    return false;
}
