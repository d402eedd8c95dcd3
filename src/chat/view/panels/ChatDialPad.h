#pragma once

#include <QFrame>

#include <functional>

class IndexedImage;

// The chat tab's one dial pad, shared by the positions: twelve keys that
// send their character, and the hidden clear key whose "Tag" chooses
// Backspace (0) or Delete (1) for its next click. Keys take their pressed
// look under the pointer unless the chat's dial pad is blocked.
class ChatDialPad : public QFrame
{
public:
    explicit ChatDialPad(QWidget *tabChat);

    // The panel of the main window's chat tab, made hidden the first time it
    // is asked for; null while the window has no chat tab.
    static ChatDialPad *OfMainWindow();

    // A key's pressed or normal look ("0" to "9", "*", "#").
    void ShowKey(QChar cKey, bool bPressed);
    // Shows the panel under the button that asked, or hides it.
    void Toggle(const QWidget *button);
    void SetWindowLanguage(int) {}

    // What a key's click and the clear key's click do.
    std::function<void(const QString &sDigit)> SendDigit;
    std::function<void()> ClearClick;

    IndexedImage *imgChatDPClear = nullptr;

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void ShowLook(IndexedImage *key, bool bPressed);
};
