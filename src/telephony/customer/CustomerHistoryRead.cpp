// The three lists of a customer's history, each read on a thread of its own
// from the read replica.

#include "telephony/customer/CustomerHistoryRead.h"

#include "core/log/Logger.h"
#include "core/records/CustomerHistoryRecords.h"
#include "core/records/Translate.h"
#include "core/records/Variables.h"
#include "core/util/Guard.h"
#include "core/validate/Validate.h"
#include "telephony/customer/CustomerHistoryRows.h"
#include "telephony/customer/CustomerInfoStatements.h"
#include "core/util/sql/LatestRead.h"
#include "ui/shell/reads/BusyBars.h"
#include "ui/shell/reads/ServiceListRead.h"

namespace {

const QString sHistoryReadSender = QStringLiteral("TValidate.GetTelephonyCustomerHistory");

// One per list, so that a new search drops what a slower earlier one brings.
LatestRead callRead;
// Each list has its own marker, so starting a new chat read does not make a running call read
// outdated.
LatestRead chatRead;
LatestRead offlineMessageRead;

// Puts the twenty custom columns between the leading and the trailing ones. CustomerHistoryRows
// picks columns by position, so adding or removing one here or in the lists below shifts every
// index after it.
QStringList WithCustomColumns(QStringList vColumns, const QStringList &vAfter)
{
    // The number is padded to two digits, giving Campo01 to Campo20.
    for (int k = 1; k <= 20; ++k)
        vColumns.append(QStringLiteral("Campo%1").arg(k, 2, 10, QLatin1Char('0')));
    return vColumns + vAfter;
}

// Logs the code a read's start returned and tells whether it was 0; the caller uses that as its
// own result. On failure the code is appended to the translated message.
bool Logged(const QString &sName, int nCode, const QString &sFailure)
{
    WriteLog(sHistoryReadSender, LOG_TYPE_VALIDATE, LOG_LEVEL_VERBOSE,
             QStringLiteral("After calling ") + sName + QStringLiteral(" process. (Returned: ") + QString::number(nCode) +
                 QLatin1Char(')'));
    if (nCode == 0)
        WriteLog(sHistoryReadSender, LOG_TYPE_VALIDATE, LOG_LEVEL_VERBOSE, QStringLiteral("Success returned."));
    else
        WriteLog(sHistoryReadSender, LOG_TYPE_VALIDATE, LOG_LEVEL_WARNING, sFailure + QString::number(nCode));
    return nCode == 0;
}

} // namespace

namespace CustomerHistoryRead {

QStringList CallColumns()
{
    // Ten leading columns put the custom ones at 10 to 29, so Observacao is 30 and MailingCod 40,
    // the indexes CallRow uses.
    return WithCustomColumns({"Codigo", "Data", "datahora", "Tipo", "DDr", "Telefone", "Nome", "EMail", "Documento",
                              "Pedido"},
                             {"Observacao", "AgenteCod", "ClassificacaoCod", "SubClassificacaoCod", "Finalizadora",
                              "pesquisa_pos_atendimento", "nota_perg_1", "nota_perg_2", "nota_perg_3", "CampanhaCod",
                              "MailingCod"});
}

QStringList ChatColumns()
{
    // Nine leading columns put the custom ones at 9 to 28, Tipo at 29 and MailingCod at 35, as
    // ChatRow expects. Canal, at 4, has no counterpart among the leading call columns.
    return WithCustomColumns({"Codigo", "Data", "datahora", "Telefone", "Canal", "Nome", "EMail", "Documento", "Pedido"},
                             {"Tipo", "Observacao", "AgenteCod", "ClassificacaoCod", "SubClassificacaoCod",
                              "CampanhaCod", "MailingCod"});
}

QStringList OfflineMessageColumns()
{
    // Eight leading columns put the custom ones at 8 to 27, Canal at 28 and the five codes at 35
    // to 39, as OfflineMessageRow expects.
    return WithCustomColumns({"Codigo", "Data", "datahora", "Telefone", "Nome", "EMail", "Documento", "Pedido"},
                             {"Canal", "Tipo", "EMailCc", "EMailBcc", "EMailTo", "Assunto", "Mensagem", "AgenteCod",
                              "ClassificacaoCod", "SubClassificacaoCod", "CampanhaCod", "MailingCod"});
}

TServiceListStatementHooks ServiceListStatements()
{
    // Each entry ties a statement builder to the column list and the row function that go with it.
    // The three depend on the same column order, so a change to one needs the others checked.
    return {{THelperSQL::SetSQLGetCustomerHistory, CallColumns, CustomerHistoryRows::CallRow},
            {THelperSQL::SetSQLGetChatCustomerHistory, ChatColumns, CustomerHistoryRows::ChatRow},
            {THelperSQL::SetSQLGetOfflineMessageCustomerHistory, OfflineMessageColumns,
             CustomerHistoryRows::OfflineMessageRow}};
}

void Supersede(TGenericCustomerHistory &history)
{
    // Begin is called with no read behind it: it only makes the reads already running outdated, so
    // their rows are not taken into the lists of the next customer.
    for (LatestRead *latest : {&callRead, &chatRead, &offlineMessageRead})
        latest->Begin();
    for (TGeneric360ViewHistoryServices *list : {&history.MyCallCustomerHistory, &history.MyChatCustomerHistory,
                                                 &history.MyOfflineMessageCustomerHistory})
        list->bUpdating = false;
}

} // namespace CustomerHistoryRead

