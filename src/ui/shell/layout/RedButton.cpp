#include "ui/shell/layout/RedButton.h"

#include "core/records/LoginGeneration.h"
#include "core/records/Translate.h"
#include "core/records/Variables.h"
#include "core/util/BackgroundThreads.h"
#include "core/util/Guard.h"
#include "core/validate/Validate.h"
#include "platform/os/EventDoor.h"
#include "ui/shell/layout/HelpRequestWrites.h"
#include "platform/ui/controls/ClickWatch.h"
#include "ui/shell/navigation/NavigationTexts.h"

#include <QCoreApplication>
#include <QPointer>

RedButton::RedButton(QWidget *parent) : QLabel(parent)
{
    setTextFormat(Qt::PlainText);
    setObjectName(QStringLiteral("pnlAppRedButton"));
    setAlignment(Qt::AlignCenter);
    setFixedSize(60, 22);
    setCursor(Qt::PointingHandCursor);
    RedButtonAct = [](bool bInRedButton) { return TValidate::RedButtonAct(bInRedButton); };
    ShowState(false);
    ClickWatch::On(this, [this] { pnlAppRedButtonClick(); });
}

void RedButton::ShowState(bool bInRedButton)
{
    using namespace untTranslateNavigation;
    setText(Tr(bInRedButton ? RED_BUTTON_ON : RED_BUTTON_OFF));
    setToolTip(Tr(bInRedButton ? HINT_RED_BUTTON_ON : HINT_RED_BUTTON_OFF));
    // The button alone takes the look: its hint keeps the ordinary one.
    setStyleSheet(bInRedButton ? QStringLiteral("#pnlAppRedButton { background: #8aff0c; color: #008700; }")
                               : QStringLiteral("#pnlAppRedButton { background: #d4d4d4; color: #b3b3b3; }"));
}

void RedButton::pnlAppRedButtonClick()
{
    guarded(QStringLiteral("TfrmPrincipal.pnlAppRedButtonClick"), LOG_TYPE_APP,
            duringProcess(QStringLiteral("pnlAppRedButtonClick")), false, [this] {
                // One press at a time: the button takes no other until the
                // database has answered this one.
                if (!isEnabled())
                    return false;
                const bool bInRedButton = MyAppControl.bInRedButton;
                setEnabled(false);
                HelpRequestWrites::Started(!bInRedButton);
                // The write runs on a thread of its own: the window goes on
                // answering while the database is slow or away.
                // The press is the agent's: the button is given back whatever
                // login the write ends in, the request's state only to the
                // login that pressed.
                const auto write = [act = RedButtonAct, bInRedButton, button = QPointer<RedButton>(this),
                                    nLogin = LoginGeneration::Current()] {
                    const bool bWritten = act(bInRedButton);
                    HelpRequestWrites::Ended();
                    LoginGeneration::Deliver(
                        nLogin, [button, bWritten] { return button && bWritten; },
                        [button, bInRedButton] { button->WriteApplied(bInRedButton); });
                    EventDoor::Post([button] {
                        if (button)
                            button->WriteEnded();
                    });
                };
                // A thread the system refused leaves the button ready for the next press.
                if (!BackgroundThreads::Start(QThread::create(write))) {
                    HelpRequestWrites::Ended();
                    HelpRequestWrites::Applied();
                    setEnabled(true);
                    return false;
                }
                return true;
            });
}

void RedButton::WriteApplied(bool bInRedButton)
{
    // The state may have been set again meanwhile (a new working day starts
    // with the request off): the press then no longer applies to it.
    if (MyAppControl.bInRedButton != bInRedButton)
        return;
    MyAppControl.bInRedButton = !bInRedButton;
    ShowState(MyAppControl.bInRedButton);
}

void RedButton::WriteEnded()
{
    setEnabled(true);
    HelpRequestWrites::Applied();
}

#include "moc_RedButton.cpp"
