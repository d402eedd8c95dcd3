/*
 * Collects the lead view's wording as compile-time constants: numbered messages, questions, page
 * titles, grid notices, phone hints and link captions. Each constant is a triple in the order
 * Portuguese, English, Spanish, and that order has to be kept because nothing else marks the
 * language. Some texts are whole sentences, while others are fragments to be joined with a number
 * or date, so their leading and trailing blanks are part of the wording. Being inline, the
 * constants can be included in several source files and still be one object each.
 */
#pragma once

#include "core/records/TextTriple.h"

// The lead view's messages and the texts its build writes.
namespace LeadViewTexts {

// The number in the constant's name is repeated at the start of all three texts, so a message can
// be identified whatever language the user sees; change both together. The \r is a bare carriage
// return between what happened and whom to contact, so code splitting on \n would not find the
// break.
inline constexpr TTextTriple MSG_7027{{u"7027 - Não foi possível recuperar os dados pessoais do Lead.\rContate o administrador do sistema.",
                                       u"7027 - The Lead's personal data could not be retrieved.\rContact the system administrator.",
                                       u"7027 - No fue posible recuperar los datos personales del Lead.\rPóngase en contacto con el administrador del sistema."}};
// This message and the next two refuse to open a lead for different reasons: retries used up, lead
// blocked, lead deleted. They send the user to the supervisor, unlike 7027 and 7058, which name
// the system administrator.
inline constexpr TTextTriple MSG_7030{{u"7030 - Não foi possível abrir o Lead, a quantidade de persistência foi excedida.\rEntre em contato com seu supervisor.",
                                       u"7030 - The Lead could not be opened, its number of retries was exceeded.\rContact your supervisor.",
                                       u"7030 - No fue posible abrir el Lead, la cantidad de persistencia fue excedida.\rPóngase en contacto con su supervisor."}};
inline constexpr TTextTriple MSG_7031{{u"7031 - Não foi possível abrir o Lead, o mesmo encontra-se bloqueado.\rEntre em contato com seu supervisor.",
                                       u"7031 - The Lead could not be opened, it is blocked.\rContact your supervisor.",
                                       u"7031 - No fue posible abrir el Lead, el mismo se encuentra bloqueado.\rPóngase en contacto con su supervisor."}};
inline constexpr TTextTriple MSG_7064{{u"7064 - Não foi possível abrir o Lead, o mesmo foi deletado.\rEntre em contato com seu supervisor.",
                                       u"7064 - The Lead could not be opened, it was deleted.\rContact your supervisor.",
                                       u"7064 - No fue posible abrir el Lead, el mismo fue eliminado.\rPóngase en contacto con su supervisor."}};
// Concerns opening for editing only; 7027 is the one for personal data that could not be
// retrieved.
inline constexpr TTextTriple MSG_7058{{u"7058 - Não foi possível abrir o lead para edição.\rContate o administrador do sistema.",
                                       u"7058 - The lead could not be opened for editing.\rContact the system administrator.",
                                       u"7058 - No fue posible abrir el lead para edición.\rPóngase en contacto con el administrador del sistema."}};

// Differs from 3176 in its consequence: here the failed addition also means the number cannot be
// dialled, so the two are not interchangeable.
inline constexpr TTextTriple MSG_3111{{u"3111 - Erro ao adicionar um novo telefone ao Lead, impossível discar.\rContate o administrador do sistema.",
                                       u"3111 - Error adding a new phone to the Lead, it cannot be dialled.\rContact the system administrator.",
                                       u"3111 - Error al agregar un nuevo teléfono al Lead, imposible discar.\rPóngase en contacto con el administrador del sistema."}};
inline constexpr TTextTriple MSG_3176{{u"3176 - Erro ao adicionar um novo telefone ao Lead.\rContate o administrador do sistema.",
                                       u"3176 - Error adding a new phone to the Lead.\rContact the system administrator.",
                                       u"3176 - Error al agregar un nuevo teléfono al Lead.\rPóngase en contacto con el administrador del sistema."}};
inline constexpr TTextTriple MSG_7073{{u"7073 - Erro ao atualizar as Informações Principais do Lead.\rContate o administrador do sistema.",
                                       u"7073 - Error updating the Lead's main information.\rContact the system administrator.",
                                       u"7073 - Error al actualizar las Informaciones Principales del Lead.\rPóngase en contacto con el administrador del sistema."}};
// A question and not a report, so whoever shows it has to offer a choice and act on the answer.
inline constexpr TTextTriple MSG_7063{{u"7063 - Deseja remover este Lead?", u"7063 - Do you want to remove this Lead?",
                                       u"7063 - ¿Desea eliminar este Lead?"}};
// For a missing or invalid choice of agent; 7071 is for an agent that was chosen but could not be
// found. Neither has a second sentence, hence no \r.
inline constexpr TTextTriple MSG_7067{{u"7067 - Não foi possível transferir o Lead, é necessário selecionar um Agente válido.",
                                       u"7067 - The Lead could not be forwarded, a valid Agent must be selected.",
                                       u"7067 - No fue posible transferir el Lead, es necesario seleccionar un Agente válido."}};
inline constexpr TTextTriple MSG_7071{{u"7071 - Não foi possível transferir o Lead, o Agente selecionado não foi encontrado.",
                                       u"7071 - The Lead could not be forwarded, the selected Agent was not found.",
                                       u"7071 - No fue posible transferir el Lead, el Agente seleccionado no fue encontrado."}};
inline constexpr TTextTriple MSG_7057{{u"7057 - Erro ao adicionar um contato, é necessário possuir o módulo de contatos habilitado.\rContate o administrador do sistema.",
                                       u"7057 - Error adding a contact, the contacts module must be enabled.\rContact the system administrator.",
                                       u"7057 - Error al agregar un contacto, es necesario tener el módulo de contactos habilitado.\rPóngase en contacto con el administrador del sistema."}};
// Carries no number, unlike the MSG_ texts, so code must not expect every message to start with
// one.
inline constexpr TTextTriple ASK_NOTE{{u"Você não adicionou nenhum comentário ao Lead. Deseja adicionar um comentário agora?",
                                       u"You did not add any comment to the Lead. Do you want to add a comment now?",
                                       u"Usted no agregó ningún comentario al Lead. ¿Desea agregar un comentario ahora?"}};
// Worded as a statement about the user, in the third person, and not as a message to them. The
// Portuguese form is spelled without accents, so a search for the accented words will not match
// it.
inline constexpr TTextTriple NOTE_DECLINED{{u"Usuario optou por nao adicionar um historico",
                                            u"User chose not to add a history", u"Usuario optó por no agregar un historial"}};
inline constexpr TTextTriple CALL_IN_PROGRESS{{u"Chamada em progresso...", u"Call in progress...", u"Llamada en progreso..."}};
// The subject another agent's private appointment shows in the grid.
inline constexpr TTextTriple PRIVATE_APPOINTMENT{{u"Compromisso privado", u"Private appointment", u"Compromiso privado"}};
// The word is the same in the three languages but is still a triple, so it can be used wherever
// the other texts are.
inline constexpr TTextTriple CALL_TYPE_PREVIEW{{u"Preview", u"Preview", u"Preview"}};

// The info strip's title for each side page.
inline constexpr TTextTriple TITLE_MAIN{{u"DADOS DO LEAD", u"LEAD DATA", u"DATOS DEL LEAD"}};
// The capitals are in the text itself, accents included, so the titles need no case conversion.
inline constexpr TTextTriple TITLE_HISTORY{{u"HISTÓRICO", u"HISTORY", u"HISTORIAL"}};
inline constexpr TTextTriple TITLE_EVENTS{{u"EVENTOS", u"EVENTS", u"EVENTOS"}};
inline constexpr TTextTriple TITLE_DATEBOOK{{u"COMPROMISSOS", u"APPOINTMENTS", u"COMPROMISOS"}};
// Shown in a history or events grid whose read failed, so that no one takes it for an empty one.
inline constexpr TTextTriple HISTORY_UNREAD{{u"Não foi possível ler o histórico do Lead.",
                                             u"The Lead's history could not be read.",
                                             u"No fue posible leer el historial del Lead."}};
// Kept apart from HISTORY_UNREAD so that the notice names the list that could not be read.
inline constexpr TTextTriple EVENTS_UNREAD{{u"Não foi possível ler os eventos do Lead.",
                                            u"The Lead's events could not be read.",
                                            u"No fue posible leer los eventos del Lead."}};

// The final blank separates the caption from what is joined to it: "Phone " and "3" give "Phone
// 3".
inline constexpr TTextTriple PHONE_CAPTION{{u"Telefone ", u"Phone ", u"Teléfono "}};
// "… discado " + count + " vez(es). Última discagem em " + date + "." and the classification lines.
inline constexpr TTextTriple HINT_PHONE_DIALLED{{u"Telefone já discado ", u"Phone already dialled ", u"Teléfono ya discado "}};
// Needs its blanks on both sides, as it stands between the count and the date: "Phone already
// dialled ", "3" and this text give "Phone already dialled 3 time(s). Last dial on ", ready for
// the date.
inline constexpr TTextTriple HINT_PHONE_TIMES{{u" vez(es). Última discagem em ", u" time(s). Last dial on ",
                                               u" vez(ces). Última discado en "}};
// A label whose value follows directly after the colon and blank; the sub-classification label
// works the same way.
inline constexpr TTextTriple HINT_PHONE_CLASS{{u"Classificação: ", u"Classification: ", u"Clasificación: "}};
inline constexpr TTextTriple HINT_PHONE_SUBCLASS{{u"Sub-Classificação: ", u"Sub-Classification: ", u"Sub-Clasificación: "}};
// Complete as it stands, in place of the dialled hint, which would have no count or date to show
// for such a phone.
inline constexpr TTextTriple HINT_PHONE_NEW{{u"Telefone novo (nunca discado)!", u"New phone (never dialled)!",
                                             u"Teléfono nuevo (nunca discado)!"}};
inline constexpr TTextTriple HINT_PHONE_BLOCKED{{u"Telefone bloqueado!", u"Phone blocked!", u"¡Teléfono bloqueado!"}};
inline constexpr TTextTriple HINT_DIAL{{u"Discar", u"Dial", u"Discar"}};
// The sign and the blank after it belong to the caption, here and in LINK_ADD, so a comparison
// with the shown text must include them.
inline constexpr TTextTriple LINK_REMOVE{{u"- Remover", u"- Remove", u"- Eliminar"}};
inline constexpr TTextTriple LINK_ADD{{u"+ Adicionar", u"+ Add", u"+ Agregar"}};

} // namespace LeadViewTexts
