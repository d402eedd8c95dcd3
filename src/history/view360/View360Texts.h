/*
 * Holds the captions and messages as constants, each with its three languages in the same fixed
 * order, so a text put in the wrong place would appear in the wrong language. View360Columns keeps
 * pointers to the captions and hands them to Tr when a text is shown, which works because these
 * objects live as long as the program.
 */
#pragma once

// Texts of the customer's 360 view, in Portuguese of Brazil, English and
// Spanish.

#include "core/records/TextTriple.h"

namespace untView360Texts {

inline constexpr TTextTriple HINT_CUSTOMER{{u"Cliente", u"Customer", u"Cliente"}};
// Same words as AGENT, but a constant of its own, so the hint and the column caption can change
// separately.
inline constexpr TTextTriple HINT_AGENT{{u"Agente", u"Agent", u"Agente"}};
inline constexpr TTextTriple WAITING{{u"Aguarde, atualizando Histórico...", u"Please wait, updating History...", u"Espere, actualizando Histórico..."}};
inline constexpr TTextTriple NOT_IDENTIFIED{{u"Contato não identificado!", u"Contact not identified!", u"Contacto no identificado!"}};
inline constexpr TTextTriple MESSAGE_SENT{{u"Mensagem enviada", u"Message sent", u"Mensaje enviado"}};
// Shown for direction code "1"; every other code shows MESSAGE_SENT.
inline constexpr TTextTriple MESSAGE_RECEIVED{{u"Mensagem recebida", u"Message received", u"Mensaje recibido"}};

// Offline-message channels by code 1 to 8.
inline constexpr TTextList<8> CHANNELS{{
    {{u"Email", u"Email", u"Email"}},
    {{u"SMS", u"SMS", u"SMS"}},
    {{u"Formulário", u"Form", u"Formulário"}},
    {{u"WS", u"WS", u"WS"}},
    {{u"PBX", u"PBX", u"PBX"}},
    {{u"Facebook", u"Facebook", u"Facebook"}},
    {{u"Twitter", u"Twitter", u"Twitter"}},
    {{u"Instagram", u"Instagram", u"Instagram"}}}};

inline constexpr TTextTriple DATE_TIME{{u"Data / Hora", u"Date / Time", u"Fecha / Hora"}};
inline constexpr TTextTriple AGENT{{u"Agente", u"Agent", u"Agente"}};
inline constexpr TTextTriple DID{{u"DDR", u"DID", u"DDR"}};
// Heads two different things: list column 3 as stored for calls, and the sent or received text for
// offline messages.
inline constexpr TTextTriple TYPE{{u"Tipo", u"Type", u"Tipo"}};
inline constexpr TTextTriple CAMPAIGN{{u"Campanha", u"Campaign", u"Campaña"}};
inline constexpr TTextTriple MAILING{{u"Mailing", u"Mailing", u"Mailing"}};
// The one caption whose list column, 0, is the same in all three channels.
inline constexpr TTextTriple CODE{{u"Código", u"Code", u"Código"}};
inline constexpr TTextTriple PHONE{{u"Telefone", u"Phone", u"Teléfono"}};
inline constexpr TTextTriple NAME{{u"Nome", u"Name", u"Nombre"}};
inline constexpr TTextTriple EMAIL{{u"E-Mail", u"E-Mail", u"E-Mail"}};
inline constexpr TTextTriple DOCUMENT{{u"Documento", u"Document", u"Documento"}};
inline constexpr TTextTriple ORDER{{u"Pedido", u"Order", u"Solicitud"}};
inline constexpr TTextTriple CLASSIFICATION{{u"Classificação", u"Classification", u"Clasificación"}};
inline constexpr TTextTriple SUB_CLASSIFICATION{{u"Sub-Classificação", u"Sub-Classification", u"Sub-Clasificación"}};
inline constexpr TTextTriple FINAL{{u"Finalizadora", u"Disposition", u"Finalizadora"}};
inline constexpr TTextTriple NOTE{{u"Observação", u"Note", u"Observaciones"}};
// The grid takes this long form and the detail panel the short SURVEY_DETAIL; both show list
// column 37 of a call.
inline constexpr TTextTriple SURVEY_GRID{{u"Pesquisa Pós Atendimento", u"Post-Service Survey", u"Pesquisa Pos Atención"}};
inline constexpr TTextTriple SURVEY_DETAIL{{u"Pesquisa Pós At.", u"Post-Serv. Survey", u"Pesquisa Pos At."}};
// Element 0 belongs to list column 38 and element 2 to column 40. The loop that adds them in
// View360Columns runs to 3, so its limit and this size must change together.
inline constexpr TTextList<3> SCORES{{
    {{u"Nota Pergunta 1", u"Question 1 Score", u"Nota Pregunta 1"}},
    {{u"Nota Pergunta 2", u"Question 2 Score", u"Nota Pregunta 2"}},
    {{u"Nota Pergunta 3", u"Question 3 Score", u"Nota Pregunta 3"}}}};
inline constexpr TTextTriple MESSAGE_TYPE_GRID{{u"Tipo de Mensagem", u"Message Type", u"Tipo de Mensaje"}};
// Shorter than the grid's caption in Portuguese and Spanish; the English text is the same in both.
inline constexpr TTextTriple MESSAGE_TYPE_DETAIL{{u"Tipo Mensagem", u"Message Type", u"Tipo Mensaje"}};
inline constexpr TTextTriple TO{{u"Para", u"To", u"Para"}};
inline constexpr TTextTriple CC{{u"Cc", u"Cc", u"Cc"}};
inline constexpr TTextTriple BCC{{u"Cco", u"Bcc", u"Cco"}};
inline constexpr TTextTriple SUBJECT{{u"Assunto", u"Subject", u"Asunto"}};
// Heads the body in both views, though the grid fits the whole text on one line and the detail
// panel stops at the first line break.
inline constexpr TTextTriple MESSAGE{{u"Mensagem", u"Message", u"Mensaje"}};
// Followed by a blank and the custom field's number.
inline constexpr TTextTriple FIELD{{u"Campo", u"Field", u"Campo"}};

} // namespace untView360Texts
