/*
 * Wires the close-down of a main window, creates the module controllers held in global pointers
 * and checks that the hook for freeing them leaves those pointers null. The hook is called
 * directly, without closing the window.
 */
#include "app/CloseDownWiring.h"
#include "chat/positions/ValidateChat.h"
#include "crm/ValidateCRM.h"
#include "history/controllers/ValidateHistory.h"
#include "history/controllers/ValidateSystemInfo.h"
#include "offline_messages/state/ValidateOfflineMessage.h"
#include "support/ScratchProgramFolder.h"
#include "telephony/calls/ValidateTelephony.h"
#include "ui/shell/window/frmPrincipal.h"

#include <gtest/gtest.h>

namespace {

TEST(CloseDownWiringTest, CloseDownFreesTheControllersTheStartUpCreated)
{
    ScratchProgramFolder program;
    TfrmPrincipal window;
    WireCloseDown(window);
    // The controllers are created after the wiring, so they did not exist yet when the hook was
    // set.
    ValidateTelephony = new TValidateTelephony();
    ValidateChat = new TValidateChat();
    ValidateOfflineMessage = new TValidateOfflineMessage();
    ValidateCRM = new TValidateCRM();
    ValidateHistory = new TValidateHistory();
    ValidateSystemInfo = new TValidateSystemInfo();
    ASSERT_TRUE(window.CloseDownHooks.FreeModuleControllers);
    window.CloseDownHooks.FreeModuleControllers();
    // A null pointer shows that the global was cleared; the deletion itself is not observed here.
    EXPECT_EQ(ValidateTelephony, nullptr);
    EXPECT_EQ(ValidateChat, nullptr);
    EXPECT_EQ(ValidateOfflineMessage, nullptr);
    EXPECT_EQ(ValidateCRM, nullptr);
    EXPECT_EQ(ValidateHistory, nullptr);
    EXPECT_EQ(ValidateSystemInfo, nullptr);
}

} // namespace
