/*
 * Declares the state that the whole program shares: plain records with default values, and the
 * extern objects made of them, which Variables.cpp defines once. Code reads and writes these
 * objects directly, without accessors, so a change made in one place is at once visible elsewhere.
 * The plain fields bring no locking of their own; bIsRunning is atomic because background loops
 * read it. The larger records nest the smaller ones by value, so the parts live exactly as long as
 * the global that holds them.
 */
#pragma once

#include "core/records/ConfigInfo.h"
#include "core/records/ConfigLists.h"
#include "core/records/Enumerations.h"
#include "core/records/Fifo.h"
#include "core/records/LoginConf.h"
#include "core/records/ModuleRecords.h"

#include <QList>
#include <QPoint>
#include <QString>
#include <QStringList>

#include <array>
#include <atomic>

using TUnidimensionalStringArray = QStringList;
using TUnidimensionalBooleanArray = QList<bool>;
// Indexed [column, row], the shape of most configuration lists and query results.
using TBidimensionalStringArray = QList<QStringList>;

// Date-times are days since 30 December 1899 with the time as the fraction.
using TDateTime = double;

// The atomic member makes this record impossible to copy or assign, so it has to be reset field by
// field rather than by assigning a fresh one.
struct TAppInfo {
    QString sCustomBuild;
    QString sAppFilePath;
    QString sUserHomePath;
    bool bCustomImages = false;
    // Read by every background loop; only the user-interface thread writes it.
    std::atomic<bool> bIsRunning = false;
    bool bForceAppTerminate = false;
    std::uint8_t tLogoutType = 0;
    int nTimesToClose = 0;
    QString sAppType;
    int nPosStepLogin = 0;
    bool bShowMessageBeforeClose = false;
    bool bShowMessageBeforeWorktimeClose = false;
    bool bAudioControlRunning = false;
    int nCountSIPMsgNotify = 0;
    bool bHasEdgeBrowser = false;
    QString sLoginLastGenericToken;
};

struct TAppStartByParams {
    bool bForceAlreadyRunning = false;
    TAppStartByParamStep_OPT tAppStartByParamStep = APPSTART_BY_PARAM_STEP_NONE;
    bool bStartByParams = false;
    QString sUsernameParam;
    QString sPasswordParam;
    int nProxyParam = 0;
};

// The position starts at 0 while the list is still empty, so 0 does not prove that a text exists;
// check the list's size before indexing it.
struct TComposedMessage {
    int nMsgPos = 0;
    TUnidimensionalStringArray sMsgs;
};

struct TMachineInfo {
    QString sIP_Address;
    QString sMac_Address_Default;
    // At most 255 characters, as the operating system's computer name.
    QString sComputer_Name;
    QString sMainBoard_SerialNumber;
};

// TWindowComponentInfo holds six separate instances, one per window, so the points and the capture
// flag of one window never mix with another's.
struct TWindowPanelComponentInfo {
    QPoint pntPainelPrincipalInitPos;
    QPoint pntPainelMouseDownSpot;
    bool bPainelPrincipalCapturing = false;
    int nPosForm = 0;
};

struct TWindowControlComponentInfo {
    bool bIsFocusedcboNumber = false;
    QString sDigits;
    // The array has ten slots from the start, so size() is 10 even when nothing is stored. Unused
    // slots are empty strings, and valid indexes run from 0 to 9.
    std::array<QString, 10> vLastCalls{};
    bool bDialPadBlocked = false;
};

struct tHistoryGoBackInfo {
    // The braces fill all 100 slots with the enumeration's zero value, which cannot be told from a
    // stored entry; only nCurrentPos shows whether something was recorded. Valid positions are 0
    // to 99, so at 99 the array is full and a further step needs a bounds check first.
    std::array<TMainModuleType_OPT, 100> tMainModule{};
    // -1 while nothing has been recorded.
    int nCurrentPos = -1;
};

// The flags are independent and start false. Assigning a fresh record clears them together,
// including flags added later.
struct TMainPageControlResizeInfo {
    bool bGeneralResized = false;
    bool bTelephonyResized = false;
    bool bChatResized = false;
    bool bHistoryResized = false;
    bool bSystemInfoResized = false;
    bool bFaqResized = false;
    bool bContactsResized = false;
    bool bLeadsResized = false;
    bool bProposalsResized = false;
    bool bTicketsResized = false;
    bool bDatebookResized = false;
    bool bOfflineMessageResized = false;
    bool bSeldManagementResized = false;
};

struct TWindowComponentInfo {
    TWindowPanelComponentInfo MyWindowLoginComponentInfo;
    TWindowPanelComponentInfo MyWindowChangePassComponentInfo;
    TWindowPanelComponentInfo MyWindowUpdateComponentInfo;
    TWindowPanelComponentInfo MyWindowUnlockComponentInfo;
    TWindowPanelComponentInfo MyWindowPauseExpiredComponentInfo;
    TWindowPanelComponentInfo MyWindowConfigurationComponentInfo;
    int nFlashWindowActive = 0;
    bool bCanClose = false;
    bool bIsMaximized = false;
    TWindowControlComponentInfo MyPanelTelephonyInfo;
    TWindowControlComponentInfo MyPanelChatInfo;
    tHistoryGoBackInfo MyHistoryGoBackInfo;
    TMainPageControlResizeInfo MyMainPageControlResizeInfo;
};

