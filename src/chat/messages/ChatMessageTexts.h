#pragma once

#include "core/records/TextTriple.h"

// The notices of storing the agent's chat messages.
namespace untChatMessageTexts {

inline constexpr TTextTriple MSG_3095{{
    u"3095 - Erro ao enviar uma mensagem de Chat.\rContate o administrador do sistema.\rErrCod.: ", u"3095 - Error sending a Chat message.\rContact the system administrator.\rErrCod.: ",
    u"3095 - Error al enviar un mensaje de Chat.\rPóngase en contacto con el administrador del sistema.\rErrCod.: "}};
// A file the sender could not read, or one too large for the server: the
// name follows.
inline constexpr TTextTriple FILE_UNREADABLE{{u"O anexo não pôde ser lido e não foi enviado: ",
                                              u"The attachment could not be read and was not sent: ",
                                              u"El archivo adjunto no pudo ser leído y no fue enviado: "}};
inline constexpr TTextTriple FILE_TOO_LARGE{{u"O anexo é maior do que o servidor aceita e não foi enviado: ",
                                             u"The attachment is larger than the server accepts and was not sent: ",
                                             u"El archivo adjunto es mayor de lo que acepta el servidor y no fue enviado: "}};

// A file larger than the channel takes: the limit in megabytes goes between the two.
inline constexpr TTextTriple MSG_9048{{u"9048 - Você excedeu o tamanho máximo de um anexo (", u"9048 - You exceeded the maximum size of an attachment (",
                                       u"9048 - Usted excedió el tamaño máximo de un adjunto ("}};
inline constexpr TTextTriple MSG_9048_END{{u" MB).", u" MB).", u" MB)."}};
// A file of a kind the channel does not take: the kinds it takes follow.
inline constexpr TTextTriple FILE_KIND_REFUSED{{u"Este canal não aceita anexos deste tipo. Tipos aceitos: ",
                                                u"This channel does not take attachments of this kind. Kinds taken: ",
                                                u"Este canal no acepta adjuntos de este tipo. Tipos aceptados: "}};
inline constexpr TTextTriple ALL_FILES{{u"Todos os arquivos", u"All files", u"Todos los archivos"}};
// The text stored with a sent file, before its name.
inline constexpr TTextTriple ATTACHMENT_MESSAGE{{u"Anexo: ", u"Attachment: ", u"Archivo adjunto: "}};

} // namespace untChatMessageTexts
