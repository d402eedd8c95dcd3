// The background read of an incoming call's customer values and the write of
// the agent's corrections.

#include "telephony/customer/CustomerInfoRead.h"

#include "config/statements/RowCountWrite.h"
#include "config/statements/StatementExecutor.h"
#include "config/statements/StatementLog.h"
#include "core/db/dtmDataTalk.h"
#include "core/log/Logger.h"
#include "core/records/ConfigLists.h"
#include "core/records/CustomerHistoryRecords.h"
#include "core/records/Translate.h"
#include "core/records/LoginGeneration.h"
#include "core/records/Variables.h"
#include "core/util/BackgroundThreads.h"
#include "core/util/Guard.h"
#include "core/util/Util.h"
#include "core/validate/Validate.h"
#include "platform/os/EventDoor.h"
#include "telephony/customer/CustomerFields.h"
#include "telephony/customer/CustomerInfoStatements.h"
#include "core/util/sql/LatestRead.h"
#include "ui/shell/reads/CustomerInfoTexts.h"

#include <QCoreApplication>
#include <QThread>

#include <algorithm>

namespace {

// Numbers the reads of the customer. GetTelephonyCustomerInfo and Supersede both begin a new one,
// after which the delivery of an earlier read is refused.
LatestRead customerRead;

const QString sReadSender = QStringLiteral("TValidate.GetTelephonyCustomerInfo");
const QString sUpdateSender = QStringLiteral("TValidate.UpdateTelephonyCustomerInfo");

// The one customer record of the application, shared by the read's delivery, the update and the
// screen. It belongs to whichever call is current, so its content can change between starting a
// job and taking its result.
TTelephonyCustomerInfo &Customer()
{
    return MyAppControl.MyTelephonyInfo.MyTelephonyCustomerInfo;
}

void LogCode(const QString &sSender, int nCode, const QString &sFailure)
{
    // Codes other than the ones tested here leave no line in the log.
    if (nCode == 0)
        WriteLog(sSender, LOG_TYPE_VALIDATE, LOG_LEVEL_VERBOSE, QStringLiteral("Success returned."));
    else if (nCode == -3)
        WriteLog(sSender, LOG_TYPE_VALIDATE, LOG_LEVEL_VERBOSE, QStringLiteral("No fields found."));
    else if (nCode == -1 || nCode == -2 || nCode == -99)
        WriteLog(sSender, LOG_TYPE_VALIDATE, LOG_LEVEL_WARNING, sFailure + QString::number(nCode));
}

} // namespace

namespace CustomerInfoRead {

// "4711" becomes "0000004711". The ten digits are a minimum, so a longer id is not cut. An empty
// value is no integer and comes back empty.
QString TenDigits(const QString &sValue)
{
    bool bOk = false;
    const qlonglong nValue = sValue.trimmed().toLongLong(&bOk);
    return bOk ? QStringLiteral("%1").arg(nValue, 10, 10, QLatin1Char('0')) : sValue;
}

QString ConfigName(const QList<QStringList> &vList, int nIdColumn, int nNameColumn, const QString &sID)
{
    const QString sTrimmed = sID.trimmed();
    // Both columns must exist before either is indexed; a list that was not loaded ends in the
    // dash like an unknown id.
    if (!sTrimmed.isEmpty() && vList.size() > std::max(nIdColumn, nNameColumn)) {
        // The outer list holds columns, so the position found in the id column is the row to take
        // from the name column. If the name column is shorter, value() gives an empty name.
        const qsizetype nRow = vList[nIdColumn].indexOf(sTrimmed);
        if (nRow >= 0)
            return TUtil::UnescapeSQLText(vList[nNameColumn].value(nRow).trimmed());
    }
    return QStringLiteral(" - ");
}

// Fills the entries by fixed position. TakeUpdateResult writes back to the same positions, so an
// index moved here has to move there too.
QStringList EntriesFromRow(const QSqlQuery &row)
{
    // A call without a service row, contact or lead reads its id as 0.
    const auto id = [&row](const char *sColumn) {
        const QString sValue = ResultText(row, sColumn);
        // TenDigits leaves an empty text alone, so the zero is put in first and a missing id reads
        // "0000000000".
        return TenDigits(sValue.isEmpty() ? QStringLiteral("0") : sValue);
    };
    QStringList vInfo(CustomerFields::nEntries);
    vInfo[0] = id("Codigo");
    vInfo[1] = ResultText(row, "Data");
    vInfo[2] = ResultText(row, "Tipo");
    vInfo[3] = ResultText(row, "DDr");
    vInfo[4] = ResultText(row, "Telefone");
    vInfo[5] = ResultText(row, "Nome");
    vInfo[6] = ResultText(row, "EMail");
    vInfo[7] = ResultText(row, "Documento");
    vInfo[8] = ResultText(row, "Pedido");
    // The campaign and mailing ids are stored before entries 9 and 10, which look their names up
    // by them.
    vInfo[16] = ResultText(row, "IDCampanha");
    vInfo[17] = ResultText(row, "IDMailing");
    vInfo[9] = ConfigName(MyCampaignsConf.vCampaigns, 1, 2, vInfo[16]);
    vInfo[10] = ConfigName(MyMailingsConf.vMailings, 1, 2, vInfo[17]);
    vInfo[11] = TUtil::UnescapeSQLText(ResultText(row, "Observacao"));
    vInfo[12] = ResultText(row, "CodCliente");
    vInfo[13] = ResultText(row, "Protocolo");
    vInfo[14] = id("IDCliente");
    vInfo[15] = id("IDLead");
    const char *const vLead[] = {"LeadTipo", "NPSNota", "NPSClassificacao", "NPSSubmotivo01", "NPSSubmotivo02",
                                 "NPSJustificativa", "LeadCodigoExterno"};
    // Fills entries 18 to 24 in the order of vLead.
    for (int n = 0; n < 7; ++n)
        vInfo[18 + n] = ResultText(row, vLead[n]);
    // The column names are those SetSQLGetCustomerInfo selects without an alias: k = 7 reads
    // is_campo_07, k = 100 reads is_campo_100.
    for (int k = 1; k <= CustomerFields::nCustomCount; ++k)
        vInfo[CustomerFields::nFirstCustom + k - 1] =
            ResultText(row, QStringLiteral("is_campo_%1").arg(k, 2, 10, QLatin1Char('0')).toLatin1().constData());
    return vInfo;
}

void Supersede()
{
    // The new number is not kept, as nothing will be delivered under it; taking it is enough to
    // outdate a running read.
    customerRead.Begin();
}

} // namespace CustomerInfoRead

