/*
 * Keeps the leads module's error messages, list titles and icon hints as constants, each a triple
 * of Portuguese, English and Spanish text in that order. A message's number opens its text in
 * every language, except in the two tail pieces, which continue a text begun by another constant.
 * Texts ending in "ErrCod.: " are unfinished and expect a code after them, while those ending in a
 * full stop are shown as they are. Being inline constexpr, the constants can be included from many
 * sources and still be one object each.
 */
#pragma once

#include "core/records/TextTriple.h"

// The leads module's messages.
namespace LeadsTexts {

// The carriage returns make three lines: what failed, whom to contact, and the code. With code 5
// the English text ends in "ErrCod.: 5"; the blank after the colon is part of the constant, so the
// code is added without one.
inline constexpr TTextTriple MSG_3101{{u"3101 - Erro ao recuperar a lista de Leads.\rContate o administrador do sistema.\rErrCod.: ",
                                       u"3101 - Error retrieving the Leads list.\rContact the system administrator.\rErrCod.: ",
                                       u"3101 - Error al recuperar la lista de Leads.\rPóngase en contacto con el administrador del sistema.\rErrCod.: "}};
// For the details of one lead, where MSG_3101 is for the list as a whole. The code follows in the
// same way.
inline constexpr TTextTriple MSG_3102{{u"3102 - Erro ao recuperar as informações detalhadas do Lead.\rContate o administrador do sistema.\rErrCod.: ",
                                       u"3102 - Error retrieving the detailed information of the Lead.\rContact the system administrator.\rErrCod.: ",
                                       u"3102 - Error al recuperar las informaciones detalladas del Lead.\rPóngase en contacto con el administrador del sistema.\rErrCod.: "}};
// Concerns reading a lead's events; the history has its own number, MSG_3105, so the two failures
// can be told apart.
inline constexpr TTextTriple MSG_3104{{u"3104 - Erro ao recuperar as informações dos Eventos do Lead.\rContate o administrador do sistema.\rErrCod.: ",
                                       u"3104 - Error retrieving the Lead Events information.\rContact the system administrator.\rErrCod.: ",
                                       u"3104 - Error al recuperar las informaciones de los Eventos del Lead.\rPóngase en contacto con el administrador del sistema.\rErrCod.: "}};
// The reading side of the history; failures to add to it use MSG_3106 or MSG_3103.
inline constexpr TTextTriple MSG_3105{{u"3105 - Erro ao recuperar as informações do Histórico do Lead.\rContate o administrador do sistema.\rErrCod.: ",
                                       u"3105 - Error retrieving the Lead History information.\rContact the system administrator.\rErrCod.: ",
                                       u"3105 - Error al recuperar las informaciones del Historico del Lead.\rPóngase en contacto con el administrador del sistema.\rErrCod.: "}};
// Same wording as MSG_3103 in all three languages. The number is the one thing that tells a reader
// which of the two was raised, so it must stay different.
inline constexpr TTextTriple MSG_3106{{u"3106 - Erro ao inserir as informações de Histórico do Lead.\rContate o administrador do sistema.\rErrCod.: ",
                                       u"3106 - Error inserting the Lead History information.\rContact the system administrator.\rErrCod.: ",
                                       u"3106 - Error al insertar las informaciones de Historico del Lead.\rPóngase en contacto con el administrador del sistema.\rErrCod.: "}};
// Followed by the lead id, then MSG_3109_END and the code.
inline constexpr TTextTriple MSG_3137{{u"3137 - Erro ao Remover o Lead de código: ", u"3137 - Error removing the Lead of code: ",
                                       u"3137 - Error al Remover el Lead de código: "}};
// Stops after "code: " just as MSG_3137 does, so it needs the lead id and then MSG_3109_END. Shown
// alone it would lack the advice to contact the administrator and the place for the error code.
inline constexpr TTextTriple MSG_3138{{u"3138 - Erro ao transferir o Lead de código: ", u"3138 - Error forwarding the Lead of code: ",
                                       u"3138 - Error al transferir el Lead de código: "}};
// Concerns changes to the lead's own information; a failed contact link has MSG_3154.
inline constexpr TTextTriple MSG_3153{{u"3153 - Erro ao atualizar as informações do Lead.\rContate o administrador do sistema.\rErrCod.: ",
                                       u"3153 - Error updating the Lead information.\rContact the system administrator.\rErrCod.: ",
                                       u"3153 - Error al actualizar las informaciones del Lead.\rPóngase en contacto con el administrador del sistema.\rErrCod.: "}};
// Covers the link between a contact and the lead, not the data of either one.
inline constexpr TTextTriple MSG_3154{{u"3154 - Erro ao atualizar as Informações de Vínculo de Contato ao Lead.\rContate o administrador do sistema.\rErrCod.: ",
                                       u"3154 - Error updating the Contact link information of the Lead.\rContact the system administrator.\rErrCod.: ",
                                       u"3154 - Error al actualizar las Informaciones de Vínculo de Contacto al Lead.\rPóngase en contacto con el administrador del sistema.\rErrCod.: "}};
// The constants are not sorted by number, so search for the number itself before adding a new one.
inline constexpr TTextTriple MSG_3134{{u"3134 - Erro ao recuperar as informações dos Compromissos do Lead.\rContate o administrador do sistema.\rErrCod.: ",
                                       u"3134 - Error retrieving the Lead Appointments information.\rContact the system administrator.\rErrCod.: ",
                                       u"3134 - Error al recuperar las informaciones de los Compromisos del Lead.\rPóngase en contacto con el administrador del sistema.\rErrCod.: "}};
// Concerns the list of goals, not the list of leads, which is MSG_3101.
inline constexpr TTextTriple MSG_3144{{u"3144 - Erro ao recuperar a lista de Metas de Leads.\rContate o administrador do sistema.\rErrCod.: ",
                                       u"3144 - Error retrieving the Leads goals list.\rContact the system administrator.\rErrCod.: ",
                                       u"3144 - Error al recuperar la lista de Metas de Leads.\rPóngase en contacto con el administrador del sistema.\rErrCod.: "}};

// Raised for asking for new leads; MSG_3145 is its counterpart for calling that request off.
inline constexpr TTextTriple MSG_3113{{u"3113 - Erro ao solicitar novos Leads.\rContate o administrador do sistema.\rErrCod.: ",
                                       u"3113 - Error requesting new Leads.\rContact the system administrator.\rErrCod.: ",
                                       u"3113 - Error al solicitar nuevos Leads.\rPóngase en contacto con el administrador del sistema.\rErrCod.: "}};
// The request itself may have gone well: this text is about the failure to cancel it.
inline constexpr TTextTriple MSG_3145{{u"3145 - Erro ao cancelar a solicitação de novos Leads.\rContate o administrador do sistema.\rErrCod.: ",
                                       u"3145 - Error cancelling the request for new Leads.\rContact the system administrator.\rErrCod.: ",
                                       u"3145 - Error al cancelar la solicitud de nuevos Leads.\rPóngase en contacto con el administrador del sistema.\rErrCod.: "}};
// Followed by the lead id, then MSG_3109_END and the code.
inline constexpr TTextTriple MSG_3109{{u"3109 - Erro ao Bloquear o Lead de código: ", u"3109 - Error blocking the Lead of code: ",
                                       u"3109 - Error al Bloquear el Lead de código: "}};
// Closes the sentence that MSG_3109, MSG_3137 or MSG_3138 opens, which is why it begins with a
// full stop. With lead 42 and code 7, MSG_3109 gives "3109 - Error blocking the Lead of code: 42.
// ", then the contact line, then "ErrCod.: 7". All the parts must be taken in the same language.
inline constexpr TTextTriple MSG_3109_END{{u". \rContate o administrador do sistema.\rErrCod.: ",
                                           u". \rContact the system administrator.\rErrCod.: ",
                                           u". \rPóngase en contacto con el administrador del sistema.\rErrCod.: "}};
// Complete as it stands: it ends after the contact line and has no place for a code, so nothing is
// to be added.
inline constexpr TTextTriple MSG_0034{{u"0034 - Erro ao executar a thread de refresh de Leads.\rContate o administrador do sistema.",
                                       u"0034 - Error running the Leads refresh thread.\rContact the system administrator.",
                                       u"0034 - Error al ejecutar la thread de refresh de Leads.\rPóngase en contacto con el administrador del sistema."}};
// Also complete without a code. It names the blocking by SLA, so it can be told from the refresh
// failure of MSG_0034.
inline constexpr TTextTriple MSG_0035{{u"0035 - Erro ao executar a thread de bloqueio de Leads por SLA.\rContate o administrador do sistema.",
                                       u"0035 - Error running the Leads SLA blocking thread.\rContact the system administrator.",
                                       u"0035 - Error al ejecutar la thread de bloqueo de Leads por SLA.\rPóngase en contacto con el administrador del sistema."}};
// Word for word the text of MSG_3106 under another number; a change of wording here belongs there
// too.
inline constexpr TTextTriple MSG_3103{{u"3103 - Erro ao inserir as informações de Histórico do Lead.\rContate o administrador do sistema.\rErrCod.: ",
                                       u"3103 - Error inserting the Lead History information.\rContact the system administrator.\rErrCod.: ",
                                       u"3103 - Error al insertar las informaciones de Historico del Lead.\rPóngase en contacto con el administrador del sistema.\rErrCod.: "}};
// A request to wait, not a failure: a refresh is already running. It therefore has no contact line
// and no code, and is a single line without carriage returns.
inline constexpr TTextTriple MSG_7032{{u"7032 - Não foi possível atualizar a lista de Leads, aguarde o término da atualização atual e tente novamente. Isto pode levar um tempo.",
                                       u"7032 - The Leads list could not be refreshed; wait for the current refresh to finish and try again. This may take a while.",
                                       u"7032 - No fue posible actualizar la lista de Leads, espere el término de la actualización actual e inténtelo de nuevo. Esto puede llevar un tiempo."}};
// For access to the leads information; MSG_0041 is its partner for setting it. Neither takes a
// code.
inline constexpr TTextTriple MSG_0040{{u"0040 - Erro ao acessar as informações dos Leads.\rContate o administrador do sistema.",
                                       u"0040 - Error accessing the Leads information.\rContact the system administrator.",
                                       u"0040 - Error al acceder a las informaciones de los Leads.\rPóngase en contacto con el administrador del sistema."}};
// Differs from MSG_0040 in the verb alone, so the number is the quicker way to tell them apart.
inline constexpr TTextTriple MSG_0041{{u"0041 - Erro ao setar as informações dos Leads.\rContate o administrador do sistema.",
                                       u"0041 - Error setting the Leads information.\rContact the system administrator.",
                                       u"0041 - Error al establecer las informaciones de los Leads.\rPóngase en contacto con el administrador del sistema."}};

// The list's title, then " - " and the page shown.
inline constexpr TTextTriple TITLE_LIST{{u"LISTA DE LEADS", u"LEADS LIST", u"LISTA DE LEADS"}};
// Joined to the list title it reads "LEADS LIST - View List" in English. The separator is not in
// either constant, so whoever joins them must add it.
inline constexpr TTextTriple TITLE_LIST_VIEW{{u"Visualizar Lista", u"View List", u"Visualizar Lista"}};
// The funnel is "Funil" in Portuguese and "Embudo" in Spanish, the same terms as in the action
// bar's hint in LeadsTabTextRows; keep the two in step.
inline constexpr TTextTriple TITLE_FUNNEL_VIEW{{u"Visualizar Funil", u"View Funnel", u"Visualizar Embudo"}};
// Matches the action bar's hint for the contacted goal, whose text is kept separately in
// LeadsTabTextRows.
inline constexpr TTextTriple TITLE_GOAL_VIEW{{u"Visualizar Meta de Contatados", u"View Contacted Goal", u"Visualizar Meta de Contactados"}};

inline constexpr TTextTriple HINT_EDIT{{u"Editar Lead", u"Edit Lead", u"Editar Lead"}};
// The text shown speaks of the contact's potential, although the constant is named for age; go by
// the text when choosing a hint.
inline constexpr TTextTriple HINT_AGE{{u"Potencial do Contato", u"Contact Potential", u"Potencial del Contacto"}};
inline constexpr TTextTriple HINT_ORIGIN{{u"Origem do Contato", u"Contact Origin", u"Origen del Contacto"}};
// First of three yes and no pairs: viewed, contacted and referred. Each state has a full text of
// its own, because the negative is not formed by adding a word at run time.
inline constexpr TTextTriple HINT_VIEWED{{u"Visualizado", u"Viewed", u"Visualizado"}};
inline constexpr TTextTriple HINT_NOT_VIEWED{{u"Não Visualizado", u"Not Viewed", u"No Visualizado"}};
// Means that the lead was contacted, which is separate from its having been viewed.
inline constexpr TTextTriple HINT_CONTACTED{{u"Contatado", u"Contacted", u"Contactado"}};
inline constexpr TTextTriple HINT_NOT_CONTACTED{{u"Não Contatado", u"Not Contacted", u"No Contactado"}};
// "Indicado" is rendered as "Referred" in English, as in the action bar's "View Referred Leads";
// use the same word in new texts.
inline constexpr TTextTriple HINT_INDICATED{{u"Indicado", u"Referred", u"Indicado"}};
inline constexpr TTextTriple HINT_NOT_INDICATED{{u"Não Indicado", u"Not Referred", u"No Indicado"}};
// The proposal has four texts, not a pair: sent, lost, won, and none at all.
inline constexpr TTextTriple HINT_PROPOSAL_SENT{{u"Proposta Enviada", u"Proposal Sent", u"Propuesta Enviada"}};
inline constexpr TTextTriple HINT_PROPOSAL_LOST{{u"Proposta Perdida", u"Proposal Lost", u"Propuesta Perdida"}};
inline constexpr TTextTriple HINT_PROPOSAL_WON{{u"Proposta Ganha", u"Proposal Won", u"Propuesta Ganada"}};
// Stands for the absence of a proposal, which is not the same as one that was lost.
inline constexpr TTextTriple HINT_NO_PROPOSAL{{u"Sem Proposta", u"No Proposal", u"Sin Propuesta"}};
// Pairs with HINT_NOT_PINNED, so that both states of the pin have a hint.
inline constexpr TTextTriple HINT_PINNED{{u"Fixo ao Topo", u"Pinned to the Top", u"Fijo en la Cima"}};
inline constexpr TTextTriple HINT_NOT_PINNED{{u"Não Fixo ao Topo", u"Not Pinned to the Top", u"No Fijo en la Cima"}};

// The phones of a lead and the look-up of one lead by id.
inline constexpr TTextTriple MSG_3166{{u"3166 - Erro ao recuperar as informações dos Telefones do Lead.\rContate o administrador do sistema.\rErrCod.: ",
                                       u"3166 - Error retrieving the Lead's Phones information.\rContact the system administrator.\rErrCod.: ",
                                       u"3166 - Error al recuperar las informaciones de los Teléfonos del Lead.\rPóngase en contacto con el administrador del sistema.\rErrCod.: "}};
// "3110 - ... Telefone " + the phone's position + " ao Lead. ..." + code.
inline constexpr TTextTriple MSG_3110_HEAD{{u"3110 - Erro ao Inserir o Telefone ", u"3110 - Error inserting Phone ",
                                            u"3110 - Error al Insertar el Teléfono "}};
// Starts with a blank, so the position goes in bare. Position 2 and code 5 give "3110 - Error
// inserting Phone 2 to the Lead. ", the contact line and "ErrCod.: 5".
inline constexpr TTextTriple MSG_3110_TAIL{{u" ao Lead. \rContate o administrador do sistema.\rErrCod.: ",
                                            u" to the Lead. \rContact the system administrator.\rErrCod.: ",
                                            u" al Lead. \rPóngase en contacto con el administrador del sistema.\rErrCod.: "}};
// Unlike MSG_3110, this does not say which phone was concerned; the code is all that is added.
inline constexpr TTextTriple MSG_3167{{u"3167 - Erro ao atualizar o telefone de um Lead.\rContate o administrador do sistema.\rErrCod.: ",
                                       u"3167 - Error updating a Lead's phone.\rContact the system administrator.\rErrCod.: ",
                                       u"3167 - Error al actualizar el teléfono de un Lead.\rPóngase en contacto con el administrador del sistema.\rErrCod.: "}};
// Concerns the preview's information, although it stands among the phone messages.
inline constexpr TTextTriple MSG_3184{{u"3184 - Erro ao atualizar as informações do Preview.\rContate o administrador do sistema.\rErrCod.: ",
                                       u"3184 - Error updating the Preview information.\rContact the system administrator.\rErrCod.: ",
                                       u"3184 - Error al actualizar las informaciones del Preview.\rPóngase en contacto con el administrador del sistema.\rErrCod.: "}};
// Completes the phone messages: 3166 is for reading, 3110 for inserting, 3167 for updating and
// this one for removing.
inline constexpr TTextTriple MSG_3168{{u"3168 - Erro ao remover o telefone de um Lead.\rContate o administrador do sistema.\rErrCod.: ",
                                       u"3168 - Error removing a Lead's phone.\rContact the system administrator.\rErrCod.: ",
                                       u"3168 - Error al eliminar el teléfono de un Lead.\rPóngase en contacto con el administrador del sistema.\rErrCod.: "}};
// For a generic lead; the details of an ordinary one are reported with MSG_3102.
inline constexpr TTextTriple MSG_3136{{u"3136 - Erro ao recuperar as informações de um Lead Genérico.\rContate o administrador do sistema.\rErrCod.: ",
                                       u"3136 - Error retrieving the information of a Generic Lead.\rContact the system administrator.\rErrCod.: ",
                                       u"3136 - Error al recuperar las informaciones de un Lead Genérico.\rPóngase en contacto con el administrador del sistema.\rErrCod.: "}};

} // namespace LeadsTexts
