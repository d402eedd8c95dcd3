/*
 * Gathers the texts the contacts module shows or stores from code, each as a Portuguese, English
 * and Spanish triple from which Tr picks one. Texts tied to a fixed control are in
 * ContactsTabTextRows. The numbered messages carry their number in the constant's name and again
 * at the start of all three texts, so a change of number touches four places. Those ending in
 * ErrCod. are prefixes to which the error is appended; the other numbered ones are whole as they
 * stand. A \r inside a text breaks the line.
 */
#pragma once

#include "core/records/TextTriple.h"

// The contacts module's messages and the texts its code composes.
namespace ContactsTexts {

// Complete without an error code: the text speaks of the thread that refreshes the list, while
// MSG_3046 speaks of retrieving the list itself.
inline constexpr TTextTriple MSG_0038{{u"0038 - Erro ao executar a thread de refresh de Contatos.\rContate o administrador do sistema.",
                                       u"0038 - Error running the Contacts refresh thread.\rContact the system administrator.",
                                       u"0038 - Error al ejecutar la thread de refresh de Contactos.\rPóngase en contacto con el administrador del sistema."}};
inline constexpr TTextTriple MSG_0042{{u"0042 - Erro ao acessar as informações dos Contatos.\rContate o administrador do sistema.",
                                       u"0042 - Error accessing the Contacts information.\rContact the system administrator.",
                                       u"0042 - Error al acceder a las informaciones de los Contactos.\rPóngase en contacto con el administrador del sistema."}};
inline constexpr TTextTriple MSG_0043{{u"0043 - Erro ao setar as informações dos Contatos.\rContate o administrador do sistema.",
                                       u"0043 - Error setting the Contacts information.\rContact the system administrator.",
                                       u"0043 - Error al acceder a las informaciones de los Contactos.\rPóngase en contacto con el administrador del sistema."}};
// Ends in a colon and a space, so the error goes straight behind it: with an error text of 17 the
// last line reads ErrCod.: 17.
inline constexpr TTextTriple MSG_3015{{u"3015 - Erro ao recuperar as informações de Contatos.\rContate o administrador do sistema.\rErrCod.: ",
                                       u"3015 - Error retrieving the Contacts information.\rContact the system administrator.\rErrCod.: ",
                                       u"3015 - Error al recuperar las informaciones de Contactos.\rPóngase en contacto con el administrador del sistema.\rErrCod.: "}};
// For a failed insert into the history; MSG_3039 is for a failed read of it. A note written during
// a contact save is part of that save's transaction, so its failure shows MSG_3049 and not this
// text.
inline constexpr TTextTriple MSG_3020{{u"3020 - Erro ao inserir as informações de Histórico de Contato.\rContate o administrador do sistema.\rErrCod.: ",
                                       u"3020 - Error inserting the Contact History information.\rContact the system administrator.\rErrCod.: ",
                                       u"3020 - Error al insertar las informaciones de Historico de Contacto.\rPóngase en contacto con el administrador del sistema.\rErrCod.: "}};
// ContactSaveEdit shows this when HasCompulsoryFields says no. That covers a name of nothing but
// spaces and also a document that is filled in but shorter than 11 characters.
inline constexpr TTextTriple MSG_3022{{u"3022 - Não foi possível atualizar o contato, é necessário preencher ao menos o Nome e o Documento do contato.",
                                       u"3022 - Could not update the contact, at least the contact's Name and Document must be filled in.",
                                       u"3022 - No fue posible actualizar el contacto, es necesario llenarr por lo menos el Nombre y el Documento del contacto."}};
inline constexpr TTextTriple MSG_3039{{u"3039 - Erro ao recuperar as informações do Histórico do Contato.\rContate o administrador do sistema.\rErrCod.: ",
                                       u"3039 - Error retrieving the Contact History information.\rContact the system administrator.\rErrCod.: ",
                                       u"3039 - Error al recuperar las informaciones del Historial del Contacto.\rPóngase en contacto con el administrador del sistema.\rErrCod.: "}};
// The general failure text of a contact save: ContactSaved puts the transaction's error behind it
// in every case but a missing connection, which has SAVE_NO_CONNECTION.
inline constexpr TTextTriple MSG_3049{{u"3049 - Erro ao atualizar as Informações Principais do Contato.\rContate o administrador do sistema.\rErrCod.: ",
                                       u"3049 - Error updating the Contact's Main Information.\rContact the system administrator.\rErrCod.: ",
                                       u"3049 - Error al actualizar las Infroamciones Principales del Contacto.\rPóngase en contacto con el administrador del sistema.\rErrCod.: "}};
// Promises that the typed changes are still there, which holds because ContactSaved only
// re-enables the view after a failed save and does not rebuild or close it.
inline constexpr TTextTriple SAVE_NO_CONNECTION{{u"Sem conexão com o Banco de Dados: o contato não foi salvo e as alterações continuam na tela.",
                                                 u"No database connection: the contact was not saved and the changes are still on screen.",
                                                 u"Sin conexión con la Base de Datos: el contacto no fue guardado y los cambios siguen en la pantalla."}};
// Stored, not shown: Note returns it as the history entry when the agent declines to comment. It
// is taken in the language in use at that moment, so the stored wording varies with the agent's
// language.
inline constexpr TTextTriple NOTE_DECLINED{{u"Usuario optou por nao adicionar um historico", u"User chose not to add a history",
                                            u"Usuario ha optado no adicionar un histórico"}};
// A yes/no question. Note asks it only when the memo is empty or blank; any answer but No stops
// the save and puts the focus in the memo.
inline constexpr TTextTriple ASK_NOTE{{u"Você não adicionou nenhum comentário ao contato. Deseja adicionar um comentário agora?",
                                       u"You did not add any comment to the contact. Do you want to add a comment now?",
                                       u"Usted no ha adicionado nungún comentário al contacto. ¿ Quieres adicionar un comentario ahora?"}};
inline constexpr TTextTriple MSG_3046{{u"3046 - Erro ao recuperar a lista de Contatos.\rContate o administrador do sistema.\rErrCod.: ",
                                       u"3046 - Error retrieving the Contacts list.\rContact the system administrator.\rErrCod.: ",
                                       u"3046 - Error al rcuperar la lista de Contactos.\rPóngase en contacto con el administrador del sistema.\rErrCod.: "}};
inline constexpr TTextTriple MSG_3090{{u"3090 - Erro ao recuperar as informações de um Contato Genérico.\rContate o administrador do sistema.\rErrCod.: ",
                                       u"3090 - Error retrieving the information of a Generic Contact.\rContact the system administrator.\rErrCod.: ",
                                       u"3090 - Error al recuperar las informaciones de un Contacto Genérico.\rPóngase en contacto con el administrador del sistema.\rErrCod.: "}};
inline constexpr TTextTriple MSG_7002{{u"7002 - Não foi possível abrir o contato para edição.\rContate o administrador do sistema.",
                                       u"7002 - Could not open the contact for editing.\rContact the system administrator.",
                                       u"7002 - No fue posible abrir el contacto para edición.\rPóngase en contacto con el administrador del sistema."}};
// Tells the agent to wait because a list update is still running; it reports no failure, so it
// names no administrator and carries no error code.
inline constexpr TTextTriple MSG_7070{{u"7070 - Não foi possível atualizar a lista de Contatos, aguarde o término da atualização atual e tente novamente. Isto pode levar um tempo.",
                                       u"7070 - Could not update the Contacts list, wait for the current update to finish and try again. This may take a while.",
                                       u"7070 - No fue posible actualizar la lista de Contactos, espere el término de la actualización actual e intételo de nuevo. sto puede llevar un tiempo."}};

// " de " of the page label "1-25 de 26".
inline constexpr TTextTriple PAGE_OF{{u" de ", u" of ", u" de "}};
// The name search's placeholder, which searches nothing.
inline constexpr TTextTriple SEARCH_PLACEHOLDER{{u"Digite o texto para pesquisa", u"Type the text to search", u"Escriba el texto para busca"}};

inline constexpr TTextTriple HINT_EDIT{{u"Editar Contato", u"Edit Contact", u"Editar Contacto"}};
// The name speaks of age, but the text on screen is the contact's potential.
inline constexpr TTextTriple HINT_AGE{{u"Potencial do Contato", u"Contact Potential", u"Potencial del Contacto"}};
inline constexpr TTextTriple HINT_ORIGIN{{u"Origem do Contato", u"Contact Source", u"Origen del Contacto"}};
// From here to HINT_NOT_INDICATED the hints come in pairs, a state and its negation, so both texts
// of a pair should change together.
inline constexpr TTextTriple HINT_VIEWED{{u"Visualizado", u"Viewed", u"Visualizado"}};
inline constexpr TTextTriple HINT_NOT_VIEWED{{u"Não Visualizado", u"Not Viewed", u"No Visualizado"}};
inline constexpr TTextTriple HINT_CONTACTED{{u"Contatado", u"Contacted", u"Contactado"}};
inline constexpr TTextTriple HINT_NOT_CONTACTED{{u"Não Contatado", u"Not Contacted", u"No Contactado"}};
inline constexpr TTextTriple HINT_INDICATED{{u"Indicado", u"Referred", u"Indicado"}};
inline constexpr TTextTriple HINT_NOT_INDICATED{{u"Não Indicado", u"Not Referred", u"No Indicado"}};
inline constexpr TTextTriple HINT_BACK{{u"Voltar para lista de Contatos", u"Back to Contacts list", u"Volver para lista de Contactos"}};
// The strip image's hint before the view's number (1 to 10).
inline constexpr TTextTriple HINT_VIEW{{u"Visualizar Cliente ", u"View Customer ", u"Visualizar Cliente"}};

} // namespace ContactsTexts
