/*
 * Holds the login's wording as compile-time constants, each a set of three texts in the order
 * Portuguese, English, Spanish, from which one is picked by the current language. The four-digit
 * number is part of the text and the same in all three, so a log line can be matched to its
 * message whatever the language. Longer boxes are put together from several constants, so leading
 * and trailing spaces and \r marks are part of the layout. Being inline constexpr, the constants
 * can be included by several source files without duplicate definitions.
 */
#pragma once

// The texts of the login: its numbered messages, its progress lines and the
// login window's captions, in Portuguese of Brazil, English and Spanish. Data
// only; the messages have English texts of their own.

#include "core/records/TextTriple.h"

namespace untTranslateLogin {

// The attempt limit: head + the limit + tail.
inline constexpr TTextTriple MSG_0015{{u"0015 - Você ultrapassou o máximo de ", u"0015 - You have exceeded the maximum of ",
                                       u"0015 - Usted ha sobrepasado el máximo de"}};
// Begins with a space because the number comes directly before it: a limit of 3 gives "3 Login
// attempts."
inline constexpr TTextTriple MSG_0015_TAIL{{u" tentativas de Login.", u" Login attempts.", u" intentos de inicio de Login."}};
// The single \r breaks the line inside the box; the text is complete and takes no suffix.
inline constexpr TTextTriple MSG_0018{{
    u"0018 - Erro durante o processo de Login.\rContate o administrador do sistema.", u"0018 - Error during the Login process.\rContact the system administrator.",
    u"0018 - Error durante el proceso de Login.\rPóngase en contacto con el administrador del sistema."}};
// Adjacent literals are joined by the compiler, so the space before a split must stay inside the
// quotes or two words run together.
inline constexpr TTextTriple MSG_1025{{
    u"1025 - Erro ao criar thread de SIP State Machine para o Web Service.\rContate o administrador do sistema.",
    u"1025 - Error creating the SIP State Machine thread for the Web Service.\rContact the system "
    u"administrator.",
    u"1025 - Error al crear thread de SIP State Machine para el servicio Web.\rPóngase en contacto con el "
    u"administrador del sistema."}};
inline constexpr TTextTriple MSG_1038{{u"1038 - Favor preencher corretamente os campos.",
                                       u"1038 - Please fill the fields correctly.",
                                       u"1038 - Por favor, rellene correctamente los campos."}};
// Speaks of one database connection; 1046 is the wording for when none of several configured
// servers could be reached.
inline constexpr TTextTriple MSG_1045{{
    u"1045 - Não foi possível conectar-se ao Banco de Dados. Verifique as configurações e tente novamente.",
    u"1045 - Could not connect to the Database. Check the settings and try again.",
    u"1045 - No se pudo conectar a la base de datos. Compruebe la configuración y vuelva a intentarlo."}};
inline constexpr TTextTriple MSG_1046{{
    u"1046 - Não foi possível conectar-se a nenhum servidor pré configurado. Verifique as configurações e tente "
    u"novamente.",
    u"1046 - Could not connect to any of the configured servers. Check the settings and try again.",
    u"1046 - No se pudo conectarse a ningún servidor preconfigurado. Compruebe la configuración y vuelva a "
    u"intentarlo."}};
// Ends with "ErrCod.: " so that the error code can be appended directly; the trailing space keeps
// the two apart. The same holds for 2020, 2076 and 2023.
inline constexpr TTextTriple MSG_2065{{
    u"2065 - Erro ao recuperar os Usuários do Sistema.\rContate o administrador do sistema.\rErrCod.: ", u"2065 - Error retrieving the System Users.\rContact the system administrator.\rErrCod.: ",
    u"2065 - Error al recuperar los Usuarios del Sistema.\rPóngase en contacto con el administrador del "
    u"sistema.\rErrCod.: "}};
inline constexpr TTextTriple MSG_2020{{
    u"2020 - Erro ao recuperar as informações de Login.\rContate o administrador do sistema.\rErrCod.: ", u"2020 - Error retrieving the Login information.\rContact the system administrator.\rErrCod.: ",
    u"2020 - Error al recuperar las informaciones de Login.\rPóngase en contacto con el administrador del "
    u"sistema.\rErrCod.: "}};
inline constexpr TTextTriple MSG_1039{{u"1039 - Login Inválido.\rTente Novamente.", u"1039 - Invalid Login.\rTry Again.",
                                       u"1039 - El Login no es valido.\rIntente nuevamente."}};
// BrivaldLogin shows this when the first call, for the application's token, fails; the agent's
// name and password have not been sent yet.
inline constexpr TTextTriple MSG_0057{{
    u"0057 - Erro durante o processo de Login Integrado Brivald (Passo 01).\rContate o administrador do sistema.",
    u"0057 - Error during the Brivald Integrated Login process (Step 01).\rContact the system "
    u"administrator.",
    u"0057 - Error durante el proceso de Inicio de Sesión Integrado de Brivald (Paso 01).\rPóngase en contacto con "
    u"el administrador del sistema."}};
// For a second call that fails outright. A call that answers but turns the credentials down gives
// 1040 instead.
inline constexpr TTextTriple MSG_0058{{
    u"0058 - Erro durante o processo de Login Integrado Brivald (Passo 02).\rContate o administrador do sistema.",
    u"0058 - Error during the Brivald Integrated Login process (Step 02).\rContact the system "
    u"administrator.",
    u"0058 - Error durante el proceso de Inicio de Sesión Integrado de Brivald (Paso 02).\rPóngase en contacto con "
    u"el administrador del sistema."}};
// By this point step 02 has accepted the credentials, so the message speaks of the process and not
// of a mistyped password.
inline constexpr TTextTriple MSG_0059{{
    u"0059 - Erro durante o processo de Login Integrado Brivald (Passo 03).\rContate o administrador do sistema.",
    u"0059 - Error during the Brivald Integrated Login process (Step 03).\rContact the system "
    u"administrator.",
    u"0059 - Error durante el proceso de Inicio de Sesión Integrado de Brivald (Paso 03).\rPóngase en contacto con "
    u"el administrador del sistema."}};
// Shown when GetKytCoreV2Token returns false; an answer with another code than 200 or without a
// token is reported as 1040.
inline constexpr TTextTriple MSG_0061{{
    u"0061 - Erro durante o processo de Login Integrado KytCore V2.\rContate o administrador do sistema.", u"0061 - Error during the KytCore V2 Integrated Login process.\rContact the system administrator.",
    u"0061 - Error durante el proceso de Inicio de Sesión Integrado KytCore V2.\rPóngase en contacto con el "
    u"administrador del sistema."}};
// Shared by the token logins, the first login and the hash comparison, so the wording must stay
// free of details of one method.
inline constexpr TTextTriple MSG_1040{{u"1040 - Senha inválida.\rTente novamente.",
                                       u"1040 - Invalid password.\rTry again.",
                                       u"1040 - Contraseña invalida.\rInténtalo de nuevo."}};
// StoreInitialPassword only writes this to the log, without a box, since the agent did not ask for
// the change.
inline constexpr TTextTriple MSG_1016{{u"1016 - Senha alterada com sucesso!", u"1016 - Password changed with success!",
                                       u"1016 - ¡ Contraseña alterada con éxito!"}};
// Covers two cases in StoreInitialPassword: the hash could not be made, or the update did not
// succeed. The login goes on in both.
inline constexpr TTextTriple MSG_1073{{u"1073 - Falha ao atualizar a senha automaticamente.",
                                       u"1073 - Failed to update the password automatically.",
                                       u"1073 - No se pudo actualizar la contraseña automáticamente."}};
// Reads like 1073 apart from its number, which marks an exception. In the log the number alone
// tells the two apart.
inline constexpr TTextTriple MSG_1074{{u"1074 - Falha ao atualizar a senha automaticamente.",
                                       u"1074 - Failed to update the password automatically.",
                                       u"1074 - No se pudo actualizar la contraseña automáticamente."}};
// Means that hashing the typed password failed before any comparison, so it says nothing about
// whether the password was right.
inline constexpr TTextTriple MSG_1054{{u"1054 - Falha ao validar senha.\rTente novamente.",
                                       u"1054 - Failed to validate password.\rTry again.",
                                       u"1054 - No se pudo validar la contraseña.\rInténtalo de nuevo."}};
// First half of a pair passed to ChangeRequired: 1059 is shown before the password window opens,
// 1060 when no change was made.
inline constexpr TTextTriple MSG_1059{{
    u"1059 - Seu Supervisor solicitou a troca da sua senha durante este Login.", u"1059 - Your Supervisor asked you to change your password during this Login.",
    u"1059 - Su Supervisor ha solicitado cambiar su contraseña durante este inicio de sesión."}};
// After this text Authenticate returns false, although the password itself was correct.
inline constexpr TTextTriple MSG_1060{{
    u"1060 - Sua senha não foi alterada como solicitado, a troca de senha é obrigatória neste momento.", u"1060 - Your password was not changed as requested; the password change is required now.",
    u"1060 - Su contraseña no se ha cambiado según lo solicitado, se requiere un cambio de contraseña en este "
    u"momento."}};
// Used with 1062 when the age limit is passed, and also when the date of the last change cannot be
// read, so "expired" may stand for an unknown age.
inline constexpr TTextTriple MSG_1061{{u"1061 - Sua senha expirou e deve ser alterada neste momento.", u"1061 - Your password has expired and must be changed now.",
                                       u"1061 - Su contraseña ha caducado y debe cambiarse en este momento."}};
inline constexpr TTextTriple MSG_1062{{
    u"1062 - Sua senha expirou e não foi alterada como solicitado, a troca de senha é obrigatória neste momento.",
    u"1062 - Your password has expired and was not changed as requested; the password change is required "
    u"now.",
    u"1062 - Su contraseña ha caducado y no se ha cambiado según lo solicitado, se requiere un cambio de contraseña "
    u"en este momento."}};
// Collected by CheckAccount and not shown at once, so it can appear in one box together with 2002
// and 2141.
inline constexpr TTextTriple MSG_2001{{u"2001 - Usuário inativo.\rEntre em contato com seu supervisor.", u"2001 - Inactive user.\rContact your supervisor.",
                                       u"2001 - Usuario inactivo.\rPóngase en contacto con su supervisor."}};
// Given for a code of 0 or below and for one that is not a number, which CodeOf turns into -1.
inline constexpr TTextTriple MSG_2002{{u"2002 - ID do usuário inválido.\rEntre em contato com seu supervisor.",
                                       u"2002 - Invalid user ID.\rContact your supervisor.",
                                       u"2002 - ID del usuario no válido.\rPóngase en contacto con su supervisor."}};
inline constexpr TTextTriple MSG_2141{{u"2141 - Calendário não encontrado.\rEntre em contato com seu supervisor.",
                                       u"2141 - Calendar not found.\rContact your supervisor.",
                                       u"2141 - Calendario no encontrado.\rPóngase en contacto con su supervisor."}};
// Collected when GetWorktimeWindow reports failure; the later checks still run, so 2142 or 2004
// may follow it in the same box.
inline constexpr TTextTriple MSG_0047{{
    u"0047 - Erro ao setar as informações de Calendário da aplicação.\rContate o administrador do sistema.",
    u"0047 - Error setting the application's Calendar information.\rContact the system administrator.",
    u"0047 - Error al establecer las informaciones de Calendario de aplicación.\rPóngase en contacto con el "
    u"administrador del sistema."}};
// Stands for a window whose start and end hour are equal, for example 00:00 to 00:00.
// CheckWorktime collects it whether or not the schedule is enforced.
inline constexpr TTextTriple MSG_2142{{
    u"2142 - O Calendário não possui um horário válido.\rEntre em contato com seu supervisor.", u"2142 - The Calendar has no valid hours.\rContact your supervisor.",
    u"2142 - El calendario no tiene una hora válida.\rPóngase en contacto con su supervisor."}};
// CheckWorktime collects it only while bScheduleWorktimeAct is set: for a window of 08:00 to
// 17:00, 07:30 leads here and 08:00 sharp does not.
inline constexpr TTextTriple MSG_2004{{u"2004 - Horário de Login inválido.\rEntre em contato com seu supervisor.",
                                       u"2004 - Invalid Login time.\rContact your supervisor.",
                                       u"2004 - Horario de Login no válido.\rPóngase en contacto con su supervisor."}};
// Concerns a failed look-up of the open login; an open login that was found is the subject of
// 0036.
inline constexpr TTextTriple MSG_2076{{
    u"2076 - Erro ao recuperar as informações de Logoff pendente.\rContate o administrador do sistema.\rErrCod.: ",
    u"2076 - Error retrieving the pending Logoff information.\rContact the system "
    u"administrator.\rErrCod.: ",
    u"2076 - Error al recuperar las informaciones de Logoff pendiente.\rPóngase en contacto con el administrador "
    u"del sistema.\rErrCod.: "}};
// Ends with a colon and a blank line, so the machine concerned has to be appended.
inline constexpr TTextTriple MSG_0036{{
    u"0036 - Erro ao efetuar o Login.\rSolicite o Logoff ao supervisor ou efetue o Logoff da seguinte "
    u"máquina:\r\r",
    u"0036 - Error logging in.\rAsk the supervisor for the Logoff or log off on the following machine:\r\r",
    u"0036 - Error al efetuar el Login.\rSolicite el Logoff al supervisor o efectúe el Logoff de la máquina "
    u"siguiente:\r\r"}};
inline constexpr TTextTriple MSG_2023{{
    u"2023 - Erro ao recuperar as informações de Versão.\rContate o administrador do sistema.\rErrCod.: ", u"2023 - Error retrieving the Version information.\rContact the system administrator.\rErrCod.: ",
    u"2023 - Error al recuperar las informaciones de Versión.\rPóngase en contacto con el administrador del "
    u"sistema.\rErrCod.: "}};
// Complete without an error code, unlike 2023: here the look-up worked but brought nothing back.
inline constexpr TTextTriple MSG_2024{{
    u"2024 - Nenhuma informação de Versão foi encontrada.\rEntre em contato com seu supervisor.", u"2024 - No Version information was found.\rContact your supervisor.",
    u"2024 - No se encontró ninguna información de Versión.\rPóngase en contacto con su supervisor."}};
// The final \r and the one that opens VERSION_INSTALLED together leave a blank line between this
// sentence and the installed version.
inline constexpr TTextTriple MSG_2056{{u"2056 - A versão desta aplicação não é a versão oficial de produção.\r",
                                       u"2056 - The version of this application is not the official production version.\r",
                                       u"2056 - La versión de esta aplicación no es la versión de producción.\r"}};
inline constexpr TTextTriple MSG_2081{{
    u"2081 - Ocorreu uma falha ao efetuar o Download da nova versão.\rContate o administrador do sistema.",
    u"2081 - The download of the new version failed.\rContact the system administrator.",
    u"2081 - Se produjo un error al descargar la nueva versión.\rPóngase en contacto con el administrador del "
    u"sistema."}};
// Appended to 2056.
inline constexpr TTextTriple VERSION_INSTALLED{{u"\rVersão instalada: ", u"\rInstalled version: ", u"\rVersión instalada: "}};
// Follows the installed version number directly, so it brings its own two \r to start a new
// paragraph.
inline constexpr TTextTriple VERSION_PUBLISHED{{u"\r\rVersão disponibilizada: ", u"\r\rAvailable version: ",
                                                u"\r\rVersión disponible: "}};
// Closes the version box as a question, so it needs a box that can be answered;
// VERSION_CALL_SUPERVISOR is the closing line without one.
inline constexpr TTextTriple VERSION_UPDATE_NOW{{u"\r\rDeseja atualizar agora?", u"\r\rDo you want to update now?",
                                                 u"\r\r¿Desea actualizar ahora?"}};
inline constexpr TTextTriple VERSION_CALL_SUPERVISOR{{u"\r\rEntre em contato com seu supervisor.",
                                                      u"\r\rContact your supervisor.",
                                                      u" - \r\rPóngase en contacto con su supervisor."}};
// A verified setup this platform cannot run: the agent is told where it
// lies; head + the file's path + tail.
inline constexpr TTextTriple UPDATE_READY_HEAD{{
    u"A nova versão foi baixada e conferida:\r\r", u"The new version was downloaded and verified:\r\r",
    u"La nueva versión fue descargada y verificada:\r\r"}};
// The two \r at its start match those at the end of the head, so the path stands alone between
// blank lines. It also announces that the program will close, so the caller has to end it after
// the box.
inline constexpr TTextTriple UPDATE_READY_TAIL{{
    u"\r\rPeça ao administrador do sistema que instale esta versão. O programa será encerrado.",
    u"\r\rAsk your system administrator to install this version. The program will now close.",
    u"\r\rPida al administrador del sistema que instale esta versión. El programa se cerrará."}};
// Head of the one box that shows the collected messages.
inline constexpr TTextTriple COLLECTED_HEAD{{u"Os seguintes erros foram encontrados: \r\n\r\n",
                                             u"The following errors were found: \r\n\r\n",
                                             u"Los siguientes errores fueron encontrados: \r\n\r\n"}};

// Progress lines.
inline constexpr TTextTriple PROGRESS_START{
    {u"Iniciando processo de Login", u"Starting the Login process", u"Iniciando proceso de Login"}};
// Each text ends with a space so that the attempt number can follow as the suffix of Progress: a
// third try reads "Attempt 3".
inline constexpr TTextTriple PROGRESS_CONNECT{
    {u"Tentando reconexão com o Banco de Dados. Tentativa ", u"Trying to reconnect to the Database. Attempt ",
     u"Intentando la reconexión con el Banco de Datos. Tentativa "}};
// A line passed to Progress also moves the bar one step unless bNoStep is set, so adding or
// dropping a line shifts the bar as well.
inline constexpr TTextTriple PROGRESS_USERS{
    {u"Recuperando usuários do sistema", u"Retrieving the system users", u"Recuperando usuarios del sistema"}};
inline constexpr TTextTriple PROGRESS_LOGIN_CONF{
    {u"Recuperando configurações do Usuário", u"Retrieving the User configuration",
     u"Recuperación configuraciones del Usuario"}};
inline constexpr TTextTriple PROGRESS_LOGOFF{
    {u"Validando Logoff pendente", u"Validating pending Logoff", u"Validación de Logoff pendiente"}};
inline constexpr TTextTriple PROGRESS_VERSION{
    {u"Validando compatibilidade de versão", u"Validating version compatibility",
     u"Validación de compatibilidad de versión"}};

// The login window.
inline constexpr TTextTriple CAPTION_USER{{u"LOGIN", u"LOGIN", u"LOGIN"}};
inline constexpr TTextTriple CAPTION_PASSWORD{{u"SENHA", u"PASS", u"CONTRASEÑA"}};
inline constexpr TTextTriple CAPTION_PROXY{{u"ONDE ESTOU ?", u"WHERE AM I ?", u"¿DÓNDE ESTOY?"}};
inline constexpr TTextTriple CAPTION_ENTER{{u"Entrar", u"Enter", u"Ingrese"}};
inline constexpr TTextTriple CAPTION_FORGOT{{u"Esqueci Minha Senha", u"Forgot My Password", u"Olvide Mi Contraseña"}};
inline constexpr TTextTriple CAPTION_CHANGE{{u"Alterar Senha", u"Change Password", u"Cambiar Contraseña"}};
// Passed to LoginHostList::EntryOfLabel it gives -1, no host, unless a host entry carries the very
// same label.
inline constexpr TTextTriple CAPTION_SELECT{{u"-- Selecione --", u"-- Select --", u"-- Seleccione --"}};
// Ends with a space because a name is to follow it.
inline constexpr TTextTriple CAPTION_ABOUT{{u"Desenvolvido por ", u"Developed by ", u"Desarrollado por "}};

} // namespace untTranslateLogin
