#pragma once

// Texts of the customer's 360 view, in Portuguese of Brazil, English and
// Spanish; the English table holds several of them empty.

#include "core/records/TextTriple.h"

namespace untView360Texts {

inline constexpr TTextTriple HINT_CUSTOMER{{u"Cliente", u"Customer", u"Cliente"}};
inline constexpr TTextTriple HINT_AGENT{{u"Agente", u"Agent", u"Agente"}};
inline constexpr TTextTriple WAITING{{u"Aguarde, atualizando Histórico...", u"", u"Espere, actualizando Histórico..."}};
inline constexpr TTextTriple NOT_IDENTIFIED{{u"Contato não identificado!", u"", u"Contacto no identificado!"}};
inline constexpr TTextTriple MESSAGE_SENT{{u"Mensagem enviada", u"", u"Mensaje enviado"}};
inline constexpr TTextTriple MESSAGE_RECEIVED{{u"Mensagem recebida", u"", u"Mensaje recibido"}};

// Offline-message channels by code 1 to 8.
inline constexpr TTextList<8> CHANNELS{{
    {{u"Email", u"", u"Email"}},
    {{u"SMS", u"", u"SMS"}},
    {{u"Formulário", u"", u"Formulário"}},
    {{u"WS", u"", u"WS"}},
    {{u"PBX", u"", u"PBX"}},
    {{u"Facebook", u"", u"Facebook"}},
    {{u"Twitter", u"", u"Twitter"}},
    {{u"Instagram", u"", u"Instagram"}}}};

inline constexpr TTextTriple DATE_TIME{{u"Data / Hora", u"", u"Fecha / Hora"}};
inline constexpr TTextTriple AGENT{{u"Agente", u"", u"Agente"}};
inline constexpr TTextTriple DID{{u"DDR", u"DID", u"DDR"}};
inline constexpr TTextTriple TYPE{{u"Tipo", u"", u"Tipo"}};
inline constexpr TTextTriple CAMPAIGN{{u"Campanha", u"", u"Campaña"}};
inline constexpr TTextTriple MAILING{{u"Mailing", u"", u"Mailing"}};
inline constexpr TTextTriple CODE{{u"Código", u"", u"Código"}};
inline constexpr TTextTriple PHONE{{u"Telefone", u"", u"Teléfono"}};
inline constexpr TTextTriple NAME{{u"Nome", u"", u"Nombre"}};
inline constexpr TTextTriple EMAIL{{u"E-Mail", u"", u"E-Mail"}};
inline constexpr TTextTriple DOCUMENT{{u"Documento", u"", u"Documento"}};
inline constexpr TTextTriple ORDER{{u"Pedido", u"", u"Solicitud"}};
inline constexpr TTextTriple CLASSIFICATION{{u"Classificação", u"", u"Clasificación"}};
inline constexpr TTextTriple SUB_CLASSIFICATION{{u"Sub-Classificação", u"", u"Sub-Clasificación"}};
inline constexpr TTextTriple FINAL{{u"Finalizadora", u"", u"Finalizadora"}};
inline constexpr TTextTriple NOTE{{u"Observação", u"", u"Observaciones"}};
inline constexpr TTextTriple SURVEY_GRID{{u"Pesquisa Pós Atendimento", u"", u"Pesquisa Pos Atención"}};
inline constexpr TTextTriple SURVEY_DETAIL{{u"Pesquisa Pós At.", u"", u"Pesquisa Pos At."}};
inline constexpr TTextList<3> SCORES{{
    {{u"Nota Pergunta 1", u"", u"Nota Pregunta 1"}},
    {{u"Nota Pergunta 2", u"", u"Nota Pregunta 2"}},
    {{u"Nota Pergunta 3", u"", u"Nota Pregunta 3"}}}};
inline constexpr TTextTriple MESSAGE_TYPE_GRID{{u"Tipo de Mensagem", u"", u"Tipo de Mensaje"}};
inline constexpr TTextTriple MESSAGE_TYPE_DETAIL{{u"Tipo Mensagem", u"", u"Tipo Mensaje"}};
inline constexpr TTextTriple TO{{u"Para", u"", u"Para"}};
inline constexpr TTextTriple CC{{u"Cc", u"", u"Cc"}};
inline constexpr TTextTriple BCC{{u"Cco", u"", u"Cco"}};
inline constexpr TTextTriple SUBJECT{{u"Assunto", u"", u"Asunto"}};
inline constexpr TTextTriple MESSAGE{{u"Mensagem", u"", u"Mensaje"}};
// Followed by a blank and the custom field's number.
inline constexpr TTextTriple FIELD{{u"Campo", u"", u"Campo"}};

} // namespace untView360Texts
