/*
 * Builds a small real window for keyboard tests and records in vLog what MainWindowKeys asks its
 * hooks to do. SetUp resets the shared globals, creates the pages and number boxes, fills the
 * hooks and waits until the window is active. A test then picks a page with ShowTab, sets state
 * and focus, and calls Type, which sends a press and a release and learns from ReachSpy whether
 * the press was stopped. The hooks only write lines or return preset values, so a test checks
 * behaviour by comparing log text.
 */
#pragma once

#include "core/records/Variables.h"
#include "ui/shell/keys/MainWindowKeys.h"

#include <QApplication>
#include <QComboBox>
#include <QKeyEvent>
#include "platform/ui/controls/PageControl.h"
#include <QTest>
#include <QUrl>
#include <QVBoxLayout>

#include <gtest/gtest.h>

#include <map>

// Tells whether a key event got past the window to the control it was sent to.
class ReachSpy : public QObject
{
public:
    // Nothing sets this back to false, so Type makes a new spy for each press.
    bool bReached = false;

protected:
    bool eventFilter(QObject *, QEvent *event) override
    {
        if (event->type() == QEvent::KeyPress)
            bReached = true;
        // False passes the event on, so the control still handles the key as it would without the
        // spy.
        return false;
    }
};

// A main window with the pages the keyboard tells apart, a number box on
// the telephony and chat tabs, another control to hold the focus, and every
// hook writing what it was asked to do into a log.
class MainWindowKeysTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        // These globals outlive the fixture. Without the reset, a flag set by one test, such as
        // bIsFocusedcboNumber, would still be set in the next.
        MyAppControl = TAppControl{};
        MyWindowComponentInfo.MyPanelTelephonyInfo = TWindowControlComponentInfo{};
        MyWindowComponentInfo.MyPanelChatInfo = TWindowControlComponentInfo{};
        auto *layout = new QVBoxLayout(&window);
        pgcMain = new PageControl(&window);
        pgcMain->SetKeyboardPaging(false);
        layout->addWidget(pgcMain);
        for (const char *name : {"tabTelephony", "tabChat", "tabOfflineMessage", "tabDatebook", "tabContacts",
                                 "tabLeads", "tabProposals", "tabHistory", "tabSystemInfo"}) {
            auto *page = new QWidget(pgcMain);
            page->setObjectName(QString::fromLatin1(name));
            // AddNumberBox reaches this layout through page->layout(), so it has to exist before
            // the boxes are added.
            new QVBoxLayout(page);
            pgcMain->addTab(page, QString());
        }
        cboTelephonyNumber = AddNumberBox("tabTelephony", "cboTelephonyNumber");
        cboChatViewNumber = AddNumberBox("tabChat", "cboChatViewNumber");
        pnlOther = new QWidget(pgcMain->widget(0));
        pnlOther->setObjectName(QStringLiteral("pnlOther"));
        pnlOther->setFocusPolicy(Qt::StrongFocus);
        pgcMain->widget(0)->layout()->addWidget(pnlOther);

        keys = new MainWindowKeys(window, *pgcMain);
        keys->OpenWebPage = [this](const QUrl &url) { Log(QStringLiteral("open ") + url.toString()); };
        FillDialPadHooks(keys->Hooks.Telephony, QString(), cboTelephonyNumber);
        FillDialPadHooks(keys->Hooks.Chat, QStringLiteral("chat "), cboChatViewNumber);
        TMainWindowKeyHooks &hooks = keys->Hooks;
        hooks.imgTelephonyCallRingingRejectClick = [this] { Log(QStringLiteral("reject")); };
        // Chat hooks are therefore expected to log position 2, as in "chat digit 2:5". Tests must
        // put their chat state in MyChatControl[2] to match.
        hooks.CurrentChatPosition = [] { return 2; };
        hooks.ChatTypingBoxFocused = [this](int nPosition) { return nPosition == nTypingPosition; };
        hooks.cmdChatViewSendMsgClick = [this](int nPosition) { Log(QStringLiteral("send %1").arg(nPosition)); };
        hooks.ClearChatTypingBox = [this](int nPosition) { Log(QStringLiteral("empty %1").arg(nPosition)); };
        hooks.imgChatViewTabControlClick = TabLogger("chat");
        hooks.imgDatebookDatebookListTabControlClick = TabLogger("datebook");
        hooks.imgContactsContactsListTabControlClick = TabLogger("contacts");
        hooks.imgOfflineMessageListTabControlClick = TabLogger("offline");
        // Counting up covers the whole enum only while its values run without gaps from 0 and
        // SystemInfo stays last. Each hook reads shownPages when called, so a test can fill the
        // map after SetUp; a missing entry is created with default values.
        for (int nCycle = 0; nCycle <= static_cast<int>(TPageCycle::SystemInfo); ++nCycle) {
            const auto tCycle = static_cast<TPageCycle>(nCycle);
            hooks.ShownPages[tCycle] = [this, tCycle] { return shownPages[tCycle]; };
        }

        window.resize(400, 300);
        window.show();
        window.activateWindow();
        // Qt gives a focus widget only in the active window, so Type and setFocus depend on this
        // wait. A failure here keeps the test body from running.
        ASSERT_TRUE(QTest::qWaitForWindowActive(&window));
    }

    void ShowTab(const char *sTab)
    {
        pgcMain->setCurrentWidget(pgcMain->findChild<QWidget *>(QString::fromLatin1(sTab)));
    }

    // Presses and releases the key at the focused control; answers whether
    // the window swallowed the press.
    bool Type(Qt::Key key, Qt::KeyboardModifiers modifiers = Qt::NoModifier, const QString &sText = {})
    {
        QWidget *target = QApplication::focusWidget() ? QApplication::focusWidget() : &window;
        ReachSpy spy;
        // Qt runs application-wide filters before those of the receiver. The spy therefore misses
        // a press that such a filter has stopped, and Type then returns true.
        target->installEventFilter(&spy);
        QKeyEvent press(QEvent::KeyPress, key, modifiers, sText);
        QApplication::sendEvent(target, &press);
        target->removeEventFilter(&spy);
        // Looked up again because the press may have moved the focus, as a digit typed outside the
        // number box does while online.
        QWidget *releaseTarget = QApplication::focusWidget() ? QApplication::focusWidget() : &window;
        QKeyEvent release(QEvent::KeyRelease, key, modifiers, sText);
        QApplication::sendEvent(releaseTarget, &release);
        return !spy.bReached;
    }

    void Log(const QString &sLine) { vLog.append(sLine); }

    QWidget window;
    PageControl *pgcMain = nullptr;
    QComboBox *cboTelephonyNumber = nullptr;
    QComboBox *cboChatViewNumber = nullptr;
    QWidget *pnlOther = nullptr;
    MainWindowKeys *keys = nullptr;
    QStringList vLog;
    // -1 differs from the current chat position 2, so the typing box counts as unfocused until a
    // test sets this.
    int nTypingPosition = -1;
    std::map<TPageCycle, TShownPage> shownPages;

