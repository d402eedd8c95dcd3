#include "app/DatebookWiring.h"

#include "crm/datebook/DatebookClassificationControl.h"
#include "crm/datebook/ValidateDatebook.h"
#include "telephony/classification/ClassificationServices.h"

namespace {

TDatebookAppointment Appointment(const ClassificationServices::TDatebookMainParams &p)
{
    return {p.sData,         p.sHoraInicio,   p.sHoraTermino,         p.nTipo,      p.sDado,
            p.sLocal,        p.sAssunto,      p.sAnotacao,            p.nPublicoPrivado, p.nAvisar,
            p.nOrigem,       p.bAutoExec,     p.sMailingID,           p.sCriadoPorCod, p.sAgenteCod,
            p.bUseContact,   p.sUseContactContactID, p.bUseLead,      p.sUseLeadLeadID, p.sUseLeadTelID,
            p.sUniqueID,     p.nFilaCod};
}

} // namespace

void InstallDatebook()
{
    ClassificationServices::InstallInsertDatebookMain([](const ClassificationServices::TDatebookMainParams &params) {
        int nCode = -99;
        TValidateDatebook::InsertDatebookMain(Appointment(params), params.bThreaded, &nCode);
        return nCode;
    });
    ClassificationServices::InstallDatebookCounters({
        [](const QDate &tDay) { return DatebookClassificationControl::CountByCreationDate(tDay); },
        [](const QDate &tDay) { return DatebookClassificationControl::CountByEventDate(tDay); },
        [](const QDate &tCreationDate, const QDate &tEventDate) {
            DatebookClassificationControl::Inc(QString(), tCreationDate, tEventDate);
        },
    });
}
