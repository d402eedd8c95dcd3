#pragma once

#include "offline_messages/lists/ListBuild.h"

#include <QFrame>

#include <functional>

class QLabel;

// One message of a list: sender, "[H-<ctrl>] subject", time and the state
// icons, on a white panel 54 pixels high. The customer's texts are plain text.
// A group keeps its entries and fills them again for the next page or read,
// so a rebuilt list creates no widgets it already has.
class MessageEntry : public QFrame
{
public:
    // onLinked: a double click on the contact icon (bLead false) or the lead icon.
    MessageEntry(QWidget *parent, int nWidth, std::function<void(int)> onClick,
                 std::function<void(int nRow, bool bLead)> onLinked);

    // Shows one row's entry at its place in the group's panel.
    void Fill(const TOfflineMessageEntry &entry);

    int Row() const { return nRow; }
    void SetSelected(bool bSelected);
    // Bold no more; a deleted message stays struck out.
    void ShowRead();
    // Struck out with the deleted icon, once the platform deleted the message.
    void ShowDeleted();

private:
    void SetStyle(bool bRead, bool bDeleted);

    int nRow = -1;
    bool bDeletedShown = false;
    // The sender as the list fits it, before the entry's own font elides it.
    QString sFrom;
    int nWidth;
    std::function<void(int)> onClick;
    std::function<void(int nRow, bool bLead)> onLinked;
    QLabel *lblFrom = nullptr;
    QLabel *lblSubject = nullptr;
    QLabel *lblTimeInfo = nullptr;
    QLabel *imgDeleted = nullptr;
    QLabel *imgAttachment = nullptr;
    QLabel *imgHasLead = nullptr;
    QLabel *imgHasContact = nullptr;
    QLabel *imgMessageIcon = nullptr;
};
