/*
 * Supplies the wording of these pages as compile-time constants, each triple holding its languages
 * in the same fixed order, so a text is picked by position and a swapped entry would show the
 * wrong language. Texts that other pages also use are brought in by using-declarations and keep a
 * single definition. The search field list takes most of its captions from the 360 view's list by
 * index, so that list must be declared first, and inserting or moving a row there changes what the
 * search offers: index 4 gives "Campaign" and index 15 gives "Note".
 */
#pragma once

// Texts of the customer information and history pages of the telephony tab,
// in Portuguese of Brazil, English and Spanish.

#include "core/records/TextTriple.h"
#include "ui/shell/reads/CustomerInfoTexts.h"
#include "ui/shell/reads/HistorySearchTexts.h"

namespace untTelephonyCustomerTexts {

using untCustomerInfoTexts::MSG_6024;
using untCustomerInfoTexts::MSG_3048;
using untCustomerInfoTexts::MSG_3060;
inline constexpr TTextTriple MSG_3174{{u"3174 - Não possível executar o Screen Popup (Dados do Contato).\r\nContate o administrador do sistema.", u"3174", u"3174 - No fue posible ejecutar el Screen Popup (Datos del Contacto).\r\nContacte al administrador del sistema."}};
using untHistorySearchTexts::MSG_3146;
using untHistorySearchTexts::MSG_3147;
using untHistorySearchTexts::MSG_3148;
using untHistorySearchTexts::MSG_3149;
using untHistorySearchTexts::MSG_3150;
using untHistorySearchTexts::MSG_3151;
using untHistorySearchTexts::MSG_3155;
using untHistorySearchTexts::MSG_3155_VALUES;
using untHistorySearchTexts::MSG_3155_OR;
// The number in the constant's name also opens the text in every language, so a message can be
// recognised whatever language the user reads. Change both together.
inline constexpr TTextTriple MSG_6061{{u"6061 - Erro ao selecionar o atendimento no timeline.", u"6061 - Error selecting the service in the timeline.", u"6061 - Error al seleccionar el servicio en el timeline."}};

// A lone \r parts the two sentences here and in the other contact and lead errors. Code that
// splits or compares these texts must not expect \n.
inline constexpr TTextTriple MSG_6047{{u"6047 - Erro ao abrir contato, o contato não foi encontrado.\rContate o administrador do sistema.", u"6047 - Error opening the contact, the contact was not found.\rContact the system administrator.", u"6047 - Error al abrir contacto, el contacto no fue encontrado.\rPóngase en contacto con el administrador del sistema."}};
// Differs from 6047 in the cause: here the code itself is invalid, there no contact was found for
// it.
inline constexpr TTextTriple MSG_6048{{u"6048 - Erro ao abrir contato, código do contato inválido.\rContate o administrador do sistema.", u"6048 - Error opening the contact, invalid contact code.\rContact the system administrator.", u"6048 - Error al abrir contacto, código del contacto inválido.\rPóngase en contacto con el administrador del sistema."}};

// The neutral hint of the contact icon: Clear() puts it back between calls, replacing whatever
// hint the last call's contact had.
inline constexpr TTextTriple CALL_WITH_CONTACT{{u"Chamada com Contato", u"Call with Contact", u"Llamada con Contacto"}};
// The lead errors run the other way round from the contact ones: the lower number, 6074, is the
// invalid code and 6075 the lead not found, while for contacts 6047 is not found and 6048 invalid.
inline constexpr TTextTriple MSG_6074{{u"6074 - Erro ao abrir lead, código do lead inválido.\rContate o administrador do sistema.", u"6074 - Error opening lead, invalid lead code.\rContact the system administrator.", u"6074 - Error al abrir lead, código del lead inválido.\rPóngase en contacto con el administrador del sistema."}};
inline constexpr TTextTriple MSG_6075{{u"6075 - Erro ao abrir lead, o lead não foi encontrado.\rContate o administrador do sistema.", u"6075 - Error opening lead, the lead was not found.\rContact the system administrator.", u"6075 - Error al abrir lead, el lead no fue encontrado.\rPóngase en contacto con el administrador del sistema."}};
// Plays the same part for the lead icon, restored by Clear() when the icon is disabled.
inline constexpr TTextTriple CALL_WITH_LEAD{{u"Chamada com Lead", u"Call with Lead", u"Llamada con Lead"}};
using untCustomerInfoTexts::TYPE_OUTGOING;
// Outgoing is borrowed from the customer information texts above, so a change of its wording is
// made there and not here.
inline constexpr TTextTriple TYPE_INCOMING{{u"Receptiva", u"Incoming", u"Entrante"}};
inline constexpr TTextTriple TYPE_DIALER{{u"Discador", u"Dialer", u"Marcador"}};

// The dashes are part of the text and set this prompt apart from real entries.
inline constexpr TTextTriple SELECT{{u"-- Selecione --", u"-- Select --", u"-- Seleccione --"}};
inline constexpr TTextTriple MODULE_TELEPHONY_ITEM{{u"Telefonia", u"Telephony", u"Telefonía"}};
// The word is the same in all languages, yet all three places are filled, since the reader picks
// by position.
inline constexpr TTextTriple MODULE_CHAT_ITEM{{u"Chat", u"Chat", u"Chat"}};
inline constexpr TTextTriple MODULE_OFFLINE_ITEM{{u"Mensageria", u"Messaging", u"Mensajería"}};

// Carries neither number nor trailing space; whoever builds the caption adds both. The number is
// the row less 19: row 20 gives "Field 1", row 27 "Field 8" and row 39 "Field 20". The fixed
// captions below fill rows 0 to 19, so one more of them would push the custom rows along and
// change this sum.
inline constexpr TTextTriple FIELD_N{{u"Campo", u"Field", u"Campo"}};

// Captions of the data rows of the 360 view, by row; rows 20 to 39 are the
// custom fields, FIELD_N and the field's number ("Campo 1" to "Campo 20").
inline constexpr TTextList<20> HISTORY_FIELD_CAPTIONS{{
    {{u"Data / Hora", u"Date / Time", u"Fecha / Hora"}},
    {{u"Agente", u"Agent", u"Agente"}},
    {{u"DDR", u"DID", u"DDR"}},
    {{u"Tipo", u"Type", u"Tipo"}},
    {{u"Campanha", u"Campaign", u"Campaña"}},
    {{u"Mailing", u"Mailing", u"Mailing"}},
    {{u"Código", u"Code", u"Código"}},
    {{u"Telefone", u"Phone", u"Teléfono"}},
    {{u"Nome", u"Name", u"Nombre"}},
    {{u"E-Mail", u"E-Mail", u"E-Mail"}},
    {{u"Documento", u"Document", u"Documento"}},
    {{u"Pedido", u"Order", u"Pedido"}},
    {{u"Classificação", u"Classification", u"Clasificación"}},
    {{u"Sub-Classificação", u"Sub-Classification", u"Sub-Clasificación"}},
    {{u"Finalizadora", u"Wrap-up", u"Finalizadora"}},
    {{u"Observação", u"Note", u"Observación"}},
    {{u"Pesquisa Pós At.", u"Post-Service Survey", u"Encuesta Post At."}},
    {{u"Nota Pergunta 1", u"Question 1 Score", u"Nota Pregunta 1"}},
    {{u"Nota Pergunta 2", u"Question 2 Score", u"Nota Pregunta 2"}},
    {{u"Nota Pergunta 3", u"Question 3 Score", u"Nota Pregunta 3"}}}};

// The captions of a row of search conditions, the first and each one added.
inline constexpr TTextTriple SEARCH_ROW_FIELD{{u"Sel. o Campo", u"Select the Field", u"Sel. el Campo"}};
// "p/" is the Portuguese short form of "para", kept in the Spanish text as well.
inline constexpr TTextTriple SEARCH_ROW_VALUE{{u"Texto p/ Pesquisa", u"Search Text", u"Texto p/ Búsqueda"}};
// The leading dash belongs to the caption in each language, and English shortens the word to
// "Del".
inline constexpr TTextTriple SEARCH_ROW_REMOVE{{u"- Remover", u"- Del", u"- Eliminar"}};

// The fixed items of the search field list, in list order: the data rows'
// captions, but for the call's type.
inline constexpr TTextList<11> SEARCH_FIELDS{{
    HISTORY_FIELD_CAPTIONS[2],
    {{u"Tipo da Chamada", u"Call Type", u"Tipo de Llamada"}},
    HISTORY_FIELD_CAPTIONS[4],
    HISTORY_FIELD_CAPTIONS[5],
    HISTORY_FIELD_CAPTIONS[6],
    HISTORY_FIELD_CAPTIONS[7],
    HISTORY_FIELD_CAPTIONS[8],
    HISTORY_FIELD_CAPTIONS[9],
    HISTORY_FIELD_CAPTIONS[10],
    HISTORY_FIELD_CAPTIONS[11],
    HISTORY_FIELD_CAPTIONS[15],
}};

// Column headers of the 360 view's grids that the data rows do not name.
inline constexpr TTextTriple GRID_DATE{{u"Data", u"Date", u"Fecha"}};
// No data row is a subject, and row 0 reads "Date / Time" rather than "Date", which is why these
// two headers have texts of their own instead of an index into the captions.
inline constexpr TTextTriple GRID_SUBJECT{{u"Assunto", u"Subject", u"Asunto"}};

// Lists that this build cannot read yet say so where they would be shown.

} // namespace untTelephonyCustomerTexts
