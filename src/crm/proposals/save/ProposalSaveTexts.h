/*
 * Holds the fixed texts of a proposal's save as constants, each a triple in Portuguese, English
 * and Spanish, in that order. ProposalWriteStatements gives its statements the address of some of
 * them as the failure text, and ProposalSaveTransaction puts that text through Tr and logs it with
 * a code behind it. Those addresses stay good for the whole run because inline constexpr variables
 * have static storage. A text that ends in "ErrCod.: " is a prefix that needs a code appended; the
 * other numbered ones are complete sentences. A \r inside a text separates its lines.
 */
#pragma once

#include "core/records/TextTriple.h"

// The messages of a proposal's save: refusals of the agent's input, shown as
// warnings, and failures of the save itself.
namespace ProposalSaveTexts {

// A new proposal belongs to a contact: refused until the agent has chosen one.
inline constexpr TTextTriple MSG_NO_CONTACT{{u"Selecione o contato e tente novamente.", u"Select the contact and try again.",
                                             u"Seleccione el contacto e intente nuevamente."}};
// An empty item list does not stop the builders: AfterMain would make the three history rows and
// no item, and an item without a product code would make IdOf throw. The choice therefore has to
// be refused before the save. The number is part of the text in each language, so changing it
// takes three edits besides the name.
inline constexpr TTextTriple MSG_7038{{u"7038 - Não foram selecionados produtos, é necessário selecionar um produto válido e sua respectiva quantidade.",
                                       u"7038 - No products were selected; choose a valid product and its quantity.",
                                       u"7038 - No se seleccionaron productos, es necesario seleccionar un producto válido y su cantidad."}};
// Delivery has three refusals, for the method here, the place in 7040 and the date in 7080, so the
// agent learns which of the choices is missing.
inline constexpr TTextTriple MSG_7039{{u"7039 - Selecione a forma de entrega e tente novamente.",
                                       u"7039 - Select the delivery method and try again.",
                                       u"7039 - Seleccione la forma de entrega e intente nuevamente."}};
// Kept apart from 7039 because a chosen method says nothing about the place.
inline constexpr TTextTriple MSG_7040{{u"7040 - Selecione o local de entrega e tente novamente.",
                                       u"7040 - Select the delivery place and try again.",
                                       u"7040 - Seleccione el lugar de entrega e intente nuevamente."}};
// Concerns the agent's choice of a method; a failed write of the payment status has 7054 and 3130.
inline constexpr TTextTriple MSG_7041{{u"7041 - Selecione a forma de pagamento e tente novamente.",
                                       u"7041 - Select the payment method and try again.",
                                       u"7041 - Seleccione la forma de pago e intente nuevamente."}};
// Main stores an instalment text that was never set as an empty text and raises no error, so a
// missing choice must be noticed before the statement is built.
inline constexpr TTextTriple MSG_7042{{u"7042 - Selecione o número de parcelas e tente novamente.",
                                       u"7042 - Select the number of instalments and try again.",
                                       u"7042 - Seleccione el número de cuotas e intente nuevamente."}};
// Main writes an invalid expiry date as NULL without complaint, so the builder gives no sign that
// the dates are missing.
inline constexpr TTextTriple MSG_7043{{u"7043 - Selecione os vencimentos e tente novamente.",
                                       u"7043 - Select the due dates and try again.",
                                       u"7043 - Seleccione los vencimientos e intente nuevamente."}};
// A failure of the calculation, not of the input: the agent has no field to correct and is sent to
// the administrator.
inline constexpr TTextTriple MSG_7044{{u"7044 - Ocorreu uma falha ao calcular o valor total dos produtos.\rContate o administrador do sistema.",
                                       u"7044 - The total value of the products could not be calculated.\rContact the system administrator.",
                                       u"7044 - Ocurrió una falla al calcular el valor total de los productos.\rPóngase en contacto con el administrador del sistema."}};
// Covers the proposal as a whole and is complete without a code. 3121 and 3122 say which part
// failed and need one.
inline constexpr TTextTriple MSG_7047{{u"7047 - Não foi possível adicionar a Proposta.\rContate o administrador do sistema.",
                                       u"7047 - The Proposal could not be added.\rContact the system administrator.",
                                       u"7047 - No fue posible agregar la Propuesta.\rPóngase en contacto con el administrador del sistema."}};
// Complete counterpart of 3126, which speaks of the same status but takes a code at its end.
inline constexpr TTextTriple MSG_7049{{u"7049 - Não foi possível atualizar o Status da Proposta.\rContate o administrador do sistema.",
                                       u"7049 - The Proposal Status could not be updated.\rContact the system administrator.",
                                       u"7049 - No fue posible actualizar el Estado de la Propuesta.\rPóngase en contacto con el administrador del sistema."}};
// Paired with 3129 in the same way: this one stands alone, that one is a prefix.
inline constexpr TTextTriple MSG_7053{{u"7053 - Não foi possível atualizar o Status da Entrega.\rContate o administrador do sistema.",
                                       u"7053 - The Delivery Status could not be updated.\rContact the system administrator.",
                                       u"7053 - No fue posible actualizar el Estado de la Entrega.\rPóngase en contacto con el administrador del sistema."}};
// Paired with 3130; a code appended here would run into the final full stop.
inline constexpr TTextTriple MSG_7054{{u"7054 - Não foi possível atualizar o Status do Pagamento.\rContate o administrador do sistema.",
                                       u"7054 - The Payment Status could not be updated.\rContact the system administrator.",
                                       u"7054 - No fue posible actualizar el Estado del Pago.\rPóngase en contacto con el administrador del sistema."}};
// A refusal by rule and not a fault of the system, so it points to the supervisor instead of the
// administrator. When the check itself fails, the text is 3131.
inline constexpr TTextTriple MSG_7055{{u"7055 - Não foi possível adicionar.\rEsta proposta encontra-se bloqueada (Blacklist).\rEntre em contato com seu supervisor.",
                                       u"7055 - It could not be added.\rThis proposal is blocked (Blacklist).\rContact your supervisor.",
                                       u"7055 - No fue posible agregar.\rEsta propuesta se encuentra bloqueada (Blacklist).\rPóngase en contacto con su supervisor."}};
// Item and ItemState pass the product status through IdOf, which throws on an empty or non-numeric
// code. The missing choice has to be refused before either builds its statement.
inline constexpr TTextTriple MSG_7076{{u"7076 - Não foram selecionados status para os produtos, é necessário selecionar um status válido.",
                                       u"7076 - No status was selected for the products; choose a valid status.",
                                       u"7076 - No se seleccionaron estados para los productos, es necesario seleccionar un estado válido."}};
// Speaks of the products together, while 3156 belongs to the single update that ItemState builds
// for one item.
inline constexpr TTextTriple MSG_7077{{u"7077 - Não foi possível atualizar o status dos Produtos na Proposta.\rContate o administrador do sistema.",
                                       u"7077 - The status of the Products in the Proposal could not be updated.\rContact the system administrator.",
                                       u"7077 - No fue posible actualizar el estado de los Productos en la Propuesta.\rPóngase en contacto con el administrador del sistema."}};
// Main stores the contact method and its situation as two separate ids, so each has its own
// refusal.
inline constexpr TTextTriple MSG_7078{{u"7078 - Selecione a forma de contato e tente novamente.",
                                       u"7078 - Select the contact method and try again.",
                                       u"7078 - Seleccione la forma de contacto e intente nuevamente."}};
// The situation belongs to a contact method, so this request makes sense once 7078 no longer
// applies.
inline constexpr TTextTriple MSG_7079{{u"7079 - Selecione a situação para a forma de contato e tente novamente.",
                                       u"7079 - Select the situation of the contact method and try again.",
                                       u"7079 - Seleccione la situación de la forma de contacto e intente nuevamente."}};
// An unset delivery date would otherwise end up as NULL in coleta_entrega, since DateValue accepts
// an invalid date.
inline constexpr TTextTriple MSG_7080{{u"7080 - Selecione a data de entrega e tente novamente.",
                                       u"7080 - Select the delivery date and try again.",
                                       u"7080 - Seleccione la fecha de entrega e intente nuevamente."}};
// Main stores a card name that was never set as an empty text, so a NOT NULL rule on the column
// would not catch it.
inline constexpr TTextTriple MSG_7088{{u"7088 - Favor preencher o Nome do Cartão.",
                                       u"7088 - Please fill in the Name on the Card.",
                                       u"7088 - Favor completar el Nombre de la Tarjeta."}};
// Says "correctly" so that it fits a malformed number as well as a blank one.
inline constexpr TTextTriple MSG_7089{{u"7089 - Favor preencher corretamente o Número do Cartão.",
                                       u"7089 - Please fill in the Card Number correctly.",
                                       u"7089 - Favor completar correctamente el Número de la Tarjeta."}};
// Worded like 7089 for both a blank and a malformed code, unlike 7088, which only asks for the
// field to be filled in.
inline constexpr TTextTriple MSG_7090{{u"7090 - Favor preencher corretamente o Código de Segurança do Cartão.",
                                       u"7090 - Please fill in the Card Security Code correctly.",
                                       u"7090 - Favor completar correctamente el Código de Seguridad de la Tarjeta."}};
// Fits an expiry left blank. One that is filled in but already past has 7101.
inline constexpr TTextTriple MSG_7091{{u"7091 - Favor preencher o Vencimento Cartão.",
                                       u"7091 - Please fill in the Card Expiry.",
                                       u"7091 - Favor completar el Vencimiento de la Tarjeta."}};
// Main writes the brand to two columns, card_flag and card_flag_text, both from values the caller
// supplies; neither is worked out from the card number.
inline constexpr TTextTriple MSG_7092{{u"7092 - Favor selecionar a Bandeira do Cartão.",
                                       u"7092 - Please select the Card Brand.",
                                       u"7092 - Favor seleccionar la Marca de la Tarjeta."}};
// First of the bank account texts, which run to 7098 and name one field each.
inline constexpr TTextTriple MSG_7093{{u"7093 - Favor selecionar o Banco.", u"7093 - Please select the Bank.",
                                       u"7093 - Favor seleccionar el Banco."}};
// The branch and its digit go to separate columns, banco_agencia and banco_agencia_digito, so
// either can be missing by itself.
inline constexpr TTextTriple MSG_7094{{u"7094 - Favor preencher a Agência.", u"7094 - Please fill in the Branch.",
                                       u"7094 - Favor completar la Agencia."}};
// Asks for the digit alone; the branch number has 7094.
inline constexpr TTextTriple MSG_7095{{u"7095 - Favor preencher o Dígito da Agência.",
                                       u"7095 - Please fill in the Branch Digit.",
                                       u"7095 - Favor completar el Dígito de la Agencia."}};
// The account is split like the branch, with the number in banco_conta and the digit in
// banco_conta_digito.
inline constexpr TTextTriple MSG_7096{{u"7096 - Favor preencher o Número da Conta.",
                                       u"7096 - Please fill in the Account Number.",
                                       u"7096 - Favor completar el Número de la Cuenta."}};
// Names the digit alone, so the agent does not look for a mistake in the account number.
inline constexpr TTextTriple MSG_7097{{u"7097 - Favor preencher o Dígito da Conta.",
                                       u"7097 - Please fill in the Account Digit.",
                                       u"7097 - Favor completar el Dígito de la Cuenta."}};
// The type is stored as text in banco_conta_tipo, empty if never set, so the builder does not
// notice a missing choice.
inline constexpr TTextTriple MSG_7098{{u"7098 - Favor selecionar o Tipo da Conta.",
                                       u"7098 - Please select the Account Type.",
                                       u"7098 - Favor seleccionar el Tipo de Cuenta."}};
// Retyping does not help with an expired card, so the text asks for another card instead of a
// corrected field.
inline constexpr TTextTriple MSG_7101{{u"7101 - Não é possível cadastrar um cartão vencido. Tente um outro Cartão.",
                                       u"7101 - An expired card cannot be registered. Try another Card.",
                                       u"7101 - No es posible registrar una tarjeta vencida. Intente con otra Tarjeta."}};
// Attached by Main. The trailing space matters, because the log adds "-2" directly behind it,
// giving "ErrCod.: -2".
inline constexpr TTextTriple MSG_3121{{u"3121 - Erro ao adicionar as Informações Principais da Proposta.\rContate o administrador do sistema.\rErrCod.: ",
                                       u"3121 - Error adding the Main Information of the Proposal.\rContact the system administrator.\rErrCod.: ",
                                       u"3121 - Error al añadir las Informaciones Principales de la Propuesta.\rPóngase en contacto con el administrador del sistema.\rErrCod.: "}};
// Attached by Item, so all product rows share it. The transaction stops at the first failure, so
// one save logs it at most once.
inline constexpr TTextTriple MSG_3122{{u"3122 - Erro ao adicionar os Produtos da Proposta.\rContate o administrador do sistema.\rErrCod.: ",
                                       u"3122 - Error adding the Products of the Proposal.\rContact the system administrator.\rErrCod.: ",
                                       u"3122 - Error al añadir los Productos de la Propuesta.\rPóngase en contacto con el administrador del sistema.\rErrCod.: "}};
// Attached by History for the proposal workflow. The text speaks of an update, but the statement
// behind it inserts a row into the status history.
inline constexpr TTextTriple MSG_3126{{u"3126 - Erro ao atualizar o Status da Proposta.\rContate o administrador do sistema.\rErrCod.: ",
                                       u"3126 - Error updating the Status of the Proposal.\rContact the system administrator.\rErrCod.: ",
                                       u"3126 - Error al actualizar el Estado de la Propuesta.\rPóngase en contacto con el administrador del sistema.\rErrCod.: "}};
// Chosen by History for the delivery workflow. It must stay a prefix, because the code is added
// without a separator.
inline constexpr TTextTriple MSG_3129{{u"3129 - Erro ao atualizar o Status da Entrega.\rContate o administrador do sistema.\rErrCod.: ",
                                       u"3129 - Error updating the Delivery Status.\rContact the system administrator.\rErrCod.: ",
                                       u"3129 - Error al actualizar el Estado de la Entrega.\rPóngase en contacto con el administrador del sistema.\rErrCod.: "}};
// History falls back to this one for a workflow that is neither proposal nor delivery.
inline constexpr TTextTriple MSG_3130{{u"3130 - Erro ao atualizar o Status do Pagamento.\rContate o administrador do sistema.\rErrCod.: ",
                                       u"3130 - Error updating the Payment Status.\rContact the system administrator.\rErrCod.: ",
                                       u"3130 - Error al actualizar el Estado del Pago.\rPóngase en contacto con el administrador del sistema.\rErrCod.: "}};
// Attached by ItemState, the one builder of these writes that runs an SQL update and not an
// insert.
inline constexpr TTextTriple MSG_3156{{u"3156 - Erro ao atualizar o Status do Produto.\rContate o administrador do sistema.\rErrCod.: ",
                                       u"3156 - Error updating the Product Status.\rContact the system administrator.\rErrCod.: ",
                                       u"3156 - Error al actualizar el Estado del Producto.\rPóngase en contacto con el administrador del sistema.\rErrCod.: "}};
// Means that the blacklist check could not be completed, which says nothing about whether the
// proposal is blocked; a blocked one has 7055.
inline constexpr TTextTriple MSG_3131{{u"3131 - Erro ao validar o Status de Blacklist da proposta.\rContate o administrador do sistema.\rErrCod.: ",
                                       u"3131 - Error validating the Blacklist Status of the proposal.\rContact the system administrator.\rErrCod.: ",
                                       u"3131 - Error al validar el Estado de Blacklist de la propuesta.\rPóngase en contacto con el administrador del sistema.\rErrCod.: "}};

// Here the date could not be fetched, whereas in 7043 the agent has not chosen one. It takes no
// code.
inline constexpr TTextTriple MSG_7103{{u"7103 - Não foi possível recuperar a data de vencimento.\rContate o administrador do sistema.",
                                       u"7103 - Could not retrieve the due date.\rContact the system administrator.",
                                       u"7103 - No fue posible recuperar la fecha de vencimiento.\rPóngase en contacto con el administrador del sistema."}};
// Concerns the appointment and not the proposal's own rows. Like the 31xx texts it is a prefix
// that needs a code.
inline constexpr TTextTriple MSG_7104{{u"7104 - Erro ao agendar um Compromisso para esta proposta.\rContate o administrador do sistema.\rErrCod.: ",
                                       u"7104 - Error scheduling an Appointment for this proposal.\rContact the system administrator.\rErrCod.: ",
                                       u"7104 - Error al agendar un Compromiso para esta propuesta.\rPóngase en contacto con el administrador del sistema.\rErrCod.: "}};

// The follow-up appointment of a saved proposal.
inline constexpr TTextTriple FOLLOW_UP_SUBJECT{{u"Vencimento do pagamento da proposta", u"Proposal payment due date",
                                                u"Vencimiento del pago de la propuesta"}};
inline constexpr TTextTriple FOLLOW_UP_CALL_BACK{{u"Retornar contato agendado p/ ", u"Call back scheduled:",
                                                  u"Devolver contacto agendado p/ "}};
// A bare label: unlike FOLLOW_UP_EXTERNAL it has no colon or space, so the separator has to come
// from the code that joins it to a number.
inline constexpr TTextTriple FOLLOW_UP_PHONE{{u"Telefone", u"Phone", u"Teléfono"}};
// A whole statement that needs no value after it.
inline constexpr TTextTriple FOLLOW_UP_NO_PHONE{{u"Nenhum telefone cadastrado", u"No phone registered", u"Ningún teléfono registrado"}};
// Ends in a space in all three languages, so the code can follow directly.
inline constexpr TTextTriple FOLLOW_UP_EXTERNAL{{u"Código Externo: ", u"External Code: ", u"Código Externo: "}};
// Also ends in a colon and a space, ready for the note to be appended as it is.
inline constexpr TTextTriple FOLLOW_UP_OBSERVATION{{u"Com a seguinte observação: ", u"With the following note: ",
                                                    u"Con la siguiente observación: "}};

} // namespace ProposalSaveTexts
