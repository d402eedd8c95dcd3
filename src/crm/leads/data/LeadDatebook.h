#pragma once

#include "core/records/Enumerations.h"

#include <QString>
#include <QStringList>

#include <vector>

// The appointments made for a lead, newest day first, as the lead view's
// Appointments page lists them: 25 texts a row, at most nLeadDatebookRows.
inline constexpr int nLeadDatebookRows = 1000;

enum TLeadDatebookColumn {
    LEAD_DATEBOOK_ID = 0,
    LEAD_DATEBOOK_ACTIVE = 1,
    LEAD_DATEBOOK_DATA = 3,
    LEAD_DATEBOOK_HORAINICIO = 4,
    LEAD_DATEBOOK_HORATERMINO = 5,
    LEAD_DATEBOOK_TIPO = 6,
    LEAD_DATEBOOK_DADO = 7,
    LEAD_DATEBOOK_LOCAL = 8,
    LEAD_DATEBOOK_ASSUNTO = 9,
    LEAD_DATEBOOK_ANOTACAO = 10,
    LEAD_DATEBOOK_MOTIVO = 12,
    LEAD_DATEBOOK_AGENT = 14,
    LEAD_DATEBOOK_LEAD_ID = 16,
    LEAD_DATEBOOK_CRIADO_POR = 18,
    LEAD_DATEBOOK_PUBLICO_PRIVADO = 19,
    LEAD_DATEBOOK_CRIADO_POR_DESC = 21,
    LEAD_DATEBOOK_FILA_DESC = 24,
};
inline constexpr int nLeadDatebookColumns = 25;

struct TLeadsViewDatebook {
    int nTotalLeadDatebook = 0;
    std::vector<QStringList> vLeadDatebookValue;
};

namespace THelperSQL {

// Empty when the id is not a whole number.
QString SetSQLGetLeadDatebookList(const QString &sLeadID);
// Another agent's private appointment keeps its day and hours; its place,
// subject, notes and data are left empty.
int GetLeadDatebookList(TLeadsViewDatebook &datebook, const QString &sLeadID, const QString &sReaderAgentCod);

} // namespace THelperSQL

namespace LeadDatebook {

// The read for the logged-in agent; a read that fails empties the record.
bool GetLeadDatebook(TLeadsViewDatebook &datebook, const QString &sLeadID);
// The state of a row: active (also when the flag is blank), or closed as
// completed (reason 1 or not a number), anticipated (3) or cancelled
// (anything else).
TCRM_Datebook_SchedState_OPT State(const QStringList &vRow);
// Whether the agent may open the appointment in the datebook: not another
// agent's private one.
bool Opens(const QStringList &vRow, const QString &sReaderAgentCod);

} // namespace LeadDatebook
