#pragma once

#include "offline_messages/lists/ListBuild.h"

#include <QFrame>

#include <functional>

class QLabel;

// One message of a list: sender, "[H-<ctrl>] subject", time and the state
// icons, on a white panel 54 pixels high. The customer's texts are plain text.
class MessageEntry : public QFrame
{
public:
    MessageEntry(QWidget *parent, const TOfflineMessageEntry &entry, int nWidth, std::function<void(int)> onClick);

    int Row() const { return nRow; }
    void SetSelected(bool bSelected);
    void ShowRead();

protected:
    void mousePressEvent(QMouseEvent *event) override;

private:
    void SetStyle(bool bRead, bool bDeleted);

    int nRow;
    bool bDeleted;
    std::function<void(int)> onClick;
    QLabel *lblFrom = nullptr;
    QLabel *lblSubject = nullptr;
    QLabel *lblTimeInfo = nullptr;
};
