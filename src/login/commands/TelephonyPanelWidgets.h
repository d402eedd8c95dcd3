#pragma once

#include <QLabel>
#include <QLineEdit>
#include <QPointer>

class IndexedImage;

// The telephony tab's call-information controls that the server commands
// write, handed over by the tab that builds them so that the main controller
// can reach them without depending on the telephony module. A control that
// is gone (or not built yet) is skipped.
struct TTelephonyPanelWidgets {
    QPointer<QLabel> lblTelephonyCallInfoQueueWaiting;
    QPointer<QLabel> lblTelephonyCallInfoQueueInfoAbandoned;
    QPointer<IndexedImage> imgTelephonyCallInfoAnswerDuration;
    QPointer<QLabel> lblTelephonyCallInfoAnswerDuration;
    QPointer<QLabel> lblTelephonyCallInfoProtocolDesc;
    QPointer<QLabel> lblTelephonyCallInfoProtocol;
    QPointer<QLabel> lblTelephonyCallInfoCtrlID;
    QPointer<QLabel> lblTelephonyCallInfoHistID;
    QPointer<QLineEdit> txtTelephonyCustomerInfoExternalCod;
    QPointer<IndexedImage> imgTelephonyRecord;
};

void SetTelephonyPanelWidgets(TTelephonyPanelWidgets widgets);
const TTelephonyPanelWidgets &CurrentTelephonyPanelWidgets();
