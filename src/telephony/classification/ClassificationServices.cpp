/*
 * Connects the classification of a call with the custom form statements, the datebook and the
 * integrations. The form step functions hand their SQL helper to Call, which passes it to
 * CallStatement with a log name and a message. The datebook is reached through std::function
 * holders that the Install functions fill; while a holder is empty, the call logs a warning and
 * answers a fixed value. The datebook therefore has to install its writer and counters before the
 * first appointment is stored or counted.
 */
#include "telephony/classification/ClassificationServices.h"

#include "config/statements/ControllerStatementCall.h"
#include "core/log/Logger.h"
#include "core/records/ConfigListsIntegrations.h"
#include "core/records/Variables.h"
#include "core/util/ListCell.h"
#include "core/validate/Validate.h"
#include "login/agentday/IntegrationHooks.h"
#include "telephony/classification/ClassificationTexts.h"
#include "telephony/classification/HelperSQLClassificationSteps.h"

using namespace untClassificationTexts;

namespace {

// The executors capture by reference and write results through those references, so they must have
// finished when this returns. The address of message is passed on, which holds because the callers
// give namespace constants.
bool Call(const char *sName, const TTextTriple &message, bool bRead, const std::function<int()> &executor,
          FailureNotice tNotice = FailureNotice::LogOnly)
{
    const QString sMethod = QString::fromLatin1(sName);
    return CallStatement({sMethod, sMethod, &message, tNotice, bRead}, executor);
}

ClassificationServices::TDatebookMainWriter datebookWriter;

ClassificationServices::TDatebookCounters datebookCounters;

void CountersNotBuilt()
{
    WriteLog(QStringLiteral("TValidateCRM.DatebookClassificationControl"), LOG_TYPE_VALIDATE, LOG_LEVEL_WARNING,
             QStringLiteral("The datebook is not part of this build: the appointments made at classification are not "
                            "counted."));
}

} // namespace

namespace ClassificationServices {

bool InsertCustomFormStep(const QString &sControle, const QString &sFormCod, const QString &sTipo,
                          const QString &sTipoCod, int nCanal, const QString &sTelefone, const QString &sCoreCtrlID,
                          const QString &sCoreHistID, QString &sResultLastInsertID)
{
    return Call("InsertCustomFormStep", MSG_3159, false, [&] {
        // The helper takes nearly the reverse order of this function's parameters. Most are
        // QString, so the compiler would not notice two of them swapped.
        return THelperSQL::InsertCustomFormStep(sControle, sFormCod, sResultLastInsertID, true,
                                                MyLoginConf.sAgenteCod, sCoreHistID, sCoreCtrlID, sTelefone, nCanal,
                                                sTipoCod, sTipo);
    });
}

bool UpdateCustomFormStep(const QString &sFormStepsCod, const QString &sControle)
{
    return Call("UpdateCustomFormStep", MSG_3159, false,
                [&] { return THelperSQL::UpdateCustomFormStep(sFormStepsCod, sControle); });
}

bool GetCustomFormStep(const QString &sFormStepsCod, QString &sResultControl)
{
    return Call("GetCustomFormStep", MSG_3160, true,
                [&] { return THelperSQL::GetCustomFormStep(sFormStepsCod, sResultControl); });
}

QUrl CustomFormAddress(const QString &sFormCod, const QString &sStepID)
{
    QString sAddress;
    // The scan does not stop at a match, so of several rows with the same code the last one
    // decides. Without a match only the step id remains, and a bare number has no scheme and is
    // refused below.
    for (int nRow = 0; nRow < MyCustomFormConf.nTotalCustomForm; ++nRow)
        if (ListCell(MyCustomFormConf.vCustomForm, 0, nRow) == sFormCod)
            sAddress = ListCell(MyCustomFormConf.vCustomForm, 2, nRow);
    sAddress.replace(QStringLiteral("${SERVIDOR_HTTP}"), MyLoginConf.sSipProxyCurrent, Qt::CaseInsensitive);
    const QUrl url(sAddress.trimmed() + sStepID, QUrl::StrictMode);
    if (url.isValid() && (url.scheme() == QStringLiteral("http") || url.scheme() == QStringLiteral("https")) &&
        !url.host().isEmpty())
        return url;
    WriteLog(QStringLiteral("TValidateTelephony.CallClassSubClassificationExecute"), LOG_TYPE_INTEGRATOR,
             LOG_LEVEL_WARNING, QStringLiteral("Custom form address refused: ") + sAddress + sStepID);
    return {};
}

void InstallInsertDatebookMain(TDatebookMainWriter writer)
{
    datebookWriter = std::move(writer);
}

int InsertDatebookMain(const TDatebookMainParams &params)
{
    // Calling an empty std::function throws, so the holder is tested first.
    if (datebookWriter)
        return datebookWriter(params);
    WriteLog(QStringLiteral("TValidate.InsertDatebookMain"), LOG_TYPE_VALIDATE, LOG_LEVEL_WARNING,
             QStringLiteral("The datebook is not part of this build: the appointment for ") + params.sData +
                 QLatin1Char(' ') + params.sHoraInicio + QStringLiteral(" was not stored."));
    return -2;
}

void InstallDatebookCounters(TDatebookCounters counters)
{
    datebookCounters = std::move(counters);
}

int DatebookClassificationControl_CountByCreationDate(const QDate &tCreationDate)
{
    // Each counter is tested by itself, so a structure installed with only some functions set
    // still serves those.
    if (datebookCounters.CountByCreationDate)
        return datebookCounters.CountByCreationDate(tCreationDate);
    CountersNotBuilt();
    return 0;
}

int DatebookClassificationControl_CountByEventDate(const QDate &tEventDate)
{
    if (datebookCounters.CountByEventDate)
        return datebookCounters.CountByEventDate(tEventDate);
    CountersNotBuilt();
    return 0;
}

void DatebookClassificationControl_Inc(const QDate &tCreationDate, const QDate &tEventDate)
{
    if (datebookCounters.Inc)
        datebookCounters.Inc(tCreationDate, tEventDate);
    else
        CountersNotBuilt();
}

bool RunClassificationIntegrations(int nIntegrationKey)
{
    // The balloon follows only a false answer; a true one returns before it.
    if (RunIntegrationGroup(QStringLiteral("TValidateTelephony.CallClassification"), INTEGRATOR_CLASSIFICATION,
                            INTEGRATOR_CLASSIFICATION_PHONE, nIntegrationKey, -1))
        return true;
    TValidate::ShowTrayIconMessage(MSG_TRAYWARNING, IntegrationRefusedMessage(INTEGRATOR_CLASSIFICATION_PHONE), 5);
    return false;
}

} // namespace ClassificationServices
