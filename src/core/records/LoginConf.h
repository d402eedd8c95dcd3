/*
 * Describes the settings one agent works under as a flat struct whose members come from a macro
 * list instead of being written out by hand. The list takes another macro, X, as its argument and
 * calls it once per field with a type, a name and a privacy token, so each consumer supplies its
 * own X and gets one piece of code per field. TLoginConf passes an X that turns each entry into a
 * zero-initialized member; a log dump can pass one that prints the name and value and uses the
 * token to hide secrets. The codec preference is the one entry that is itself a struct declared
 * here. The header holds data only: filling the record and correcting it happen in the code that
 * uses it, and have to be finished before readers rely on the values.
 */
#pragma once

#include "core/records/Enumerations.h"

#include <QDate>
#include <QDateTime>
#include <QString>
#include <QTime>

// The codec preference of the SIP account, first choice first.
struct TCodecsInfo {
    // The rank of a codec is carried by the member it sits in, not by a stored number, so changing
    // the preference means moving values between the members. The empty braces matter because
    // TLoginConf embeds this struct as MyCodecsInfo: a fresh record then starts with all five
    // choices at the zero value of TCodecs_OPT instead of indeterminate contents.
    TCodecs_OPT tCodec1{};
    TCodecs_OPT tCodec2{};
    TCodecs_OPT tCodec3{};
    TCodecs_OPT tCodec4{};
    // Five is a fixed limit, as there is no count and no container here. A reader that wants to
    // know whether a slot was filled has to judge by its value, since an untouched slot holds the
    // same zero value as one explicitly set to it. A sixth choice needs a new member here as well
    // as a change in each place that walks the five by name. Adding it at the end keeps positional
    // initializers such as {a, b, c} meaning what they did.
    TCodecs_OPT tCodec5{};
};

// Whether a field may appear in a log: secrets print as "protected".
enum class TFieldPrivacy { Plain, Secret };

