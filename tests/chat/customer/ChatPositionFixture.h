#pragma once

#include "AgentDayFixture.h"

#include "chat/positions/ValidateChat.h"
#include "chat/view/tab/ChatPositionView.h"
#include "core/records/Variables.h"
#include "platform/ui/controls/PageControl.h"
#include "ui/shell/window/frmPrincipal.h"

#include <QCoreApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QTest>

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
        MyLoginConf.bChatAtualizarAtendimento = true;
        window = std::make_unique<TfrmPrincipal>();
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

    // The agent clicks the position's tab on the chat tab's strip.
    void ClickTab(int nChatPos) const
    {
        auto *tab = window->findChild<QWidget *>(QStringLiteral("imgChatTabControl") + QString::number(nChatPos));
        ASSERT_NE(tab, nullptr) << nChatPos;
        QTest::mouseClick(tab, Qt::LeftButton);
        QCoreApplication::processEvents();
    }

    // With KYT_CHAT_VIEW_SHOTS set, the position's view as the chat tab of a
    // 1024 x 708 window shows it is saved there as sName.png.
    void Shot(const QString &sName) const
    {
        const QString sShots = qEnvironmentVariable("KYT_CHAT_VIEW_SHOTS");
        if (sShots.isEmpty())
            return;
        View().setGeometry(0, 0, 1024, 708 - 90);
        QCoreApplication::processEvents();
        View().grab().save(QDir(sShots).filePath(sName + QStringLiteral(".png")));
    }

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
