#pragma once

#include <QWidget>

class QLabel;

// The call-information box of the call side bar: the queue counters, the
// call's protocol, ids and queue, and its start and duration, in two columns.
class TelephonyCallInfoPanel : public QWidget
{
public:
    explicit TelephonyCallInfoPanel(QWidget *parent);

    // Every value at rest; the queue counters show only when the agent's
    // configuration asks for them. The captions come from the tab's text table.
    void SetWindowLanguage(bool bFoneExibirClientesEspera);

    QLabel *lblTelephonyCallInfoQueueWaitingDesc = nullptr;
    QLabel *lblTelephonyCallInfoQueueWaiting = nullptr;
    QLabel *lblTelephonyCallInfoQueueInfoAbandonedDesc = nullptr;
    QLabel *lblTelephonyCallInfoQueueInfoAbandoned = nullptr;
    QLabel *lblTelephonyCallInfoProtocolDesc = nullptr;
    QLabel *lblTelephonyCallInfoProtocol = nullptr;
    QLabel *lblTelephonyCallInfoHistIDDesc = nullptr;
    QLabel *lblTelephonyCallInfoHistID = nullptr;
    QLabel *lblTelephonyCallInfoCtrlIDDesc = nullptr;
    QLabel *lblTelephonyCallInfoCtrlID = nullptr;
    QLabel *lblTelephonyCallInfoQueueDesc = nullptr;
    QLabel *lblTelephonyCallInfoQueue = nullptr;
    QLabel *lblTelephonyCallInfoStartDesc = nullptr;
    QLabel *lblTelephonyCallInfoStart = nullptr;
    QLabel *lblTelephonyCallInfoDurationDesc = nullptr;
    QLabel *lblTelephonyCallInfoDuration = nullptr;

protected:
    void resizeEvent(QResizeEvent *event) override;

private:
    void LayOut();

    QWidget *imgTelephonyCallInfoLine2 = nullptr;
    QWidget *imgTelephonyCallInfoLine4 = nullptr;
    bool bShowQueueCounters = false;
};
