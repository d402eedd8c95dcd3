/*
 * Holds the fixed table of texts for the lead view's controls and hands it out through one
 * function. Each row ties a control name and the property to set to its wording in Portuguese,
 * English and Spanish; some rows add a style or a column number. The table is constant data with
 * no logic of its own, so changing a caption means changing its row here.
 */
#include "crm/leads/view/LeadViewTextRows.h"

namespace {

using P = TTextProperty;

// Shared by the section titles written in capitals, so one change here restyles them together.
// Rows that give no style keep the row type's default.
constexpr TTextStyle leadViewTitle{10, TTextStyle::Bold, 0x000000};

// A row reads: control name, property, the three texts, then an optional style and an optional
// column number. The languages must stay in the order Portuguese, English, Spanish, since only the
// position tells them apart. Names are plain strings, so the compiler will not notice when a
// control is renamed and its row is not. A grid has one row per column under the same name, told
// apart by the last number, which counts from 0: the history grid uses 0 to 2 and the events grid
// 0 to 3. Those rows pass {} as style only to reach the number behind it.
constexpr TWindowTextRow leadViewRows[] = {
    {"imgLeadsLeadsViewSave", P::Hint, {{u"Salvar alterações", u"Save changes", u"Salvar alteraciones"}}},
    {"imgLeadsLeadsViewCancel", P::Hint, {{u"Cancelar alterações", u"Cancel changes", u"Cancelar alteraciones"}}},
    {"imgLeadsLeadsViewNewAppointment", P::Hint, {{u"Criar Novo Compromisso", u"Create New Appointment", u"Crear Nuevo Compromiso"}}},
    {"imgLeadsLeadsViewNewProposal", P::Hint, {{u"Adicionar Nova Proposta", u"Add New Proposal", u"Añadir Nueva Propuesta"}}},
    {"imgLeadsLeadsViewAddContact", P::Hint, {{u"Adicionar Novo Contato", u"Add New Contact", u"Añadir Nuevo Contacto"}}},
    {"imgLeadsLeadsViewDeleteLead", P::Hint, {{u"Remover Lead", u"Remove Lead", u"Eliminar Lead"}}},
    {"imgLeadsLeadsViewFwdLead", P::Hint, {{u"Encaminhar Lead?", u"Forward Lead?", u"¿Encaminar Lead?"}}},
    {"imgLeadsLeadsViewMain", P::Hint, {{u"Dados do Lead", u"Lead Data", u"Datos del Lead"}}},
    {"imgLeadsLeadsViewHistory", P::Hint, {{u"Histórico", u"History", u"Historial"}}},
    {"imgLeadsLeadsViewEvents", P::Hint, {{u"Eventos", u"Events", u"Eventos"}}},
    {"imgLeadsLeadsViewDatebook", P::Hint, {{u"Compromissos", u"Appointments", u"Compromisos"}}},
    {"lblLeadsLeadsViewMainInfoCodDesc", P::Caption, {{u"Código", u"Code", u"Código"}}},
    {"lblLeadsLeadsViewMainInfoPhoneRetryDesc", P::Caption, {{u"Persistência", u"Retries", u"Persistencia"}}},
    {"lblLeadsLeadsViewMainInfoClassificationDesc", P::Caption, {{u"Classificação", u"Classification", u"Clasificación"}}},
    {"lblLeadsLeadsViewMainInfoSubClassificationDesc", P::Caption, {{u"Sub Classificação", u"Sub Classification", u"Sub Clasificación"}}},
    {"lblLeadsLeadsViewMainInfoLastDialDesc", P::Caption, {{u"Última discagem", u"Last Dial", u"Último Discado"}}},
    {"lblLeadsLeadsViewMainInfoMain", P::Caption, {{u"Dados Principais", u"Main Data", u"Datos Principales"}}},
    {"lblLeadsLeadsViewMainInfoCustom", P::Caption, {{u"Dados Complementares", u"Additional Data", u"Datos Complementarios"}}},
    {"lblLeadsLeadsViewMainInfoMailingTitle", P::Caption, {{u"DADOS DO DISCADOR", u"DIALLER DATA", u"DATOS DEL DISCADOR"}}, leadViewTitle},
    {"lblLeadsLeadsViewMainInfoCampaign", P::Caption, {{u"Campanha", u"Campaign", u"Campaña"}}},
    {"lblLeadsLeadsViewMainInfoMailingInfo", P::Caption, {{u"Mailing", u"Mailing", u"Mailing"}}},
    {"lblLeadsLeadsViewMainInfoMainTitle", P::Caption, {{u"INFORMAÇÕES DO LEAD", u"LEAD INFORMATION", u"INFORMACIONES DEL LEAD"}}, leadViewTitle},
    {"lblLeadsLeadsViewMainInfoPin", P::Caption, {{u"Fixar Lead?", u"Pin Lead?", u"¿Fijar Lead?"}}},
    {"lblLeadsLeadsViewMainInfoName", P::Caption, {{u"Nome", u"Name", u"Nombre"}}},
    {"lblLeadsLeadsViewMainInfoEMail", P::Caption, {{u"E-Mail", u"E-Mail", u"E-Mail"}}},
    {"lblLeadsLeadsViewMainInfoDocument", P::Caption, {{u"Documento", u"Document", u"Documento"}}},
    {"lblLeadsLeadsViewMainInfoOrder", P::Caption, {{u"Pedido", u"Order", u"Pedido"}}},
    {"lblLeadsLeadsViewMainInfoExternalCod", P::Caption, {{u"Código Externo", u"External Code", u"Código Externo"}}},
    {"lblLeadsLeadsViewMainInfoPhonesTitle", P::Caption, {{u"TELEFONES", u"PHONES", u"TELÉFONOS"}}, leadViewTitle},
    {"lblLeadsLeadsViewMainHistoryTitle", P::Caption, {{u"HISTÓRICO", u"HISTORY", u"HISTORIAL"}}, leadViewTitle},
    {"lblLeadsLeadsViewMainInfoCustomTitle", P::Caption, {{u"DADOS ADICIONAIS DO LEAD", u"ADDITIONAL LEAD DATA", u"DATOS ADICIONALES DEL LEAD"}}, leadViewTitle},
    {"grdLeadsLeadsViewHistory", P::Column, {{u"Data / Hora", u"Date / Time", u"Fecha / Hora"}}, {}, 0},
    {"grdLeadsLeadsViewHistory", P::Column, {{u"Usuário", u"User", u"Usuario"}}, {}, 1},
    {"grdLeadsLeadsViewHistory", P::Column, {{u"Anotação", u"Note", u"Anotación"}}, {}, 2},
    {"grdLeadsLeadsViewEvents", P::Column, {{u"Data / Hora", u"Date / Time", u"Fecha / Hora"}}, {}, 0},
    {"grdLeadsLeadsViewEvents", P::Column, {{u"Usuário", u"User", u"Usuario"}}, {}, 1},
    {"grdLeadsLeadsViewEvents", P::Column, {{u"Evento", u"Event", u"Evento"}}, {}, 2},
    {"grdLeadsLeadsViewEvents", P::Column, {{u"Dados", u"Data", u"Datos"}}, {}, 3},
    {"lblLeadsLeadsViewMainFwd", P::Caption, {{u"Encaminhar Lead?", u"Forward Lead?", u"¿Encaminar Lead?"}}},
    {"cmdLeadsLeadsViewMainFwd", P::Caption, {{u"Salvar e Encaminhar", u"Save and Forward", u"Salvar y Encaminar"}}},
};

} // namespace

TWindowTextRows LeadViewTextRows()
{
    // The table has static storage, so a result that refers to the rows instead of copying them
    // stays valid for the whole run.
    return leadViewRows;
}
