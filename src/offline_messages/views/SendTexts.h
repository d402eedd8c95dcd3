/*
 * Holds warnings and labels as constants, each with its wording in Portuguese, English and
 * Spanish, in that order. CheckComposed picks a warning and passes on its address, which stays
 * valid because the constants last as long as the program; inline keeps one object of each,
 * however many sources include the header. A warning's number stands in all three wordings and in
 * the constant's name, so the four have to change together.
 */
#pragma once

// Texts of writing and sending offline messages in Portuguese of Brazil, English and Spanish.

#include "core/records/TextTriple.h"

namespace untOfflineMessageSendTexts {

// Lines are parted by a lone \r here and in the other warnings of several lines; code that splits
// on \n would see a single line.
inline constexpr TTextTriple MSG_8003{{u"8003 - Tipo de mensagem inválida.\rContate o administrador do sistema.",
                                       u"8003 - Invalid message type.\rContact the system administrator.",
                                       u"8003 - Tipo de mensaje inválido.\rContacte al administrador del sistema."}};
// CheckComposed uses this one text for To, Cc and Bcc, so the wording cannot tell which field is
// wrong; tField does. An empty To brings it up, an empty Cc or Bcc does not.
inline constexpr TTextTriple MSG_8004{{u"8004 - É necessário digitar um destinatário válido para enviar esta Mensagem.",
                                       u"8004 - Type a valid recipient to send this message.",
                                       u"8004 - Es necesario digitar un destinatario válido para enviar este Mensaje."}};
// Chosen when the subject is empty or only blanks; a subject of one visible character passes.
inline constexpr TTextTriple MSG_8005{{u"8005 - É necessário digitar um assunto válido para enviar esta Mensagem.",
                                       u"8005 - Type a valid subject to send this message.",
                                       u"8005 - Es necesario digitar un asunto válido para enviar este Mensaje."}};
// ComposeFiles::Add calls a file duplicate when its full path is already listed, so two files of
// the same name from different folders are both taken.
inline constexpr TTextTriple MSG_8006{{u"8006 - O arquivo esta duplicado, tente anexar um novo arquivo.",
                                       u"8006 - The file is already attached; attach another file.",
                                       u"8006 - El archivo está duplicado, intente adjuntar un nuevo archivo."}};
// The one failure ComposeFiles::Remove reports is a row number outside the list.
inline constexpr TTextTriple MSG_8007{{u"8007 - Erro ao remover o anexo.\rContate o administrador do sistema.",
                                       u"8007 - Error removing the attachment.\rContact the system administrator.",
                                       u"8007 - Error al remover el adjunto.\rContacte al administrador del sistema."}};
// Tells neither which file failed nor why. CheckSendFiles keeps these apart, in its result and in
// sBadName.
inline constexpr TTextTriple MSG_8008{{u"8008 - Erro ao anexar arquivos, remova algum anexo e tente novamente.",
                                       u"8008 - Error attaching the files; remove an attachment and try again.",
                                       u"8008 - Error al adjuntar archivos, remueva algún adjunto e intente nuevamente."}};
// The limit in ComposeFiles::Add is 250 characters for the file name alone, folders not counted.
// The text gives no figure, so a new limit needs no new wording.
inline constexpr TTextTriple MSG_8009{{u"8009 - O nome do arquivo selecionado esta com o tamanho além do limite, tente anexar um novo arquivo.",
                                       u"8009 - The name of the chosen file is too long; attach another file.",
                                       u"8009 - El nombre del archivo seleccionado excede el límite, intente adjuntar un nuevo archivo."}};
// Ends in a colon and a blank so that the parameters can be put straight behind it. Trimming the
// text would run the two together.
inline constexpr TTextTriple MSG_8016{{u"8016 - Erro ao recuperar as informações de classificação.\rContate o administrador do sistema.\rParametros Utilizados: ",
                                       u"8016 - Error reading the classification.\rContact the system administrator.\rParameters used: ",
                                       u"8016 - Error al recuperar la información de clasificación.\rContacte al administrador del sistema.\rParámetros Utilizados: "}};
// Same wording as 8016 but closed, with nothing to add after it.
inline constexpr TTextTriple MSG_8017{{u"8017 - Erro ao recuperar as informações de classificação.\rContate o administrador do sistema.",
                                       u"8017 - Error reading the classification.\rContact the system administrator.",
                                       u"8017 - Error al recuperar la información de clasificación.\rContacte al administrador del sistema."}};
// The first check of CheckComposed, so with several fields missing this is the warning the agent
// sees first.
inline constexpr TTextTriple MSG_8024{{u"8024 - É necessário selecionar uma Fila válida para enviar esta Mensagem.",
                                       u"8024 - Choose a valid queue to send this message.",
                                       u"8024 - Es necesario seleccionar una Cola válida para enviar este Mensaje."}};
// The word in brackets is the sender field's name in each language, which leads the agent to the
// right control.
inline constexpr TTextTriple MSG_8025{{u"8025 - É necessário selecionar uma Origem (De) válida para enviar esta Mensagem.",
                                       u"8025 - Choose a valid sender (From) to send this message.",
                                       u"8025 - Es necesario seleccionar un Origen (De) válido para enviar este Mensaje."}};
// Comes after the address and subject checks: a message lacking both subject and classification
// gets 8005 first, and this one on the next try.
inline constexpr TTextTriple MSG_8026{{u"8026 - É necessário selecionar uma Classificação válida para enviar esta Mensagem.",
                                       u"8026 - Choose a valid classification to send this message.",
                                       u"8026 - Es necesario seleccionar una Clasificación válida para enviar este Mensaje."}};
// The last check; it is reached only once a classification is given, so 8026 and this one never
// come from the same call.
inline constexpr TTextTriple MSG_8027{{u"8027 - É necessário selecionar uma Sub Classificação válida para enviar esta Mensagem.",
                                       u"8027 - Choose a valid sub-classification to send this message.",
                                       u"8027 - Es necesario seleccionar una Sub Clasificación válida para enviar este Mensaje."}};
// The English wording speaks of an account where the other two speak of a sending engine, so the
// three are not word for word translations.
inline constexpr TTextTriple MSG_8028{{u"8028 - Erro ao recuperar as informações do motor de envio.\rContate o administrador do sistema.",
                                       u"8028 - Error reading the sending account.\rContact the system administrator.",
                                       u"8028 - Error al recuperar la información del motor de envío.\rContacte al administrador del sistema."}};
// A complete text, unlike the three that follow, which end open for an error code.
inline constexpr TTextTriple MSG_8036{{u"8036 - Erro ao recuperar o código para identificação dos anexos.\rContate o administrador do sistema.",
                                       u"8036 - Error making the code that identifies the attachments.\rContact the system administrator.",
                                       u"8036 - Error al recuperar el código para identificación de los adjuntos.\rContacte al administrador del sistema."}};
// The ending "ErrCod.: " is the same in all three languages, so a code can be added without
// knowing which one is shown.
inline constexpr TTextTriple MSG_3072{{u"3072 - Erro ao inserir as informações de mensageria.\rContate o administrador do sistema.\rErrCod.: ",
                                       u"3072 - Error storing the message.\rContact the system administrator.\rErrCod.: ",
                                       u"3072 - Error al insertar la información de mensajería.\rContacte al administrador del sistema.\rErrCod.: "}};
// Differs from 3072 only in the action named, here a reply; the open ending is the same.
inline constexpr TTextTriple MSG_3077{{u"3077 - Erro ao responder as informações de mensageria.\rContate o administrador do sistema.\rErrCod.: ",
                                       u"3077 - Error storing the reply.\rContact the system administrator.\rErrCod.: ",
                                       u"3077 - Error al responder la información de mensajería.\rContacte al administrador del sistema.\rErrCod.: "}};
// The forward's counterpart of 3072 and 3077; a change to the shape of one belongs in all three.
inline constexpr TTextTriple MSG_3078{{u"3078 - Erro ao encaminhar as informações de mensageria.\rContate o administrador do sistema.\rErrCod.: ",
                                       u"3078 - Error storing the forward.\rContact the system administrator.\rErrCod.: ",
                                       u"3078 - Error al reenviar la información de mensajería.\rContacte al administrador del sistema.\rErrCod.: "}};

// The labels from here on carry no number. This name also appears inside MSG_8026, so renaming the
// label alone would send the agent looking for a control that is not there.
inline constexpr TTextTriple VIEW_CLASSIFICATION{{u"Classificação", u"Classification", u"Clasificación"}};
// Tied in the same way to the wording of MSG_8027, down to the hyphen in English.
inline constexpr TTextTriple VIEW_SUBCLASSIFICATION{{u"Sub Classificação", u"Sub-classification", u"Sub Clasificación"}};
// Shortened in Portuguese and Spanish, where both read the same; only the English is written out.
inline constexpr TTextTriple VIEW_GROUP_RESPONSE{{u"Grupo de Resp.", u"Answer group", u"Grupo de Resp."}};
inline constexpr TTextTriple VIEW_DEFAULT_RESPONSE{{u"Respostas", u"Answers", u"Respuestas"}};
// The capitals are part of the text itself, so no case change is needed when it is shown.
inline constexpr TTextTriple VIEW_ATTACHMENTS_TITLE{{u"ANEXOS", u"ATTACHMENTS", u"ADJUNTOS"}};

} // namespace untOfflineMessageSendTexts
