/*
 * Holds the wording that the history pages set from code, as constants that carry three languages
 * together. A page hands one to Tr when it needs the text, as the login page does for its grid
 * titles and both kinds of page do while waiting. The languages are told apart by position alone,
 * Portuguese, English, Spanish, so a new entry must keep that order. The lists have a second
 * order, that of their items, which CALL_FIELD_PHONE and the place of the custom fields rest on.
 * The search messages named at the end are declared elsewhere and only brought into this
 * namespace.
 */
#pragma once

// Texts of the agent's history pages that code puts on run-time cells and
// labels, in Portuguese of Brazil, English and Spanish.

#include "core/records/TextTriple.h"
#include "ui/shell/reads/HistorySearchTexts.h"

namespace untHistoryTexts {

// The waiting text of the login page, and of a list page unless it passes its own words to the
// ShowWaiting overload that takes a string.
inline constexpr TTextTriple WAITING{{u"Aguarde, atualizando Histórico...", u"Please wait, updating History...", u"Espere, actualizando Histórico..."}};
// The same word in the three languages, yet still a triple, so that a caller can pass it to Tr
// like the other texts.
inline constexpr TTextTriple TOTAL{{u"Total", u"Total", u"Total"}};
// CODE, USER, LOGIN, LOGOUT, REGISTERED and ESTIMATED title the login page's grid from left to
// right. Their places there are set by the column list in LoginHistoryPage::Show, so moving a line
// here changes nothing on screen.
inline constexpr TTextTriple CODE{{u"Código", u"Code", u"Código"}};
inline constexpr TTextTriple USER{{u"Usuário", u"User", u"Usuario"}};
inline constexpr TTextTriple LOGIN{{u"Login", u"Login", u"Login"}};
inline constexpr TTextTriple LOGOUT{{u"Logout", u"Logout", u"Logout"}};
// Titles the column filled from COL_REGISTERED, whose values the login page also falls back on
// when the read gives no confirmed time.
inline constexpr TTextTriple REGISTERED{{u"Duração Registrada", u"Registered Duration", u"Duracción Registrada"}};
// Stands beside the registered duration in the login grid but takes no part in that fallback.
inline constexpr TTextTriple ESTIMATED{{u"Duração Estimada", u"Estimated Duration", u"Duracción Estimada"}};
inline constexpr TTextTriple PAUSE{{u"Pausa", u"Pause", u"Pausa"}};
inline constexpr TTextTriple DURATION{{u"Duração", u"Duration", u"Duracción"}};
inline constexpr TTextTriple START{{u"Início", u"Start", u"Inicio"}};
inline constexpr TTextTriple END{{u"Fim", u"End", u"Fin"}};
inline constexpr TTextTriple TYPE{{u"Tipo", u"Type", u"Tipo"}};
inline constexpr TTextTriple NR17{{u"NR 17", u"NR 17", u"NR 17"}};
// The values the pause lists' statement gives in Portuguese, in the agent's language.
inline constexpr TTextTriple NR17_YES{{u"Sim", u"Yes", u"Sí"}};
inline constexpr TTextTriple NR17_NO{{u"Não", u"No", u"No"}};
inline constexpr TTextTriple KIND_MANUAL{{u"Manual", u"Manual", u"Manual"}};
// The Portuguese slot is written without the accent that the Spanish one has. As it stands for a
// value the statement gives, its spelling belongs to that value and is not mere wording to be
// polished.
inline constexpr TTextTriple KIND_SYSTEMIC{{u"Sistemica", u"System", u"Sistémica"}};
inline constexpr TTextTriple DATE_HOUR{{u"Data / Hora", u"Date / Time", u"Fecha / Hora"}};
inline constexpr TTextTriple PHONE{{u"Telefone", u"Phone", u"Teléfono"}};
inline constexpr TTextTriple REJECTION{{u"Rejeição", u"Rejection", u"Rechazo"}};
inline constexpr TTextTriple STATUS{{u"Status", u"Status", u"Status"}};
inline constexpr TTextTriple ANSWERED_BY{{u"Atendida Por", u"Answered By", u"Atendida Por"}};
inline constexpr TTextTriple AGENT{{u"Agente", u"Agent", u"Agente"}};
inline constexpr TTextTriple FORM{{u"Formulário", u"Form", u"Formulario"}};
inline constexpr TTextTriple NAME{{u"Nome", u"Name", u"Nombre"}};
inline constexpr TTextTriple QUESTION{{u"Pergunta", u"Question", u"Pregunta"}};
inline constexpr TTextTriple ANSWER{{u"Resposta", u"Answer", u"Respuesta"}};
// KIND_CONTACT, KIND_LEAD and KIND_UNDEFINED are a set of their own; the prefix is shared with
// KIND_MANUAL and KIND_SYSTEMIC, but those two belong to the pause lists.
inline constexpr TTextTriple KIND_CONTACT{{u"Contato", u"Contact", u"Contacto"}};
inline constexpr TTextTriple KIND_LEAD{{u"Lead", u"Lead", u"Lead"}};
inline constexpr TTextTriple KIND_UNDEFINED{{u"Indefinido", u"Undefined", u"Indefinido"}};
inline constexpr TTextTriple INVALID_DATE{{u"Data inválida.", u"Invalid date.", u"Fecha inválida."}};

// The summary page.
inline constexpr TTextTriple SUMMARY_WAITING{{u"Aguarde, atualizando Lista...", u"Please wait, updating List...", u"Espere, actualizando Lista..."}};
// "Ativo" is said here of calls going out, as the English slot shows, and not in the sense of
// active or enabled.
inline constexpr TTextTriple SUMMARY_OUTGOING{{u"Ativo", u"Outgoing", u"Activo"}};
inline constexpr TTextTriple SUMMARY_INCOMING{{u"Receptivo", u"Incoming", u"Receptivo"}};
// Nine captions in three groups, for calls, chats and messages, each in the order last, time
// since, total. A change to the wording of one group will often belong in the other two as well.
inline constexpr TTextTriple SUMMARY_LAST_CALL{{u"Última chamada", u"Last call", u"Última llamada"}};
inline constexpr TTextTriple SUMMARY_SINCE_CALL{{u"Tempo desde a última chamada", u"Time since the last call", u"Tiempo desde la última llamada"}};
inline constexpr TTextTriple SUMMARY_TOTAL_CALLS{{u"Total de chamadas", u"Total calls", u"Total de llamadas"}};
inline constexpr TTextTriple SUMMARY_LAST_CHAT{{u"Última chat", u"Last chat", u"Última chat"}};
inline constexpr TTextTriple SUMMARY_SINCE_CHAT{{u"Tempo desde a última chat", u"Time since the last chat", u"Tiempo desde la última chat"}};
inline constexpr TTextTriple SUMMARY_TOTAL_CHATS{{u"Total de chat", u"Total chats", u"Total de chat"}};
inline constexpr TTextTriple SUMMARY_LAST_MESSAGE{{u"Última mensagem", u"Last message", u"Última mensaje"}};
inline constexpr TTextTriple SUMMARY_SINCE_MESSAGE{{u"Tempo desde a última mensagem", u"Time since the last message", u"Tiempo desde la última mensaje"}};
inline constexpr TTextTriple SUMMARY_TOTAL_MESSAGES{{u"Total de mensagens", u"Total messages", u"Total de mensajes"}};
// Portuguese and Spanish keep the abbreviation while English spells it out, 21 characters against
// 3, so a label sized by the Portuguese text is too narrow for the English one.
inline constexpr TTextTriple SUMMARY_TMA{{u"TMA", u"Average handling time", u"TMA"}};
// This is the total and SUMMARY_TMA the average. The abbreviations differ in one letter, so go by
// the English slots when placing either.
inline constexpr TTextTriple SUMMARY_TTA{{u"TTA", u"Total handling time", u"TTA"}};

// The read failures, written to the log with the code appended.
inline constexpr TTextTriple MSG_3082{{u"3082 - Erro ao recuperar as informações de RNA de Chamadas.\rContate o administrador do sistema.\rErrCod.: ", u"3082 - Error retrieving the Calls RNA information.\rContact the system administrator.\rErrCod.: ", u"3082 - Error al recuperar las informaciones de RNA de Llamadas.\rPóngase en contacto con el administrador del sistema.\rErrCod.: "}};
// Like the other numbered messages spelled out here, it ends in "ErrCod.: " with the space,
// because the code is appended straight after it: code 5 gives "ErrCod.: 5". The two \r marks part
// the text into the failure, the advice and the code, and a translation has to keep both.
inline constexpr TTextTriple MSG_3163{{u"3163 - Erro ao recuperar as informações de NPS.\rContate o administrador do sistema.\rErrCod.: ", u"3163 - Error retrieving the NPS information.\rContact the system administrator.\rErrCod.: ", u"3163 - Error al recuperar las informaciones de NPS.\rPóngase en contacto con el administrador del sistema.\rErrCod.: "}};
// The number 3083 is used twice, here and in MSG_3083_PAUSE_SUMMARY, hence the suffixes in the
// names. In the log the number alone does not tell the login read from the pause summary read; the
// rest of the first line does.
inline constexpr TTextTriple MSG_3083_LOGIN{{u"3083 - Erro ao recuperar as informações de Login do Usuário.\rContate o administrador do sistema.\rErrCod.: ", u"3083 - Error retrieving the User's Login information.\rContact the system administrator.\rErrCod.: ", u"3083 - Error al recuperar las informaciones de Login del Usuario.\rPóngase en contacto con el administrador del sistema.\rErrCod.: "}};
inline constexpr TTextTriple MSG_3083_PAUSE_SUMMARY{{u"3083 - Erro ao recuperar as informações de Resumo de Pausas do Usuário.\rContate o administrador do sistema.\rErrCod.: ", u"3083 - Error retrieving the User's Pause Summary information.\rContact the system administrator.\rErrCod.: ", u"3083 - Error al recuperar las informaciones de Resúmen de Pausa del Usuario.\rPóngase en contacto con el administrador del sistema.\rErrCod.: "}};
// 3161 stands for the systemic pauses and 3162 for the manual ones, so a failure of either list
// can be told by its number.
inline constexpr TTextTriple MSG_3161{{u"3161 - Erro ao recuperar as informações de Pausas Sistemicas do Usuário.\rContate o administrador do sistema.\rErrCod.: ", u"3161 - Error retrieving the User's System Pauses information.\rContact the system administrator.\rErrCod.: ", u"3161 - Error al recuperar las informaciones de Pausas Sistemicas del Usuario.\rPóngase en contacto con el administrador del sistema.\rErrCod.: "}};
inline constexpr TTextTriple MSG_3162{{u"3162 - Erro ao recuperar as informações de Pausas Manuais do Usuário.\rContate o administrador do sistema.\rErrCod.: ", u"3162 - Error retrieving the User's Manual Pauses information.\rContact the system administrator.\rErrCod.: ", u"3162 - Error al recuperar las informaciones de Pausas Manuales del Usuario.\rPóngase en contacto con el administrador del sistema.\rErrCod.: "}};

// 3158, 3189 and 3190 report the summary reads for calls, chats and messaging; 3191, 3192 and 3193
// report the history reads in the same order. Keep the pairs apart when choosing one, for example
// 3158 for the calls' summary and 3191 for the calls themselves.
inline constexpr TTextTriple MSG_3158{{u"3158 - Erro ao recuperar as informações do Resumo do Histórico de Chamadas.\rContate o administrador do sistema.\rErrCod.: ", u"3158 - Error retrieving the Call History Summary information.\rContact the system administrator.\rErrCod.: ", u"3158 - Error al recuperar las informaciones de Resúmen del histórico de Llamadas.\rPóngase en contacto con el administrador del sistema.\rErrCod.: "}};
inline constexpr TTextTriple MSG_3189{{u"3189 - Erro ao recuperar as informações do Resumo do Histórico de Chats.\rContate o administrador do sistema.\rErrCod.: ", u"3189 - Error retrieving the Chat History Summary information.\rContact the system administrator.\rErrCod.: ", u"3189 - Error al recuperar las informaciones de Resúmen del histórico de Chats.\rPóngase en contacto con el administrador del sistema.\rErrCod.: "}};
inline constexpr TTextTriple MSG_3190{{u"3190 - Erro ao recuperar as informações do Resumo do Histórico de Mensageria.\rContate o administrador do sistema.\rErrCod.: ", u"3190 - Error retrieving the Messaging History Summary information.\rContact the system administrator.\rErrCod.: ", u"3190 - Error al recuperar las informaciones de Resúmen del histórico de Mensageria.\rPóngase en contacto con el administrador del sistema.\rErrCod.: "}};
inline constexpr TTextTriple MSG_3191{{u"3191 - Erro ao recuperar as informações do Histórico de Chamadas.\rContate o administrador do sistema.\rErrCod.: ", u"3191 - Error retrieving the Call History information.\rContact the system administrator.\rErrCod.: ", u"3191 - Error al recuperar las informaciones del histórico de Llamadas.\rPóngase en contacto con el administrador del sistema.\rErrCod.: "}};
inline constexpr TTextTriple MSG_3192{{u"3192 - Erro ao recuperar as informações do Histórico de Chat.\rContate o administrador do sistema.\rErrCod.: ", u"3192 - Error retrieving the Chat History information.\rContact the system administrator.\rErrCod.: ", u"3192 - Error al recuperar las informaciones del histórico de Chat.\rPóngase en contacto con el administrador del sistema.\rErrCod.: "}};
inline constexpr TTextTriple MSG_3193{{u"3193 - Erro ao recuperar as informações do Histórico de Mensageria.\rContate o administrador do sistema.\rErrCod.: ", u"3193 - Error retrieving the Messaging History information.\rContact the system administrator.\rErrCod.: ", u"3193 - Error al recuperar las informaciones del histórico de Mensageria.\rPóngase en contacto con el administrador del sistema.\rErrCod.: "}};

// The call history page. The search field list's fixed items, in list order,
// then "Campo" and a number for each custom field.
inline constexpr TTextList<11> CALL_SEARCH_FIELDS{{
    {{u"DDR", u"DID", u"DDR"}},
    {{u"Tipo da Chamada", u"Call Type", u"Tipo de Llamada"}},
    {{u"Campanha", u"Campaing", u"Campaña"}},
    {{u"Mailing", u"Mailing", u"Mailing"}},
    {{u"Código", u"Code", u"Código"}},
    {{u"Telefone", u"Telephony", u"Teléfono"}},
    {{u"Nome", u"Name", u"Nombre"}},
    {{u"E-Mail", u"E-Mail", u"E-Mail"}},
    {{u"Documento", u"Document", u"Documento"}},
    {{u"Pedido", u"Order", u"Orden"}},
    {{u"Observação", u"Note", u"Observación"}},
}};
// The zero-based place of "Telefone" in CALL_SEARCH_FIELDS: DDR 0, Tipo da Chamada 1, Campanha 2,
// Mailing 3, Código 4, Telefone 5. Nothing ties the two together, so an item put in before it
// means raising this number by hand. It is no grid column: from DDR to Pedido the title in
// CALL_COLUMNS stands 2 further on, the phone at 7, while Observação is 10 in the search list and
// 15 in the grid.
enum { CALL_FIELD_PHONE = 5 };
// The bare word, to which the field's number is added. The custom fields follow the fixed entries
// in both lists, so the first of them is item 11 of the search fields and column 20 of the grid; a
// fixed entry added to either list moves them on by one.
inline constexpr TTextTriple CALL_CUSTOM_FIELD{{u"Campo", u"Field", u"Campo"}};
// The words a call type is searched by: outbound, inbound, dialler.
inline constexpr TTextTriple CALL_TYPE_OUTGOING{{u"Ativa", u"Outbound", u"Activo"}};
// Feminine in Portuguese, where SUMMARY_INCOMING has "Receptivo". A search goes by this word, so
// the summary's caption cannot stand in for it.
inline constexpr TTextTriple CALL_TYPE_INCOMING{{u"Receptiva", u"Inbound", u"Receptivo"}};
inline constexpr TTextTriple CALL_TYPE_DIALER{{u"Discador", u"Dialler", u"Marcador"}};
// A prompt and not a field, so it is kept out of CALL_SEARCH_FIELDS. Where it is shown as the
// first item of the same list, the list's positions run one ahead of the field indexes, the phone
// at 6 instead of 5.
inline constexpr TTextTriple CALL_SELECT{{u"-- Selecione --", u"-- Select --", u"-- Seleccione --"}};
inline constexpr TTextTriple CALL_ROW_FIELD{{u"Sel. o Campo", u"Sel. the Field", u"Sel. el Campo"}};
inline constexpr TTextTriple CALL_ROW_VALUE{{u"Texto p/ Pesquisa", u"Search Text", u"Texto p/ Busca"}};
// The sign is part of the caption in each language, here and in CALL_ROW_REMOVE, so code that
// shows it must not put another in front.
inline constexpr TTextTriple CALL_ROW_ADD{{u"+ Adicionar", u"+ Add", u"+ Añadie"}};
inline constexpr TTextTriple CALL_ROW_REMOVE{{u"- Remover", u"- Del", u"- Eliminar"}};
// The grid's titles, column by column; the custom fields' follow as "Campo" and a number.
inline constexpr TTextList<20> CALL_COLUMNS{{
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
    {{u"Pedido", u"Order", u"Solicitud"}},
    {{u"Classificação", u"Classification", u"Clasificación"}},
    {{u"Sub-Classificação", u"Sub-Classification", u"Sub-Clasificación"}},
    {{u"Finalizadora", u"Wrap-up", u"Finalizadora"}},
    {{u"Observação", u"Note", u"Observaciones"}},
    {{u"Pesquisa Pós Atendimento", u"Post-Service Survey", u"Pesquisa Pos Atención"}},
    {{u"Nota Pergunta 1", u"Question 1 Score", u"Nota Pregunta 1"}},
    {{u"Nota Pergunta 2", u"Question 2 Score", u"Nota Pregunta 2"}},
    {{u"Nota Pergunta 3", u"Question 3 Score", u"Nota Pregunta 3"}},
}};
// In Portuguese and English the wording is the same as that of MSG_3191, so in those languages the
// leading number is the only thing that tells the two failures apart in the log.
inline constexpr TTextTriple MSG_3043{{u"3043 - Erro ao recuperar as informações do Histórico de Chamadas.\rContate o administrador do sistema.\rErrCod.: ", u"3043 - Error retrieving the Call History information.\rContact the system administrator.\rErrCod.: ", u"3043 - Error al actualizar las informaciones de Historico de Llamadas.\rPóngase en contacto con el administrador del sistema.\rErrCod.: "}};
using untHistorySearchTexts::MSG_3146;
using untHistorySearchTexts::MSG_3147;
using untHistorySearchTexts::MSG_3148;
using untHistorySearchTexts::MSG_3149;
using untHistorySearchTexts::MSG_3150;
using untHistorySearchTexts::MSG_3151;
using untHistorySearchTexts::MSG_3155;
using untHistorySearchTexts::MSG_3155_VALUES;
using untHistorySearchTexts::MSG_3155_OR;
} // namespace untHistoryTexts
