#pragma once

#include <QFrame>
#include <QStyle>

class QLabel;
class QTimer;

// A notice shown by the program itself where the desktop has no tray to
// show it: a small box at the lower right of the window, with its picture,
// its title in bold and its text as written, gone after its time. It stands
// clear of the boxes shown, and clicks pass through it. A new notice takes
// the place of the one shown.
class NoticeBalloon : public QFrame
{
public:
    static void Show(QStyle::StandardPixmap tPicture, const QString &sTitle, const QString &sText, int nTimeoutMs);
    // The notice shown now, if any.
    static NoticeBalloon *Shown();
    // A box shown over the notice shown now: the notice steps clear of it.
    static void MakeWayFor(const QWidget *box);

    QString Title() const;
    QString Text() const;

protected:
    void resizeEvent(QResizeEvent *event) override;

private:
    NoticeBalloon();
    void SizeToText();
    void Place();

    // The widest a line of the text runs before it wraps.
    static constexpr int nTextWidth = 360;

    QLabel *imgPicture = nullptr;
    QLabel *lblTitle = nullptr;
    QLabel *lblText = nullptr;
    QTimer *hideTimer = nullptr;
};
