#pragma once

#include <QWidget>

class IndexedImage;
class QLabel;

// The status bar of the call side bar: the line state in its colour, the
// colleague who calls, and the queue wait of the call.
class TelephonyStatusPanel : public QWidget
{
public:
    explicit TelephonyStatusPanel(QWidget *parent);

    void ShowStatus(const QString &sStatus, const QColor &clPanel, bool bWhiteFont);
    // The colleague's name on its own line under a raised status, or none
    // and the status centred again.
    void ShowCallerLine(const QString &sName);
    void HideCallerLine();
    bool CallerLineShown() const;

    QLabel *lblTelephonyCallInfoStatus = nullptr;
    QLabel *lblTelephonyCallInfoFromAgent = nullptr;
    IndexedImage *imgTelephonyCallInfoAnswerDuration = nullptr;
    QLabel *lblTelephonyCallInfoAnswerDuration = nullptr;

protected:
    void resizeEvent(QResizeEvent *event) override;

private:
    void CentreStatus();
};
