#pragma once

#include "core/records/AgentDayRecords.h"
#include "core/records/ChatDialRequest.h"
#include "core/records/Enumerations.h"

#include <QString>

#include <array>
#include <functional>
#include <mutex>

class QWidget;

// The main controller. Its set-up checks the workstation before anything else
// may run; the operations of the login and the working day are defined beside
// the subsystems they belong to.
struct TCustomerHistoryRequest;
struct TCustomerInfoUpdate;
struct TCustomer360ViewControls;
struct TGeneric360ViewHistoryServices;

// How long a tray notice of the modules stays, in seconds.
inline constexpr int nTrayNoticeSeconds = 5;

class TValidate
{
public:
    // The set-up: failure journal, settings file, language, first database
    // host, data files and machine identity. Every problem found is logged and
    // then shown in one box, after which EndRequested() is true.
    TValidate();
    ~TValidate();
    TValidate(const TValidate &) = delete;
    TValidate &operator=(const TValidate &) = delete;

    // True when the set-up found the workstation unfit, or the agent would not
    // name a database host: the program is to end without the login.
    bool EndRequested() const;

    // The program folder's Log folder.
    static QString GetLogDirectory();
    // The program folder's SQLError folder, where the failed-statement journal lies.
    static QString GetQuerySQLErrorDirectory();
    // The program folder's Lib folder, where the skin archive lies (with a closing separator).
    static QString GetSkinDirectory();
    static QString GetSkin();
    // The language index (0 BR, 1 US, 2 ES); nPanel is not used.
    static int GetLanguage(int nPanel);
    // The program title in the current language.
    static QString GetStringResource();

    // Loads the custom images of Lib/Images that exist into the window: the
    // application icon (no window), the main window's icon and tray icon, the
    // logos of the login-side windows and of the settings dialog. True when at
    // least one image was loaded; false for any other window.
    static bool SetWindowCustomImages(QWidget *window);

    // Whether an embedded web engine can show the platform's pages; without
    // one the browsers fall back to a text browser.
    static bool CheckEdgeBrowser();

    // At exit: the audio devices into Config.ini, the last calls and chats
    // and the ring-no-answer baseline into the agent's Custom.ini.
    static bool SaveGeneralIniCloseApp();

    // Whether the master database answers, with the configured account and,
    // when that fails, once with the fallback account of the settings file.
    // The configured account is back in MyConfigInfo on return.
    static bool CheckDatabaseConnection(int nNumberOfAttempts);

    // The login (src/login): turns the typed user name and password into a
    // logged-in agent on the chosen database host. bMultiProxies: the login
    // window moves on to the next host by itself, so a host is tried once and
    // a failed connection stays silent. bResultDBConnectionError is set when
    // the database could not be reached. True when the agent is logged in.
    static bool Login(const QString &sLoginUser, const QString &sLoginPassword, const QString &sProxyDefault,
                      TProxyType_OPT tProxyType, bool bMultiProxies, bool &bResultDBConnectionError);

    // Statements of the agent's working day (defined in src/login). Each adds
    // the agent's values of MyLoginConf and is true when its statement ran;
    // a failure is logged with the statement's message and the code.
    static bool UpdateStateMachine(int nAcaoCod, const std::array<QString, 8> &vParams);
    // The chat positions' statements (defined in src/chat): a position's
    // state, an offer of a free room and the withdrawals of offers. Each
    // failure logs its message with the code and shows nothing.
    static bool ChatStateMachine(int nAcaoCod, int nSala, int nCanal, const std::array<QString, 5> &vParams);
    static bool RequestChat(int nRoom, const QString &sInQueueID);
    static bool CancelRequestChat();
    static bool CancelRequestChatByRoom(int nRoom);
    // A chat's life (defined in src/chat): its connection and its end are
    // handed to the background statement thread; an outgoing chat is made
    // at once and hands back its control and history ids.
    static bool ConnectChat(qint64 nCtrlID, qint64 nHistID, int nRoom);
    static bool DisconnectChat(qint64 nCtrlID, qint64 nHistID, int nRoom, const QString &sDisconnectedBy,
                               int nDisconnectInfo, bool bChatSatisfactionSurveyAct,
                               const QString &sChatSatisfactionSurveyCod, const QString &sMessage);
    static bool DialChat(const TChatDialRequest &dial, qint64 &nResultLastCtrlID, qint64 &nResultLastHistID);
    static bool InsertPhoneQueueMember(const TQueueMember &member);
    // The three call records succeed without a statement while the call has no records.
    static bool GravaClassificacao(const TCallClassification &call);
    static bool InsertCoreHist(const QString &sTelefone, const QString &sCoreCtrlID, const QString &sLastCoreHistID,
                               bool bGetLastInsertID, QString &sResultLastInsertID);
    static bool InsertAgentHist(const QString &sEvent, const std::array<QString, 10> &vData,
                                const QString &sCoreCtrlID, const QString &sCoreHistID);
    static bool UpdateScheduledPause(int nPauseSchedCod);
    static bool GetAgentCtrlAndHist(const QString &sSIPDialID, QString &sResultCtrlID, QString &sResultHistID);
    static bool InsertIdleHist(int nIdleTime, const QString &sIdleType);
    static bool InsertDNDHist(const QString &sDateTime, const QString &sDate, const QString &sTime, bool bDNDStart,
                              const QString &sModule);
    static bool RedButtonAct(bool bInRedButton);

