/*
 * Builds the customer pages and the telephony controller for a test, drives an incoming call
 * through them and takes everything down again. Configuration and the current call live in
 * globals, so set-up writes them before the pages exist and tear-down unhooks the pages before
 * deleting them. Waiting is done by pumping the event loop on the test's own thread, which lets
 * queued results arrive while a test blocks.
 */
#include "ScreenPopFixture.h"

#include "core/records/ConfigLists.h"
#include "core/records/Translate.h"
#include "telephony/customer/ScreenPop.h"
#include "telephony/customer/TelephonyCustomerHistoryPanel.h"
#include "telephony/customer/TelephonyCustomerInfoPanel.h"
#include "telephony/calls/ValidateTelephony.h"
#include "ui/shell/reads/Customer360ViewHooks.h"

#include <QCoreApplication>
#include <QHBoxLayout>
#include <QThread>

#include <gtest/gtest.h>

void ScreenPopFixture::SetUp()
{
    DevDatabaseFixture::SetUp();
    MyAppControl.MyTelephonyInfo = TTelephonyInfo{};
    nLanguage = 0;
    MyLoginConf.sAgenteCod = QStringLiteral("4901");
    MyLoginConf.nEmpresaCod = 1;
    MyLoginConf.bFoneExibirAtendimento = true;
    MyLoginConf.tFoneExibirAtendimentoConf = SCREENPOPUP_BOTH;
    MyLoginConf.bFoneExibirHistoricoContato = true;
    MyLoginConf.bFoneAutoSalvarHistoricoContato = false;
    MyLoginConf.bIntegradorStartPhoneAct = false;
    MyLoginConf.nFoneAgenteHistoricoQtd = 50;
    // Each inner list holds one entry, and index 0 across the three makes up one campaign; the
    // mailings below follow the same layout.
    MyCampaignsConf.vCampaigns = {{QStringLiteral("Y")}, {QStringLiteral("1")}, {QStringLiteral("Campanha Verão")}};
    MyMailingsConf.vMailings = {{QStringLiteral("Y")}, {QStringLiteral("1")}, {QStringLiteral("Base Clientes 2026")}};

    area = std::make_unique<QWidget>();
    auto *row = new QHBoxLayout(area.get());
    info = new TelephonyCustomerInfoPanel(area.get());
    history = new TelephonyCustomerHistoryPanel(area.get());
    row->addWidget(info);
    row->addWidget(history);
    SetCurrentCustomerInfoPanel(info);
    SetCurrentCustomerHistoryPanel(history);
    area->resize(1400, 800);
    area->show();
    ValidateTelephony = new TValidateTelephony();
    // The 360 view's builder as the start-up hands it over.
    SetCustomer360ViewHooks({TValidate::CreateGeneric360ViewHistoryServices, TValidate::ClearGeneric360ViewHistoryServices,
                             TValidate::TimelineIndicatorClickFor360ViewHistoryServices});
}

void ScreenPopFixture::TearDown()
{
    // Reads still running hand their rows to the records; let them end first.
    WaitFor([] { return false; }, 300);
    // The global is already null while the destructor runs, because the exchange happens first.
    delete std::exchange(ValidateTelephony, nullptr);
    SetCurrentCustomerInfoPanel(nullptr);
    SetCurrentCustomerHistoryPanel(nullptr);
    SetCustomer360ViewHooks({});
    // Deletes both panels as children of this widget, so the current-panel pointers have to be
    // cleared before it.
    area.reset();
    DevDatabaseFixture::TearDown();
}

bool ScreenPopFixture::WaitFor(const std::function<bool()> &condition, int nMilliseconds)
{
    const QDeadlineTimer deadline(nMilliseconds);
    // The condition is tested before the deadline, so one that already holds succeeds even with a
    // time out of 0.
    while (!condition()) {
        if (deadline.hasExpired())
            return false;
        QCoreApplication::processEvents();
        QThread::msleep(10);
    }
    return true;
}

void ScreenPopFixture::PopIncomingCall(const QString &sCtrlID)
{
    Tel().tCallDirection = CALL_INCOMING_QUEUE;
    // The control id travels through the shared call record, not through the params, so it is set
    // before the read starts.
    Tel().MyIncomingCallInfo.MyParams.sCoreCtrlID = sCtrlID;
    TCustomerInfoParams params;
    params.tCallDirection = CALL_INCOMING_QUEUE;
    params.sPhoneNumber = QStringLiteral("11987654321");
    ASSERT_TRUE(ValidateTelephony->SetCustomerInfoParams(params));
    TTelephonyCustomerInfo &customer = Tel().MyTelephonyCustomerInfo;
    ASSERT_TRUE(WaitFor([&] { return bool(customer.bReadyToRead); }));
    // Both flags are cleared before presenting, so the finished read counts as consumed.
    customer.bUpdating = false;
    customer.bReadyToRead = false;
    ScreenPop::PresentCustomerInfoOfCall();
}

QSqlDatabase ScreenPopFixture::Connection(const QString &sName) const
{
    // A distinct name leaves other connections alone; the connection is returned unopened and the
    // caller opens it.
    QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QMYSQL"), sName);
    db.setHostName(QStringLiteral("127.0.0.1"));
    db.setPort(DatabasePort());
    db.setDatabaseName(DatabaseName());
    db.setUserName(QStringLiteral("vnKytAgent"));
    db.setPassword(qEnvironmentVariable("KYT_DB_PASS", QStringLiteral("c3f0919009be6cfcb1812c19a97116cb")));
    return db;
}