// Every field of the agent's configuration row, in record order: type, name,
// privacy. The record and its level-99 dump are both generated from this one
// list, so a field cannot be declared without being dumped (or dumped under
// another name). Durations are in seconds.
#define KYT_LOGIN_CONF_FIELDS(X)                                                                                  \
    X(QDate, tSYSData, Plain)                                                                                    \
    X(QTime, tSYSHora, Plain)                                                                                    \
    X(QDateTime, tSYSDataHora, Plain)                                                                            \
    X(bool, bAgenteAct, Plain)                                                                                   \
    X(QString, sAgenteCod, Plain)                                                                                \
    X(QString, sAgenteCodigoExterno, Plain)                                                                      \
    X(QString, sAgenteMatricula, Plain)                                                                          \
    X(int, nAgentePerfilTipo, Plain)                                                                             \
    X(QString, sAgenteLogin, Plain)                                                                              \
    X(QString, sAgenteSenhaAES, Secret)                                                                          \
    X(QString, sAgenteSenha, Secret)                                                                             \
    X(bool, bAgentePassChangeAct, Plain)                                                                         \
    X(QString, sAgenteLastPassChanged, Plain)                                                                    \
    X(QString, sAgenteDesc, Plain)                                                                               \
    X(QString, sAgenteMail, Plain)                                                                               \
    X(QString, sAgenteCalendarioCod, Plain)                                                                      \
    X(QDate, tAgenteDataLogin, Plain)                                                                            \
    X(QTime, tAgenteHoraLogin, Plain)                                                                            \
    X(QDate, tAgenteDataSaida, Plain)                                                                            \
    X(QTime, tAgenteHoraSaida, Plain)                                                                            \
    X(QString, sAgenteCalendarioDom, Plain)                                                                      \
    X(QString, sAgenteCalendarioSeg, Plain)                                                                      \
    X(QString, sAgenteCalendarioTer, Plain)                                                                      \
    X(QString, sAgenteCalendarioQua, Plain)                                                                      \
    X(QString, sAgenteCalendarioQui, Plain)                                                                      \
    X(QString, sAgenteCalendarioSex, Plain)                                                                      \
    X(QString, sAgenteCalendarioSab, Plain)                                                                      \
    X(int, nAgenteIdioma, Plain)                                                                                 \
    X(QString, sAgentePais, Plain)                                                                               \
    X(bool, bLogGeneralAct, Plain)                                                                               \
    X(int, nLogGeneralLevel, Plain)                                                                              \
    X(bool, bLogIntegratorAct, Plain)                                                                            \
    X(bool, bLogNavigateAct, Plain)                                                                              \
    X(bool, bLogDTMFAct, Plain)                                                                                  \
    X(bool, bLogSIPAct, Plain)                                                                                   \
    X(bool, bEquipeAct, Plain)                                                                                   \
    X(int, nEquipeCod, Plain)                                                                                    \
    X(QString, sEquipeDesc, Plain)                                                                               \
    X(int, nEquipeRespCod, Plain)                                                                                \
    X(QString, sEquipeRespDesc, Plain)                                                                           \
    X(bool, bOperacaoAct, Plain)                                                                                 \
    X(int, nOperacaoCod, Plain)                                                                                  \
    X(bool, bDepartamentoAct, Plain)                                                                             \
    X(int, nDepartamentoCod, Plain)                                                                              \
    X(bool, bEmpresaAct, Plain)                                                                                  \
    X(int, nEmpresaCod, Plain)                                                                                   \
    X(QString, sEmpresaDesc, Plain)                                                                              \
    X(QString, sEmpresaCNPJ, Plain)                                                                              \
    X(int, nEmpresaMaxPassExpire, Plain)                                                                         \
    X(QTime, tEmpresaMaxWorkTime, Plain)                                                                         \
    X(bool, bGravadorVozAct, Plain)                                                                              \
    X(bool, bGravadorVozAgenteAutoAct, Plain)                                                                    \
    X(bool, bGravadorTelaAct, Plain)                                                                             \
    X(QString, sMonitorarLst, Plain)                                                                             \
    X(QString, sSipProxyCurrent, Plain)                                                                          \
    X(QString, sSipProxyMaster, Plain)                                                                           \
    X(QString, sSipProxySlave, Plain)                                                                            \
    X(int, nSipPort, Plain)                                                                                      \
    X(QString, sSipExten, Plain)                                                                                 \
    X(QString, sSipSecret, Secret)                                                                               \
    X(bool, bRegisterToProxy, Plain)                                                                             \
    X(QString, sSipCodecs, Plain)                                                                                \
    X(TCodecsInfo, MyCodecsInfo, Plain)                                                                          \
    X(int, nSipRegisterToProxyTime, Plain)                                                                       \
    X(bool, bSipEnableKeepAlive, Plain)                                                                          \
    X(int, nSipKeepAliveTime, Plain)                                                                             \
    X(bool, bSipAvoidInvalidRequest, Plain)                                                                      \
    X(bool, bSipEnableEchoNoiseCancellation, Plain)                                                              \
    X(bool, bSipEnableAGC, Plain)                                                                                \
    X(bool, bSipEnableMicBoost, Plain)                                                                           \
    X(int, nRTPPort, Plain)                                                                                      \
    X(TQOS_OPT, tCallQOS, Plain)                                                                                 \
    X(TQOS_OPT, tMediaQOS, Plain)                                                                                \
    X(QString, sSipDTMFMode, Plain)                                                                              \
    X(TDTMF_OPT, tDTMF, Plain)                                                                                   \
    X(bool, bSlaveDBAct, Plain)                                                                                  \
    X(QString, sSlaveDBAddr, Plain)                                                                              \
    X(int, nSlaveDBPort, Plain)                                                                                  \
    X(bool, bRedisAct, Plain)                                                                                    \
    X(QString, sRedisAddr, Plain)                                                                                \
    X(int, nRedisPort, Plain)                                                                                    \
    X(QString, sRedisAuthPass, Secret)                                                                           \
    X(int, nRedisGetInterval, Plain)                                                                             \
    X(QString, sMasterWebAddr, Plain)                                                                            \
    X(int, nMasterWebPort, Plain)                                                                                \
    X(QString, sMasterWebProtocol, Plain)                                                                        \
    X(bool, bSlaveWebAct, Plain)                                                                                 \
    X(QString, sSlaveWebAddr, Plain)                                                                             \
    X(int, nSlaveWebPort, Plain)                                                                                 \
    X(QString, sSlaveWebProtocol, Plain)                                                                         \
    X(QString, sAuthMethod, Plain)                                                                               \
    X(QString, sAuthCustomURL01, Plain)                                                                          \
    X(QString, sAuthCustomStep01_P01, Plain)                                                                     \
    X(QString, sAuthCustomStep01_P02, Secret)                                                                    \
    X(QString, sAuthCustomURL02, Plain)                                                                          \
    X(QString, sAuthCustomURL03, Plain)                                                                          \
    X(bool, bFoneAct, Plain)                                                                                     \
    X(bool, bFoneAtendimentoAutoAct, Plain)                                                                      \
    X(bool, bFoneClassificacaoAutoAct, Plain)                                                                    \
    X(bool, bFoneClassificacaoInternaAct, Plain)                                                                 \
    X(bool, bFoneClassificacaoEntranteAct, Plain)                                                                \
    X(bool, bFoneClassificacaoSainteAct, Plain)                                                                  \
    X(int, nFoneClassAutoClassID, Plain)                                                                         \
    X(int, nFoneClassAutoSubID, Plain)                                                                           \
    X(bool, bFoneQualificarChamadaAct, Plain)                                                                    \
    X(bool, bFoneQualificarChamadaInternaAct, Plain)                                                             \
    X(bool, bFoneQualificarChamadaEntranteAct, Plain)                                                            \
    X(bool, bFoneQualificarChamadaSainteAct, Plain)                                                              \
    X(bool, bFoneDialpadAct, Plain)                                                                              \
    X(bool, bFoneControleAudioAct, Plain)                                                                        \
    X(int, nFoneControleAudioFone, Plain)                                                                        \
    X(int, nFoneControleAudioMicrofone, Plain)                                                                   \
    X(int, nFoneControleAudioDTMF, Plain)                                                                        \
    X(bool, bFonePopupInfoAct, Plain)                                                                            \
    X(bool, bFonePopupAudioAct, Plain)                                                                           \
    X(bool, bFoneBringToFrontAct, Plain)                                                                         \
    X(int, nFoneControleAudioRing, Plain)                                                                        \
    X(bool, bFoneExibirBotaoMute, Plain)                                                                         \
    X(bool, bFoneExibirBotaoHold, Plain)                                                                         \
    X(bool, bFoneExibirBotaoDND, Plain)                                                                          \
    X(bool, bFonePlayHangupBeep, Plain)                                                                          \
    X(bool, bFoneExibirClientesEspera, Plain)                                                                    \
    X(bool, bFoneExibirAtendimento, Plain)                                                                       \
    X(TScreenPopup_OPT, tFoneExibirAtendimentoConf, Plain)                                                       \
    X(bool, bFoneAtualizarAtendimento, Plain)                                                                    \
    X(bool, bFoneExibirHistoricoContato, Plain)                                                                  \
    X(bool, bFoneAutoSalvarHistoricoContato, Plain)                                                              \
    X(bool, bFoneExibirHistorico, Plain)                                                                         \
    X(bool, bFoneFiltrarAgenteHistoricoAct, Plain)                                                               \
    X(int, nFoneAgenteHistoricoQtd, Plain)                                                                       \
    X(bool, bFoneClickToCallAct, Plain)                                                                          \
    X(QString, sFoneClickToCallPrefix, Plain)                                                                    \
    X(bool, bFoneXFerBlindFilaAct, Plain)                                                                        \
    X(bool, bFoneXFerBlindPesquisaAct, Plain)                                                                    \
    X(bool, bFoneXFerBlindRamalVirtualAct, Plain)                                                                \
    X(bool, bFoneXFerBlindURAAct, Plain)                                                                         \
    X(bool, bFoneXFerBlindUsuarioAct, Plain)                                                                     \
    X(bool, bFoneXFerBlindDestinoLivreAct, Plain)                                                                \
    X(bool, bFoneXFerAttendedConsultaAct, Plain)                                                                 \
    X(bool, bFoneXFerAttendedRamalVirtualAct, Plain)                                                             \
    X(bool, bFoneXFerAttendedUsuarioAct, Plain)                                                                  \
    X(bool, bFoneXFerAttendedDestinoLivreAct, Plain)                                                             \
    X(bool, bFonePenduloRamalVirtualAct, Plain)                                                                  \
    X(bool, bFonePenduloUsuarioAct, Plain)                                                                       \
    X(bool, bFonePenduloDestinoLivreAct, Plain)                                                                  \
    X(bool, bFonePenduloConferencia3Act, Plain)                                                                  \
    X(bool, bFoneMeetMeAct, Plain)                                                                               \
    X(bool, bFoneSpyAct, Plain)                                                                                  \
    X(bool, bFoneVoiceMailAct, Plain)                                                                            \
    X(bool, bFoneExibirDDRAct, Plain)                                                                            \
    X(bool, bFoneExibirTelefoneAct, Plain)                                                                       \
    X(bool, bFoneExibirCampanhaAct, Plain)                                                                       \
    X(bool, bFoneExibirMailingAct, Plain)                                                                        \
    X(bool, bFoneExibirCodigoAct, Plain)                                                                         \
    X(bool, bFoneExibirPedidoAct, Plain)                                                                         \
    X(bool, bFoneExibirNomeAct, Plain)                                                                           \
    X(bool, bFoneExibirEMailAct, Plain)                                                                          \
    X(bool, bFoneExibirDocumentoAct, Plain)                                                                      \
    X(bool, bFoneExibirCodigoExternoAct, Plain)                                                                  \
    X(bool, bIntegradorStartPhoneAct, Plain)                                                                     \
    X(bool, bIntegradorStartPhoneInternalAct, Plain)                                                             \
    X(bool, bIntegradorStartPhoneIncomingAct, Plain)                                                             \
    X(bool, bIntegradorStartPhoneOutgoingAct, Plain)                                                             \
    X(int, nIntegradorStartPhoneCod, Plain)                                                                      \
    X(bool, bIntegradorEndPhoneAct, Plain)                                                                       \
    X(bool, bIntegradorEndPhoneInternalAct, Plain)                                                               \
    X(bool, bIntegradorEndPhoneIncomingAct, Plain)                                                               \
    X(bool, bIntegradorEndPhoneOutgoingAct, Plain)                                                               \
    X(int, nIntegradorEndPhoneCod, Plain)                                                                        \
    X(bool, bIntegradorManualPhoneAct, Plain)                                                                    \
    X(bool, bIntegradorManualPhoneInternalAct, Plain)                                                            \
    X(bool, bIntegradorManualPhoneIncomingAct, Plain)                                                            \
    X(bool, bIntegradorManualPhoneOutgoingAct, Plain)                                                            \
    X(int, nIntegradorManualPhoneCod, Plain)                                                                     \
    X(bool, bIntegradorStartChatAct, Plain)                                                                      \
    X(bool, bIntegradorStartChatIncomingAct, Plain)                                                              \
    X(bool, bIntegradorStartChatOutgoingAct, Plain)                                                              \
    X(int, nIntegradorStartChatCod, Plain)                                                                       \
    X(bool, bIntegradorEndChatAct, Plain)                                                                        \
    X(bool, bIntegradorEndChatIncomingAct, Plain)                                                                \
    X(bool, bIntegradorEndChatOutgoingAct, Plain)                                                                \
    X(int, nIntegradorEndChatCod, Plain)                                                                         \
    X(bool, bIntegradorManualChatAct, Plain)                                                                     \
    X(bool, bIntegradorManualChatIncomingAct, Plain)                                                             \
    X(bool, bIntegradorManualChatOutgoingAct, Plain)                                                             \
    X(int, nIntegradorManualChatCod, Plain)                                                                      \
    X(bool, bIntegradorMensageriaAct, Plain)                                                                     \
    X(int, nIntegradorMensageriaCod, Plain)                                                                      \
    X(bool, bWebhookAct, Plain)                                                                                  \
    X(int, nWebhookCod, Plain)                                                                                   \
    X(bool, bChatAct, Plain)                                                                                     \
    X(int, nChatSalasQde, Plain)                                                                                 \
    X(bool, bChatClassificacaoAutoAct, Plain)                                                                    \
    X(bool, bChatPopupNovasInfoAct, Plain)                                                                       \
    X(bool, bChatPopupRespostasInfoAct, Plain)                                                                   \
    X(bool, bChatPopupAudioAct, Plain)                                                                           \
    X(bool, bChatBringToFrontAct, Plain)                                                                         \
    X(bool, bChatExibirBotaoDND, Plain)                                                                          \
    X(bool, bChatPlayHangupBeep, Plain)                                                                          \
    X(int, nChatClassAutoClassID, Plain)                                                                         \
    X(int, nChatClassAutoSubID, Plain)                                                                           \
    X(bool, bChatAtualizarAtendimento, Plain)                                                                    \
    X(bool, bChatAutoSalvarHistoricoContato, Plain)                                                              \
    X(bool, bChatPausaPosAtendimentoAct, Plain)                                                                  \
    X(bool, bChatPausaPosAtendimentoTimerAct, Plain)                                                             \
    X(int, nChatPausaPosAtendimentoTimerTmp, Plain)                                                              \
    X(bool, bChatPausaPosAtendimentoPopupAct, Plain)                                                             \
    X(int, nChatPausaPosAtendimentoPopupTmp, Plain)                                                              \
    X(QString, sChatPausaPosAtendimentoPopupMsg, Plain)                                                          \
    X(bool, bChatAlarmHoldAct, Plain)                                                                            \
    X(int, nChatAlarmHoldTmp, Plain)                                                                             \
    X(QString, sChatAlarmHoldMsg, Plain)                                                                         \
    X(bool, bWfaqAct, Plain)                                                                                     \
    X(int, nWfaqCod, Plain)                                                                                      \
    X(QString, sWfaqURLNavigate, Plain)                                                                          \
    X(bool, bMensageriaAct, Plain)                                                                               \
    X(int, nMensageriaAutoRefreshTime, Plain)                                                                    \
    X(QString, sMensageriaCanalIn, Plain)                                                                        \
    X(bool, bMensageriaMailAct, Plain)                                                                           \
    X(bool, bMensageriaSMSAct, Plain)                                                                            \
    X(bool, bMensageriaFormAct, Plain)                                                                           \
    X(bool, bMensageriaWSAct, Plain)                                                                             \
    X(bool, bMensageriaPBXAct, Plain)                                                                            \
    X(bool, bMensageriaFacebookAct, Plain)                                                                       \
    X(bool, bMensageriaTwitterAct, Plain)                                                                        \
    X(bool, bMensageriaInstagramAct, Plain)                                                                      \
    X(int, nMensageriaEstoqueMin, Plain)                                                                         \
    X(bool, bMensageriaPopupInfoAct, Plain)                                                                      \
    X(bool, bMensageriaPopupAudioAct, Plain)                                                                     \
    X(bool, bPausaLoginAct, Plain)                                                                               \
    X(bool, bPausaLoginTimerAct, Plain)                                                                          \
    X(int, nPausaLoginTimerTmp, Plain)                                                                           \
    X(bool, bPausaLoginPopupAct, Plain)                                                                          \
    X(int, nPausaLoginPopupTmp, Plain)                                                                           \
    X(QString, sPausaLoginPopupMsg, Plain)                                                                       \
    X(bool, bPausaPosAtendimentoAct, Plain)                                                                      \
    X(bool, bPausaPosAtendimentoInternaAct, Plain)                                                               \
    X(bool, bPausaPosAtendimentoEntranteAct, Plain)                                                              \
    X(bool, bPausaPosAtendimentoSainteAct, Plain)                                                                \
    X(bool, bPausaPosAtendimentoTimerAct, Plain)                                                                 \
    X(int, nPausaPosAtendimentoTimerTmp, Plain)                                                                  \
    X(bool, bPausaPosAtendimentoPopupAct, Plain)                                                                 \
    X(int, nPausaPosAtendimentoPopupTmp, Plain)                                                                  \
    X(QString, sPausaPosAtendimentoPopupMsg, Plain)                                                              \
    X(bool, bPausaAtivaSLAAct, Plain)                                                                            \
    X(int, nPausaAtivaSLATmp, Plain)                                                                             \
    X(QString, sPausaAtivaSLAMsg, Plain)                                                                         \
    X(int, nPausaOperacaoConfID, Plain)                                                                          \
    X(bool, bAlarmeAtendimentoAct, Plain)                                                                        \
    X(int, nAlarmeAtendimento1Tmp, Plain)                                                                        \
    X(QString, sAlarmeAtendimento1Msg, Plain)                                                                    \
    X(int, nAlarmeAtendimento2Tmp, Plain)                                                                        \
    X(QString, sAlarmeAtendimento2Msg, Plain)                                                                    \
    X(int, nAlarmeAtendimento3Tmp, Plain)                                                                        \
    X(QString, sAlarmeAtendimento3Msg, Plain)                                                                    \
    X(bool, bFoneAlarmHoldAct, Plain)                                                                            \
    X(int, nFoneAlarmHoldTmp, Plain)                                                                             \
    X(QString, sFoneAlarmHoldMsg, Plain)                                                                         \
    X(bool, bFoneAlarmMuteAct, Plain)                                                                            \
    X(int, nFoneAlarmMuteTmp, Plain)                                                                             \
    X(QString, sFoneAlarmMuteMsg, Plain)                                                                         \
    X(bool, bScheduleWorktimeAct, Plain)                                                                         \
    X(QString, sScheduleWorktimeMsg, Plain)                                                                      \
    X(bool, bAlarmePausaAutoAct, Plain)                                                                          \
    X(QString, sAlarmePausaAutoMsg, Plain)                                                                       \
    X(bool, bPausaRestritiva, Plain)                                                                             \
    X(bool, bDatebookAct, Plain)                                                                                 \
    X(bool, bContactsAct, Plain)                                                                                 \
    X(bool, bLeadsAct, Plain)                                                                                    \
    X(bool, bProposalsAct, Plain)                                                                                \
    X(bool, bTicketsAct, Plain)                                                                                  \
    X(bool, bDatebookExecOldAct, Plain)                                                                          \
    X(bool, bDatebookPopupVencidosInfoAct, Plain)                                                                \
    X(bool, bDatebookPopupVencidosAudioAct, Plain)                                                               \
    X(bool, bDatebookPopupFuturosInfoAct, Plain)                                                                 \
    X(bool, bDatebookPopupFuturosAudioAct, Plain)                                                                \
    X(int, nCRMContatosAutoRefreshTime, Plain)                                                                   \
    X(bool, bAgendaExpirarContatoAct, Plain)                                                                     \
    X(int, nAgendaExpirarContatoDias, Plain)                                                                     \
    X(QString, sAgendaOrdenarContato, Plain)                                                                     \
    X(int, nAgendaContatoStatus1, Plain)                                                                         \
    X(int, nAgendaContatoStatus2, Plain)                                                                         \
    X(int, nAgendaContatoStatus3, Plain)                                                                         \
    X(int, nAgendaContatoStatus4, Plain)                                                                         \
    X(int, nAgendaContatoStatus5, Plain)                                                                         \
    X(bool, bAgendaContatoOrigemAct, Plain)                                                                      \
    X(QString, sAgendaContatoOrigemCanais, Plain)                                                                \
    X(bool, bFoneXFerContatoAct, Plain)                                                                          \
    X(QString, sAgendaContatoIndexar, Plain)                                                                     \
    X(bool, bAgendaContatoEditarCEPAct, Plain)                                                                   \
    X(bool, bAgendaLeadOrigemAct, Plain)                                                                         \
    X(QString, sAgendaLeadOrigemCanais, Plain)                                                                   \
    X(int, nAgendaLeadEstoqueMin, Plain)                                                                         \
    X(int, nAgendaLeadMetaMin, Plain)                                                                            \
    X(bool, bFoneXFerLeadAct, Plain)                                                                             \
    X(bool, bAgendaLeadAutoOpenAct, Plain)                                                                       \
    X(int, nAgendaLeadAutoOpenTmp, Plain)                                                                        \
    X(int, nAgendaLeadAutoDialTmp, Plain)                                                                        \
    X(bool, bAgendaLeadAutoDialAct, Plain)                                                                       \
    X(bool, bAgendaLeadManualDialAct, Plain)                                                                     \
    X(bool, bAgendaLeadPesquisarInativosAct, Plain)                                                              \
    X(int, nAgendaAutoRefreshTime, Plain)                                                                        \
    X(int, nCRMLeadsAutoRefreshTime, Plain)                                                                      \
    X(int, nCRMLeadsAutoSLABlockTime, Plain)                                                                     \
    X(bool, bAutoRefreshContatos, Plain)                                                                         \
    X(bool, bAutoRefreshCRMLeads, Plain)                                                                         \
    X(bool, bAutoSLABlockCRMLeads, Plain)                                                                        \
    X(int, nProposalsMinimumStock, Plain)                                                                        \
    X(int, nTicketCod, Plain)                                                                                    \
    X(QString, sTicketURLNavigateInsert, Plain)                                                                  \
    X(QString, sTicketURLNavigateEdit, Plain)                                                                    \
    X(QString, sTicketURLNavigateView, Plain)                                                                    \
    X(bool, bControleFonePopupAct, Plain)                                                                        \
    X(bool, bControleFonePopupAudioAct, Plain)                                                                   \
    X(bool, bControleChatPopupNovosAct, Plain)                                                                   \
    X(bool, bControleChatPopupNovosAudioAct, Plain)                                                              \
    X(bool, bControleChatPopupRespostasAct, Plain)                                                               \
    X(bool, bControleChatPopupRespostasAudioAct, Plain)                                                          \
    X(bool, bControleMensageriaPopupAct, Plain)                                                                  \
    X(bool, bControleMensageriaPopupAudioAct, Plain)                                                             \
    X(bool, bControleDatebookPopupVencidosAct, Plain)                                                            \
    X(bool, bControleDatebookPopupVencidosAudioAct, Plain)                                                       \
    X(bool, bControleDatebookPopupFuturosAct, Plain)                                                             \
    X(bool, bControleDatebookPopupFuturosAudioAct, Plain)

