/*
 * Turns a slot number of the lead view into the name it is logged under, from a fixed table for
 * the main slots and from a numbered pattern for the custom fields.
 */
#include "crm/leads/view/LeadViewValues.h"

namespace {

// Looked up by position, so the order must match TLeadViewSlot: lead_status_1 to lead_status_5
// fill 29 to 33, and lead_autodial_act lands on 34.
const char *const slotNames[LEAD_VIEW_FIRST_CUSTOM] = {
    "cli_cod",           "active",           "nome",              "email",
    "cpf",               "pedido",           "mailing_cod",       "mailing_desc",
    "campanha_cod",      "campanha_desc",    "cadastrado",        "origem",
    "is_agendamento_act", "is_agendamento_data", "is_agendamento_hora", "visualizado_act",
    "contatado_act",     "telefones",        "lead_persistencia", "mailing_persistencia",
    "ClassDesc",         "SubClassDesc",     "is_last_dial_data", "tovi_vcrm_cliente_conf_id",
    "ContactName",       "ContactSecName",   "ContactDoc01",      "ContactPhone",
    "ContactEMail",      "lead_status_1",    "lead_status_2",     "lead_status_3",
    "lead_status_4",     "lead_status_5",    "lead_autodial_act", "lead_autodial_tmp",
    "pinned_list",       "pedido_status",    "LeadTipo",          "NPSNota",
    "NPSClassificacao",  "NPSSubmotivo01",   "NPSSubmotivo02",    "NPSJustificativa",
    "LeadCodigoExterno", "tovi_pabx_serv_fila_universal_ctr_id"};

} // namespace

QString LeadViewSlotName(int nSlot)
{
    if (nSlot >= 0 && nSlot < LEAD_VIEW_FIRST_CUSTOM)
        return QString::fromLatin1(slotNames[nSlot]);
    // Custom numbers start at 1 and are padded to two digits: slot 46 gives
    // painel_agente_campo_01, slot 145 gives painel_agente_campo_100.
    return QStringLiteral("painel_agente_campo_%1").arg(nSlot - LEAD_VIEW_FIRST_CUSTOM + 1, 2, 10, QLatin1Char('0'));
}
