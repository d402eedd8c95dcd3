#pragma once

#include "ProgramUnderTest.h"
#include "support/DevDatabaseFixture.h"
#include "support/ProcessSignal.h"

#include <QFile>

#include <csignal>

// What the offline-message end-to-end tests share: the agent caixa (7501) in
// the language of the test's parameter (0 BR, 1 US, 2 ES), the real program
// started by a driver, and that program ended when the test ends.
class OfflineProgramFixture : public DevDatabaseFixture, public ::testing::WithParamInterface<int>
{
protected:
    // The agent's row and the driver speak the parameter's language.
    void SpeakTheParametersLanguage()
    {
        ExecWithCleanup(QStringLiteral("UPDATE tovi_work_colaborador_conf SET agente_idioma = %1 WHERE id = 7501")
                            .arg(GetParam() + 1),
                        QStringLiteral("UPDATE tovi_work_colaborador_conf SET agente_idioma = 1 WHERE id = 7501"));
        const char *const sLanguages[] = {"BR", "US", "ES"};
        program.SetEnvironment(QStringLiteral("KYT_DRIVER_LANGUAGE"), QString::fromLatin1(sLanguages[GetParam()]));
    }

    // A stock larger than what caixa holds, so that the refresh cycle asks
    // the pool, and a second's wait for the pool's answer.
    void AskThePoolAtEachCycle()
    {
        const QString sShipped = QueryValue(QStringLiteral("SELECT mensageria_estoque_min FROM tovi_work_equipe_conf WHERE id = 1"));
        ExecWithCleanup(QStringLiteral("UPDATE tovi_work_equipe_conf SET mensageria_estoque_min = 40 WHERE id = 1"),
                        QStringLiteral("UPDATE tovi_work_equipe_conf SET mensageria_estoque_min = %1 WHERE id = 1").arg(sShipped));
    }

    // After program.Prepare: the pool's assignment is waited for a second.
    bool WaitASecondForThePool()
    {
        QFile settings(program.home.filePath(QStringLiteral("Lib/Config.ini")));
        if (!settings.open(QIODevice::Append))
            return false;
        settings.write("\r\n[OTHER_OPTIONS]\r\nOFFLINEMESSAGE_ASSIGN_WAIT_SEC=1\r\n");
        return true;
    }

    void EndTheProgram()
    {
        if (program.driver.state() != QProcess::NotRunning) {
            SignalIfRunning(program.driver, SIGTERM);
            program.driver.waitForFinished(25000);
        }
    }

    void TearDown() override
    {
        EndTheProgram();
        DevDatabaseFixture::TearDown();
    }

    QString Fact(const char *sName) const { return program.Facts(QString::fromLatin1(sName)).value(0); }

    ProgramUnderTest program;
};
