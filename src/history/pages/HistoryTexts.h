#pragma once

// Texts of the agent's history pages that code puts on run-time cells and
// labels, in Portuguese of Brazil, English and Spanish.

#include "core/records/TextTriple.h"

namespace untHistoryTexts {

inline constexpr TTextTriple WAITING{{u"Aguarde, atualizando Histórico...", u"Please wait, updating History...", u"Espere, actualizando Histórico..."}};
inline constexpr TTextTriple TOTAL{{u"Total", u"Total", u"Total"}};
inline constexpr TTextTriple CODE{{u"Código", u"Code", u"Código"}};
inline constexpr TTextTriple USER{{u"Usuário", u"User", u"Usuario"}};
inline constexpr TTextTriple LOGIN{{u"Login", u"Login", u"Login"}};
inline constexpr TTextTriple LOGOUT{{u"Logout", u"Logout", u"Logout"}};
inline constexpr TTextTriple REGISTERED{{u"Duração Registrada", u"Registered Duration", u"Duracción Registrada"}};
inline constexpr TTextTriple ESTIMATED{{u"Duração Estimada", u"Estimated Duration", u"Duracción Estimada"}};
inline constexpr TTextTriple PAUSE{{u"Pausa", u"Pause", u"Pausa"}};
inline constexpr TTextTriple DURATION{{u"Duração", u"Duration", u"Duracción"}};
inline constexpr TTextTriple START{{u"Início", u"Start", u"Inicio"}};
inline constexpr TTextTriple END{{u"Fim", u"End", u"Fin"}};
inline constexpr TTextTriple TYPE{{u"Tipo", u"Type", u"Tipo"}};
inline constexpr TTextTriple NR17{{u"NR 17", u"NR 17", u"NR 17"}};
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
inline constexpr TTextTriple KIND_CONTACT{{u"Contato", u"Contact", u"Contacto"}};
inline constexpr TTextTriple KIND_LEAD{{u"Lead", u"Lead", u"Lead"}};
inline constexpr TTextTriple KIND_UNDEFINED{{u"Indefinido", u"Undefined", u"Indefinido"}};
inline constexpr TTextTriple INVALID_DATE{{u"Data inválida.", u"Invalid date.", u"Fecha inválida."}};

// The read failures, written to the log with the code appended.
inline constexpr TTextTriple MSG_3082{{u"3082 - Erro ao recuperar as informações de RNA de Chamadas.\rContate o administrador do sistema.\rErrCod.: ", u"3082 - ", u"3082 - Error al recuperar las informaciones de RNA de Llamadas.\rPóngase en contacto con el administrador del sistema.\rErrCod.: "}};
inline constexpr TTextTriple MSG_3163{{u"3163 - Erro ao recuperar as informações de NPS.\rContate o administrador do sistema.\rErrCod.: ", u"3163 - ", u"3163 - Error al recuperar las informaciones de NPS.\rPóngase en contacto con el administrador del sistema.\rErrCod.: "}};
inline constexpr TTextTriple MSG_3083_LOGIN{{u"3083 - Erro ao recuperar as informações de Login do Usuário.\rContate o administrador do sistema.\rErrCod.: ", u"3083 - ", u"3083 - Error al recuperar las informaciones de Login del Usuario.\rPóngase en contacto con el administrador del sistema.\rErrCod.: "}};
inline constexpr TTextTriple MSG_3083_PAUSE_SUMMARY{{u"3083 - Erro ao recuperar as informações de Resumo de Pausas do Usuário.\rContate o administrador do sistema.\rErrCod.: ", u"3083 - ", u"3083 - Error al recuperar las informaciones de Resúmen de Pausa del Usuario.\rPóngase en contacto con el administrador del sistema.\rErrCod.: "}};
inline constexpr TTextTriple MSG_3161{{u"3161 - Erro ao recuperar as informações de Pausas Sistemicas do Usuário.\rContate o administrador do sistema.\rErrCod.: ", u"3161 - ", u"3161 - Error al recuperar las informaciones de Pausas Sistemicas del Usuario.\rPóngase en contacto con el administrador del sistema.\rErrCod.: "}};
inline constexpr TTextTriple MSG_3162{{u"3162 - Erro ao recuperar as informações de Pausas Manuais do Usuário.\rContate o administrador do sistema.\rErrCod.: ", u"3162 - ", u"3162 - Error al recuperar las informaciones de Pausas Manuales del Usuario.\rPóngase en contacto con el administrador del sistema.\rErrCod.: "}};

} // namespace untHistoryTexts
