/*
 * Holds the message texts for saving a contact as constants, each in Portuguese, English and
 * Spanish in that order, the order Tr picks from. Every text starts with its number, and the
 * English entries hold little more than that number, so it is what identifies a message in that
 * language. Texts ending in "ErrCod.: " are unfinished on purpose of use: the error code is put
 * after them. The others stand as they are, except the forward's failure, which is split in two
 * around the contact id. A \r inside a text is its line break.
 */
#pragma once

#include "core/records/TextTriple.h"

// The messages of saving, checking, cancelling and forwarding a contact.
namespace ContactSaveTexts {

// A rule the user has to meet, not a database error, so it ends as a full sentence and takes no
// code. It asks for both the name and the document.
inline constexpr TTextTriple MSG_3021{{u"3021 - Não foi possível inserir o contato, é necessário preencher ao menos o Nome e o Documento do contato.", u"3021 - ", u"3021 - No fue posible insertar el contacto, es necesario llenar por lo menos el Nombre y el Documento de contacto."}};
// Covers the contact's history record, apart from the contact's own data, whose failure is 3059.
inline constexpr TTextTriple MSG_3032{{u"3032 - Erro ao inserir as informações de Histórico do Contato.\rContate o administrador do sistema.\rErrCod.: ", u"3032 - ", u"3032 - Error al insertar las informaciones de Histórico del Contacto.\rPóngase en contacto con el administrador del sistema.\rErrCod.: "}};
// Starts three groups of three: phones 3050 to 3052, e-mails 3053 to 3055 and addresses 3056 to
// 3058. Within a group the order is remove, update, add, so the number alone tells which list and
// which step failed. For example, 3054 is the update of the e-mails.
inline constexpr TTextTriple MSG_3050{{u"3050 - Erro ao remover os Telefones do Contato.\rContate o administrador do sistema.\rErrCod.: ", u"3050 - ", u"3050 - Error al eliminar las Teléfonos de Contacto.\rPóngase en contacto con el administrador del sistema.\rErrCod.: "}};
inline constexpr TTextTriple MSG_3051{{u"3051 - Erro ao atualizar os Telefones do Contato.\rContate o administrador do sistema.\rErrCod.: ", u"3051 - ", u"3051 - Error al actualizar los Teléfonos del Contacto.\rPóngase en contacto con el administrador del sistema.\rErrCod.: "}};
inline constexpr TTextTriple MSG_3052{{u"3052 - Erro ao adicionar os Telefones do Contato.\rContate o administrador do sistema.\rErrCod.: ", u"3052 - ", u"3052 - Error al añadie los Teléfonos del Contacto.\rPóngase en contacto con el administrador del sistema.\rErrCod.: "}};
// The e-mail group, in the same order of steps as the phones. The space after "ErrCod.: " belongs
// to the text, so the code can be appended directly.
inline constexpr TTextTriple MSG_3053{{u"3053 - Erro ao remover os E-Mails do Contato.\rContate o administrador do sistema.\rErrCod.: ", u"3053 - ", u"3053 - Error al eliminar los E-Mails del Contacto.\rPóngase en contacto con el administrador del sistema.\rErrCod.: "}};
inline constexpr TTextTriple MSG_3054{{u"3054 - Erro ao atualizar os E-Mails do Contato.\rContate o administrador do sistema.\rErrCod.: ", u"3054 - ", u"3054 - Error al actualizar los E-Mails del Contacto.\rPóngase en contacto con el administrador del sistema.\rErrCod.: "}};
inline constexpr TTextTriple MSG_3055{{u"3055 - Erro ao adicionar os E-Mails do Contato.\rContate o administrador do sistema.\rErrCod.: ", u"3055 - ", u"3055 - Error al añadir los E-Mails del Contacto.\rPóngase en contacto con el administrador del sistema.\rErrCod.: "}};
// The address group, the last of the three lists.
inline constexpr TTextTriple MSG_3056{{u"3056 - Erro ao remover os Endereços do Contato.\rContate o administrador do sistema.\rErrCod.: ", u"3056 - ", u"3056 - Error al eliminar las Direcciones del Contacto.\rPóngase en contacto con el administrador del sistema.\rErrCod.: "}};
inline constexpr TTextTriple MSG_3057{{u"3057 - Erro ao atualizar os Endereços do Contato.\rContate o administrador do sistema.\rErrCod.: ", u"3057 - ", u"3057 - Error al actualizar las Direcciones del Contacto.\rPóngase en contacto con el administrador del sistema.\rErrCod.: "}};
inline constexpr TTextTriple MSG_3058{{u"3058 - Erro ao adicionar os Endereços do Contato.\rContate o administrador do sistema.\rErrCod.: ", u"3058 - ", u"3058 - Error al añadir las Direcciones del Contacto.\rPóngase en contacto con el administrador del sistema.\rErrCod.: "}};
// Concerns the contact's main information and not one of its lists. Its wording speaks of adding
// only.
inline constexpr TTextTriple MSG_3059{{u"3059 - Erro ao adicionar as Informações Principais do Contato.\rContate o administrador do sistema.\rErrCod.: ", u"3059 - ", u"3059 - Error al añadir las Informaciones Principales del Contacto.\rPóngase en contacto con el administrador del sistema.\rErrCod.: "}};
// The one text here about failing to read back a contact that already exists, not about writing
// one.
inline constexpr TTextTriple MSG_3100{{u"3100 - Erro ao recuperar as informações de um determinado Contato ja existente.\rContate o administrador do sistema.\rErrCod.: ", u"3100 - ", u"3100 - Error al recuperar las informaciones de un determinado Contacto existente.\rPóngase en contacto con el administrador del sistema.\rErrCod.: "}};
// From here the texts answer what was typed. They come in two kinds: the field is not valid, or
// its value is already in the database. CPF is the Brazilian tax number of a person and CNPJ that
// of a company, so one contact normally concerns one of the two.
inline constexpr TTextTriple MSG_7022{{u"7022 - Não foi possível validar o campo CPF, é necessário digitar um CPF válido.", u"7022 - .", u"7022 - No fue posible validar el campo CPF, es necesario teclar un CPF válidp."}};
inline constexpr TTextTriple MSG_7023{{u"7023 - Não foi possível validar o campo CNPJ, é necessário digitar um CNPJ válido.", u"7023 - .", u"7023 - No fue posible validar el campo CNPJ, es necesario teclar un CNPJ válido."}};
// The invalid e-mail text stands here, while its duplicate counterpart is 7085, so the two are not
// neighbours in number.
inline constexpr TTextTriple MSG_7024{{u"7024 - Não foi possível validar o campo de E-Mail, é necessário digitar um E-Mail válido.", u"7024 - .", u"7024 - No fue posible validar el campor de E-Mail, es necesario digitar un E-Mail válido."}};
// The duplicate counterparts of 7022 and 7023: the number is well formed but already belongs to a
// stored contact.
inline constexpr TTextTriple MSG_7025{{u"7025 - O CPF informado ja encontra-se em nosso Banco de Dados.", u"7025 - .", u"7025 - El CPF informado ya encuentrase en nuestro Banco de Datos."}};
inline constexpr TTextTriple MSG_7026{{u"7026 - O CNPJ informado ja encontra-se em nosso Banco de Dados.", u"7026 - .", u"7026 - El CNPJ informado ya se encuentra en nuestro Banco de Datos."}};
// External code, name, and phone each have a pair, first the invalid value and then the duplicate:
// 7081 and 7082, 7083 and 7084, 7086 and 7087.
inline constexpr TTextTriple MSG_7081{{u"7081 - Não foi possível validar o campo Código Externo, é necessário digitar um Código Externo válido.", u"7081 - .", u"7081 - No fue posible validar el campo Código Externo, es necesario digitar un Código Externo válido."}};
inline constexpr TTextTriple MSG_7082{{u"7082 - O Código Externo informado ja encontra-se em nosso Banco de Dados.", u"7082 - .", u"7082 - El Código Externo informado ye se eencuentra en nuestro Banco de Datos."}};
// The same field holds a person's name or a company's registered name, so one text names both.
inline constexpr TTextTriple MSG_7083{{u"7083 - Não foi possível validar o campo Nome / Razão Social, é necessário digitar um Nome / Razão Social válido.", u"7083 - .", u"7083 - No fue posible validar el campo Nombre / Razón Social, es necesario escribir un Nombre / Razón Social válido."}};
inline constexpr TTextTriple MSG_7084{{u"7084 - O Nome / Razão Social informado ja encontra-se em nosso Banco de Dados.", u"7084 - .", u"7084 - El Nombre / Razón Social informado ya se encuentra en nuestro Banco de Datos."}};
// Pairs with 7024 and not with the number before it, which is about the name.
inline constexpr TTextTriple MSG_7085{{u"7085 - O E-Mail informado ja encontra-se em nosso Banco de Dados.", u"7085 - .", u"7085 - El E-Mail informado ya se encuentra en nuestro Banco de Datos."}};
inline constexpr TTextTriple MSG_7086{{u"7086 - Não foi possível validar o campo Telefone, é necessário digitar um Telefone válido.", u"7086 - .", u"7086 - No fue posible validar el campo Teléfono, es necesario digitar un Teléfono válido."}};
inline constexpr TTextTriple MSG_7087{{u"7087 - O Telefone informado ja encontra-se em nosso Banco de Dados.", u"7087 - .", u"7087 - El teléfono informado ya se encuentra en nuestro Banco de Datos."}};
// The only question among these texts: it asks whether to discard the changes, so it needs an
// answer and not just a notice. Agreeing means cancelling the edit.
inline constexpr TTextTriple MSG_7010{{u"7010 - Deseja cancelar as alterações do contato?", u"7010 - .", u"7010 - ¿Quieres cancelar las alteraciones del contacto?"}};
// Two different refusals of a forward: 7068 when no valid agent is selected, 7069 when one is
// selected but cannot be found. Neither carries a code, unlike 3142.
inline constexpr TTextTriple MSG_7068{{u"7068 - Não foi possível transferir o Contato, é necessário selecionar um Agente válido.", u"7068 - .", u"7068 - No fue posible tranferir el Contacto, es necesario seleccionar un Agente válido."}};
inline constexpr TTextTriple MSG_7069{{u"7069 - Não foi possível transferir o Contato, o Agente selecionado não foi encontrado.", u"7069 - .", u"7069 - No fue posible tranferir el Contacto, el Agente seleccionado no fue encontrado."}};
// 7074 is for updating the link between contact and lead, 7075 for finding the id of the linked
// lead. Both speak of an error but end without "ErrCod.: ", so nothing is to be appended.
inline constexpr TTextTriple MSG_7074{{u"7074 - Erro ao atualizar as Informações de Vínculo de Contato ao Lead.\rContate o administrador do sistema.", u"7074 - .", u"7074 - Error al actualizar las Informaciones de Vínculo de Contacto al Lead.\rPóngase en contacto con el administrador del sistema."}};
inline constexpr TTextTriple MSG_7075{{u"7075 - Erro ao recuperar o ID do Lead vinculado ao Contato.\rContate o administrador do sistema.", u"7075 - .", u"7075 - Error al recuperar el ID del Lead vinculado al Contacto.\rPóngase en contacto con el administrador del sistema."}};
// The forward's failure, put around the contact id: head + id + tail.
inline constexpr TTextTriple MSG_3142_HEAD{{u"3142 - Erro ao transferir o Contato de código: ", u"3142 - ", u"3142 - Error al tranferir el Contacto de código: "}};
// Begins with the full stop that closes the sentence of the head. With id 55 and code 9 the
// Portuguese text reads "3142 - Erro ao transferir o Contato de código: 55. ", then the
// administrator line and "ErrCod.: 9". Both halves must be taken in the same language.
inline constexpr TTextTriple MSG_3142_TAIL{{u". \rContate o administrador do sistema.\rErrCod.: ", u"...", u". \rPóngase en contacto con el administrador del sistema.\rErrCod.: "}};

} // namespace ContactSaveTexts
