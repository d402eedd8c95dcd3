#pragma once

#include <QFrame>

class QComboBox;
class QLabel;
class QPushButton;

// The chat tab's one transfer panel, shared by the positions: the queues
// that take chat transfers, the colleagues grouped by team with their chat
// occupancy, and the transfer button, whose "Tag" holds the position whose
// panel is open (-1 while closed).
class ChatTransferPanel : public QFrame
{
public:
    explicit ChatTransferPanel(QWidget *tabChat);

    // The panel of the main window's chat tab, made hidden the first time it
    // is asked for; null while the window has no chat tab.
    static ChatTransferPanel *OfMainWindow();

    // The position whose panel is open, -1 when none is.
    int Position() const;
    // Shows the panel for the position under the button that asked, or hides it.
    void Open(int nChatPos, const QWidget *button);
    void Close();

    void SetWindowLanguage(int nLanguageIndex);

    QLabel *lblChatTransferQueue = nullptr;
    QComboBox *cboChatTransferQueue = nullptr;
    QLabel *lblChatTransferExten = nullptr;
    QComboBox *cboChatTransferExten = nullptr;
    QPushButton *cmdChatTransfer = nullptr;
};