bool TValidate::GetTelephonyCustomerInfo(const QString &sCustomerID)
{
    return guarded(sReadSender, LOG_TYPE_VALIDATE, duringProcess(QStringLiteral("GetTelephonyCustomerInfo")), false, [&] {
        TTelephonyCustomerInfo &customer = Customer();
        // Taken before the statement is built, so an older read is outdated even when this id
        // yields no statement.
        const quint64 nRead = customerRead.Begin();
        customer.bUpdating = true;
        customer.bReadyToRead = false;
        WriteLog(sReadSender, LOG_TYPE_VALIDATE, LOG_LEVEL_VERBOSE, QStringLiteral("Before calling GetTelephonyCustomerInfo process."));
        const QString sText = THelperSQL::SetSQLGetCustomerInfo(sCustomerID);
        const int nCode = sText.isEmpty() ? -1 : 0;
        if (nCode == 0) {
            // The thread gets copies of the text, the read's number and the login of this moment.
            // Delivery compares the last two with what is current then.
            QThread *thread = QThread::create([sText, nRead, nLogin = LoginGeneration::Current()] {
                QStringList vRow;
                RecordTarget target;
                // Both functions refer to vRow on this thread's stack and are used by the
                // ReadRecord call below. The row is copied into plain strings here, so the query
                // itself never leaves the thread.
                target.copy = [&vRow](const QSqlQuery &row) { vRow = CustomerInfoRead::EntriesFromRow(row); };
                target.dump = [&vRow] { return vRow.join(QStringLiteral("; ")); };
                const int nRun = ReadRecord({QStringLiteral("GetCustomerInfo"), [sText] { return sText; }}, target);
                // The customer is the call's: a newer call's read, or a new login, drops these values.
                LoginGeneration::Deliver(nLogin, [nRead, nRun, vRow] {
                    const bool bDelivered = customerRead.Deliver(nRead, [&] {
                        TTelephonyCustomerInfo &info = Customer();
                        if (nRun == 0) {
                            info.vInfo = vRow;
                            info.nTotal = 1;
                        } else if (nRun == -3) {
                            // No row found sets the total to 0 and leaves the former entries in
                            // place; a failed read changes neither.
                            info.nTotal = 0;
                        }
                        // Set after a failure or an empty result too, so it says that the read has
                        // ended, not that it found the customer.
                        info.bReadyToRead = true;
                    });
                    if (!bDelivered)
                        WriteLog(QStringLiteral("TRunQuerySQL_CustomerInfo_Thread.Execute"), LOG_TYPE_HELPERSQL,
                                 LOG_LEVEL_VERBOSE,
                                 QStringLiteral("A newer read of the customer superseded this one; its values were dropped."));
                });
            });
            BackgroundThreads::Start(thread);
        }
        WriteLog(sReadSender, LOG_TYPE_VALIDATE, LOG_LEVEL_VERBOSE,
                 QStringLiteral("After calling GetTelephonyCustomerInfo process. (Returned: ") + QString::number(nCode) +
                     QLatin1Char(')'));
        LogCode(sReadSender, nCode,
                Tr(untTranslate::MSG_3044));
        // True means only that the read was started; its outcome shows later in the customer
        // record.
        return nCode == 0;
    });
}

