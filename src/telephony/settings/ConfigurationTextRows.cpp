/*
 * Pairs controls of the configuration window, by name, with the text they show in Portuguese,
 * English and Spanish. The table is built at compile time and never changes, so there is no set-up
 * to run before it is read. A row gets its three texts in one of three ways: from a constant
 * shared through untConfigurationTexts, from Same when the words do not vary with the language, or
 * written out in place. ConfigurationTextRows is the one way to the table from outside, as the
 * rest sits in an unnamed namespace. Nothing here chooses a language or touches a control.
 */
#include "telephony/settings/ConfigurationTexts.h"

namespace {

using P = TTextProperty;
// Builds a triple whose three languages read alike, for technical terms and symbols:
// Same(u"Codecs") gives "Codecs" in all three places. It must stay constexpr, because
// configurationRows is constexpr and calls it in its initializer. The parameter is a view that
// does not own its characters; the calls below pass literals, which last for the whole run. A term
// that later needs a translation gets a written-out triple instead of this call.
constexpr TTextTriple Same(std::u16string_view sText)
{
    // The outer braces make the TTextTriple, the inner ones fill the list of texts inside it, as
    // in the rows written out below.
    return {{sText, sText, sText}};
}

// A row is control name, property and texts; caption rows stop there and leave the remaining
// members at their defaults. The names are plain strings that the compiler cannot check against
// the window, so a control renamed there must be renamed here too. cboEnableKeepAlive is the only
// name with two rows, both P::Item: the last value tells them apart, 0 with KEEP_ALIVE_ON and 1
// with KEEP_ALIVE_OFF. WEB_SITE serves seven links and SOUND_BOX six check boxes, so an edit to
// either constant changes them all; a single control that should differ needs its own triple.
constexpr TWindowTextRow configurationRows[] = {
    {"lblConfigurations", P::Caption, untConfigurationTexts::TITLE},
    {"lnkAccountWebSite", P::Caption, untConfigurationTexts::WEB_SITE},
    {"lnkCodecsWebSite", P::Caption, untConfigurationTexts::WEB_SITE},
    {"lnkDevicesWebSite", P::Caption, untConfigurationTexts::WEB_SITE},
    {"lnkNotificationsWebSite", P::Caption, untConfigurationTexts::WEB_SITE},
    {"lnkAdvancedWebSite", P::Caption, untConfigurationTexts::WEB_SITE},
    {"lnkNetworkWebSite", P::Caption, untConfigurationTexts::WEB_SITE},
    {"lnkGeneralWebSite", P::Caption, untConfigurationTexts::WEB_SITE},
    {"lblCmdAccount", P::Caption, {{u"Conta SIP", u"SIP Account", u"Cuenta SIP"}}},
    {"lblCmdCodecs", P::Caption, Same(u"Codecs")},
    {"lblCmdDevices", P::Caption, {{u"Dispositivos", u"Devices", u"Dispositivos"}}},
    {"lblCmdNotifications", P::Caption, {{u"Notificações", u"Notifications", u"Notificaciones"}}},
    {"lblCmdAdvanced", P::Caption, {{u"Avançado", u"Advanced", u"Avanzado"}}},
    {"lblCmdNetwork", P::Caption, {{u"Rede", u"Network", u"Red"}}},
    {"lblCmdGeneral", P::Caption, {{u"Geral", u"General", u"General"}}},
    {"grpSIPAccount", P::Caption, {{u"Configurações da Conta SIP", u"SIP ACCOUNT", u"Configuraciones de la Cuenta SIP"}}},
    {"lblUserName", P::Caption, Same(u"User Name")},
    {"lblDisplayName", P::Caption, Same(u"Display Name")},
    {"lblAuthLogin", P::Caption, Same(u"Auth Login")},
    {"lblAuthPassword", P::Caption, Same(u"Auth Password")},
    {"lblDomain", P::Caption, Same(u"Domain")},
    {"lblSIPProxy", P::Caption, Same(u"SIP Proxy")},
    {"grpSIPProxy", P::Caption, Same(u"SIP Proxy")},
    {"chkRegisterSIPProxy", P::Caption, Same(u"Register SIP Proxy")},
    {"grpAudioCodec", P::Caption, {{u"Codecs de Voz", u"Voice Codecs", u"Codecs de Voz"}}},
    {"lblCodecAvailable", P::Caption, {{u"Codecs Disponíveis", u"Available Codecs", u"Codecs Disponibles"}}},
    {"lblCodecSelected", P::Caption, {{u"Codecs Selecionados", u"Selected Codecs", u"Codecs Seleccionados"}}},
    {"cmdCodecAdd", P::Caption, Same(u">>")},
    {"cmdCodecDel", P::Caption, Same(u"<<")},
    {"grpAudioIn", P::Caption, {{u"Dispositivo de Entrada", u"Input Device", u"Dispositivos de Entrada"}}},
    {"grpAudioOut", P::Caption, {{u"Dispositivo de Saída", u"Output Device", u"Dispositivo de Salida"}}},
    {"grpAudioRing", P::Caption, {{u"Dispositivo de Toque (Ring)", u"Ringing Device", u"Dispositivo de Toque (Ring)"}}},
    {"grpNotificationsTelephony", P::Caption, {{u"Telefonia", u"Telephony", u"Telefonía"}}},
    {"grpNotificationsChat", P::Caption, Same(u"Chat")},
    {"grpNotificationsOfflineMessage", P::Caption, {{u"Mensageria", u"Messaging", u"Mensajería"}}},
    {"grpNotificationsDatebook", P::Caption, {{u"Compromissos", u"Datebook", u"Compromisos"}}},
    {"chkNotificationsTelephonyEnable", P::Caption, {{u"Chamadas Receptivas", u"Incoming Calls", u"Llamadas Entrantes"}}},
    {"chkNotificationsChatNewChatEnable", P::Caption, {{u"Novos Chats", u"New Chats", u"Nuevos Chats"}}},
    {"chkNotificationsChatNewMsgEnable", P::Caption, {{u"Respostas de Chat", u"Chat Responses", u"Respuestas de Chat"}}},
    {"chkNotificationsOfflineMessageEnable", P::Caption, {{u"Novas Mensagens", u"New Posts", u"Publicaciones Nuevas"}}},
    {"chkNotificationsDatebookOverdueEnable", P::Caption, {{u"Vencidos", u"Overdue", u"Atrasado"}}},
    {"chkNotificationsDatebookFutureEnable", P::Caption, {{u"Futuros", u"Futures", u"Futuros"}}},
    {"chkNotificationsTelephonyAudio", P::Caption, untConfigurationTexts::SOUND_BOX},
    {"chkNotificationsChatNewChatAudio", P::Caption, untConfigurationTexts::SOUND_BOX},
    {"chkNotificationsChatNewMsgAudio", P::Caption, untConfigurationTexts::SOUND_BOX},
    {"chkNotificationsOfflineMessageAudio", P::Caption, untConfigurationTexts::SOUND_BOX},
    {"chkNotificationsDatebookOverdueAudio", P::Caption, untConfigurationTexts::SOUND_BOX},
    {"chkNotificationsDatebookFutureAudio", P::Caption, untConfigurationTexts::SOUND_BOX},
    {"grpAdvancedAccount", P::Caption, {{u"Opções Avançadas da Conta", u"Advanced Account Options", u"Opciones Avanzadas de Cuenta"}}},
    {"lblRegistrationExpiry", P::Caption, {{u"Enviar Reregister (Seg)", u"Reregister Every (Sec)", u"Enviar Reregister (Seg)"}}},
    {"lblEnableKeepAlive", P::Caption, {{u"Habilita Keep Alive (Seg)", u"Enable Keep Alive (Sec)", u"Habilita Keep Alive (Seg)"}}},
    {"cboEnableKeepAlive", P::Item, untConfigurationTexts::KEEP_ALIVE_ON, {}, 0},
    {"cboEnableKeepAlive", P::Item, untConfigurationTexts::KEEP_ALIVE_OFF, {}, 1},
    {"grpAdvancedVoice", P::Caption, {{u"Opções Avançadas de Audio", u"Advanced Voice Options", u"Opciones Avanzadas de Audio"}}},
    {"chkEnableEchoNoiseCancellation", P::Caption, {{u"Cancelador de Echo/Ruído", u"Echo/Noise Cancellation", u"Cancelador de Echo/Ruido"}}},
    {"chkEnableAGC", P::Caption, {{u"Controle Automático de Ganho (AGC)", u"Auto Gain Control (AGC)", u"Control Automático de Ganancia (AGC)"}}},
    {"chkEnableMicBoost", P::Caption, Same(u"Mic Boost")},
    {"rdgDTMF", P::Caption, Same(u"DTMF")},
    {"grpSIPPort", P::Caption, {{u"Configurações SIP", u"SIP Options", u"Configuraciones de SIP"}}},
    {"grpRTPPort", P::Caption, {{u"Configurações RTP", u"RTP Options", u"Configuraciones RTP"}}},
    {"lblSIPPort", P::Caption, {{u"Porta", u"Port", u"Puerta"}}},
    {"lblRTPPort", P::Caption, {{u"Porta", u"Port", u"Puerta"}}},
    {"grpQOS", P::Caption, {{u"Configurações QoS", u"QoS Options", u"Configuraciones QoS"}}},
    {"lblCallQOS", P::Caption, {{u"QoS de Sinalização", u"Signaling QoS", u"QoS de Señalización"}}},
    {"lblMediaQOS", P::Caption, {{u"QoS de Mídia", u"Media QoS", u"QoS de Media"}}},
    {"grpTelURLRequest", P::Caption, {{u"Protocolo URL \"tel\" ou \"callto\"", u"URL Protocol \"tel\" or \"callto\"", u"Protocolo URL \"tel\" o \"callto\""}}},
    {"chkCatchTelURLRequest", P::Caption, {{u"Capturar Protocolo \"tel\" ou \"callto\"", u"Catch \"tel\" or \"callto\" Protocol", u"Capturar Protocolo \"tel\" o \"callto\""}}},
    {"lblPrefixTelURLRequest", P::Caption, {{u"Prefixo para Discagem", u"Dial Prefix", u"Prefijo para Marcación"}}},
    {"grpIntegrator", P::Caption, {{u"Integrador", u"Integrator", u"Integrador"}}},
    {"chkIntegratorEnabled", P::Caption, {{u"Habilitar Integrador", u"Enable Integrator", u"Habilitar Integrado"}}},
    {"lblIntegratorMethod", P::Caption, {{u"Método", u"Method", u"Método"}}},
    {"lblIntegratorTarget", P::Caption, {{u"Destino", u"Target", u"Destino"}}},
    {"lblIntegratorSeparator1", P::Caption, {{u"Separador1", u"Separator1", u"Separador1"}}},
    {"grpAutoAnswer", P::Caption, {{u"Auto Atendimento", u"Auto Answer", u"Autoservicio"}}},
    {"chkAutoAnswerEnabled", P::Caption, {{u"Habilitar Auto Atendimento", u"Enable Auto Answer", u"Habilitar Autoservicio"}}},
    {"grpOutgoingCallsEnabled", P::Caption, {{u"Chamadas Saintes", u"Outgoing Calls", u"Llamadas Saintes"}}},
    {"chkBlockOutgoingCalls", P::Caption, {{u"Bloquear Chamadas Saintes", u"Block Outgoing Calls", u"Bloquear Llamadas Saintes"}}},
};

} // namespace

// Takes no language, since each row carries all three, so a change of language needs no other
// table. Calls have no side effects and give the same rows each time.
TWindowTextRows ConfigurationTextRows()
{
    // The array converts to TWindowTextRows here. It has static storage, so its rows outlive the
    // call, and its size comes from the initializer: a new row needs no count changed.
    return configurationRows;
}
