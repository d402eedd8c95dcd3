#pragma once

#include "AgentDayFixture.h"

#include "chat/positions/ValidateChat.h"
#include "chat/view/ChatPositionView.h"
#include "core/records/Variables.h"
#include "platform/ui/PageControl.h"
#include "ui/shell/window/frmPrincipal.h"

#include <QCoreApplication>
#include <QElapsedTimer>

#include <functional>
#include <memory>

// The chat controller on a main window of 1024 x 708 with position 0 built
// and in conversation on chat row nCtrlID.
class ChatPositionFixture : public AgentDayFixture
{
protected:
    void SetUp() override
    {
        AgentDayFixture::SetUp();
        nLanguage = LANGUAGE_BR;
        MyAppInfo.sUserHomePath.clear();
        MyLoginConf.bChatAct = true;
        MyLoginConf.nChatSalasQde = 1;
        window = std::make_unique<TfrmPrincipal>([](const QString &) {});
        window->resize(1024, 708);
        window->show();
        frmPrincipal = window.get();
        chat = std::make_unique<TValidateChat>();
        ASSERT_TRUE(chat->BuildTab_ChatViewDynamic(0));
        // The agent looks at the chat tab.
        if (auto *tab = window->pgcMain->findChild<QWidget *>(QStringLiteral("tabChat")))
            window->pgcMain->setCurrentWidget(tab);
        Position().tChatState = CHAT_STATE_INCHAT;
        Position().tChatDirection = CHAT_INCOMING;
    }

    void TearDown() override
    {
        chat.reset();
        frmPrincipal = nullptr;
        window.reset();
        AgentDayFixture::TearDown();
    }

    static TChatControl &Position() { return MyAppControl.MyChatInfo.MyChatControl[0]; }
    ChatPositionView &View() const { return *chat->PositionView(0); }

    // Lets the program's events run until the condition holds, at most nMilliseconds.
    static bool WaitUntil(const std::function<bool()> &condition, int nMilliseconds = 10000)
    {
        QElapsedTimer clock;
        clock.start();
        while (!condition()) {
            if (clock.elapsed() > nMilliseconds)
                return false;
            QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
        }
        return true;
    }

    std::unique_ptr<TfrmPrincipal> window;
    std::unique_ptr<TValidateChat> chat;
};
