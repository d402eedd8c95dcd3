/*
 * Holds the fixed texts of the contacts tab as one compile-time table and hands it out.
 * ContactsTab::SetWindowLanguage passes the table with the current language to WindowTextApplier,
 * to be set on the tab's controls. A row joins a control name and the property to fill with the
 * text in Portuguese, English and Spanish, in that order. Texts the code picks at run time live in
 * ContactsTexts instead.
 */
#include "crm/contacts/ContactsTabTextRows.h"

#include "ui/texts/TypeScale.h"

namespace {

using P = TTextProperty;

// The names have to match the controls' object names, so renaming a control means renaming its
// row. Hint, Caption and Prompt choose which property takes the text. Only the three counter
// descriptions name a type scale. The Prompt text of the name field must stay equal, in all three
// languages, to ContactsTexts::SEARCH_PLACEHOLDER, which stands for a search without input.
constexpr TWindowTextRow rows[] = {
    {"imgContactsContactsListAddContact", P::Hint, {{u"Adicionar Novo Contato", u"Add New Contact", u"Añadir Nuevo Contacto"}}},
    {"imgContactsContactsListViewHotLead", P::Hint, {{u"Visualizar Contatos HotLead", u"View HotLead Contacts", u"Visualizar Contactos HotLead"}}},
    {"imgContactsContactsListViewVisualized", P::Hint, {{u"Visualizar Contatos Não Visualizados", u"View Unviewed Contacts", u"Visualizar Contactos No Visualizados"}}},
    {"imgContactsContactsListViewContacted", P::Hint, {{u"Visualizar Contatos Não Contatados", u"View Uncontacted Contacts", u"Visualizar Contactos No Contactados"}}},
    {"imgContactsContactsListViewIndication", P::Hint, {{u"Visualizar Contatos Indicados", u"View Referred Contacts", u"Visualizar Contactos Indicados"}}},
    {"imgContactsContactsListRefresh", P::Hint, {{u"Atualizar lista de Contatos", u"Refresh Contacts list", u"Actualizar lista de Contactos"}}},
    {"lblContactsContactsListInfoTotalDesc", P::Caption, {{u"Total de Contatos", u"Total Contacts", u"Total de Contactos"}}, TypeScale::CounterDesc},
    {"lblContactsContactsListInfoNotViewedDesc", P::Caption, {{u"Não visualizados", u"Not viewed", u"No visualizados"}}, TypeScale::CounterDesc},
    {"lblContactsContactsListInfoNotContactedDesc", P::Caption, {{u"Não Contatados", u"Not Contacted", u"No Contactados"}}, TypeScale::CounterDesc},
    {"lblContactsContactsListTitle", P::Caption, {{u"LISTA DE CONTATOS - Todos Contatos", u"CONTACTS LIST - All Contacts", u"LISTA DE CONTACTOS - Todos Contactos"}}},
    {"lblContactsContactsListSearchCollapsedDesc", P::Caption, {{u"Pesquisa", u"Search", u"Búsqueda"}}},
    {"lblContactsContactsListSearchFieldsContactCodDesc", P::Caption, {{u"Código", u"Code", u"Código"}}},
    {"lblContactsContactsListSearchFieldsContactNameDesc", P::Caption, {{u"Nome / Razão Social", u"Name / Company Name", u"Nombre / Razón Social"}}},
    {"lblContactsContactsListSearchFieldsContactDocDesc", P::Caption, {{u"Documento", u"Document", u"Documento"}}},
    {"lblContactsContactsListSearchFieldsContactPhoneDesc", P::Caption, {{u"Telefone", u"Phone", u"Teléfono"}}},
    {"lblContactsContactsListSearchFieldsContactMailDesc", P::Caption, {{u"E-Mail", u"E-Mail", u"E-Mail"}}},
    {"lblContactsContactsListSearchFieldsContactAddrDesc", P::Caption, {{u"Endereço", u"Address", u"Dirección"}}},
    {"lblContactsContactsListSearchFieldsContactNicknameDesc", P::Caption, {{u"Apelido", u"Nickname", u"Apodo"}}},
    {"lblContactsContactsListSearchFieldsContactExtCodDesc", P::Caption, {{u"Código Externo", u"External Code", u"Código Externo"}}},
    {"txtContactsContactsListSearchFieldsContactNameValue", P::Prompt, {{u"Digite o texto para pesquisa", u"Type the text to search", u"Escriba el texto para busca"}}},
    {"cmdContactsContactsListSearchExec", P::Caption, {{u"Pesquisar", u"Search", u"Buscar"}}},
    {"cmdContactsContactsListClearExec", P::Caption, {{u"Limpar", u"Clear", u"Limpiar"}}},
    {"lblContactsContactsViewFWD", P::Caption, {{u"Encaminhar Contato?", u"Forward Contact?", u"¿Encaminar Contacto?"}}},
    {"cmdContactsContactsViewFWD", P::Caption, {{u"Salvar e Encaminhar", u"Save and Forward", u"Salvar y Encaminar"}}},
};

} // namespace

// The table has static storage, so the rows stay valid for as long as the program uses the
// returned value.
TWindowTextRows ContactsTabTextRows()
{
    return rows;
}
