/*
 * Keeps the wording of the working day's start out of the code that shows it, as compile-time
 * constants that need no initialisation at run time. Each constant is a TTextTriple filled in one
 * fixed order, Portuguese, English, Spanish, so a text put in another position would appear in the
 * wrong language. Being inline constexpr, the constants can be included from several source files
 * without clashing at link time.
 */
#pragma once

// The texts of the start of the working day: its progress lines, messages and
// status-bar captions, in Portuguese of Brazil, English and Spanish.

#include "core/records/TextTriple.h"

namespace untTranslateWorkingDay {

// The progress lines are whole sentences without placeholders or a line break, so each can be
// shown as it stands.
inline constexpr TTextTriple PROGRESS_AGENT_FOLDER{
    {u"Recuperando histórico de discagem", u"Retrieving the dialling history", u"Recuperando historial de marcado"}};
inline constexpr TTextTriple PROGRESS_TRANSLATE{
    {u"Iniciando processo de tradução de janelas", u"Starting the window translation process",
     u"Iniciando proceso de traducción de ventanas"}};
inline constexpr TTextTriple PROGRESS_MODULE_BUTTONS{
    {u"Configuranco botões de navegação", u"Setting up the navigation buttons", u"Configurando botones de navegación"}};
inline constexpr TTextTriple PROGRESS_TIMERS{
    {u"Iniciando Temporizadores", u"Starting Timers", u"Iniciando Temporalizadores"}};
inline constexpr TTextTriple PROGRESS_AUTOMATED{
    {u"Preparando rotinas automatizadas", u"Preparing automated routines", u"Preparando rutinas autatizadas"}};
inline constexpr TTextTriple PROGRESS_SIP{
    {u"Iniciando módulo SIP", u"Starting the SIP module", u"Iniciando módulo SIP"}};
inline constexpr TTextTriple PROGRESS_CUSTOM_INFO{
    {u"Montando informações customizadas", u"Building the custom information", u"Montando informaciones customizadas"}};
inline constexpr TTextTriple PROGRESS_CRM{
    {u"Iniciando módulo de CRM", u"Starting the CRM module", u"Iniciando módulo de CRM"}};
inline constexpr TTextTriple PROGRESS_DATEBOOK{
    {u"Iniciando módulo de Compromissos", u"Starting the Datebook module", u"Iniciando módulo de Compromisos"}};
inline constexpr TTextTriple PROGRESS_OFFLINE_MESSAGE{
    {u"Iniciando módulo de Mensageria", u"Starting the Messaging module", u"Iniciando módulo de Mensajería"}};
inline constexpr TTextTriple PROGRESS_CHAT{
    {u"Iniciando módulo de Chat", u"Starting the Chat module", u"Iniciando módulo de Chat"}};
// Kept apart from PROGRESS_DATEBOOK because the two name different steps: that one starts the
// module, this one fetches the appointments.
inline constexpr TTextTriple PROGRESS_APPOINTMENTS{
    {u"Recuperando compromissos da Agenda", u"Retrieving the Datebook appointments",
     u"Recuperando compromisos de la Programación"}};
inline constexpr TTextTriple PROGRESS_FINISH{
    {u"Finalizando processo de Login", u"Finishing the Login process", u"Finalizando proceso de Login"}};

// The four-digit code opens the text in all three languages and matches the constant's name, so a
// message can be traced whatever language the agent uses. The \r separates the lines of the
// message.
inline constexpr TTextTriple MSG_0028{
    {u"0028 - Arquivo custom de configuração não encontrado.\rContate o administrador do sistema.",
     u"0028 - Custom configuration file not found.\rContact the system administrator.",
     u"0028 - Archivo custom de configuración no encontrado.\rPóngase en contacto con el administrador del "
     u"sistema."}};
// Differs from 0028 in the cause: there the custom file was not found, here reading it failed.
inline constexpr TTextTriple MSG_0029{
    {u"0029 - Erro ao ler o arquivo custom de configuração.\rContate o administrador do sistema.",
     u"0029 - Error Reading Custom Config File.",
     u"0029 - Error al leer el archivo custom de configuración.\rPóngase en contacto con el administrador del "
     u"sistema."}};
inline constexpr TTextTriple MSG_0010{
    {u"0010 - Erro ao ler a biblioteca SIP.\rContate o administrador do sistema.", u"0010 - Error Reading SIP Library.",
     u"0010 - Error al leer la biblioteca SIP.\rPóngase en contacto con el administrador del sistema."}};

// The status bar.
inline constexpr TTextTriple STATUS_VERSION{{u"Versão: ", u"Version: ", u"Versión: "}};
// The log captions are complete texts, one for each state, whereas STATUS_VERSION ends in a space
// so that a value can follow it directly.
inline constexpr TTextTriple STATUS_LOG_ON{{u"Log: Habilitado", u"Log: Enabled", u"Log Habilitado"}};
inline constexpr TTextTriple STATUS_LOG_OFF{{u"Log: Desabilitado", u"Log: Disabled", u"Log Desabilitado"}};
// Carries the state alone, without the label that the log captions include.
inline constexpr TTextTriple STATUS_S2V_OFF{{u"Desabilitado", u"Disabled", u"Desabilitado"}};

// The login pause's item of the pause selector.
inline constexpr TTextTriple LOGIN_PAUSE{{u"Login", u"Login", u"Iniciar sesión"}};

} // namespace untTranslateWorkingDay
