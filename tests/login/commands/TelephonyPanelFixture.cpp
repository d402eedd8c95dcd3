/*
 * Builds the telephony panel's widgets for a test and registers them through
 * SetTelephonyPanelWidgets, where the code under test finds them. SetUp and TearDown mirror each
 * other: the base fixture goes up first and comes down last, and the global records are reset on
 * both sides so that one test's values don't reach the next.
 */
#include "TelephonyPanelFixture.h"

#include "core/records/ConfigLists.h"
#include "core/records/Variables.h"
#include "login/agentday/SelfManagementNotice.h"
#include "login/commands/TelephonyPanelWidgets.h"
#include "platform/ui/look/IndexedImage.h"

void TelephonyPanelFixture::SetUp()
{
    DevDatabaseFixture::SetUp();
    ResetRecords();
    panel = std::make_unique<QWidget>();
    // The widgets are children of panel, so the raw member pointers are valid only until panel is
    // reset.
    const auto label = [this](const QString &sText) { return new QLabel(sText, panel.get()); };
    lblQueueWaiting = label(QStringLiteral("-"));
    lblQueueAbandoned = label(QStringLiteral("-"));
    imgAnswerDuration = new IndexedImage(panel.get());
    lblAnswerDuration = label(QString());
    lblProtocolDesc = label(QStringLiteral("Protocolo"));
    lblProtocol = label(QString());
    lblCtrlID = label(QString());
    lblHistID = label(QString());
    txtExternalCod = new QLineEdit(panel.get());
    imgRecord = new IndexedImage(panel.get());
    imgAnswerDuration->setVisible(false);
    lblAnswerDuration->setVisible(false);
    SetTelephonyPanelWidgets({lblQueueWaiting, lblQueueAbandoned, imgAnswerDuration, lblAnswerDuration,
                              lblProtocolDesc, lblProtocol, lblCtrlID, lblHistID, txtExternalCod, imgRecord});
}

void TelephonyPanelFixture::TearDown()
{
    // Unregister before panel.reset() deletes the child widgets, or the registration would keep
    // dangling pointers.
    SetTelephonyPanelWidgets({});
    SetSelfManagementNotice({});
    panel.reset();
    ResetRecords();
    DevDatabaseFixture::TearDown();
}

void TelephonyPanelFixture::ResetRecords()
{
    MyLoginConf = TLoginConf{};
    MyAppControl.MyTelephonyInfo = TTelephonyInfo{};
    MyAppControl.MyPauseControl = TPauseControl{};
    MyAppControl.MyHistoryInfo = THistoryInfo{};
    MyLoginAtivo = TLoginAtivo{};
    MyQueueWaitingInfo = TQueueWaitingInfo{};
    MyTempoEsperaFila = 0;
    MyFilaChamadasReceptivas = {0, TBidimensionalStringArray(8)};
    MyFilaChamadasAtivas = TFilaChamadasAtivas{};
}