    // The module go-back trail of the main window (src/ui/shell). Set records
    // the module opened unless it is the one shown; Get steps back one entry
    // and reopens that module through its own click handler.
    static bool SetHistoryGoBack(TMainModuleType_OPT tCurrentModule);
    static bool GetHistoryGoBack();
    // Marks the self-management button, the history menu item and the
    // ring-no-answer entry when new ring-no-answer calls are known
    // (src/history); false after an error, which it logs.
    static bool NotifySelfManagement(bool bShowNotification, bool bShowRNANotification);
    static bool UpdatePausaRestritiva(bool bPausaRestritiva);

    // Password change and recovery (src/login). Each is true when its
    // statement ran; a failure is logged with its message and the code. The
    // stored security answer never reaches the client: CheckRecoveryAnswer
    // has the database compare it and hands back only bMatches.
    static bool GetPasswordToChange(const QString &sAgenteLogin);
    static bool GetUserQuestionAndAnswer(const QString &sAgenteLogin);
    static bool CheckRecoveryAnswer(const QString &sAgenteLogin, const QString &sTypedAnswer, bool &bMatches);
    static bool UpdatePassword(const QString &sAgenteLogin, const QString &sAgenteSenha,
                               const QString &sAgentePergunta, const QString &sAgenteResposta);

    // How the set-up asks for a database host: shows the prompt and returns
    // false when the agent cancels. Tests install their own; an empty
    // function restores the input dialog.
    using TServerAddressPrompt = std::function<bool(const QString &sCaption, const QString &sPrompt, QString &sAnswer)>;
    static void SetServerAddressPrompt(TServerAddressPrompt prompt);

    // Notices that must not stop the agent's work: a tray balloon of the main
    // window for nTimeoutInSeconds (nothing for a blank message).
    static void ShowTrayIconMessage(TTrayMessages_OPT tType, const QString &sMessage, int nTimeoutInSeconds);
    // bEnable: flashes the main window's taskbar entry; the next two calls
    // with bEnable false bring the window to the front, later ones do nothing.
    static bool SetWindowFlash(bool bEnable);
    // Puts the main window on top of the others without taking the agent's
    // keyboard focus, showing it first when it is minimized.
    static void ForceForegroundNoActivate();
    // Plays a sound file on output device nDevice in the background. A sound
    // asked for while another plays is skipped, not queued.
    bool PlayAudioGeneric(int nDevice, const QString &sFileName);

    // With the web hook on, reports a SIP state change to it on a thread of
    // its own; false only when that thread could not be started.
    static bool WSSendSIPSMInformation(int nSIPState, const QString &sUID, const QString &sDialStatus,
                                       int nDisconnectedBy, const QString &sPhoneNumber, const QString &sCoreCtrlID);

    // Backends of the server's commands (src/login): each acts on the values
    // the command stored and on the telephony tab's call information. True
    // unless an unexpected error occurred (logged).
    // With MyLoginAtivo.bDeslogado set, warns the agent that the program will close.
    static bool VerificaLoginAtivo();
    // The server released the expired restrictive pause: its lock window closes as released.
    static bool VerificaPausaRestritiva();
    // Shows the waiting and abandoned calls of MyQueueWaitingInfo.
    static bool VerificaEsperaInfo();
    // In a call, shows MyTempoEsperaFila against the thresholds of the call's queue.
    static bool GetTempoEsperaFila();
    // During an outgoing call, the call's protocol number.
    static bool AtualizaProtocolo(const QString &sProtocol);
    // During a call, the external code of the call's customer.
    static bool AtualizaCodigoExterno(const QString &sCodigoExterno);
    // During an outgoing call, the server's control and history ids.
    static bool AtualizaCoreCtrlID(const QString &sCoreCtrlID, const QString &sCoreHistID);
    // The recording indicator of the telephony tab.
    static void UpdateAudioRecordInfo(bool bIsRecording);
    // The main timer's queue-counter step: asks the web server for the
    // agent's queue counters on a thread of its own. False, starting
    // nothing, while the previous request is still waiting for its answer.
    static bool StartGetGenericInfoWS();

