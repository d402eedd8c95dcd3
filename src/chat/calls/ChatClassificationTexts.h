/*
 * Holds the wording as constants, each giving one text in Portuguese, English and Spanish, in that
 * order. Some are complete messages; others are heads or fragments that a value must follow, so
 * their trailing spaces and colons are part of the text. Line breaks differ by use: a bare \r
 * inside the numbered errors, \r\n in the error list's heading and in the appointment's notes.
 */
#pragma once

#include "core/records/TextTriple.h"

// The notices, questions and validation messages of a chat's classification.
namespace untChatClassificationTexts {

// Complete as it stands, with no open end for a code or parameters.
inline constexpr TTextTriple MSG_9002{{
    u"9002 - Erro ao recuperar as informações de Fila.\rContate o administrador do sistema.",
    u"9002 - Error retrieving the Queue information.\rContact the system administrator.",
    u"9002 - Error al recuperar las informaciones de Cola.\rPóngase en contacto con el administrador del sistema."}};
// Shares its first sentences with 9004 but ends open, so the parameters of the failed lookup have
// to follow it.
inline constexpr TTextTriple MSG_9003{{
    u"9003 - Erro ao recuperar as informações de classificação.\rContate o administrador do sistema.\rParametros Utilizados: ",
    u"9003 - Error retrieving the classification information.\rContact the system administrator.\rParameters Used: ",
    u"9003 - Error al recuperar las informaciones de clasificación.\rPóngase en contacto con el administrador del sistema.\rParámetros Utilizados: "}};
// The closed form of 9003, for use where no parameters are given.
inline constexpr TTextTriple MSG_9004{{
    u"9004 - Erro ao recuperar as informações de classificação.\rContate o administrador do sistema.",
    u"9004 - Error retrieving the classification information.\rContact the system administrator.",
    u"9004 - Error al recuperar las informaciones de clasificación.\rPóngase en contacto con el administrador del sistema."}};
// 9006, 9007 and 9008 follow the order of the choices: queue, classification, sub-classification.
// Each names just one missing choice, so they can be listed together.
inline constexpr TTextTriple MSG_9006{{u"9006 - Favor selecionar uma Fila para classificação.",
                                       u"9006 - Please select a Queue for the classification.",
                                       u"9006 - Por favor, seleccione una Cola para la clasificación."}};
inline constexpr TTextTriple MSG_9007{{u"9007 - Favor selecionar uma Classificação para o chat.",
                                       u"9007 - Please select a Classification for the chat.",
                                       u"9007 - Por favor, seleccione una Clasificación para el chat."}};
// Separate from 9007 because a classification can be chosen while its sub-classification is still
// open.
inline constexpr TTextTriple MSG_9008{{u"9008 - Favor selecionar uma Sub Classificação parao chat.",
                                       u"9008 - Please select a Sub Classification for the chat.",
                                       u"9008 - Por favor, seleccione una Sub Clasificación para el chat."}};
// The one question among these texts. It is worded so that a yes gives up the unsaved phone edits
// and a no keeps them.
inline constexpr TTextTriple MSG_9032{{
    u"9032 - Existem telefones não salvos. Deseja cancelar as alterações nestes telefones?",
    u"9032 - There are unsaved phones. Do you want to discard the changes to these phones?",
    u"9032 - Existen teléfonos no guardados. ¿Desea cancelar los cambios en estos teléfonos?"}};
// First of four messages, 9033 to 9036, that cover the parts of an appointment: its kind, date,
// time and phone number.
inline constexpr TTextTriple MSG_9033{{u"9033 - Favor selecionar o tipo do agendamento.",
                                       u"9033 - Please select the kind of appointment.",
                                       u"9033 - Por favor, seleccione el tipo del agendamiento."}};
inline constexpr TTextTriple MSG_9034{{u"9034 - Favor selecionar a data do agendamento.",
                                       u"9034 - Please select the date of the appointment.",
                                       u"9034 - Por favor, seleccione la fecha del agendamiento."}};
inline constexpr TTextTriple MSG_9035{{u"9035 - Favor selecionar a hora do agendamento.",
                                       u"9035 - Please select the time of the appointment.",
                                       u"9035 - Por favor, seleccione la hora del agendamiento."}};
// Asks for a valid number, so the wording fits a number that was chosen but not accepted as well
// as one that is absent.
inline constexpr TTextTriple MSG_9036{{
    u"9036 - Favor selecionar um número de telefone válido para o agendamento.",
    u"9036 - Please select a valid phone number for the appointment.",
    u"9036 - Por favor, seleccione un número de teléfono válido para el agendamiento."}};
// First half of a sentence whose middle is the latest date allowed. With 10/05 as the limit the
// whole reads "9045 - You selected a date later than 10/05. Select an earlier date and try again."
inline constexpr TTextTriple MSG_9045{{u"9045 - Você selecionou uma data superior a ",
                                       u"9045 - You selected a date later than ",
                                       u"9045 - Usted seleccionó una fecha superior a "}};
// Second half of 9045. It has no number of its own and begins with the full stop, so the date must
// be put in without punctuation or a space after it.
inline constexpr TTextTriple MSG_9045_END{{u". Selecione uma data inferior e tente novamente.",
                                           u". Select an earlier date and try again.",
                                           u". Seleccione una fecha inferior e intente nuevamente."}};
// Concerns the limit of the date chosen for the appointment, which is why it suggests trying
// another one.
inline constexpr TTextTriple MSG_9046{{
    u"9046 - Você excedeu a quantidade máxima de agendamentos para esta data, selecione outra data e tente novamente.",
    u"9046 - You exceeded the most appointments for this date, select another date and try again.",
    u"9046 - Usted excedió la cantidad máxima de agendamientos para esta fecha, seleccione otra fecha e intente nuevamente."}};
// Concerns the limit of the current day. Unlike 9046 it offers no other date to try.
inline constexpr TTextTriple MSG_9047{{u"9047 - Você excedeu a quantidade máxima de agendamentos na data atual.",
                                       u"9047 - You exceeded the most appointments for today.",
                                       u"9047 - Usted excedió la cantidad máxima de agendamientos en la fecha actual."}};
// Ends open for the error code, like 3096, and speaks of a call even though it belongs to a chat's
// classification.
inline constexpr TTextTriple MSG_3071{{
    u"3071 - Erro ao agendar um Compromisso para esta chamada.\rContate o administrador do sistema.\rErrCod.: ",
    u"3071 - Error scheduling an Appointment for this call.\rContact the system administrator.\rErrCod.: ",
    u"3071 - Error al agendar un Compromiso para esta llamada.\rPóngase en contacto con el administrador del sistema.\rErrCod.: "}};
// Heading for a list of messages. The two line breaks at its end leave an empty line, so the first
// message starts on a line of its own.
inline constexpr TTextTriple ERRORS_FOUND{{u"Os seguintes erros foram encontrados: \r\n\r\n",
                                           u"The following errors were found: \r\n\r\n",
                                           u"Los siguientes errores fueron encontrados: \r\n\r\n"}};
// Label of the kind with code "E". The code matches the first letter in Portuguese and Spanish but
// not in English, so it can't be derived from the translated label.
inline constexpr TTextTriple KIND_SPECIFIC{{u"Específico", u"Specific", u"Específico"}};
// Label of the kind with code "G".
inline constexpr TTextTriple KIND_GROUP{{u"Grupo", u"Group", u"Grupo"}};

// The call-back appointment's texts.
inline constexpr TTextTriple NOTES_HEAD{{u"Retornar contato agendado p/ ", u"Call back scheduled:",
                                         u"Retornar contacto agendado p/ "}};
// From here to NOTES_EXTERNAL the texts are bare labels without colon or space, so whoever joins a
// label to its value has to supply the separator.
inline constexpr TTextTriple NOTES_PHONE{{u"Telefone", u"Telephony", u"Teléfono"}};
inline constexpr TTextTriple NOTES_NAME{{u"Nome", u"Name", u"Nombre"}};
// The same in all three languages, yet kept as a triple so that it is used in the same way as the
// other labels.
inline constexpr TTextTriple NOTES_EMAIL{{u"E-Mail", u"E-Mail", u"E-Mail"}};
inline constexpr TTextTriple NOTES_DOCUMENT{{u"Documento", u"Document", u"Documento"}};
inline constexpr TTextTriple NOTES_ORDER{{u"Pedido", u"Order", u"Pedido"}};
inline constexpr TTextTriple NOTES_EXTERNAL{{u"Código Externo", u"External Code", u"Código Externo"}};
// Opens and closes with a line break, which puts the agent's note on its own line below whatever
// came before.
inline constexpr TTextTriple NOTES_OBSERVATION{{u"\r\nCom a seguinte observação: \r\n", u"\r\nWith this note: \r\n",
                                                u"\r\nCon la siguiente observación: \r\n"}};
// Unlike NOTES_PHONE, this one brings its own colon and space, so the number can follow directly.
inline constexpr TTextTriple PLACE_PHONE{{u"No telefone: ", u"On the phone: ", u"En el teléfono: "}};
// A complete text that needs nothing appended.
inline constexpr TTextTriple SUBJECT_CALL_BACK{{u"Retornar contato", u"Call back", u"Retornar contacto"}};

} // namespace untChatClassificationTexts
