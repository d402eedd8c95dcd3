#pragma once

#include <QWidget>

class QLabel;

// The block at the right of a heading that tells the kind of the message:
// its caption ("Tipo") over the channel's icon and name, with the thin
// separator at its right. Named after its page's stem: lbl<stem>Info1Desc,
// img<stem>Info1Icon, lbl<stem>Info1Value, pnl<stem>Info1 and
// pnl<stem>InfoSeparator.
class KindBlock : public QWidget
{
public:
    KindBlock(QWidget *parent, const QString &sStem);

    void SetCaption(const QString &sCaption);
    // The channel's icon (none for a null picture) and name.
    void Show(const QPixmap &icon, const QString &sName);
    void Clear();

    QLabel *Caption() const { return lblDesc; }
    QLabel *Icon() const { return imgIcon; }
    QLabel *Value() const { return lblValue; }

private:
    QLabel *lblDesc = nullptr;
    QLabel *imgIcon = nullptr;
    QLabel *lblValue = nullptr;
};
