/*
 * Keeps every message, tray notice and sound name in lists for the test to read, and returns at
 * once where a real box would wait for the user. The constructor installs the object and the
 * destructor installs nullptr, not the notifier that was there before, so two of these should not
 * overlap. Callbacks are emptied before they run, which lets them call back into the notifier.
 */
#include "support/RecordingNotifier.h"

#include <utility>

namespace {
QString KindName(Notifier::MessageKind kind)
{
    switch (kind) {
    case Notifier::MessageKind::Plain:
        return QStringLiteral("plain");
    case Notifier::MessageKind::Information:
        return QStringLiteral("information");
    case Notifier::MessageKind::Error:
        return QStringLiteral("error");
    case Notifier::MessageKind::QuestionYesNoCancel:
        return QStringLiteral("yes-no-cancel");
    case Notifier::MessageKind::QuestionYesNo:
        return QStringLiteral("yes-no");
    case Notifier::MessageKind::QuestionOkCancel:
        return QStringLiteral("ok-cancel");
    }
    return {};
}

QString TrayKindName(Notifier::TrayKind kind)
{
    switch (kind) {
    case Notifier::TrayKind::Information:
        return QStringLiteral("info");
    case Notifier::TrayKind::Warning:
        return QStringLiteral("warning");
    case Notifier::TrayKind::Error:
        return QStringLiteral("error");
    }
    return {};
}
} // namespace

RecordingNotifier::RecordingNotifier()
{
    Notifier::Install(this);
}

RecordingNotifier::~RecordingNotifier()
{
    Notifier::Install(nullptr);
}

int RecordingNotifier::ShowMessage(MessageKind kind, const QString &sCaption, const QString &sText)
{
    // Recorded before the callback runs, so the callback finds this box last in messages and a box
    // it opens comes after it.
    messages.append({KindName(kind), sCaption, sText});
    // Emptied first, so a box opened by the callback does not run it again, and the callback may
    // set another one for a later box.
    if (const auto during = std::exchange(whileOpen, nullptr))
        during();
    // The answer is taken after the callback. With two buttons scripted, a box opened inside the
    // callback gets the first and this one the second.
    return scriptedButtons.isEmpty() ? ButtonYes : scriptedButtons.takeFirst();
}

void RecordingNotifier::ShowTrayMessage(TrayKind kind, const QString &sTitle, const QString &sText, int nTimeoutMs)
{
    trayMessages.append({TrayKindName(kind), sTitle, sText, nTimeoutMs});
}

bool RecordingNotifier::IsSoundPlaying() const
{
    // The stored callback is the playing state itself, so a sound started with an empty callback
    // does not count as playing.
    return static_cast<bool>(soundFinished);
}

bool RecordingNotifier::PlaySound(int, const QString &sFileName, std::function<void()> onFinished)
{
    sounds.append(sFileName);
    // A sound started while another plays replaces its callback, and the earlier one is then never
    // called.
    soundFinished = std::move(onFinished);
    return true;
}

void RecordingNotifier::FinishSound()
{
    // Cleared before the call, so nothing counts as playing during the callback, and a sound it
    // starts is kept.
    if (const auto finished = std::exchange(soundFinished, nullptr))
        finished();
}
