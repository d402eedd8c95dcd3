#pragma once

#include <QFrame>

class QPushButton;

// The chat tab's one copy panel, shared by the positions: the customer's
// main information and the conversation to the clipboard. Both buttons'
// "Tag" hold the position whose panel is open (-1 while closed).
class ChatCopyPanel : public QFrame
{
public:
    explicit ChatCopyPanel(QWidget *tabChat);

    // The panel of the main window's chat tab, made hidden the first time it
    // is asked for; null while the window has no chat tab.
    static ChatCopyPanel *OfMainWindow();

    int Position() const;
    // Shows the panel for the position under the image that asked.
    void Open(int nChatPos, const QWidget *image);
    void Close();

    void SetWindowLanguage(int nLanguageIndex);

    QPushButton *cmdChatCopyMainInfo = nullptr;
    QPushButton *cmdChatCopyConversation = nullptr;
};
