/*
 * Holds the leads tab's fixed texts as one compile-time table and hands it out through
 * LeadsTabTextRows. LeadsTab::SetWindowLanguage passes the table on together with the current
 * language, so a language change needs no code for single controls. A control is tied to its row
 * by name alone: renaming the control without its row leaves the row with nothing to match.
 */
#include "crm/leads/LeadsTabTextRows.h"

#include "ui/texts/TypeScale.h"

namespace {

using P = TTextProperty;

// Shared by the five column header captions, so that they change their look together.
constexpr TTextStyle leadsTabHeader{10, TTextStyle::Bold, 0x000000};

// Each row gives a control name, the property to set, and the text in Portuguese, English and
// Spanish, in that order. The order must hold in new rows, and a word that is the same in all
// three, such as "Lead", is still written three times. The style at the end is optional: the
// header and counter captions carry one, while the hints, the search captions, the buttons and the
// prompt leave it at its default. The line feed in the classification header splits that caption
// over two lines.
constexpr TWindowTextRow leadsTabRows[] = {
    {"imgLeadsLeadsListList", P::Hint, {{u"Visualizar Leads - Lista", u"View Leads - List", u"Visualizar Leads - Lista"}}},
    {"imgLeadsLeadsListFunnel", P::Hint, {{u"Visualizar Leads - Funil", u"View Leads - Funnel", u"Visualizar Leads - Embudo"}}},
    {"imgLeadsLeadsListContacted", P::Hint, {{u"Visualizar Leads - Meta de Contatados", u"View Leads - Contacted Goal", u"Visualizar Leads - Meta de Contactados"}}},
    {"imgLeadsLeadsListViewHotLead", P::Hint, {{u"Visualizar Leads HotLead", u"View HotLead Leads", u"Visualizar Leads HotLead"}}},
    {"imgLeadsLeadsListViewVisualized", P::Hint, {{u"Visualizar Leads Não Visualizados", u"View Leads Not Viewed", u"Visualizar Leads No Visualizados"}}},
    {"imgLeadsLeadsListViewContacted", P::Hint, {{u"Visualizar Leads Não Contatados", u"View Leads Not Contacted", u"Visualizar Leads No Contactados"}}},
    {"imgLeadsLeadsListViewIndication", P::Hint, {{u"Visualizar Leads Indicados", u"View Referred Leads", u"Visualizar Leads Indicados"}}},
    {"imgLeadsLeadsListFilterLead", P::Hint, {{u"Filtrar Leads", u"Filter Leads", u"Filtrar Leads"}}},
    {"imgLeadsLeadsListRefresh", P::Hint, {{u"Atualizar lista de Leads", u"Refresh Leads list", u"Actualizar lista de Leads"}}},
    {"lblLeadsLeadsListInfoTotalDesc", P::Caption, {{u"Total de Leads", u"Total Leads", u"Total de Leads"}}, TypeScale::CounterDesc},
    {"lblLeadsLeadsListInfoNotViewedDesc", P::Caption, {{u"Não visualizados", u"Not viewed", u"No visualizados"}}, TypeScale::CounterDesc},
    {"lblLeadsLeadsListInfoNotContactedDesc", P::Caption, {{u"Não Contatados", u"Not Contacted", u"No Contactados"}}, TypeScale::CounterDesc},
    {"lblLeadsLeadsListTitleInfo", P::Caption, {{u"Indicadores", u"Indicators", u"Indicadores"}}, leadsTabHeader},
    {"lblLeadsLeadsListTitleCod", P::Caption, {{u"Lead", u"Lead", u"Lead"}}, leadsTabHeader},
    {"lblLeadsLeadsListTitleName", P::Caption, {{u"Nome", u"Name", u"Nombre"}}, leadsTabHeader},
    {"lblLeadsLeadsListTitlePhoneRetry", P::Caption, {{u"Persistência", u"Retries", u"Persistencia"}}, leadsTabHeader},
    {"lblLeadsLeadsListTitleClass", P::Caption, {{u"Classificação /\nSub Classificação", u"Classification /\nSub Classification", u"Clasificación /\nSub Clasificación"}}, leadsTabHeader},
    {"lblLeadsLeadsListSearchCollapsedDesc", P::Caption, {{u"Pesquisar Leads", u"Search Leads", u"Buscar Leads"}}},
    {"lblLeadsLeadsListSearchFieldsLeadCodDesc", P::Caption, {{u"Código", u"Code", u"Código"}}},
    {"lblLeadsLeadsListSearchFieldsLeadNameDesc", P::Caption, {{u"Nome / Razão Social", u"Name / Company Name", u"Nombre / Razón Social"}}},
    {"lblLeadsLeadsListSearchFieldsLeadDocDesc", P::Caption, {{u"Documento", u"Document", u"Documento"}}},
    {"lblLeadsLeadsListSearchFieldsLeadPhoneDesc", P::Caption, {{u"Telefone", u"Phone", u"Teléfono"}}},
    {"lblLeadsLeadsListSearchFieldsLeadMailDesc", P::Caption, {{u"E-Mail", u"E-Mail", u"E-Mail"}}},
    {"lblLeadsLeadsListSearchFieldsLeadOrderDesc", P::Caption, {{u"Pedido", u"Order", u"Pedido"}}},
    {"lblLeadsLeadsListSearchFieldsLeadCampaignDesc", P::Caption, {{u"Campanha", u"Campaign", u"Campaña"}}},
    {"lblLeadsLeadsListSearchFieldsLeadMailingDesc", P::Caption, {{u"Mailing", u"Mailing", u"Mailing"}}},
    {"txtLeadsLeadsListSearchFieldsLeadNameValue", P::Prompt, {{u"Digite o texto para pesquisa", u"Type the text to search", u"Escriba el texto para busca"}}},
    {"cmdLeadsLeadsListSearchExec", P::Caption, {{u"Pesquisar", u"Search", u"Buscar"}}},
    {"cmdLeadsLeadsListClearExec", P::Caption, {{u"Limpar", u"Clear", u"Limpiar"}}},
};

} // namespace

TWindowTextRows LeadsTabTextRows()
{
    // The table has static storage, so a result that refers to it stays valid for the whole run.
    return leadsTabRows;
}
