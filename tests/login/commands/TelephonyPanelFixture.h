#pragma once

#include "support/DevDatabaseFixture.h"

#include <QLabel>
#include <QLineEdit>

#include <memory>

class IndexedImage;

// The telephony tab's call-information controls as plain widgets in the
// controller's seam, and the records the server commands touch reset.
class TelephonyPanelFixture : public DevDatabaseFixture
{
protected:
    void SetUp() override;
    void TearDown() override;

    std::unique_ptr<QWidget> panel;
    QLabel *lblQueueWaiting = nullptr;
    QLabel *lblQueueAbandoned = nullptr;
    IndexedImage *imgAnswerDuration = nullptr;
    QLabel *lblAnswerDuration = nullptr;
    QLabel *lblProtocolDesc = nullptr;
    QLabel *lblProtocol = nullptr;
    QLabel *lblCtrlID = nullptr;
    QLabel *lblHistID = nullptr;
    QLineEdit *txtExternalCod = nullptr;
    IndexedImage *imgRecord = nullptr;

private:
    void ResetRecords();
};
