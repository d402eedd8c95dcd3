/*
 * Holds each text in Portuguese, English and Spanish, in that order, which a new entry must keep.
 * A numbered message begins with its own number in each language, and a carriage return parts the
 * fault from the advice on whom to contact. In the configuration pass a message goes to Collect,
 * for the box at the end of the loading, or to LogApplied, for the log only, while the alarm and
 * pause texts reach fields of MyLoginConf through DefaultWhenEmpty. The constants are inline, so
 * several source files can include them without duplicate definitions.
 */
#pragma once

// The texts of the check of the agent's configuration row: its numbered
// messages and the default texts it puts into empty fields. Data only.

#include "core/records/TextTriple.h"

namespace untTranslateLoginNormalise {

// Speaks of a login name that is missing, unlike 2005 to 2012, which concern the groups the user
// belongs to.
inline constexpr TTextTriple MSG_2040{
    {u"2040 - O nome para o Login não foi definido.\rEntre em contato com seu "
     u"supervisor.",
     u"2040 - The name for the Login has not been defined.\rContact your "
     u"supervisor.",
     u"2040 - El nombre para el Login no se ha definido.\rPóngase en contacto "
     u"con su supervisor."}};
// The number is 0003 with its leading zeros; they belong to the text, as in the constant's name.
inline constexpr TTextTriple MSG_0003{
    {u"0003 - Nenhum dispositivo de audio foi encontrado.\rContate o "
     u"administrador do sistema.",
     u"0003 - No audio device was found.\rContact the system administrator.",
     u"0003 - Ningún dispositivo de audio ha sido encontrado.\rPóngase en "
     u"contacto con el administrador del sistema."}};
// Separate from 0003, because a computer may have a device for sound output and still lack a
// microphone.
inline constexpr TTextTriple MSG_0004{
    {u"0004 - Nenhum dispositivo de microfone foi encontrado.\rContate o "
     u"administrador do sistema.",
     u"0004 - No microphone device was found.\rContact the system "
     u"administrator.",
     u"0004 - Ningún dispositivo de micrófono ha sido encontrado.\rPóngase en "
     u"contacto con el administrador del "
     u"sistema."}};
// Inactive and invalid have separate numbers: 2005 and 2006 for the team, 2007 and 2008 for the
// operation, 2009 and 2010 for the department, 2011 and 2012 for the company.
inline constexpr TTextTriple MSG_2005{
    {u"2005 - A equipe associada ao Usuário esta inativa.\rEntre em contato "
     u"com seu supervisor.",
     u"2005 - The team associated with the User is inactive.\rContact your "
     u"supervisor.",
     u"2005 - El equipo asociado al usuario está inactivo\rPóngase en contacto "
     u"con su supervisor."}};
inline constexpr TTextTriple MSG_2006{
    {u"2006 - A equipe associada ao Usuário é inválida.\rEntre em contato com "
     u"seu supervisor.",
     u"2006 - The team associated with the User is invalid.\rContact your "
     u"supervisor.",
     u"2006 - El equipo asociado al usuario está inactivo.\rPóngase en "
     u"contacto con su supervisor."}};
// The responsible person has only an invalid message; there is no inactive one beside it.
inline constexpr TTextTriple MSG_2041{
    {u"2041 - O responsável associado ao Usuário é inválido.\rEntre em contato "
     u"com seu supervisor.",
     u"2041 - The person responsible associated with the User is "
     u"invalid.\rContact your supervisor.",
     u"2041 - El responsable asociado al usuario no es válido.\rPóngase en "
     u"contacto con su supervisor."}};
inline constexpr TTextTriple MSG_2007{
    {u"2007 - A operação associada ao Usuário esta inativa.\rEntre em contato "
     u"com seu supervisor.",
     u"2007 - The operation associated with the User is inactive.\rContact "
     u"your supervisor.",
     u"2007 - La operación asociada al Usuario no está activa.\rPóngase en "
     u"contacto con su supervisor."}};
inline constexpr TTextTriple MSG_2008{
    {u"2008 - A operação associada ao Usuário é inválida.\rEntre em contato "
     u"com seu supervisor.",
     u"2008 - The operation associated with the User is invalid.\rContact your "
     u"supervisor.",
     u"2008 - La operación asociada al Usuario no es válida.\rPóngase en "
     u"contacto con su supervisor."}};
inline constexpr TTextTriple MSG_2009{
    {u"2009 - O departamento associado ao Usuário esta inativo.\rEntre em "
     u"contato com seu supervisor.",
     u"2009 - The department associated with the User is inactive.\rContact "
     u"your supervisor.",
     u"2009 - El departamento asociado al Usuario no está activo.\rPóngase en "
     u"contacto con su supervisor."}};
inline constexpr TTextTriple MSG_2010{
    {u"2010 - O departamento associado ao Usuário é inválido.\rEntre em "
     u"contato com seu supervisor.",
     u"2010 - The department associated with the User is invalid.\rContact "
     u"your supervisor.",
     u"2010 - El departamento asociado al Usuario no es válido.\rPóngase en "
     u"contacto con su supervisor."}};
inline constexpr TTextTriple MSG_2011{
    {u"2011 - A empresa associada ao Usuário esta inativa.\rEntre em contato "
     u"com seu supervisor.",
     u"2011 - The company associated with the User is inactive.\rContact your "
     u"supervisor.",
     u"2011 - La empresa asociada al Usuario no está activa.\rPóngase en "
     u"contacto con su supervisor."}};
inline constexpr TTextTriple MSG_2012{
    {u"2012 - A empresa associada ao Usuário é inválida.\rEntre em contato com "
     u"seu supervisor.",
     u"2012 - The company associated with the User is invalid.\rContact your "
     u"supervisor.",
     u"2012 - La empresa asociada al Usuario no está activa.\rPóngase en "
     u"contacto con su supervisor."}};
// A company can be active and still lack a valid CNPJ, the Brazilian company registration number,
// so this fault has a message of its own beside 2011 and 2012.
inline constexpr TTextTriple MSG_2061{
    {u"2061 - A empresa associada ao Usuário não possui um CNPJ válido.\rEntre "
     u"em contato com seu supervisor.",
     u"2061 - The company associated with the User has no valid CNPJ.\rContact "
     u"your supervisor.",
     u"2061 - La empresa asociada al Usuario no tiene ningún CNPJ "
     u"válido.\rPóngase en contacto con su supervisor."}};
// Collected by CheckSipAccount when the extension is empty or only blanks; a filled extension is
// not checked further there.
inline constexpr TTextTriple MSG_2013{
    {u"2013 - O ramal associado ao Usuário é inválido.\rEntre em contato com "
     u"seu supervisor.",
     u"2013 - The extension associated with the User is invalid.\rContact your "
     u"supervisor.",
     u"2013 - El ramal asociado al Usuario no es válida.\rPóngase en contacto "
     u"con su supervisor."}};
// Collected independently of 2013, so a row with neither extension nor password reports both.
inline constexpr TTextTriple MSG_2014{
    {u"2014 - A senha para o ramal associado ao Usuário é inválida.\rEntre em "
     u"contato com seu supervisor.",
     u"2014 - The password of the extension associated with the User is "
     u"invalid.\rContact your supervisor.",
     u"2014 - La contraseña para el ramal asociado al Usuario no es "
     u"válida.\rPóngase en contacto con su supervisor."}};
// Collected by SetCodecs when the first codec place is empty, which covers a blank list and an
// unknown first name.
inline constexpr TTextTriple MSG_2060{
    {u"2060 - Nenhuma configuração para Codecs de Áudio foi encontrada.\rEntre "
     u"em contato com seu supervisor.",
     u"2060 - No Audio Codecs configuration was found.\rContact your "
     u"supervisor.",
     u"2060 - Ninguna configuración para Codecs de Audio fue "
     u"encontrada.\rPóngase en contacto con su supervisor."}};
// Collected by NormaliseChat for a number below 1 or above 10, and only with the chat on; 0 and 11
// both lead here.
inline constexpr TTextTriple MSG_2070{
    {u"2070 - Quantidade de Salas de Chat inválida.\rEntre em contato com seu "
     u"supervisor.",
     u"2070 - Invalid number of Chat Rooms.\rContact your supervisor.",
     u"2070 - Cantidad de Salas de Chat no válida.\rPóngase en contacto con su "
     u"supervisor."}};
// Collected when the lockApp call of CheckRestrictivePause returns false; a successful call gives
// no message.
inline constexpr TTextTriple MSG_2057{
    {u"2057 - Este usuário encontra-se em Pausa Restritiva.\rEntre em contato "
     u"com seu supervisor.",
     u"2057 - This user is in a Restrictive Pause.\rContact your supervisor.",
     u"2057 - Este usuario se encuentra en Pausa Restrictiva.\rPóngase en "
     u"contacto con su supervisor."}};
// Logged, not collected, after NormaliseCrm has raised a negative stock to 0.
inline constexpr TTextTriple MSG_2078{
    {u"2078 - A quantidade mínima do Estoque de Mensagens é inválida.\rContate "
     u"o administrador do sistema.",
     u"2078 - The minimum Message Stock is invalid.\rContact the system "
     u"administrator.",
     u"2078 - La cantidad mínima de la Stock de Mensajes es inválida\rPóngase "
     u"en contacto con el administrador del "
     u"sistema."}};
// Logged after the order has been set to ASC because it was neither ASC nor DESC.
inline constexpr TTextTriple MSG_2063{
    {u"2063 - A ordenação de contatos inválida, setando uma ordenação "
     u"padrão.\rContate o administrador do sistema.",
     u"2063 - The contact ordering is invalid, setting a default "
     u"ordering.\rContact the system administrator.",
     u"2063 - La ordenación de contactos no es válida, estableciendo un orden "
     u"predeterminado.\rPóngase en contacto "
     u"con el administrador del sistema."}};
// Logged when the origin filter is on but its channel list is blank; SwitchOff has by then turned
// the filter off.
inline constexpr TTextTriple MSG_2064{
    {u"2064 - O filtro para origem dos contatos é inválida, o filtro será "
     u"desabilitado.\rContate o administrador do "
     u"sistema.",
     u"2064 - The filter for the origin of the contacts is invalid, the filter "
     u"will be disabled.\rContact the system administrator.",
     u"2064 - El filtro para el origen de los contactos no es válido, el "
     u"filtro se deshabilitará. \rPóngase en "
     u"contacto con el administrador del sistema."}};
// Follows the same rule as 2064 for the leads filter, checked only while the leads module is on.
inline constexpr TTextTriple MSG_2075{
    {u"2075 - O filtro para origem dos Leads é inválido, o filtro será "
     u"desabilitado.\rContate o administrador do "
     u"sistema.",
     u"2075 - The filter for the origin of the Leads is invalid, the filter "
     u"will be disabled.\rContact the system administrator.",
     u"2075 - El filtro para orígen de los Leads es inválido, el filtro será "
     u"desabilitado.\rPóngase en contacto con "
     u"el administrador del sistema."}};
// Logged when a leads stock of 0 or less has been replaced by 5.
inline constexpr TTextTriple MSG_2077{
    {u"2077 - A quantidade mínima do Stock de Leads é inválida.\rContate o "
     u"administrador do sistema.",
     u"2077 - The minimum Leads Stock is invalid.\rContact the system "
     u"administrator.",
     u"2077 - La cantidad mínima de la Acción de Leads es inválida.\rPóngase "
     u"en contacto con el administrador del "
     u"sistema."}};
// Logged when a goal of 0 or less has been replaced by 10. The check is independent of 2077, so
// both can appear for one row.
inline constexpr TTextTriple MSG_2105{
    {u"2105 - A quantidade mínima da Meta de Leads Contatados é "
     u"inválida.\rContate o administrador do sistema.",
     u"2105 - The minimum Goal of Contacted Leads is invalid.\rContact the "
     u"system administrator.",
     u"2105 - La cantidad mínima de Meta de Leads Contactados no es "
     u"válida.\rPóngase en contacto con el "
     u"administrador del sistema."}};
// Logged when a proposals stock of 0 or less has been replaced by 5, with the proposals module on.
inline constexpr TTextTriple MSG_2082{
    {u"2082 - A quantidade mínima do Estoque de Propostas é inválida.\rContate "
     u"o administrador do sistema.",
     u"2082 - The minimum Proposals Stock is invalid.\rContact the system "
     u"administrator.",
     u"2082 - La cantidad minima de Stock de Propuestas no es válida.\rPóngase "
     u"en contacto con el administrador del "
     u"sistema."}};

// Default texts of empty fields.
inline constexpr TTextTriple TEXT_UNKNOWN_STATE{
    {u"Desconhecido", u"Unknown", u"Desconocido"}};
// Shared by three popups: the pause after a chat, the login pause and the pause after a call.
inline constexpr TTextTriple TEXT_AVAILABLE_SOON{
    {u"Você ficara disponível em breve.", u"You will be available soon.",
     u"Usted se quedará disponible en breve"}};
// Fills sChatAlarmHoldMsg; the alarm time beside it defaults to 30.
inline constexpr TTextTriple TEXT_CHAT_HOLD_ALARM{
    {u"Alarme de tempo de espera do Chat.", u"Chat hold time alarm.",
     u"Alarma de tiempo de espera del Chat."}};
// Fills sPausaAtivaSLAMsg when its switch is on; the time beside it defaults to 10.
inline constexpr TTextTriple TEXT_ACTIVE_PAUSE_EXPIRED{
    {u"Seu tempo de Pausa ativa expirou!",
     u"Your active Pause time has expired!",
     u"Su tiempo de pausa activa ha expirado!"}};
// The first of three texts under one switch; its time defaults to 120, the second's to 300 and the
// third's to 600.
inline constexpr TTextTriple TEXT_ATTENDANCE_ALARM_1{
    {u"Primeiro alarme de tempo de atendimento.",
     u"First attendance time alarm.",
     u"Primero alarma de tiempo de atendimiento"}};
// Used when the second message is empty, even if the first and third have texts of their own.
inline constexpr TTextTriple TEXT_ATTENDANCE_ALARM_2{
    {u"Segundo alarme de tempo de atendimento.",
     u"Second attendance time alarm.",
     u"Segundo alarma de tiempo de atendimiento"}};
inline constexpr TTextTriple TEXT_ATTENDANCE_ALARM_3{
    {u"Terceiro alarme de tempo de atendimento.",
     u"Third attendance time alarm.",
     u"Terceiro alarma de tiempo de atendimiento."}};
// Separate from the chat text, because the phone alarm has its own switch, time and message field.
inline constexpr TTextTriple TEXT_PHONE_HOLD_ALARM{
    {u"Alarme de tempo de espera de Telefonia.", u"Telephony hold time alarm.",
     u"Alarma de tiempo de espera del Telefonia."}};
// The mute alarm has its own switch but the same default time as the phone hold alarm, 30.
inline constexpr TTextTriple TEXT_MUTE_ALARM{
    {u"Alarme de tempo de Mute de Telefonia.", u"Telephony Mute time alarm.",
     u"Alarma de tiempo de Mute del Telefonia."}};
// Fills sScheduleWorktimeMsg when bScheduleWorktimeAct is on; no time is defaulted with it.
inline constexpr TTextTriple TEXT_AUTOMATIC_LOGOUT{
    {u"Você será deslogado automaticamente em breve.",
     u"You will be logged out automatically soon.",
     u"Usted se quedará deslogado automacticamente en breve."}};
// Like the logout text, this is the only value defaulted under its switch, bAlarmePausaAutoAct.
inline constexpr TTextTriple TEXT_AUTOMATIC_PAUSE{
    {u"Você entrará em pausa automaticamente em breve.",
     u"You will enter a pause automatically soon.",
     u"Usted se quedará en pausa automáticamente en breve"}};

} // namespace untTranslateLoginNormalise