namespace {

// On the user-interface thread once the write has ended: its log lines and,
// when it matched the row, the presented values brought in step.
bool TakeUpdateResult(const TCustomerInfoUpdate &update, int nCode, int nRows, const QStringList &vPresented)
{
    // An outgoing call's row is found by today's number, dial code and
    // agent; a save that matched no row stored nothing and must say so.
    if (nCode == 0 && nRows == 0) {
        WriteLog(sUpdateSender, LOG_TYPE_VALIDATE, LOG_LEVEL_WARNING, QStringLiteral("Error, Zero Rows Changed."));
        // From here on a save without a matching row counts as a failure, so the method returns
        // false and the presented values stay unchanged.
        nCode = -3;
    }
    WriteLog(sUpdateSender, LOG_TYPE_VALIDATE, LOG_LEVEL_VERBOSE,
             QStringLiteral("After calling UpdateCustomerInfo process. (Returned: ") + QString::number(nCode) +
                 QLatin1Char(')'));
    LogCode(sUpdateSender, nCode,
            Tr(untCustomerInfoTexts::MSG_3048));
    if (nCode != 0)
        return false;
    // The next call's customer may be presented by now: its values stay.
    QStringList &vInfo = Customer().vInfo;
    // vPresented is the copy taken when the save was started. If the record differs by now, the
    // save still succeeded, so the answer is true without touching the record.
    if (vInfo != vPresented)
        return true;
    // A shorter list gets empty entries, so that the writes by index below stay in range.
    if (vInfo.size() < CustomerFields::nEntries)
        vInfo.resize(CustomerFields::nEntries);
    // The order is that of entries 3 to 8 in EntriesFromRow.
    const QString vMain[] = {update.sDDR, update.sTelefone, update.sNome, update.sEMail, update.sDocumento, update.sPedido};
    for (int n = 0; n < 6; ++n)
        vInfo[3 + n] = vMain[n];
    for (int k = 0; k < CustomerFields::nCustomCount; ++k)
        vInfo[CustomerFields::nFirstCustom + k] = update.vCamposCustom[static_cast<std::size_t>(k)];
    return true;
}

} // namespace

bool TValidate::UpdateTelephonyCustomerInfo(const TCustomerInfoUpdate &update, std::function<void(bool bSaved)> onSaved)
{
    return guarded(sUpdateSender, LOG_TYPE_VALIDATE, duringProcess(QStringLiteral("UpdateTelephonyCustomerInfo")), false, [&] {
        TCustomerInfoUpdate withAgent = update;
        // The agent is filled in here from the login, so a caller need not set it; the statement
        // for an outgoing call looks for it.
        withAgent.sAgenteCod = MyLoginConf.sAgenteCod;
        WriteLog(sUpdateSender, LOG_TYPE_VALIDATE, LOG_LEVEL_VERBOSE, QStringLiteral("Before calling UpdateCustomerInfo process."));
        const QString sText = THelperSQL::SetSQLUpdateCustomerInfo(withAgent);
        if (sText.trimmed().isEmpty()) {
            // Only logs the failure. onSaved is not called on this path, so the caller learns of
            // it from the returned false alone.
            TakeUpdateResult(update, -1, -1, {});
            return false;
        }
        // The master may be slow or away: the write, with its connection
        // attempts, never holds up the window.
        RunInBackground([update, sText, vPresented = Customer().vInfo, onSaved = std::move(onSaved)] {
            // Stays apart from 0, which TakeUpdateResult takes as a save that matched no row.
            int nRows = -1;
            const int nCode = WriteStatementCountingRows({QStringLiteral("UpdateCustomerInfo"), [sText] { return sText; }},
                                                         WriteWording::Update, nRows);
            EventDoor::Post([update, nCode, nRows, vPresented, onSaved] {
                    // The guard covers only the taking of the result, so onSaved is told false if
                    // that fails instead of not being called.
                    const bool bSaved = guarded(sUpdateSender, LOG_TYPE_VALIDATE,
                                                duringProcess(QStringLiteral("UpdateTelephonyCustomerInfo")), false,
                                                [&] { return TakeUpdateResult(update, nCode, nRows, vPresented); });
                    if (onSaved)
                        onSaved(bSaved);
                });
        });
        // The write is under way, not done; its result comes through onSaved.
        return true;
    });
}