// The module records are members, not pointers, so they exist from program start whether or not a
// module is in use.
struct TAppControl {
    TPauseControl MyPauseControl;
    TTelephonyInfo MyTelephonyInfo;
    THistoryInfo MyHistoryInfo;
    TSystemInfoInfo MySystemInfoInfo;
    TChatInfo MyChatInfo;
    TCRMInfo MyCRMInfo;
    TOfflineMessageInfo MyOfflineMessageInfo;
    TFaqInfo MyFaqInfo;
    bool bInDND = false;
    bool bInRedButton = false;
    bool bInRedisGetInfo = false;
    TNotificationsInfo MyNotifications;
};

// The table is indexed by column first, so its size() is the number of columns, not of rows. With
// 3 columns and 5 rows, size() is 3 and the last cell is vCoaching[2][4]. Nothing here ties the
// count to the table, so code that changes one must update the other.
struct TCoachingConf {
    int nTotalCoaching = 0;
    TBidimensionalStringArray vCoaching;
};

// The tickets configuration: its lists are declared for the tickets workspace,
// which has no loader for them; nothing fills or reads them yet.
struct TTicketsGeneralConf {
    int nTotalTicketsGeneral = 0;
    TBidimensionalStringArray vTicketsGeneral;
    QString sInTicketsID;
};

struct TTicketsCategoryConf {
    int nTotalTicketsCategory = 0;
    TBidimensionalStringArray vTicketsCategory;
};

struct TTicketsCriticityConf {
    int nTotalTicketsCriticity = 0;
    TBidimensionalStringArray vTicketsCriticity;
};

struct TTicketsProductAndTypeConf {
    int nTotalTicketsProductAndType = 0;
    TBidimensionalStringArray vTicketsProductAndType;
};

struct TTicketsConf {
    TTicketsGeneralConf MyTicketsGeneralConf;
    TTicketsCategoryConf MyTicketsCategoryConf;
    TTicketsCriticityConf MyTicketsCriticityConf;
    TTicketsProductAndTypeConf MyTicketsProductAndTypeConf;
};

struct TLoginSup {
    int nSupCod = 0;
    QString sSupLogin;
    QString sSupSenha;
    QString sSupPerfilCod;
};

struct TChangePassword {
    QString sPassword;
    QString sAuthMethod;
};

// The stored security answer is never read into the client: the database compares it.
struct TForgotPassword {
    QString sQuestion;
    QString sAuthMethod;
    QString sOldPassword;
};

struct TGenericInfo {
    // The default 0 is itself a date, midnight of 30 December 1899, so test for it before showing
    // or subtracting. As an example of the scale, 1.25 is 31 December 1899 at 06:00.
    TDateTime tFirstLogin = 0;
    TDateTime tCurrentLogin = 0;
};

struct TLoginAtivo {
    bool bDeslogado = false;
};

struct TPausaQuantidade {
    int nPausaQuantidade = 0;
};

struct TQueueWaitingInfo {
    int nWaitingCalls = 0;
    int nAbandonedCalls = 0;
};

// Colours as 24-bit RGB with red in the low byte.
struct TThemeColors {
    // Red 0x12, green 0x34 and blue 0x56 are stored as 0x563412. Qt's QRgb keeps red in the high
    // position instead, so red and blue must be swapped when converting between the two. The
    // default 0 is black.
    unsigned nToolbarNormal = 0;
    unsigned nToolbarLight = 0;
    unsigned nToolbarHover = 0;
    unsigned nButtonNormal = 0;
    unsigned nButtonHover = 0;
    unsigned nProgressBarBackground = 0;
    unsigned nProgressBarBar = 0;
};

// The values double as positions in the text triples, so renumbering them would show the wrong
// language. The enumeration is unscoped, which lets it be compared directly with the plain int
// nLanguage.
enum TLanguage : int { LANGUAGE_BR = 0, LANGUAGE_US = 1, LANGUAGE_ES = 2 };

// Sizes MyLogFifo, so valid channel indexes are 0 to 8. A new channel needs this count raised
// along with its name in the list of rings.
inline constexpr int nLogChannels = 9;

// These lines only declare; a new global also needs its definition in Variables.cpp, or the
// program does not link.
extern TComposedMessage MyComposedMessage;
extern TAppStartByParams MyAppStartByParams;
extern TAppInfo MyAppInfo;
extern TMachineInfo MyMachineInfo;
extern TWindowComponentInfo MyWindowComponentInfo;
extern TAppControl MyAppControl;
extern TConfigInfo MyConfigInfo;
// One ring per channel: GENERAL, APP, VALIDATE, HELPERSQL, DATATALK, INTEGRATOR, NAVIGATE, DTMF, SIP.
extern std::array<TGenericFifo, nLogChannels> MyLogFifo;
extern TSIPMsgNotifyFifo MySIPMsgNotifyFifo;
extern TQuerySQLErrorFifo MyQuerySQLErrorFifo;
extern TLoginConf MyLoginConf;
// The array size is part of the type, so changing it here means changing the definition too.
extern std::array<QString, 4> MyLogoffPendente;
extern std::array<QString, 9> MyVersaoConf;
extern TCoachingConf MyCoachingConf;
extern TTicketsConf MyTicketsConf;
extern TLoginSup MyLoginSup;
extern TChangePassword MyChangePassword;
extern TForgotPassword MyForgotPassword;

extern TGenericInfo MyGenericInfo;
extern TLoginAtivo MyLoginAtivo;
extern TPausaQuantidade MyPausaQuantidade;
extern int MyTempoEsperaFila;
extern TQueueWaitingInfo MyQueueWaitingInfo;
extern int nLoginAttempts;
extern TThemeColors MyThemeColors;
// Language index: 0 BR, 1 US, 2 ES; selects the text of every text triple.
extern int nLanguage;
// 0 MySQL, 1 Microsoft SQL Server; selects the SQL dialect fragments.
extern int nDatabaseType;
