/*
 * Holds the notices of the chat positions as constants, each in Portuguese, English and Spanish.
 * That order is the same in every triple and has to be kept when one is added, since nothing else
 * marks a text's language.
 */
#pragma once

#include "core/records/TextTriple.h"

// The chat positions' notices.
namespace untChatTexts {

// The number is part of the text itself and is repeated in all three languages.
inline constexpr TTextTriple MSG_9025{{
    u"9025 - Não existem mais janelas livres, feche as janelas que não estão em uso e tente novamente.",
    u"9025 - There are no free windows left, close the windows not in use and try again.",
    u"9025 - No existen más ventanas libres, cierre las ventanas que no están en uso e intente nuevamente."}};
inline constexpr TTextTriple DND_MANUAL_ON{{u"Você entrou em DND Manual no canal de Chat",
                                            u"You entered Manual DND on the Chat channel",
                                            u"Usted entró en DND Manual en el canal de Chat"}};
inline constexpr TTextTriple DND_MANUAL_OFF{{u"Você saiu de DND Manual no canal de Chat",
                                             u"You left Manual DND on the Chat channel",
                                             u"Usted salió de DND Manual en el canal de Chat"}};

} // namespace untChatTexts
