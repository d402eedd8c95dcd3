#pragma once

#include <QString>

#include <functional>

// Every message box, tray notice and sound of the program goes through the one
// installed notifier, so tests can record them and answer scripted buttons.
class Notifier
{
public:
    enum class MessageKind { Plain, Information, Error, QuestionYesNoCancel, QuestionYesNo, QuestionOkCancel };
    enum class TrayKind { Information, Warning, Error };
    // Button identifiers as the program has always used them.
    enum Button { ButtonNone = 0, ButtonOk = 1, ButtonCancel = 2, ButtonYes = 6, ButtonNo = 7 };

    virtual ~Notifier() = default;

    // Shows a modal box and answers the button pressed.
    virtual int ShowMessage(MessageKind kind, const QString &sCaption, const QString &sText) = 0;
    virtual void ShowTrayMessage(TrayKind kind, const QString &sTitle, const QString &sText, int nTimeoutMs) = 0;

    // Sounds: one at a time, in the background. PlaySound answers false when
    // nothing can play (no output device, no such file); otherwise onFinished
    // runs on this thread once the sound has ended. A notifier without sound
    // plays nothing.
    virtual bool IsSoundPlaying() const { return false; }
    virtual bool PlaySound(int nDevice, const QString &sFileName, std::function<void()> onFinished)
    {
        Q_UNUSED(nDevice)
        Q_UNUSED(sFileName)
        Q_UNUSED(onFinished)
        return false;
    }

    static Notifier &Instance();
    // Installs a notifier for the rest of the run (not owned); nullptr restores the window one.
    static void Install(Notifier *notifier);
};
