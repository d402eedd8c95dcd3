/*
 * Holds the wording of the pause locks as constant triples, from which one language is picked when
 * a text is shown, as Refuse does with TextIn and nLanguage. A message that ends in a colon and a
 * space is a prefix, and its value is joined on behind it, so that ending has to survive any
 * rewording. Message numbers are part of the text itself and therefore also reach the log line
 * that Refuse writes.
 */
#pragma once

// The texts of the unlock window, the expired-pause window and the check of
// the credentials that release them, in Portuguese of Brazil, English and
// Spanish. Data only. The numbered messages and the captions of the windows
// have English texts of their own, so that no English box shows only its code
// and no English button or title is blank.

#include "core/records/TextTriple.h"

namespace untTranslateLock {

// CheckAgent gives this one answer for a wrong user name, a wrong password and an empty stored
// password, so the box does not tell which of them failed.
inline constexpr TTextTriple MSG_1043{{u"1043 - Login inválido durante o desbloqueio de Pausa.\rTente Novamente.",
                                       u"1043 - Invalid Login while unlocking the Pause.\rTry Again.",
                                       u"1043 - Login no válido durante el desbloqueo de Pausa\rInténtalo de nuevo."}};
// CheckSupervisor refuses with this after the password has matched, in two cases: the account is
// the agent's own, or its profile is not in the company's list or has the agents' type 7.
inline constexpr TTextTriple MSG_1052{{u"1052 - Perfil inválido.\rTente novamente.", u"1052 - Invalid profile.\rTry again.",
                                       u"1052 - Perfil inválido.\rInténtalo de nuevo."}};
// Shown when TUtil::PasswordHash fails, before any credentials are compared. Token logins skip the
// hashing and so do not get here.
inline constexpr TTextTriple MSG_1055{{u"1055 - Falha ao validar senha.\rTente novamente.",
                                       u"1055 - Failed to validate password.\rTry again.",
                                       u"1055 - No se pudo validar la contraseña.\rInténtalo de nuevo."}};
// Followed by the code.
inline constexpr TTextTriple MSG_3001{{
    u"3001 - Erro ao recuperar as informações de Login do Supervisor.\rContate o administrador do sistema.\rErrCod.: ",
    u"3001 - Error retrieving the Supervisor's Login information.\rContact the system "
    u"administrator.\rErrCod.: ",
    u"3001 - Error al recuperar las informaciones de Login del Supervisor.\rPóngase en contacto con el administrador "
    u"del sistema.\rErrCod.: "}};
// Belongs to the recording of the release, the last step of CheckSupervisor. The credentials were
// already accepted by then, but a code other than 0 still makes the check answer false. The open
// end takes the code, as in 3001.
inline constexpr TTextTriple MSG_3002{{
    u"3002 - Erro ao inserir as informações de Login do Supervisor.\rContate o administrador do sistema.\rErrCod.: ",
    u"3002 - Error inserting the Supervisor's Login information.\rContact the system "
    u"administrator.\rErrCod.: ",
    u"3002 - Error insertar las informaciones de Login del Supervisor.\rPóngase en contacto con el administrador del "
    u"sistema.\rErrCod.: "}};
// A yes/no question.
inline constexpr TTextTriple MSG_3175{{
    u"3175 - Deseja cancelar o desbloqueio e fechar a aplicação?\rAtenção: Esta opção é válida somente para "
    u"Supervisores.",
    u"3175 - Do you want to cancel the unlock and close the application?\rAttention: This option is valid "
    u"for Supervisors only.", u"3175 - ¿Quieres cancelar el desbloqueo y cerrar la aplicación?\r... ."}};
// Followed by the authentication method.
inline constexpr TTextTriple MSG_3200{{
    u"3200 - Não é possível efetuar o desbloqueio da aplicação com um usuário Supervisor quando utilizado o método de "
    u"autenticação: ",
    u"3200 - The application cannot be unlocked by a Supervisor user with the authentication method: ",
    u"3200 - No es posible desbloquear la aplicación con un usuario supervisor cuando se usa el método de "
    u"autenticación: "}};

// The unlock window, by mode: the agent's own release and the supervisor's.
inline constexpr TTextTriple CAPTION_MODULE_AGENT{{u"DESBLOQUEAR PAUSA PELO USUÁRIO", u"UNLOCK PAUSE BY THE USER",
                                                   u"DESBLOQUEAR PAUSA POR EL USUARIO"}};
// ModalLockWindows opens the unlock window with LOGIN_BY_AGENT, so this is not the title asked for
// at opening.
inline constexpr TTextTriple CAPTION_MODULE_SUPERVISOR{{u"DESBLOQUEAR PAUSA PELO SUPERVISOR",
                                                        u"UNLOCK PAUSE BY THE SUPERVISOR",
                                                        u"DESBLOQUEAR PAUSA POR EL SUPERVISOR"}};
// The agent's captions are bare and the supervisor's name the role, so that whoever types can tell
// whose credentials the same two rows ask for.
inline constexpr TTextTriple CAPTION_USER_AGENT{{u"USUÁRIO", u"USER", u"USUARIO"}};
inline constexpr TTextTriple CAPTION_PASSWORD_AGENT{{u"SENHA", u"PASS", u"CONTRASEÑA"}};
inline constexpr TTextTriple CAPTION_USER_SUPERVISOR{{u"USUÁRIO - SUPERVISOR", u"USER - SUPERVISOR",
                                                      u" USUARIO - SUPERVISOR"}};
inline constexpr TTextTriple CAPTION_PASSWORD_SUPERVISOR{{u"SENHA - SUPERVISOR", u"PASS - SUPERVISOR",
                                                          u"CONTRASEÑA - SUPERVISOR"}};
// Portuguese and Spanish coincide here, yet each language keeps its own place in the triple.
inline constexpr TTextTriple CAPTION_AGENT{{u"Agente", u"Agent", u"Agente"}};
inline constexpr TTextTriple CAPTION_PAUSE{{u"Pausa", u"Pause", u"Pausa"}};
// Only the caption: the running time goes separately into lblDurationValue through
// ShowUnlockDuration, so the text needs no open end.
inline constexpr TTextTriple CAPTION_DURATION{{u"Duração da Pausa", u"Pause Duration", u"Duración de la Pausa"}};
inline constexpr TTextTriple CAPTION_CANCEL{{u"Cancelar", u"Cancel", u"Cancelar"}};
inline constexpr TTextTriple CAPTION_UNLOCK{{u"Desbloquear", u"Unlock", u"Desbloquear"}};
inline constexpr TTextTriple CAPTION_CLOSE{{u"Fechar", u"Close", u"Cerrar"}};

// The expired-pause window.
inline constexpr TTextTriple CAPTION_EXPIRED_TITLE{{u"DESBLOQUEAR PAUSA RESTRITIVA PELO SUPERVISOR",
                                                    u"UNLOCK RESTRICTIVE PAUSE BY THE SUPERVISOR",
                                                    u"DESBLOQUEAR PAUSA RESTRICTIVA POR EL SUPERVISOR"}};
// Unlike the messages, this notice has no \r, so wrapping is left to whatever shows it. Of the two
// ways out it names, the remote one can overtake the login: CheckSupervisor then finds
// bPauseExpiredTimeWindow cleared after its reads and records no supervisor release.
inline constexpr TTextTriple CAPTION_EXPIRED_NOTICE{{
    u"Tempo de Pausa Esgotado. Entre em contato com seu Supervisor e solicite o desbloqueio de sua Pausa Restritiva. "
    u"O desbloqueio poderá ser feito remotamente ou através do Login abaixo. Lembrando que o Login abaixo deverá ser "
    u"feito por um Supervisor.",
    u"Pause Time Is Up. Contact your Supervisor and ask for your Restrictive Pause to be unlocked. It can be unlocked "
    u"remotely or through the Login below, which must be made by a Supervisor.",
    u"Tiempo de Pausa Agotado. Póngase en contacto con su Supervisor y solicite el desbloqueo de su Pausa "
    u"Restrictiva. El desbloqueo podrá hacerse remotamente o a través del Login abajo. Y que el Login abajo debrá ser "
    u"hecho por un Supervisor."}};

} // namespace untTranslateLock
