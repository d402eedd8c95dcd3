/*
 * Holds the texts of the extension status poll, each in Portuguese, English and Spanish in that
 * order. ExtensionStatus.cpp picks a status word from the event ids, and the poll thread writes
 * the translated word itself into the lists, while the numbered messages go to its log. Keep the
 * three languages in the same order in each entry, since the position alone tells them apart here.
 */
#pragma once

#include "core/records/TextTriple.h"

// The live status words of a colleague's extension and the poll's log messages.
namespace untExtensionStatusTexts {

// Given for an agent id without a case of its own and for an extension outside the accepted range;
// a blank reading gives STATUS_OFFLINE instead.
inline constexpr TTextTriple STATUS_UNKNOWN{{u"Desconhecido", u"Unknown", u"Desconocido"}};
inline constexpr TTextTriple STATUS_OFFLINE{{u"Deslogado", u"Offline", u"Desconectado"}};
inline constexpr TTextTriple STATUS_AVAILABLE{{u"Disponível", u"Available", u"Disponible"}};
inline constexpr TTextTriple STATUS_RECONNECTING{{u"Ramal Reconectando", u"Reconnecting Extension",
                                                  u"Extensión Reconectando"}};
inline constexpr TTextTriple STATUS_IN_SERVICE{{u"Em Atendimento", u"In Service", u"En asistencia"}};
inline constexpr TTextTriple STATUS_DIALING{{u"Discando", u"Dialing", u"Marcando"}};
inline constexpr TTextTriple STATUS_DIAL_FAILED{{u"Falha ao discar", u"Dial failed", u"Marcado fallido"}};
inline constexpr TTextTriple STATUS_RINGING{{u"Chamando", u"Ringing", u"Llamando"}};
inline constexpr TTextTriple STATUS_WRAP_UP{{u"Pós Atendimento", u"Wrap Up Time", u"Pos Atención"}};
// Stands alone or as the first half of a pair built by Paused, as in "Pause / Dialing".
inline constexpr TTextTriple STATUS_PAUSE{{u"Pausa", u"Pause", u"Pausa"}};

// The poll adds the contact line and then the Redis error in parentheses.
inline constexpr TTextTriple MSG_1048{{
    u"1048 - Erro ao executar thread para consumo das informações dos agentes via Redis.",
    u"1048 - Error running the thread that reads the agents' information through Redis.",
    u"1048 - Error al ejecutar el hilo de consumo de la información de los agentes vía Redis."}};
// Ends in a colon and a space because the refused number is appended directly, as in "invalid
// extension: 30000".
inline constexpr TTextTriple MSG_1049{{
    u"1049 - Erro ao executar thread para consumo das informações dos agentes via Redis, Ramal inválido: ",
    u"1049 - Error running the thread that reads the agents' information through Redis, invalid extension: ",
    u"1049 - Error al ejecutar el hilo de consumo de la información de los agentes vía Redis, Extensión inválida: "}};
inline constexpr TTextTriple MSG_1050{{
    u"1050 - Erro ao executar thread para consumo das informações dos agentes via Redis, erro no Parse.",
    u"1050 - Error running the thread that reads the agents' information through Redis, parse error.",
    u"1050 - Error al ejecutar el hilo de consumo de la información de los agentes vía Redis, error en el Parse."}};
inline constexpr TTextTriple MSG_1051{{
    u"1051 - Erro ao executar thread para consumo das informações dos agentes via Redis, erro no GetExtenStatus.",
    u"1051 - Error running the thread that reads the agents' information through Redis, GetExtenStatus error.",
    u"1051 - Error al ejecutar el hilo de consumo de la información de los agentes vía Redis, error en el "
    u"GetExtenStatus."}};
inline constexpr TTextTriple CONTACT_ADMIN{{u"Contate o administrador do sistema.", u"Contact the system administrator.",
                                            u"Póngase en contacto con el administrador del sistema."}};

} // namespace untExtensionStatusTexts
