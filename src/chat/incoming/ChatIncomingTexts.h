#pragma once

#include "core/records/TextTriple.h"

// The texts of the customer's side of a conversation.
namespace untChatIncomingTexts {

inline constexpr TTextTriple DEFAULT_GREETING{{u"Olá, você está sendo atendido por um Agente.",
                                               u"Hello, you are being served by an Agent.",
                                               u"Hola, usted está siendo atendido por un Agente."}};

} // namespace untChatIncomingTexts