// Starts the reads that suit the request, one per list, each with its own marker, and reports how
// starting them went; the rows come later from the reads' own threads. MODULE_NONE covers calls,
// chats and messages, a named module narrows that, and a search by contact adds chats and messages
// whatever the module.
bool TValidate::GetTelephonyCustomerHistory(const TCustomerHistoryRequest &request)
{
    return guarded(sHistoryReadSender, LOG_TYPE_VALIDATE, duringProcess(QStringLiteral("GetTelephonyCustomerHistory")), false, [&] {
        TGenericCustomerHistory &history = MyAppControl.MyTelephonyInfo.MyGenericCustomerHistory;
        history.bSearchByContactID = request.bUsingContactID;
        for (TGeneric360ViewHistoryServices *list : {&history.MyCallCustomerHistory, &history.MyChatCustomerHistory,
                                                     &history.MyOfflineMessageCustomerHistory}) {
            list->bUpdating = true;
            list->bReadyToRead = true;
        }
        StartBusyBar(history.nProgressBarStep);
        const TMainModuleType_OPT tModule = request.tModule;
        // The same limit is handed to each statement separately, so the lists do not share one
        // total.
        const int nLimit = MyLoginConf.nFoneAgenteHistoricoQtd;
        bool bResult = false;
        if (tModule == MODULE_NONE || tModule == MODULE_TELEPHONY) {
            WriteLog(sHistoryReadSender, LOG_TYPE_VALIDATE, LOG_LEVEL_VERBOSE, QStringLiteral("Before calling GetTelephonyCustomerHistory process."));
            // The statement, the column list and the row function must belong together, since the
            // row function finds its values by their place in that list.
            const int nCode = ServiceListRead::Start(history.MyCallCustomerHistory, callRead, QStringLiteral("GetCustomerHistory"),
                                        THelperSQL::SetSQLGetCustomerHistory(MyLoginConf.nEmpresaCod, request, nLimit),
                                        CustomerHistoryRead::CallColumns(), CustomerHistoryRows::CallRow);
            bResult = Logged(QStringLiteral("GetTelephonyCustomerHistory"), nCode,
                             Tr(untTranslate::MSG_3047));
        }
        // A search by contact reads the chats even when the request names the telephony module.
        if (request.bUsingContactID || tModule == MODULE_NONE || tModule == MODULE_CHAT) {
            WriteLog(sHistoryReadSender, LOG_TYPE_VALIDATE, LOG_LEVEL_VERBOSE, QStringLiteral("Before calling GetChatCustomerHistory process."));
            const int nCode = ServiceListRead::Start(history.MyChatCustomerHistory, chatRead, QStringLiteral("GetChatCustomerHistory"),
                                        THelperSQL::SetSQLGetChatCustomerHistory(MyLoginConf.nEmpresaCod, request, nLimit),
                                        CustomerHistoryRead::ChatColumns(), CustomerHistoryRows::ChatRow);
            bResult = Logged(QStringLiteral("GetChatCustomerHistory"), nCode,
                             Tr(untTranslate::MSG_3097));
        }
        // Every agent's messages to the customer; the search's observation
        // looks in the subject the conversation started with.
        TCustomerHistoryRequest offlineRequest = request;
        // Cleared on a copy, because the request itself is read-only and the other two statements
        // are built with the agent in it.
        offlineRequest.sAgenteCod.clear();
        // Without a contact, an address or a search there is nobody to look up;
        // a search in another module's history leaves the messages out, and
        // their list is only marked as read empty.
        const bool bNobody = (!request.bUsingFilter && !request.bUsingContactID && request.sEMail.trimmed().isEmpty())
                             || !(request.bUsingContactID || tModule == MODULE_NONE || tModule == MODULE_OFFLINEMESSAGE);
        // A plain lookup with no contact and a blank e-mail has nobody by the first half of the
        // test; a filtered search of the chat module has nobody by the second. A search by contact
        // passes both halves.
        if (!bNobody)
            WriteLog(sHistoryReadSender, LOG_TYPE_VALIDATE, LOG_LEVEL_VERBOSE, QStringLiteral("Before calling GetOfflineMessageCustomerHistory process."));
        // Start is called even when there is nobody to look up, with an empty statement: bUpdating
        // was raised for this list above, and skipping the call would leave it raised.
        const int nCode = ServiceListRead::Start(history.MyOfflineMessageCustomerHistory, offlineMessageRead,
                                    QStringLiteral("GetOfflineMessageCustomerHistory"),
                                    bNobody ? QString()
                                            : THelperSQL::SetSQLGetOfflineMessageCustomerHistory(MyLoginConf.nEmpresaCod,
                                                                                                 offlineRequest, nLimit),
                                    CustomerHistoryRead::OfflineMessageColumns(), CustomerHistoryRows::OfflineMessageRow);
        // The result is the one of the last read started.
        if (!bNobody)
            bResult = Logged(QStringLiteral("GetOfflineMessageCustomerHistory"), nCode, Tr(untTranslate::MSG_3194));
        // Stays false when no read was logged, as for MODULE_OFFLINEMESSAGE without a filter, a
        // contact or an e-mail.
        return bResult;
    });
}