private:
    QComboBox *AddNumberBox(const char *sTab, const char *sName)
    {
        QWidget *page = pgcMain->findChild<QWidget *>(QString::fromLatin1(sTab));
        auto *box = new QComboBox(page);
        box->setObjectName(QString::fromLatin1(sName));
        box->setEditable(true);
        page->layout()->addWidget(box);
        return box;
    }

    void FillDialPadHooks(TDialPadKeyHooks &pad, const QString &sPrefix, QComboBox *box)
    {
        // The position is ignored: one box stands for every chat.
        pad.NumberBox = [box](int) { return box; };
        pad.ShowDialPadKey = [this, sPrefix](QChar cKey, bool bPressed) {
            Log(sPrefix + (bPressed ? QStringLiteral("pressed ") : QStringLiteral("normal ")) + cKey);
        };
        pad.ClearClick = [this, sPrefix](int nTag) { Log(sPrefix + QStringLiteral("clear %1").arg(nTag)); };
        pad.SendDigit = [this, sPrefix](int nPosition, QChar cDigit) {
            Log(sPrefix + QStringLiteral("digit %1:").arg(nPosition) + cDigit);
        };
        pad.DialHangupClick = [this, sPrefix](int nPosition) { Log(sPrefix + QStringLiteral("dial %1").arg(nPosition)); };
        pad.CloseDynamicPanels = [this, sPrefix] { Log(sPrefix + QStringLiteral("close panels")); };
    }

    // The logged tab counts from 0, so Ctrl+3 on the chat page gives "chat tab 2". sModule is kept
    // as a bare pointer and must outlive the hook, which string literals do.
    std::function<void(int)> TabLogger(const char *sModule)
    {
        return [this, sModule](int nTab) { Log(QStringLiteral("%1 tab %2").arg(QLatin1String(sModule)).arg(nTab)); };
    }
};
