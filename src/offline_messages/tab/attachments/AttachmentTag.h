#pragma once

#include <QWidget>

#include <functional>

class QLabel;

// The attachment count of a message header (pnl<stem>InfoAttachment): a
// file icon at its left, the count's caption, and an action image at its
// right. Ten pixels wide a character of its caption. Lit (grey, its action
// image pointing down) under the mouse and while pressed.
class AttachmentTag : public QWidget
{
public:
    AttachmentTag(QWidget *parent, const QString &sStem);

    void SetCaption(const QString &sCaption);
    QString Caption() const;
    // Pressed: the grey look and the action image pointing down.
    void SetPressed(bool bPressedIn);

    std::function<void()> onClick;

protected:
    void enterEvent(QEnterEvent *event) override;
    void leaveEvent(QEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;
    void changeEvent(QEvent *event) override;

private:
    void ShowLook(bool bLit);

    QLabel *imgIcon = nullptr;
    QLabel *lblCaption = nullptr;
    QLabel *imgAction = nullptr;
    bool bPressed = false;
    bool bLit = false;
};
