/*
 * Prepares the globals and replaceable hooks that TValidate::Login works with, and takes them down
 * after each test. The hooks count requests in the fixture's members instead of ending the program
 * or opening a window. The base class is set up first and torn down last, since its folder and
 * notifier are used in between.
 */
#include "LoginCheckFixture.h"

#include "core/records/Variables.h"
#include "core/validate/Validate.h"
#include "login/login/LoginSeams.h"
#include "login/login/frmUpdate.h"
#include "login/pause/PauseWidgets.h"
#include "platform/audio/AudioDevices.h"

#include <QCoreApplication>

void LoginCheckFixture::SetUp()
{
    DevDatabaseFixture::SetUp();
    nLoginAttempts = 0;
    nLanguage = 0;
    MyComposedMessage = TComposedMessage{};
    MyAppInfo.sLoginLastGenericToken.clear();
    MyAppInfo.bForceAppTerminate = false;
    MyAppInfo.sUserHomePath = folder->Path() + QStringLiteral("/home/");
    MyMachineInfo.sMainBoard_SerialNumber = QStringLiteral("this-board");
    SetProgramEndRequest([this] { ++nProgramEndRequests; });
    SetPasswordChangeWindow([this] {
        ++nPasswordWindows;
        // Read when the window is asked for, so a test can still choose the answer after SetUp.
        return bPasswordChanged;
    });
    frmUpdate = new TfrmUpdate();
    cboPause = std::make_unique<QComboBox>();
    TPauseWidgets pauseWidgets;
    pauseWidgets.cboPause = cboPause.get();
    SetPauseWidgets(pauseWidgets);
    // The login's device check must not depend on the sound hardware of the test machine.
    AudioDevices::SetCountsForTests([] { return 1; }, [] { return 1; });
}

void LoginCheckFixture::TearDown()
{
    delete std::exchange(frmUpdate, nullptr);
    // The registered widgets hold only a raw pointer to the combo box, so they are cleared before
    // it is destroyed.
    SetPauseWidgets({});
    cboPause.reset();
    AudioDevices::SetCountsForTests(nullptr, nullptr);
    SetProgramEndRequest(nullptr);
    SetPasswordChangeWindow(nullptr);
    StopBackgroundWork();
    // Searched after the background work has stopped, so that its log lines are covered too.
    ExpectNoLogLineHolds(vSecrets);
    // A login set the agent's language: the tests after it start in Portuguese.
    nLanguage = 0;
    DevDatabaseFixture::TearDown();
}

bool LoginCheckFixture::Login(const QString &sUser, const QString &sPassword)
{
    bDatabaseError = false;
    return TValidate::Login(sUser, sPassword, QStringLiteral("127.0.0.1"), PROXY_TYPE_LOCAL, false, bDatabaseError);
}

QStringList LoginCheckFixture::Boxes() const
{
    QStringList vTexts;
    for (const auto &shown : notifier->messages)
        vTexts.append(shown.sText);
    return vTexts;
}

QString LoginCheckFixture::RowsChecksum()
{
    // CONCAT_WS skips NULL, so without IFNULL a value moving between the last two columns could
    // leave the digest unchanged.
    return QueryValue(QStringLiteral(
        "SELECT MD5(GROUP_CONCAT(CONCAT_WS('|', id, active, login, senha, pass_change_act, is_last_change, "
        "IFNULL(recuperar_senha_pergunta, ''), IFNULL(recuperar_senha_resposta, '')) ORDER BY id)) "
        "FROM tovi_work_colaborador_conf"));
}
