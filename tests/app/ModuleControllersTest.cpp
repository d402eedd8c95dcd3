/*
 * Runs the start-up's list of controller steps with one step made to throw, and checks that the
 * failure is reported, shown once and logged while the other controllers still come into being. A
 * second test covers how the program folder is worked out. Both work on the program's global
 * settings and environment.
 */
#include "app/Startup.h"
#include "core/log/Logger.h"
#include "core/log/LogRings.h"
#include "core/records/Variables.h"
#include "crm/ValidateCRM.h"
#include "offline_messages/state/ValidateOfflineMessage.h"
#include "support/RecordingNotifier.h"
#include "telephony/calls/ValidateTelephony.h"

#include <stdexcept>

#include <gtest/gtest.h>

namespace {

TEST(ModuleControllers, AFailureIsShownAndTheNextOnesAreStillCreated)
{
    RecordingNotifier notifier;
    MyAppInfo.bIsRunning = true;
    MyConfigInfo.nLogVerbose = 1;
    // The box's text is read in Portuguese; another test of this program may have left another language.
    nLanguage = LANGUAGE_BR;
    OpenLogRings();

    std::vector<Startup::TControllerStep> steps = Startup::ModuleControllerSteps();
    // The step is replaced by position, so its sender is checked first: a reordered list stops the
    // test here instead of breaking another controller's step.
    ASSERT_EQ(steps[3].sSender, QStringLiteral("TValidateChat.Create"));
    steps[3].create = [] { throw std::runtime_error("no chat today"); };

    EXPECT_FALSE(Startup::CreateModuleControllers(steps));
    EXPECT_NE(ValidateTelephony, nullptr);
    EXPECT_NE(ValidateCRM, nullptr);
    EXPECT_NE(ValidateOfflineMessage, nullptr);
    ASSERT_EQ(notifier.messages.size(), 1);
    EXPECT_TRUE(notifier.messages[0].sText.startsWith(QStringLiteral("0031 - Erro ao inicializar a Classe de Chat.")));

    std::vector<QString> validate;
    MyLogFifo[LOG_TYPE_VALIDATE].TakeAll(validate);
    const auto failure = std::find_if(validate.begin(), validate.end(), [](const QString &sLine) {
        return sLine.contains(QStringLiteral("WARNING[001] TValidateChat.Create: 0031 - "));
    });
    EXPECT_NE(failure, validate.end());
}

TEST(ProgramFolder, ComesFromTheEnvironmentWhenSet)
{
    // The path is cleaned and closed with a slash: "kyt/.." cancels out, which gives /srv/agent/.
    qputenv("KYTAGENT_HOME", "/srv/kyt/../agent");
    EXPECT_EQ(Startup::ProgramFolder(), QStringLiteral("/srv/agent/"));
    qunsetenv("KYTAGENT_HOME");
    EXPECT_TRUE(Startup::ProgramFolder().endsWith(QLatin1Char('/')));
}

} // namespace