    // Pause control (src/login): the one entry for every pause transition.
    // sPauseName and nPauseIndex are the pause selector's text and item index.
    // False only when the pause is not in the list or on an unexpected error;
    // every other refusal shows its message and returns true.
    static bool PauseControl(const QString &sPauseName, int nPauseIndex, TPauseActions_OPT tAction,
                             bool bScheduledPause, bool bDisplaySystrayMessage, bool bUnPauseByTimeout);
    // Fills the pause selector with the pauses the agent may choose.
    static bool SetWindowPause();
    static bool GetPauseByID(const QString &sPauseID, QString &sPauseName, int &nPauseIndex,
                             bool &bPauseCanReceiveXFer, bool &bPauseCanMakeOutgoingCalls);
    // True when the pause of row nPauseIndex of MyPausas may still be taken today.
    static bool VerifyPauseTotalTime(int nPauseIndex);
    // Adds an ended pause of nDurationSeconds to the time used today.
    static bool UpdatePauseTotalTime(const QString &sPauseName, qint64 nDurationSeconds);
    static bool VerificaPausaQuantidade(int nPausaCod, const QString &sPausaNome, int nQtdMaxPausas);

    // The agent state machine: records the action and, once the server has
    // it, switches do-not-disturb. True when the action was recorded.
    static bool UpdateAgentStateMachine(TAgentStateMachine_OPT tType, const QString &sGenericID1,
                                        const QString &sGenericID2, const QString &sParam3);
    static bool InsertAGEStatus(int nAcao, const QString &sParam1, const QString &sParam2, const QString &sParam3,
                                const QString &sParam4, const QString &sParam5);
    static bool SetDoNotDisturb(bool bEnabled);
    // True while a call, transfer, classification or (unless bOnlyVerifyTelephony) a chat is in progress.
    static bool CheckServicesRunning(bool bOnlyVerifyTelephony);
    // Hides the main (or login) window behind the lock window of tType until it closes.
    static bool GenericLockApp(TLockApp_OPT tType);
    // Whether the typed credentials release a lock: the agent's own (bValidateSup
    // false) or a supervisor's, whose release is recorded.
    static bool LoginSupervisor(bool bValidateSup, const QString &sLoginUser, const QString &sLoginPassword,
                                int nPausaCod);

    // The call's customer and history (telephony/CustomerInfoRead.cpp,
    // CustomerHistoryRead.cpp): reads on threads of their own; the
    // one-second timer presents what they bring.
    static bool GetTelephonyCustomerInfo(const QString &sCustomerID);
    // Hands the agent's corrections to a background write and answers at once
    // (false when nothing could be handed over); onSaved runs on this thread
    // with whether the customer's row was written.
    static bool UpdateTelephonyCustomerInfo(const TCustomerInfoUpdate &update,
                                            std::function<void(bool bSaved)> onSaved = {});
    static bool GetTelephonyCustomerHistory(const TCustomerHistoryRequest &request);

    // A customer's 360 view (src/history/view360): counters, timeline and
    // grids from the three lists; Clear shows them waiting; a bar's click
    // fills the detail panel and hands back the service's id. Each is false
    // after an error, which it logs.
    static bool CreateGeneric360ViewHistoryServices(T360ViewHistoryServicesModuleType_OPT t360ViewHistoryServicesModuleType,
                                                    bool MybHasContactID,
                                                    const TGeneric360ViewHistoryServices &MyGeneric360ViewHistoryCall,
                                                    const TGeneric360ViewHistoryServices &MyGeneric360ViewHistoryChat,
                                                    const TGeneric360ViewHistoryServices &MyGeneric360ViewHistoryOfflineMessage,
                                                    const TCustomer360ViewControls &controls, int &MynTimelineTotalSize);
    static bool ClearGeneric360ViewHistoryServices(TGeneric360ViewHistoryServices &MyGeneric360ViewHistoryCall,
                                                   TGeneric360ViewHistoryServices &MyGeneric360ViewHistoryChat,
                                                   TGeneric360ViewHistoryServices &MyGeneric360ViewHistoryOfflineMessage,
                                                   const TCustomer360ViewControls &controls);
    static bool TimelineIndicatorClickFor360ViewHistoryServices(const TCustomer360ViewControls &controls, int nBar,
                                                                const TGeneric360ViewHistoryServices &MyGeneric360ViewHistoryCall,
                                                                const TGeneric360ViewHistoryServices &MyGeneric360ViewHistoryChat,
                                                                const TGeneric360ViewHistoryServices &MyGeneric360ViewHistoryOfflineMessage,
                                                                std::array<bool, 40> &bHasUrlAtTxt, const QString &sErrorMsg,
                                                                int &nCtrlID);

    // Guards the audio-playback flag.
    std::mutex crsPlayAudio;
    // Guards the hang-up flag of the telephony.
    std::mutex crsInHangupProcess;

private:
    static bool AskServerAddress(const QString &sCaption, const QString &sPrompt, QString &sAnswer);
    bool ReadSettings();
    static void CheckDataFiles();
    static void ReadMachineIdentity();
    void ShowComposedMessage();
    // A failure outside the checks: logged and shown as message 0006, and the program ends.
    void EndWithMessage0006(const QString &sFailure);

    bool bEndRequested = false;
};

// The one main controller, from start-up to the end sequence.
extern TValidate *Validate;
