/*
 * Holds the wordings in three languages as compile-time constants, in the fixed order Portuguese,
 * English, Spanish within each triple. The error texts end open, at "ErrCod.: ", so that a code
 * can follow directly, and they use \r to break their lines. The two yes-or-no questions are cut
 * in halves around a name, so both halves have to be taken in the same language. The number at the
 * head of a text is also part of its constant's name; change the two together.
 */
#pragma once

#include "core/records/TextTriple.h"

// The texts of the linked-contacts page: its title, the grids' last column
// and the messages of its reads, writes and questions.
namespace ContactLinkTexts {

using T = TTextTriple;

inline constexpr T PAGE_NAME{{u"Contatos Vinculados", u"Linked Contacts", u"Contactos Vinculados"}};
inline constexpr T REMOVE_COLUMN{{u"Remover Vínculo", u"Remove Link", u"Eliminar Vínculo"}};

// Passed by GetContactContactsLink with LogOnly, so this wording ends up in the log and not in a
// balloon.
inline constexpr T MSG_3115{{u"3115 - Erro ao recuperar as informações de Contatos Vinculados.\rContate o administrador do sistema.\rErrCod.: ",
                             u"3115 - Error retrieving the Linked Contacts information.\rContact the system administrator.\rErrCod.: ",
                             u"3115 - Error al recuperar las informaciones de Contactos Vinculados.\rPóngase en contacto con el administrador del sistema.\rErrCod.: "}};
// Passed by DeleteContactsContactsLink with TrayBalloon: the user sees this one, so its wording
// matters beyond the log.
inline constexpr T MSG_3116{{u"3116 - Erro ao remover as informações de Contatos Vinculados.\rContate o administrador do sistema.\rErrCod.: ",
                             u"3116 - Error removing the Linked Contacts information.\rContact the system administrator.\rErrCod.: ",
                             u"3116 - Error al eliminar las informaciones de Contactos Vinculados.\rPóngase en contacto con el administrador del sistema.\rErrCod.: "}};
inline constexpr T MSG_3117{{u"3117 - Erro ao pesquisar Contatos.\rContate o administrador do sistema.\rErrCod.: ",
                             u"3117 - Error searching Contacts.\rContact the system administrator.\rErrCod.: ",
                             u"3117 - Error al buscar contactos.\rPóngase en contacto con el administrador del sistema.\rErrCod.: "}};
inline constexpr T MSG_3118{{u"3118 - Erro ao criar um Vínculo de Contato.\rContate o administrador do sistema.\rErrCod.: ",
                             u"3118 - Error creating a Contact Link.\rContact the system administrator.\rErrCod.: ",
                             u"3118 - Error al crear un Vínculo de Contacto.\rPóngase en contacto con el administrador del sistema.\rErrCod.: "}};

// The questions hold the contact's name between their two parts.
inline constexpr T MSG_7033_BEFORE{{u"7033 - Deseja remover o(a) ", u"7033 - Do you want to remove ",
                                    u"7033 - Deseas eliminar o(a) "}};
// Starts with a space because the name is set directly before it: with X as the name the English
// halves give "Do you want to remove X from your Linked Contacts list?".
inline constexpr T MSG_7033_AFTER{{u" da sua lista de Contatos Vinculados?", u" from your Linked Contacts list?",
                                   u" de la lista suya de Contactos Vinculados?"}};
// A complete sentence, unlike its neighbours: neither a name nor an error code is joined to it.
inline constexpr T MSG_7034{{u"7034 - Não foi possível pesquisar um contato, é necessário preencher ao menos um campo de pesquisa.",
                             u"7034 - Unable to search for a contact, fill in at least one search field.",
                             u"7034 - No fue posible buscar un contacto, es necesario llenar al misno tiempo un campo de pesquisa."}};
inline constexpr T MSG_7035_BEFORE{{u"7035 - Deseja adicionar o(a) ", u"7035 - Do you want to add ",
                                    u"7035 - Deseas añadir o(a) ."}};
inline constexpr T MSG_7035_AFTER{{u" na sua lista de Contatos Vinculados?", u" to your Linked Contacts list?",
                                   u" ¿en su lista de Contactos Vinculados?"}};

} // namespace ContactLinkTexts
