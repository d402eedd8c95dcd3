#pragma once

#include <QList>

class QLabel;
class QLineEdit;
class QScrollArea;
class QTableWidget;
class ServiceTimeline;

// The controls of one module's 360 view; the module's page owns them.
struct TCustomer360ViewControls {
    QLabel *lblIndicatorTotalValue = nullptr;
    QLabel *lblIndicatorCallValue = nullptr;
    QLabel *lblIndicatorChatValue = nullptr;
    QLabel *lblIndicatorOfflineMessageValue = nullptr;
    ServiceTimeline *tlnMainGeneral = nullptr;
    // The scroll area the timeline sits in.
    QScrollArea *scroll = nullptr;
    QTableWidget *grdCall = nullptr;
    QTableWidget *grdChat = nullptr;
    QTableWidget *grdOfflineMessage = nullptr;
    // The detail panel: up to 40 captions and read-only values.
    QList<QLabel *> lblHistoryField;
    QList<QLineEdit *> txtHistoryField;
};
