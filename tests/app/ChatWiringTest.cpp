/*
 * Runs the start-up wiring on a real main window without a database and checks that no hook owned
 * by the chat is left empty. The hooks come as one list from ProgramHooks, which the test filters
 * by owner. Since they are shared by the whole process, the test empties them again at its end.
 */
#include "NoDatabaseSettings.h"
#include "app/HookList.h"
#include "app/Startup.h"
#include "chat/positions/ValidateChat.h"
#include "core/records/Variables.h"
#include "core/util/Util.h"
#include "login/agentday/IntegrationHooks.h"
#include "login/agentday/ModuleHooks.h"
#include "login/workingday/WorkingDayParts.h"
#include "support/RecordingNotifier.h"
#include "support/ScratchProgramFolder.h"
#include "ui/shell/timers/TimerOperations.h"
#include "ui/shell/window/frmPrincipal.h"

#include <gtest/gtest.h>

namespace {

// The start-up wires every hook through which the shell and the
// integrations reach the chat, before any position is built.
TEST(ChatWiringTest, TheStartUpFillsEveryChatHook)
{
    UseNoDatabase();
    ScratchProgramFolder program;
    RecordingNotifier notifier;
    MyAppControl = TAppControl{};
    MyLoginConf = TLoginConf{};
    MyAppInfo.sUserHomePath = program.Path() + QStringLiteral("/home/");
    ValidateChat = new TValidateChat();
    auto *window = new TfrmPrincipal();
    Startup::WireMainWindow(*window);

    // Empty hooks are gathered by kind and name, so one failing run lists them all.
    QStringList vEmpty;
    int nChatHooks = 0;
    for (const THook &hook : ProgramHooks(*window)) {
        if (!hook.sOwner.startsWith(QStringLiteral("chat")))
            continue;
        ++nChatHooks;
        if (!hook.bFilled)
            vEmpty << hook.sKind + u' ' + hook.sName;
    }
    // Guards the next check: if no owner matched the prefix, the list of empty hooks would be
    // empty too and prove nothing.
    EXPECT_GT(nChatHooks, 20);
    EXPECT_TRUE(vEmpty.isEmpty()) << vEmpty.join(u'\n').toStdString();
    EXPECT_TRUE(CurrentIntegrationHooks().ChatVariables);
    EXPECT_TRUE(CurrentIntegrationHooks().SetChatLastResult);
    // The shell's busy bar finds the chat tab's track.
    EXPECT_NE(window->findChild<QWidget *>(QStringLiteral("pnlChatHistoryConversationProgressBack")), nullptr);

    // The hooks outlive the window, so they are emptied before it is deleted.
    SetModuleHooks({});
    SetTimerOperations({});
    SetWorkingDayParts(nullptr);
    SetIntegrationHooks({});
    delete window;
    delete std::exchange(ValidateChat, nullptr);
}

} // namespace
