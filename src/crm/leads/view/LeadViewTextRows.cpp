#include "crm/leads/view/LeadViewTextRows.h"

namespace {

using P = TTextProperty;

constexpr TTextStyle leadViewTitle{10, TTextStyle::Bold, 0x000000};

constexpr TWindowTextRow leadViewRows[] = {
    {"imgLeadsLeadsViewSave", P::Hint, {{u"Salvar", u"Save", u"Guardar"}}},
    {"imgLeadsLeadsViewCancel", P::Hint, {{u"Cancelar", u"Cancel", u"Cancelar"}}},
    {"imgLeadsLeadsViewNewAppointment", P::Hint, {{u"Novo Compromisso", u"New Appointment", u"Nuevo Compromiso"}}},
    {"imgLeadsLeadsViewNewProposal", P::Hint, {{u"Nova Proposta", u"New Proposal", u"Nueva Propuesta"}}},
    {"imgLeadsLeadsViewAddContact", P::Hint, {{u"Adicionar Contato", u"Add Contact", u"Agregar Contacto"}}},
    {"imgLeadsLeadsViewDeleteLead", P::Hint, {{u"Remover Lead", u"Remove Lead", u"Eliminar Lead"}}},
    {"imgLeadsLeadsViewFwdLead", P::Hint, {{u"Encaminhar Lead", u"Forward Lead", u"Reenviar Lead"}}},
    {"imgLeadsLeadsViewMain", P::Hint, {{u"Principal", u"Main", u"Principal"}}},
    {"imgLeadsLeadsViewHistory", P::Hint, {{u"Histórico", u"History", u"Historial"}}},
    {"imgLeadsLeadsViewEvents", P::Hint, {{u"Eventos", u"Events", u"Eventos"}}},
    {"imgLeadsLeadsViewDatebook", P::Hint, {{u"Compromissos", u"Appointments", u"Compromisos"}}},
    {"lblLeadsLeadsViewMainInfoCodDesc", P::Caption, {{u"Lead", u"Lead", u"Lead"}}},
    {"lblLeadsLeadsViewMainInfoPhoneRetryDesc", P::Caption, {{u"Persistência", u"Retries", u"Persistencia"}}},
    {"lblLeadsLeadsViewMainInfoClassificationDesc", P::Caption, {{u"Classificação", u"Classification", u"Clasificación"}}},
    {"lblLeadsLeadsViewMainInfoSubClassificationDesc", P::Caption, {{u"Sub Classificação", u"Sub Classification", u"Sub Clasificación"}}},
    {"lblLeadsLeadsViewMainInfoLastDialDesc", P::Caption, {{u"Última Discagem", u"Last Dial", u"Último Discado"}}},
    {"lblLeadsLeadsViewMainInfoMain", P::Caption, {{u"Dados Principais", u"Main Data", u"Datos Principales"}}},
    {"lblLeadsLeadsViewMainInfoCustom", P::Caption, {{u"Informações Adicionais", u"Additional Information", u"Informaciones Adicionales"}}},
    {"lblLeadsLeadsViewMainInfoCampaign", P::Caption, {{u"Campanha", u"Campaign", u"Campaña"}}},
    {"lblLeadsLeadsViewMainInfoMailingInfo", P::Caption, {{u"Mailing", u"Mailing", u"Mailing"}}},
    {"lblLeadsLeadsViewMainInfoName", P::Caption, {{u"Nome", u"Name", u"Nombre"}}},
    {"lblLeadsLeadsViewMainInfoEMail", P::Caption, {{u"E-Mail", u"E-Mail", u"E-Mail"}}},
    {"lblLeadsLeadsViewMainInfoDocument", P::Caption, {{u"Documento", u"Document", u"Documento"}}},
    {"lblLeadsLeadsViewMainInfoOrder", P::Caption, {{u"Pedido", u"Order", u"Pedido"}}},
    {"lblLeadsLeadsViewMainInfoExternalCod", P::Caption, {{u"Código Externo", u"External Code", u"Código Externo"}}},
    {"chkLeadsLeadsViewMainInfoPin", P::Caption, {{u"Fixar ao topo da lista", u"Pin to the top of the list", u"Fijar en la cima de la lista"}}},
    {"lblLeadsLeadsViewMainInfoPhonesTitle", P::Caption, {{u"TELEFONES", u"PHONES", u"TELÉFONOS"}}, leadViewTitle},
    {"lblLeadsLeadsViewMainHistoryTitle", P::Caption, {{u"ANOTAÇÕES", u"NOTES", u"ANOTACIONES"}}, leadViewTitle},
    {"lblLeadsLeadsViewMainInfoCustomTitle", P::Caption, {{u"CAMPOS ADICIONAIS", u"ADDITIONAL FIELDS", u"CAMPOS ADICIONALES"}}, leadViewTitle},
    {"grdLeadsLeadsViewHistory", P::Column, {{u"Data / Hora", u"Date / Time", u"Fecha / Hora"}}, {}, 0},
    {"grdLeadsLeadsViewHistory", P::Column, {{u"Usuário", u"User", u"Usuario"}}, {}, 1},
    {"grdLeadsLeadsViewHistory", P::Column, {{u"Anotação", u"Note", u"Anotación"}}, {}, 2},
    {"grdLeadsLeadsViewEvents", P::Column, {{u"Data / Hora", u"Date / Time", u"Fecha / Hora"}}, {}, 0},
    {"grdLeadsLeadsViewEvents", P::Column, {{u"Usuário", u"User", u"Usuario"}}, {}, 1},
    {"grdLeadsLeadsViewEvents", P::Column, {{u"Evento", u"Event", u"Evento"}}, {}, 2},
    {"grdLeadsLeadsViewEvents", P::Column, {{u"Dados", u"Data", u"Datos"}}, {}, 3},
    {"lblLeadsLeadsViewMainFwd", P::Caption, {{u"Encaminhar para o Agente:", u"Forward to the Agent:", u"Reenviar al Agente:"}}},
    {"cmdLeadsLeadsViewMainFwd", P::Caption, {{u"Encaminhar", u"Forward", u"Reenviar"}}},
};

} // namespace

TWindowTextRows LeadViewTextRows()
{
    return leadViewRows;
}
