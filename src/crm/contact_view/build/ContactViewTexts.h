/*
 * Supplies the fixed captions, hints and messages of the contact view as compile-time constants,
 * each holding one wording per language. Single texts are reached by name and lists by position,
 * so the order of a list's entries is as much a contract as its name. The build code turns a
 * constant into one string through Tr, as it does with MSG_7003 before logging and showing it.
 * Nothing here changes at run time, so no order of calls matters. A new text needs its three
 * wordings in the same order as the others, since only the position tells the languages apart.
 */
#pragma once

#include "core/records/TextTriple.h"

// The contact view's texts in the three languages (BR, US, ES).
namespace ContactViewTexts {

using T = TTextTriple;

// Header, switch labels and status hints.
inline constexpr T TITLE_ADD{{u"ADICIONAR CONTATO", u"ADD CONTACT", u"AÑADIR CONTACTO"}};
// The capitals of the add and edit titles are stored in the text itself, so a new title of this
// kind has to be typed in capitals in each language.
inline constexpr T TITLE_EDIT{{u"EDITAR CONTATO", u"EDIT CONTACT", u"EDITAR CONTACTO"}};
// Same wording as entry 0 of SIDE_HINTS but a separate constant: a change to one does not reach
// the other.
inline constexpr T TITLE_INFORMATION{{u"Informações", u"Information", u"Informaciones"}};
inline constexpr T SWITCH_MAIN{{u"Dados Principais", u"Main Data", u"Datos Principales"}};
inline constexpr T SWITCH_CUSTOM{{u"Dados Complementares", u"Supplementary Data", u"Datos Complementarios"}};
// Runs parallel to the array ListStatusImages returns: 0 potential (imgContact), 1 source
// (imgOrigin), 2 viewed, 3 contacted, 4 referred. Reordering one without the other would put a
// hint on the wrong picture.
inline constexpr TTextList<5> STATUS_HINTS{{{{u"Potencial do Contato", u"Contact Potential", u"Potencial del Contacto"}},
                                            {{u"Origem do Contato", u"Contact Source", u"Origen del Contacto"}},
                                            {{u"Visualizado", u"Viewed", u"Visualizado"}},
                                            {{u"Contatado", u"Contacted", u"Contactado"}},
                                            {{u"Indicado", u"Referred", u"Indicado"}}}};
// The position alone says which page a hint belongs to: 0 is Information, 4 Referrals, 7 Tickets.
// Inserting an entry in the middle shifts the pages after it, and the 8 in the type has to change
// with the number of entries.
inline constexpr TTextList<8> SIDE_HINTS{{{{u"Informações", u"Information", u"Informaciones"}},
                                          {{u"Visão 360", u"360 Vision", u"Visión 360"}},
                                          {{u"Eventos", u"Events", u"Eventos"}},
                                          {{u"Contatos Vinculados", u"Linked Contacts", u"Contactos Vinculados"}},
                                          {{u"Indicações", u"Referrals", u"Indicaciones"}},
                                          {{u"Compromissos", u"Appointments", u"Compromisos"}},
                                          {{u"Propostas", u"Proposals", u"Propuestas"}},
                                          {{u"Tickets", u"Tickets", u"Tickets"}}}};
// Entries 0 to 2 act on the open contact: save, cancel, forward. Entries 3 to 6 create a record
// and follow the order of SIDE_HINTS 4 to 7, one position lower: referral is 3 here and 4 there,
// ticket is 6 here and 7 there.
inline constexpr TTextList<7> ACTION_HINTS{{{{u"Salvar alterações", u"Save changes", u"Salvar alteraciones"}},
                                            {{u"Cancelar alterações", u"Cancel changes", u"Cancelar alteraciones"}},
                                            {{u"Encaminhar Contato?", u"Forward Contact?", u"¿Encaminar Contacto?"}},
                                            {{u"Criar Nova Indicação", u"Create New Referral", u"Crear Nueva Indicación"}},
                                            {{u"Criar Novo Compromisso", u"Create New Appointment", u"Crear Nuevo Compromiso"}},
                                            {{u"Criar Nova Proposta", u"Create New Proposal", u"Crear Nueva Propuesta"}},
                                            {{u"Criar Novo Ticket", u"Create New Ticket", u"Crear Nuevo Ticket"}}}};

// Section headers.
inline constexpr T SECTION_PERSONAL{{u"DADOS PESSOAIS", u"PERSONAL DATA", u"DATOS PERSONALES"}};
inline constexpr T SECTION_ADDITIONAL{{u"DADOS ADICIONAIS", u"ADDITIONAL DATA", u"DATOS ADICIONALES"}};
inline constexpr T SECTION_NOTES{{u"ANOTAÇÕES", u"NOTES", u"ANOTACIONES"}};
inline constexpr T SECTION_PHONES{{u"TELEFONES", u"PHONES", u"TELÉFONOS"}};
inline constexpr T SECTION_INTERNET{{u"INTERNET", u"INTERNET", u"INTERNET"}};
inline constexpr T SECTION_ADDRESSES{{u"ENDEREÇOS", u"ADDRESSES", u"DIRECCIONES"}};
// LEAD_HISTORY carries the same three words for the notes of a contact made from a lead. The two
// are independent, so rewording this header leaves those notes as they are.
inline constexpr T SECTION_HISTORY{{u"HISTÓRICO", u"HISTORY", u"HISTÓRICO"}};

// Personal data labels; pairs are person then company.
inline constexpr T LABEL_ID{{u"ID", u"ID", u"ID"}};
// Names in this code say "indicated" or "indication" where the English text says "referred" or
// "referral"; the same holds for REFRESH_INDICATIONS and the imgIndication picture.
inline constexpr T LABEL_INDICATED_BY{{u"Indicado Por", u"Referred By", u"Indicado Por"}};
inline constexpr T LABEL_CONTACT_TYPE{{u"Tipo do Contato", u"Contact Type", u"Tipo del Contacto"}};
// The text is the form of address put before a name, which the constant's name does not tell.
inline constexpr T LABEL_USAGE{{u"Tratamento", u"Title", u"Tratamiento"}};
inline constexpr T LABEL_DOC3{{u"Insc. Municipal", u"Third DOCID", u"Insc. Municipal"}};
// Index 0 gives a person's "Nickname", index 1 a company's "Contact". A swapped index still
// compiles and shows a plausible label, so the mistake is easy to overlook.
inline constexpr TTextList<2> LABEL_NICKNAME{{{{u"Apelido", u"Nickname", u"Apodo"}}, {{u"Contato", u"Contact", u"Contacto"}}}};
inline constexpr TTextList<2> LABEL_MARITAL{{{{u"Estado Civil", u"Marital Status", u"Estado Civil"}},
                                             {{u"Tipo Empresa", u"Company Type", u"Tipo compañía"}}}};
// The date keeps its place but changes its meaning: the birth of a person at index 0, the
// incorporation of a company at index 1.
inline constexpr TTextList<2> LABEL_BIRTH_DATE{{{{u"Data Nascimento", u"Birth Date", u"Fecha Nacimiento"}},
                                                {{u"Data Constituição", u"Incorporation Date", u"Fecha Constitución"}}}};
// LEAD_EXTERNAL_CODE repeats this wording for the lead's notes and has to be changed separately.
inline constexpr T LABEL_EXTCOD{{u"Código Externo", u"External Code", u"Código Externo"}};
inline constexpr T HINT_OPEN_EXISTING{{u"Abrir contato existente", u"Open existing contact", u"Abrir contacto existente"}};

inline constexpr T LABEL_BIRTH_PLACE{{u"Local Nascimento", u"Birthplace", u"Lugar Nacimiento"}};
inline constexpr T LABEL_NATIONALITY{{u"Nacionalidade", u"Nationality", u"Nacionalidad"}};
inline constexpr T LABEL_DEPENDENTS{{u"Dependentes", u"Dependents", u"Dependientes"}};
// The document named in brackets is localised as well: RG, ID or DNI. LABEL_DATE_OF_ISSUE uses the
// same three, so both labels should keep naming the same document.
inline constexpr T LABEL_REGISTRY_ENTITY{{u"Orgão Exp. (RG)", u"Issuing Body (ID)", u"Equipo Exp. (DNI)"}};
inline constexpr T LABEL_DATE_OF_ISSUE{{u"Data Emiss. (RG)", u"Issue Date (ID)", u"Fecha Emis. (DNI)"}};
inline constexpr T LABEL_MOTHER{{u"Nome da Mãe", u"Mother's Name", u"Nombre de la Madre"}};
inline constexpr T LABEL_FATHER{{u"Nome do Pai", u"Father's Name", u"Nombre del Padre"}};
inline constexpr T LABEL_OCCUPATION{{u"Profissão", u"Occupation", u"Profesión"}};
inline constexpr T LABEL_INCOME{{u"Renda Mensal", u"Monthly Income", u"Renta Mensual"}};
inline constexpr T LABEL_PATRIMONY{{u"Valor Patrimonial", u"Net Worth", u"Valor Patrimonial"}};
// From here to LABEL_BENEFICIARY the labels describe a company, where those from LABEL_BIRTH_PLACE
// to LABEL_OCCUPATION describe a person. They are single texts and not pairs, so the code picks
// them by name and no person or company index applies.
inline constexpr T LABEL_COMPANY_SIZE{{u"Porte", u"Size", u"Porte"}};
inline constexpr T LABEL_EMPLOYEES{{u"Funcionários", u"Employees", u"Funcionario"}};
inline constexpr T LABEL_SEGMENT{{u"Segmento", u"Segment", u"Segmento"}};
inline constexpr T LABEL_REVENUE{{u"Faturam. Mensal", u"Monthly Revenue", u"Factur. Mensual"}};
inline constexpr T LABEL_BENEFICIARY{{u"Beneficiário Final", u"Beneficial Owner", u"Beneficiario Final"}};

// Rows.
inline constexpr T ROW_PHONE{{u"Telefone", u"Telephony", u"Teléfono"}};
inline constexpr T ROW_EMAIL{{u"E-Mail", u"E-Mail", u"E-Mail"}};
inline constexpr T ROW_ADDRESS{{u"Endereço", u"Address", u"Dirección"}};
// The leading "- " here and "+ " in LINK_ADD belong to the text. ContactViewWidgets::Link escapes
// what it is given, so markup typed into a link text would appear literally instead of being
// rendered.
inline constexpr T LINK_REMOVE{{u"- Remover", u"- Del", u"- Eliminar"}};
inline constexpr T LINK_ADD{{u"+ Adicionar", u"+ Add", u"+ Añadie"}};
inline constexpr T HINT_DESC_CONFIRM{{u"Confirmar alteração do nome do campo", u"Confirm field name change",
                                      u"Confirmar alteración del bombre del campo"}};
// Speaks of renaming the field, not of editing its value, as does HINT_DESC_CONFIRM, which belongs
// to accepting the new name.
inline constexpr T HINT_DESC_EDIT{{u"Alterar nome do campo", u"Change field name", u"Alterar nombre del campo"}};
inline constexpr T HINT_DIAL{{u"Discar", u"Dial", u"Discar"}};
inline constexpr T HINT_SEND_EMAIL{{u"Enviar E-Mail", u"Send E-Mail", u"Enviar E-Mail"}};
inline constexpr T LABEL_RECEIVE_EMAIL{{u"Receber E-Mail", u"Receive E-Mail", u"Recibir E-Mail"}};
// Postal mail, against e-mail in LABEL_RECEIVE_EMAIL; the two names differ by a single letter and
// are easily swapped.
inline constexpr T LABEL_RECEIVE_MAIL{{u"Receber Corresp.", u"Receive Mail", u"Recibir Corresp."}};
// Index 0 is the general web address, 1 Facebook and 2 LinkedIn.
inline constexpr TTextList<3> HINT_WEB{{{{u"Acessar Endereço Web", u"Open Web Address", u"Acceder Dirección Web"}},
                                        {{u"Acessar Endereço Facebook", u"Open Facebook Address", u"Acceder Dirección Facebook"}},
                                        {{u"Acessar Endereço LinkedIn", u"Open LinkedIn Address", u"Acceder Dirección LinkedIn"}}}};
// Goes from street to country with the postal code last: 0 street, 1 number, 4 city, 5 state, 7
// postal code. Code that walks the list beside the address fields needs the fields in this same
// order.
inline constexpr TTextList<8> ADDRESS_LABELS{{{{u"Logradouro", u"Street", u"Calle"}},
                                              {{u"Número", u"Number", u"Numero"}},
                                              {{u"Complemento", u"Address Line 2", u"Complemento"}},
                                              {{u"Bairro", u"District", u"Barrio"}},
                                              {{u"Cidade", u"City", u"Ciudad"}},
                                              {{u"Estado", u"State", u"Estado"}},
                                              {{u"País", u"Country", u"País"}},
                                              {{u"CEP", u"ZIP Code", u"Código Postal"}}}};

// Custom fields.
inline constexpr T CUSTOM_FIELD{{u"Campo", u"Field", u"Campo"}};

// A contact made from a lead: the first lines of its notes.
inline constexpr T LEAD_FIRST_LINE{{u"Contato adicionado através de um Lead.", u"Contact added from a Lead.",
                                    u"Contacto adicionado a través de un Lead"}};
// From here to LEAD_EXTERNAL_CODE the texts are bare labels: neither a separator nor a value is
// included, so whatever joins them into the notes has to add both.
inline constexpr T LEAD_CODE{{u"Código", u"Code", u"Código"}};
inline constexpr T LEAD_CAMPAIGN{{u"Campanha", u"Campaing", u"Campaña"}};
inline constexpr T LEAD_MAILING{{u"Mailing", u"Mailing", u"Mailing"}};
// A real order ("Pedido"), unlike REFRESH_ORDERS, whose text speaks of proposals.
inline constexpr T LEAD_ORDER{{u"Pedido", u"Order", u"Orden"}};
inline constexpr T LEAD_EXTERNAL_CODE{{u"Código Externo", u"External Code", u"Código Externo"}};
inline constexpr T LEAD_HISTORY{{u"HISTÓRICO", u"HISTORY", u"HISTÓRICO"}};

// Message 7003: no personal row for the contact.
inline constexpr T MSG_7003{{u"7003 - Não foi possível recuperar os dados pessoais do contato.\r"
                             u"Contate o administrador do sistema.",
                             u"7003 - Could not retrieve the contact's personal data.\rContact the system administrator.",
                             u"7003 - No fue posible recuperar los datos personales de los contactos.\r"
                             u"Póngase en contacto con el administrador del sistema."}};

// Side pages.
inline constexpr T SEARCH_TITLE{{u"PESQUISAR CONTATO", u"SEARCH CONTACT", u"BUSCAR CONTACTOS"}};
inline constexpr T SEARCH_NAME{{u"Nome / Razão Social", u"Name / Company Name", u"Nombre / Razón Social"}};
inline constexpr T SEARCH_DOC{{u"CPF / CNPJ", u"Tax ID", u"NIF"}};
inline constexpr T SEARCH_PHONE{{u"Telefone ", u"Phone ", u"Teléfono"}};
inline constexpr T SEARCH_MAIL{{u"E-Mail ", u"E-Mail ", u"E-Mail"}};
inline constexpr T SEARCH_BUTTON{{u"Pesquisar", u"Search", u"Busca"}};
// Columns from left to right. Columns 0 and 1 repeat the wording of SEARCH_DOC and SEARCH_NAME in
// their own copies, and column 3 names an action rather than a piece of the contact's data.
inline constexpr TTextList<4> SEARCH_COLUMNS{{{{u"CPF / CNPJ", u"Tax ID", u"NIF"}},
                                              {{u"Nome / Razão Social", u"Name / Company Name", u"Nombre / Razón Social"}},
                                              {{u"Sobrenome / Nome Fantasia", u"Second Name / Trade Name",
                                                u"Apellido / Nombre Fantasía"}},
                                              {{u"Criar Vínculo", u"Create Link", u"Crear Cínculo"}}}};
// The refresh hints are separate constants, so their order is free. Of the pages in SIDE_HINTS,
// Information and Linked Contacts have no refresh hint.
inline constexpr T REFRESH_INDICATIONS{{u"Atualizar lista de Indicações", u"Refresh Referrals list", u"Actualizar lista de Indicaciones"}};
inline constexpr T REFRESH_EVENTS{{u"Atualizar Eventos", u"Refresh Events", u"Actualizar Eventos"}};
inline constexpr T REFRESH_DATEBOOK{{u"Atualizar lista de Compromissos", u"Refresh Appointments list", u"Actualizar lista de Compromisos"}};
inline constexpr T REFRESH_ORDERS{{u"Atualizar lista de Propostas", u"Refresh Proposals list", u"Actualizar lista de Propuestas"}};
inline constexpr T REFRESH_TICKETS{{u"Atualizar lista de Tickets", u"Refresh Tickets list", u"Actualizar lista de Tickets"}};
// Belongs to the 360 Vision page, not to the section titled by SECTION_HISTORY.
inline constexpr T REFRESH_HISTORY{{u"Atualizar Visão 360", u"Update Vision 360", u"Actualizar Visión 360"}};
// History selector labels, left to right.
inline constexpr TTextList<7> HISTORY_LABELS{{{{u"Timeline", u"Timeline", u"Timeline"}},
                                              {{u"Telefonia", u"Telephony", u"Telefonía"}},
                                              {{u"Chat", u"Chat", u"Chat"}},
                                              {{u"Mensageria", u"Messaging", u"Mensajería"}},
                                              {{u"Anotações", u"Notes", u"Anotaciones"}},
                                              {{u"NPS", u"NPS", u"NPS"}},
                                              {{u"Ticket", u"Ticket", u"Ticket"}}}};
// Entries 1 to 3 (telephony, chat, messaging) sit at the same positions as in HISTORY_LABELS,
// while entry 0 is the total here and the timeline there. The other history kinds have no caption
// of their own.
inline constexpr TTextList<4> COUNTER_CAPTIONS{{{{u"TOTAL", u"TOTAL", u"TOTAL"}},
                                                {{u"TELEFONIA", u"TELEPHONY", u"TELEFONÍA"}},
                                                {{u"CHAT", u"CHAT", u"CHAT"}},
                                                {{u"MENSAGERIA", u"MESSAGING", u"MENSAJERÍA"}}}};

// Browser panel.
inline constexpr T BROWSER_MAXIMISE{{u"Maximizar", u"Maximize", u"Maximizar"}};
inline constexpr T BROWSER_CLOSE{{u"Fechar", u"Close", u"Cerrar"}};
// A full instruction that can stand alone, while the maximise and close texts are single words
// naming an action.
inline constexpr T BROWSER_RESTORE{{u"Click para restaurar o seu navegador", u"Click to restore your browser",
                                    u"Haga clic para restaurar su navegador"}};

} // namespace ContactViewTexts
