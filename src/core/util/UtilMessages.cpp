#include "core/util/Util.h"
#include "core/records/Variables.h"

#include <QApplication>
#include <QPlainTextEdit>
#include <QProgressBar>

#include <cmath>

namespace {

constexpr int MAX_COMPOSED_MESSAGES = 100;
constexpr int LOGIN_STEPS = 45;

// The login window's controls, found by their names so that the core needs
// nothing of the window itself.
template <typename Control>
Control *findLoginControl(const QString &sName)
{
    for (QWidget *window : QApplication::topLevelWidgets())
        if (auto *control = window->findChild<Control *>(sName))
            return control;
    return nullptr;
}

} // namespace

bool TUtil::AddComposedMessage(const QString &sText)
{
    if (MyComposedMessage.nMsgPos >= MAX_COMPOSED_MESSAGES)
        return false;
    if (MyComposedMessage.sMsgs.size() < MAX_COMPOSED_MESSAGES)
        MyComposedMessage.sMsgs.resize(MAX_COMPOSED_MESSAGES);
    MyComposedMessage.sMsgs[MyComposedMessage.nMsgPos] = sText;
    ++MyComposedMessage.nMsgPos;
    return true;
}

bool TUtil::AddLoginProgress(const QString &sText, bool bNoStep)
{
    auto *bar = findLoginControl<QProgressBar>(QStringLiteral("pgbLoginProcess"));
    // A plain-text memo: a step's text may quote the database or the agent,
    // and is shown as typed.
    auto *memo = findLoginControl<QPlainTextEdit>(QStringLiteral("memLoginProcess"));
    if (bar == nullptr || memo == nullptr) {
        MyAppInfo.nPosStepLogin = 0;
        if (bar != nullptr)
            bar->setValue(0);
        return false;
    }
    if (!bNoStep) {
        ++MyAppInfo.nPosStepLogin;
        const double dPosition =
            std::nearbyint(static_cast<double>(bar->maximum()) * MyAppInfo.nPosStepLogin / LOGIN_STEPS);
        bar->setValue(static_cast<int>(std::min<double>(dPosition, bar->maximum())));
        // The step is painted at once; nothing else of the program runs
        // inside the login's steps.
        bar->window()->repaint();
    }
    memo->appendPlainText(sText);
    return true;
}
