/*
 * Holds the wording of the password change and recovery as compile-time constants, each text in
 * the fixed order Portuguese, English, Spanish. The code that shows or logs a text passes the
 * constant to Tr and uses the string it gets back. Texts that end in a colon and a space, or in a
 * double line break, are openings: the caller appends a method, a code or a question. Message
 * numbers are part of the wording itself, so a number stands in the constant's name and in all
 * three languages and has to be changed in all four places. Being inline, the constants can be
 * included by several source files without clashing definitions.
 */
#pragma once

// The texts of the password change and recovery: the password window's
// captions, the security questions and the numbered messages, in Portuguese
// of Brazil, English and Spanish. Data only; the messages an agent meets in
// the windows have English texts of their own.

#include "core/records/TextTriple.h"

namespace untTranslateChangePass {

// The \r splits the text into two lines, the finding and the advice; the three languages break at
// the same point.
inline constexpr TTextTriple MSG_1015{{u"1015 - As senhas digitadas não coincidem.\rTente Novamente.",
                                       u"1015 - The passwords you typed do not match.\rTry Again.",
                                       u"1015 - Las contraseñas introducidas no coinciden.\rIntente nuevamente."}};
// Reports that the change itself failed, as opposed to 1015, 1018, 1019 and 1065, which each name
// something the agent can correct in what was typed.
inline constexpr TTextTriple MSG_1017{{u"1017 - Erro ao trocar senha.\rTente Novamente.",
                                       u"1017 - Error changing password.\rTry Again.",
                                       u"1017 - Error al trocar de contraseña.\rIntente nuevamente."}};
// Concerns the present password, the one asked for under CAPTION_OLD_PASSWORD, and not the new
// one.
inline constexpr TTextTriple MSG_1018{{u"1018 - Senha anterior Inválida.\rTente Novamente.",
                                       u"1018 - Invalid Old Password.\rTry Again.",
                                       u"1018 - Contraseña anterior Inválida\rIntente nuevamente."}};
// The wording spells out the whole rule, so a different minimum or a further kind of character
// means editing all three languages. By this text "Abc12!" is enough, with six characters and all
// four kinds, while "abc12!" lacks the upper-case letter.
inline constexpr TTextTriple MSG_1019{{
    u"1019 - A senha deve conter ao menos 6 caracteres, contendo ao menos um maiúsculo, um minúsculo, um número e "
    u"um caracter especial.\rTente Novamente.",
    u"1019 - The password must have at least 6 characters, with at least one upper-case letter, one "
    u"lower-case letter, one digit and one special character.\rTry Again.",
    u"1019 - La contraseña debe contener al menos 6 caracteres, con al menos una mayúscula, una minúscula, un "
    u"número y un carácter especial.\rIntente nuevamente."}};
// Has the same wording as 1057 in every language; only the number tells the two apart in a log or
// a report from an agent, so it must not be dropped or shared.
inline constexpr TTextTriple MSG_1056{{u"1056 - Falha ao validar senha.\rTente novamente.",
                                       u"1056 - Failed to validate password.\rTry again.",
                                       u"1056 - No se pudo validar la contraseña.\rInténtalo de nuevo."}};
inline constexpr TTextTriple MSG_1057{{u"1057 - Falha ao validar senha.\rTente novamente.",
                                       u"1057 - Failed to validate password.\rTry again.",
                                       u"1057 - No se pudo validar la contraseña.\rInténtalo de nuevo."}};
// Concerns the new password against the old one, whereas 1015 concerns two entries that should be
// equal.
inline constexpr TTextTriple MSG_1065{{
    u"1065 - A nova senha não pode ser igual a senha anterior.\rTente Novamente.", u"1065 - The new password cannot be the same as the old one.\rTry Again.",
    u"1065 - La nueva contraseña no puede ser la misma que la anterior.\rIntente nuevamente."}};
// The question and its answer have a message each, this one and 1067, so the agent learns which of
// the two is absent.
inline constexpr TTextTriple MSG_1066{{u"1066 - Selecione uma pergunta para a recuperação de senha.", u"1066 - Select a question for the password recovery.",
                                       u"1066 - Seleccione una pregunta de recuperación de contraseña."}};
inline constexpr TTextTriple MSG_1067{{u"1067 - Informe uma resposta para a recuperação de senha.", u"1067 - Type an answer for the password recovery.",
                                       u"1067 - Ingrese una respuesta para la recuperación de la contraseña."}};
// The recovery link shows and logs this when the user name is empty or holds only blanks, before
// anything is asked of the database.
inline constexpr TTextTriple MSG_1068{{u"1068 - Favor preencher corretamente o Login.",
                                       u"1068 - Please fill the Login correctly.",
                                       u"1068 - Por favor complete el Login correctamente."}};
// The recovery prompt; the question follows.
inline constexpr TTextTriple MSG_1069{{u"1069 - Para recuperar a senha responda a seguinte pergunta:\r\r",
                                       u"1069 - To recover your password, answer the following question:\r\r",
                                       u"1069 - Para recuperar su contraseña, responda la siguiente pregunta:\r\r"}};
// Serves two failures of the recovery link: the question could not be fetched, or the typed answer
// could not be compared. That is why the text speaks of both question and answer; a wrong answer
// has its own message, 1072.
inline constexpr TTextTriple MSG_1070{{
    u"1070 - Não foi possível recuperar a pergunta e resposta para recuperação de senha.\rVerifique o Login e "
    u"Tente Novamente.",
    u"1070 - The password recovery question and answer could not be retrieved.\rCheck the Login and Try "
    u"Again.",
    u"1070 - No se pudo recuperar la pregunta y la respuesta de recuperación de contraseña.\rVerifique el inicio de "
    u"sesión e intente nuevamente."}};
// The recovery link writes this to the log as a notice when the prompt is left without an answer;
// it opens no message window for it, since leaving was the agent's own choice.
inline constexpr TTextTriple MSG_1071{{
    u"1071 - Você optou por não responder a pergunta para recuperar sua senha.\rTente Novamente.", u"1071 - You chose not to answer the question to recover your password.\rTry Again.",
    u"1071 - Ha optado por no responder a la pregunta para recuperar su contraseña.\rTente Novamente."}};
// Used when the comparison was made and did not match; the recovery link both shows it and logs it
// as an error.
inline constexpr TTextTriple MSG_1072{{
    u"1072 - Você digitou uma resposta errada para a pergunta solicitada durante a recuperação de senha.\rTente "
    u"Novamente.",
    u"1072 - You typed a wrong answer to the question asked during the password recovery.\rTry Again.",
    u"1072 - Ingresó una respuesta incorrecta a la pregunta realizada durante la recuperación de la "
    u"contraseña.\rTente Novamente."}};
// Shown when the user's stored question is blank. It sends the agent to the password change
// because that is where a question and answer are registered; the recovery cannot go on without
// them.
inline constexpr TTextTriple MSG_1075{{
    u"1075 - Você não possui uma pergunta e resposta configurada para a recuperação de senha.\rAltere sua senha "
    u"para que cadastre a pergunta e a resposta de recuperação de senha.",
    u"1075 - You have no question and answer set for the password recovery.\rChange your password to "
    u"register the password recovery question and answer.",
    u"1075 - No tiene una pregunta y una respuesta configuradas para la recuperación de contraseña.\rCambie su "
    u"contraseña para registrar la pregunta y respuesta de recuperación de contraseña."}};
// Change and recovery refused for the method that follows.
inline constexpr TTextTriple MSG_1076{{
    u"1076 - Não é possível efetuar a troca de senha quando utilizado o método de autenticação: ", u"1076 - The password cannot be changed with the authentication method: ",
    u"1076 - No es posible cambiar la contraseña cuando se usa el método de autenticación: "}};
// The name of the method is added directly at the end, so the closing colon and space must stay.
// With a method called "LDAP" the English text ends in "authentication method: LDAP".
inline constexpr TTextTriple MSG_1077{{
    u"1077 - Não é possível recuperar a senha quando utilizado o método de autenticação: ", u"1077 - The password cannot be recovered with the authentication method: ",
    u"1077 - No es posible recuperar la contraseña cuando se usa el método de autenticación: "}};
// Has no number, as it reports a success. The recovery link logs it as a notice just before it
// opens the window for the new password.
inline constexpr TTextTriple ANSWER_CORRECT{{
    u"Resposta correta para a recuperação de senha, entre com a nova senha no campo correspondente.",
    u"Correct answer for the password recovery, type the new password in the corresponding field.",
    u"Respuesta correcta para recuperación de contraseña, ingrese la nueva contraseña en el campo correspondiente."}};

// The operations' messages; the code that failed is appended.
inline constexpr TTextTriple MSG_3010{{
    u"3010 - Erro ao recuperar as informações de Senha do Usuário.\rContate o administrador do sistema.\rErrCod.: ",
    u"3010 - Error retrieving the User's Password information.\rContact the system administrator.\rErrCod.: ",
    u"3010 - Error al recuperar las informaciones de Contraseña de Usuario.\rPóngase en contacto con el "
    u"administrador del sistema.\rErrCod.: "}};
// The counterpart of 3010: that one is for reading the password information, this one for writing
// it. The different numbers show which of the two operations failed, and the appended code says
// more.
inline constexpr TTextTriple MSG_3011{{
    u"3011 - Erro ao atualizar as informações de Senha do Usuário.\rContate o administrador do sistema.\rErrCod.: ",
    u"3011 - Error updating the User's Password information.\rContact the system administrator.\rErrCod.: ",
    u"3011 - Error al actualizar las informaciones de Contraseña del Usuario.\rPóngase en contacto con el "
    u"administrador del sistema.\rErrCod.: "}};
// Separate from 3010 because it concerns the recovery information and not the password's; here too
// the text ends in a colon and a space, ready for the code.
inline constexpr TTextTriple MSG_3198{{
    u"3198 - Erro ao recuperar as informações de Recuperação de Senha do Usuário.\rContate o administrador do "
    u"sistema.\rErrCod.: ",
    u"3198 - Error retrieving the User's Password Recovery information.\rContact the system "
    u"administrator.\rErrCod.: ",
    u"3198 - Error al recuperar la información de recuperación de contraseña de usuario.\rPóngase en contacto con el "
    u"administrador del sistema.\rErrCod.: "}};

// The password window. The English captions the platform leaves blank are
// filled in here: a button without a caption cannot be told from the other.
inline constexpr TTextTriple CAPTION_USER{{u"USUÁRIO", u"USER", u"USUARIO"}};
// This title and the next name the two uses of the password window, which the login window opens
// with false for the change and true for the recovery.
inline constexpr TTextTriple CAPTION_MODULE_CHANGE{{u"ALTERAR A SENHA", u"CHANGE PASSWORD", u"ALTERAR LA CONTRASEÑA"}};
inline constexpr TTextTriple CAPTION_MODULE_RECOVERY{{u"RECUPERAÇÃO DE SENHA", u"PASSWORD RECOVERY",
                                                      u"RECUPERACIÓN DE CONTRASEÑA"}};
inline constexpr TTextTriple CAPTION_OLD_PASSWORD{{u"SENHA  ATUAL", u"ACTUAL PASSWORD", u"Contraseña Actual"}};
// Goes with SECURITY_QUESTIONS below, the list to choose from; CAPTION_TYPE_ANSWER is its partner
// for the answer.
inline constexpr TTextTriple CAPTION_SELECT_QUESTION{{u"SELECIONE UMA PERGUNTA", u"SELECT A QUESTION",
                                                      u"SELECCIONA UNA PREGUNTA"}};
inline constexpr TTextTriple CAPTION_NEW_PASSWORD{{u"NOVA SENHA", u"NEW PASSWORD", u"NUEVA CONTRASEÑA"}};
inline constexpr TTextTriple CAPTION_TYPE_ANSWER{{u"DIGITE A RESPOSTA", u"TYPE ANSWER", u"ESCRIBA RESPUESTA"}};
// The second entry of the new password; 1015 is the message for two entries that differ.
inline constexpr TTextTriple CAPTION_CONFIRMATION{{u"CONFIRMAR NOVA SENHA", u"CONFIRM NEW PASSWORD",
                                                   u"Confirmar Nueva Contraseña"}};
// The main button's caption on the password page also tells the page apart.
inline constexpr TTextTriple CAPTION_NEXT{{u"PRÓXIMO", u"NEXT", u"PRÓXIMO"}};
// Must differ from CAPTION_NEXT in each language, because the button's caption also serves to tell
// the pages apart: with equal texts the two pages would look the same to such a comparison.
inline constexpr TTextTriple CAPTION_CHANGE{{u"ALTERAR", u"CHANGE", u"ALTERAR"}};
inline constexpr TTextTriple CAPTION_CANCEL{{u"CANCELAR", u"CANCEL", u"CANCELAR"}};
// Kept distinct from CAPTION_CANCEL in all three languages, so that going back a page does not
// read like giving up.
inline constexpr TTextTriple CAPTION_BACK{{u"VOLTAR", u"BACK", u"VUELVE"}};

// The security questions. The platform has no English texts for them; an
// empty question would leave an English-speaking agent nothing to recover by.
inline constexpr TTextList<5> SECURITY_QUESTIONS{{
    {{u"Qual o primeiro nome do seu pai?", u"What is your father's first name?", u"¿Cuál es el nombre de tu padre?"}},
    {{u"Qual a sua comida favorita?", u"What is your favourite food?", u"¿Cual es su comida favorita?"}},
    {{u"Qual a sua cor favorita?", u"What is your favourite colour?", u"¿Cual es tu color favorito?"}},
    {{u"Qual era o nome do seu primeiro animal de estimação?", u"What was the name of your first pet?",
      u"¿Cuál era el nombre de tu primera mascota?"}},
    {{u"Qual o seu filme favorito?", u"What is your favourite film?", u"¿Cuál es tu película favorita?"}},
}};

} // namespace untTranslateChangePass