// The agent's configuration row read at login, corrected and completed by the
// login, then only read. Every field starts at its zero value.
struct TLoginConf {
// Turns one list entry into one member: X(int, nSipPort, Plain) becomes "int nSipPort{};". The
// semicolon belongs to this macro because the list puts no separator between entries. The privacy
// argument goes unused but must stay in the parameter list, since each entry passes three
// arguments. The braces give 0 for int, false for bool, a null QString, and invalid QDate, QTime
// and QDateTime values. A type containing a comma, such as QMap<int, QString>, would be split by
// the preprocessor into extra arguments and needs an alias first.
#define KYT_LOGIN_CONF_DECLARE(type, name, privacy) type name{};
    // Expands to the whole member list, in list order, which therefore also fixes the memory
    // layout and the initialization order. A name listed twice fails to compile as a redeclared
    // member. When editing the list, each entry except the last must end in a backslash, and a //
    // comment inside it would swallow the entries after it, because lines are joined before
    // comments are removed. A Secret field is an ordinary QString here, so its token protects only
    // output that checks it. Before the row is read, flags are false and ports 0, which looks the
    // same as a row that really holds those values.
    KYT_LOGIN_CONF_FIELDS(KYT_LOGIN_CONF_DECLARE)
#undef KYT_LOGIN_CONF_DECLARE
};
