/*
 * Holds four error notices as compile-time constants, each with its Portuguese, English and
 * Spanish wording in that order. They come in two pairs, one for the canned-response information
 * and one for the text of a response. In each pair the first notice ends in a lead-in for the
 * parameters used, and the second stands complete without them.
 */
#pragma once

#include "core/records/TextTriple.h"

// The notices of the quick replies.
namespace untChatQuickReplyTexts {

// Ends in a colon and a space, so the parameters can be appended directly; 9011 is the same notice
// for when there are none to show.
inline constexpr TTextTriple MSG_9010{{u"9010 - Erro ao recuperar as informações de Resposta Padrão.\rContate o administrador do sistema.\rParametros Utilizados: ",
                                       u"9010 - Error retrieving the Canned Response information.\rContact the system administrator.\rParameters used: ", u"9010 - Error al recuperar las informaciones de Respuesta Estándar.\rPóngase en contacto con el administrador del sistema.\rParámetros Utilizados: "}};
inline constexpr TTextTriple MSG_9011{{u"9011 - Erro ao recuperar as informações de Resposta Padrão.\rContate o administrador do sistema.",
                                       u"9011 - Error retrieving the Canned Response information.\rContact the system administrator.", u"9011 - Error al recuperar las informaciones de Respuesta Estándar.\rPóngase en contacto con el administrador del sistema."}};
// Pairs with 9013 as 9010 does with 9011: this one expects parameters after it, the other does
// not.
inline constexpr TTextTriple MSG_9012{{u"9012 - Erro ao recuperar o Texto da Resposta Padrão.\rContate o administrador do sistema.\rParametros Utilizados: ",
                                       u"9012 - Error retrieving the Canned Response Text.\rContact the system administrator.\rParameters used: ", u"9012 - Error al recuperar el Texto de la Respuesta Estándar.\rPóngase en contacto con el administrador del sistema.\rParámetros Utilizados: "}};
inline constexpr TTextTriple MSG_9013{{u"9013 - Erro ao recuperar o Texto da Resposta Padrão.\rContate o administrador do sistema.",
                                       u"9013 - Error retrieving the Canned Response Text.\rContact the system administrator.", u"9013 - Error al recuperar el Texto de la Respuesta Estándar.\rPóngase en contacto con el administrador del sistema."}};

} // namespace untChatQuickReplyTexts
