#pragma once

#include <QString>

#include <array>

// The open lead's main data as the lead view reads it: one text per slot, the
// first row of its read. Custom field n (1 to 100) sits at slot
// LEAD_VIEW_FIRST_CUSTOM + n - 1, as "Y#" + label + "#" + value when the
// lead's campaign labels the field, otherwise the bare value.
inline constexpr int nLeadViewSlots = 146;
inline constexpr int nLeadViewCustomFields = 100;

enum TLeadViewSlot {
    LEAD_VIEW_COD = 0,
    LEAD_VIEW_ACTIVE = 1,
    LEAD_VIEW_NOME = 2,
    LEAD_VIEW_EMAIL = 3,
    LEAD_VIEW_CPF = 4,
    LEAD_VIEW_PEDIDO = 5,
    LEAD_VIEW_MAILING_COD = 6,
    LEAD_VIEW_MAILING_DESC = 7,
    LEAD_VIEW_CAMPANHA_COD = 8,
    LEAD_VIEW_CAMPANHA_DESC = 9,
    LEAD_VIEW_CADASTRADO = 10,
    LEAD_VIEW_ORIGEM = 11,
    LEAD_VIEW_AGENDAMENTO_ACT = 12,
    LEAD_VIEW_AGENDAMENTO_DATA = 13,
    LEAD_VIEW_AGENDAMENTO_HORA = 14,
    LEAD_VIEW_VISUALIZADO = 15,
    LEAD_VIEW_CONTATADO = 16,
    LEAD_VIEW_TELEFONES = 17,
    LEAD_VIEW_PERSISTENCIA = 18,
    LEAD_VIEW_MAILING_PERSISTENCIA = 19,
    LEAD_VIEW_CLASS_DESC = 20,
    LEAD_VIEW_SUBCLASS_DESC = 21,
    LEAD_VIEW_LAST_DIAL = 22,
    LEAD_VIEW_CONTACT_ID = 23,
    LEAD_VIEW_CONTACT_NAME = 24,
    LEAD_VIEW_CONTACT_SEC_NAME = 25,
    LEAD_VIEW_CONTACT_DOC01 = 26,
    LEAD_VIEW_CONTACT_PHONE = 27,
    LEAD_VIEW_CONTACT_EMAIL = 28,
    LEAD_VIEW_STATUS_1 = 29,
    LEAD_VIEW_AUTODIAL_ACT = 34,
    LEAD_VIEW_AUTODIAL_TMP = 35,
    LEAD_VIEW_PINNED = 36,
    LEAD_VIEW_PEDIDO_STATUS = 37,
    LEAD_VIEW_TIPO = 38,
    LEAD_VIEW_NPS_NOTA = 39,
    LEAD_VIEW_NPS_CLASSIFICACAO = 40,
    LEAD_VIEW_NPS_SUBMOTIVO01 = 41,
    LEAD_VIEW_NPS_SUBMOTIVO02 = 42,
    LEAD_VIEW_NPS_JUSTIFICATIVA = 43,
    LEAD_VIEW_CODIGO_EXTERNO = 44,
    LEAD_VIEW_FILA = 45,
    LEAD_VIEW_FIRST_CUSTOM = 46,
};

struct TLeadsViewValues {
    // Rows the read returned; 0 means no data to show.
    int nTotalLeadPersonalValue = 0;
    std::array<QString, nLeadViewSlots> vLeadPersonalValue{};
};

// The name a slot is logged under.
QString LeadViewSlotName(int nSlot);
