#pragma once

#include "core/records/DatebookAppointment.h"

#include <QDate>
#include <QString>
#include <QUrl>

#include <functional>

// What the classification of a call asks of the custom forms and the
// datebook. Each wrapper logs around its statement and, on a failure,
// logs its numbered message with the code; true on success.
namespace ClassificationServices {

bool InsertCustomFormStep(const QString &sControle, const QString &sFormCod, const QString &sTipo,
                          const QString &sTipoCod, int nCanal, const QString &sTelefone, const QString &sCoreCtrlID,
                          const QString &sCoreHistID, QString &sResultLastInsertID);
bool UpdateCustomFormStep(const QString &sFormStepsCod, const QString &sControle);
// False also when the step does not exist.
bool GetCustomFormStep(const QString &sFormStepsCod, QString &sResultControl);

// The web address of the custom form sFormCod for the step: the configured
// address, the PBX in place of "${SERVIDOR_HTTP}", the step id appended.
// Empty (and logged) for a form not configured or an address that is not a
// web page: the configuration must not make the desktop start programs.
QUrl CustomFormAddress(const QString &sFormCod, const QString &sStepID);

// One appointment of the datebook, as its insert takes it, and whether it
// is written in the background.
struct TDatebookMainParams : TDatebookAppointment {
    bool bThreaded = false;
};

// The datebook's insert of one appointment answers its statement code (0
// stored or handed to the background). The datebook installs it; until then
// no appointment can be stored: the call logs so and answers -2.
using TDatebookMainWriter = std::function<int(const TDatebookMainParams &)>;
void InstallInsertDatebookMain(TDatebookMainWriter writer);
int InsertDatebookMain(const TDatebookMainParams &params);

// The appointments made at classification during this run, for the per-day
// limits. The datebook keeps them and installs its counters; until then
// every count is 0 and nothing is kept, and the log says so.
struct TDatebookCounters {
    std::function<int(const QDate &)> CountByCreationDate;
    std::function<int(const QDate &)> CountByEventDate;
    std::function<void(const QDate &tCreationDate, const QDate &tEventDate)> Inc;
};
void InstallDatebookCounters(TDatebookCounters counters);
int DatebookClassificationControl_CountByCreationDate(const QDate &tCreationDate);
int DatebookClassificationControl_CountByEventDate(const QDate &tEventDate);
void DatebookClassificationControl_Inc(const QDate &tCreationDate, const QDate &tEventDate);

// The classification integrations of a call: the group the classification
// names by its integration key; false (logged and told in a balloon) when
// the run cannot start.
bool RunClassificationIntegrations(int nIntegrationKey);

} // namespace ClassificationServices
