#include "TelephonyTabFixture.h"

#include "core/records/Translate.h"
#include "platform/ui/look/IndexedImage.h"
#include "telephony/tab/TelephonyTab.h"
#include "telephony/calls/ValidateTelephony.h"

void TelephonyTabFixture::SetUp()
{
    DevDatabaseFixture::SetUp();
    MyAppControl.MyTelephonyInfo = TTelephonyInfo{};
    MyAppControl.MyNotifications = TNotificationsInfo{};
    MyAppControl.bInDND = false;
    MyWindowComponentInfo.MyPanelTelephonyInfo = TWindowControlComponentInfo{};
    nLanguage = 0;
    MyLoginConf.sAgenteCod = QStringLiteral("20917");
    MyLoginConf.nEquipeRespCod = 31;
    MyLoginConf.nEquipeCod = 32;
    MyLoginConf.nOperacaoCod = 33;
    MyLoginConf.nDepartamentoCod = 34;
    MyLoginConf.nEmpresaCod = 35;
    MyLoginConf.bFoneAct = true;

    page = std::make_unique<QWidget>();
    page->setObjectName(QStringLiteral("tabTelephony"));
    toolbarImage = new IndexedImage(page.get());
    toolbarImage->setObjectName(QStringLiteral("imgCmdTelephony"));
    tab = new TelephonyTab(*page, toolbarImage);
    SetCurrentTelephonyTab(tab);
    page->resize(1024, 600);
    // Laid out as on screen, so that widths are real.
    page->show();
    ValidateTelephony = new TValidateTelephony();
    sFirstRecord = QueryValue(QStringLiteral("SELECT COALESCE(MAX(id), 0) FROM tovi_kytagent_dev_call_log"));
}

void TelephonyTabFixture::TearDown()
{
    delete std::exchange(ValidateTelephony, nullptr);
    SetCurrentTelephonyTab(nullptr);
    page.reset();
    // A number a test typed does not reach the tests after it.
    MyWindowComponentInfo.MyPanelTelephonyInfo = TWindowControlComponentInfo{};
    DevDatabaseFixture::TearDown();
}

QStringList TelephonyTabFixture::SipStateRecords()
{
    // The states are written behind the handlers that asked for them.
    StopBackgroundWork();
    const QString sWhere = QStringLiteral(" FROM tovi_kytagent_dev_call_log WHERE id > ") + sFirstRecord +
                           QStringLiteral(" AND proc_name = 'spSipStateMachine_v3'");
    const int nCount = QueryValue(QStringLiteral("SELECT COUNT(*)") + sWhere).toInt();
    // One row at a time: a record may be longer than a grouped read keeps.
    QStringList vRecords;
    for (int n = 0; n < nCount; ++n)
        vRecords.append(QueryValue(QStringLiteral("SELECT arguments") + sWhere +
                                   QStringLiteral(" ORDER BY id LIMIT 1 OFFSET ") + QString::number(n)));
    return vRecords;
}
