/*
 * Holds the four messages that the row handlers pass to Tr when they ask or warn, each written as
 * Portuguese, English and Spanish in that fixed order.
 */
#pragma once

#include "core/records/TextTriple.h"

// The questions and notices of the lead's phones beside a chat's classification.
namespace untChatLeadPhoneTexts {

inline constexpr TTextTriple MSG_9028{{u"9028 - Deseja remover este Telefone?", u"9028 - Do you want to remove this Phone?",
                                       u"9028 - ¿Desea eliminar este Teléfono?"}};
// Asked when the row has no id yet and the save will insert a phone.
inline constexpr TTextTriple MSG_9029{{u"9029 - Deseja adicionar este novo Telefone?",
                                       u"9029 - Do you want to add this new Phone?",
                                       u"9029 - ¿Desea agregar este nuevo Teléfono?"}};
// Asked instead of 9029 when the row already has an id and the save will update it.
inline constexpr TTextTriple MSG_9030{{u"9030 - Deseja salvar as alterações neste Telefone?",
                                       u"9030 - Do you want to save the changes to this Phone?",
                                       u"9030 - ¿Desea guardar los cambios en este Teléfono?"}};
// Used for both the log and the tray notice, before any question is asked.
inline constexpr TTextTriple MSG_9031{{
    u"9031 - Não foi possível validar o campo Telefone, é necessário digitar um Telefone válido.",
    u"9031 - The Phone field could not be validated, a valid Phone must be typed.",
    u"9031 - No fue posible validar el campo Teléfono, es necesario digitar un Teléfono válido."}};

} // namespace untChatLeadPhoneTexts
