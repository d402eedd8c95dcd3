#pragma once

#include "core/util/Currency.h"
#include "core/records/EXEVersionData.h"
#include "core/records/Enumerations.h"
#include "core/records/ModuleRecords.h"

#include <QChar>
#include <QColor>
#include <QDate>
#include <QDateTime>
#include <QList>
#include <QString>
#include <QStringList>
#include <QTime>

#include <array>

class QAbstractButton;
class QComboBox;
class QLabel;
class QScrollArea;
class QSqlQuery;
class QWidget;

// The chat view's customer-information block of one chat position: section
// titles, separators, captions with their edits, the Edit, Save and Cancel
// buttons and a hidden edit that takes the focus, in slot order.
using TGenericMainCustomerInfoFields = std::array<QWidget *, 30>;

// The eleven texts of the customer-information block, in the order of its edits.
struct TCustomerInfoTexts {
    QString sChannel;
    QString sChatType;
    QString sCampaign;
    QString sMailing;
    QString sCode;
    QString sPhone;
    QString sName;
    QString sEmail;
    QString sDocument;
    QString sOrder;
    QString sExternalCode;
};

// Booked appointments of the datebook, as the free-slot search reads them:
// rows indexed [row, column] with the date in column 3 and the start and end
// times in columns 4 and 5; only rows whose flags say bUsedByDB count.
struct TDatebookAppointments {
    int nTotal = 0;
    QList<QStringList> vRows;
    QList<TCRMGenericDBInfo> vFlags;
};

// Kinds of value of TUtil::ReadIniValue and TUtil::WriteIniValue.
inline constexpr int INI_KIND_TEXT = 1;
inline constexpr int INI_KIND_INTEGER = 2;
inline constexpr int INI_KIND_BOOLEAN = 3;

// The utility routines every part of the program uses. Each is small and
// keeps no state, except the two message collectors; unless said otherwise a
// routine catches its own errors and returns its fall-back without logging.
class TUtil {
public:
    // --- SQL dialect and literals (UtilSql.cpp) ---

    // The date expression plus a number of days; both are SQL expressions.
    static QString SQLDialectOrder(const QString &sDate, const QString &sDays);
    // Row limit fragment: place 0 before the column list, 1 at the end of the
    // statement; empty when the dialect has none there or n <= 0.
    static QString SQLRowLimit(int nPlace, int n);
    // Stored-procedure call: part 0 opens (name included), part 1 closes.
    static QString SQLProcCall(int nPart, const QString &sName);
    // A free text as a complete literal: the characters of the escape table
    // become their HTML entities, everything else is quoted as SqlQuote does.
    // An error leaves as an exception: the raw text is never handed back.
    static QString EscapeSQLText(const QString &sText);
    static QString EscapeSQLText(const QString &sText, int nType);
    // The entities of the escape table back to their characters.
    static QString UnescapeSQLText(const QString &sText);

    // --- Texts (UtilText.cpp) ---

    // True for "Y", "YES", "TRUE", "1", "S", "SIM", trimmed, in any case.
    static bool StrToBoolEx(const QString &sText);
    // Fills the list with the delimited items of the text; an item that begins
    // with a double quote runs to its closing quote ("" inside stands for one).
    // Without the strict flag, blanks and control characters separate too.
    static void SplitDelimited(QChar cDelimiter, const QString &sText, QStringList &vList, bool bStrict);
    // The last item after the separator, trimmed; the trimmed text without one.
    static QString SplitAndTrim(QChar cSeparator, const QString &sText);
    // Tabs become blanks, then every run of blanks becomes one blank.
    static QString CollapseSpaces(const QString &sText);
    // Double and single quotes become "`".
    static QString ReplaceQuotes(const QString &sText);
    // "-", "_" and "." removed.
    static QString StripSeparators(const QString &sText);
    // Only the digits, "*" and "#" kept.
    static QString KeepDialChars(const QString &sText);
    // The item at the index of the text split at "|": leading blanks dropped,
    // empty items not counted, quoted parts not split. Throws
    // std::out_of_range for an index past the last item.
    static QString GetPipeItem(const QString &sText, int nIndex);
    // The text shortened for a label of the width, counting 7 pixels a character.
    static QString FitTextToWidth(const QString &sText, int nWidth);
    // Punctuation of the personal (11 characters) and company (14) tax numbers.
    static QString FormatDocumentNumber(const QString &sText);
    // The code of a route type name ("QUEUE" gives "004"); empty when unknown.
    static QString GetRouteTypeCode(const QString &sName);
    // -1 when the text holds no address; otherwise one row per blank-separated
    // word: the word (a blank after all but the last) and "True" or "False".
    static int IsURL(const QString &sText, QList<QStringList> &vTable);
    // Walks the query's rows; for each whose match field holds the search
    // text (or, split, one of whose items does), appends the value field to
    // the result, joined by ", ". True when a row matched.
    static bool DatasetToList(QSqlQuery &query, const QString &sMatchField, const QString &sSearch, bool bSplit,
                              QChar cDelimiter, const QString &sValueField, int &nCount, QString &sResult);

    // --- Times (UtilTime.cpp) ---

    // hh:nn:ss; hours may have more than two digits.
    static QString SecondsToHMS(qint64 nSeconds);
    // Seconds of a "hh:nn:ss" time of day; 0 when the text is not one.
    static int TimeToSeconds(const QString &sTime);
    // Seconds since 1 January 1970 of a day-count date-time taken as is.
    static qint64 DateTimeToUnixSeconds(double tDateTime);
    // Today's work-time window from the agent's calendar and the server's
    // clock in MyLoginConf: start time, start date, end time, end date. A day
    // without a calendar gives a window that starts and ends now. False when
    // the computation failed (the outputs may then be partly written).
    static bool GetWorktimeWindow(QTime &tStartTime, QDate &tStartDate, QTime &tEndTime, QDate &tEndDate);

    // --- Money (UtilCurrency.cpp) ---

    // Reads a typed amount (symbols, thousands separators of either kind),
    // deducts the percentage when above 0 and formats the result as money of
    // the locale with two decimals. False when the text is not an amount.
    static bool NormalizeCurrencyText(const QString &sText, int nPercentage, QString &sFormatted, Currency &value);

    // --- Validation (UtilValidate.cpp) ---

    // Whether the text is a valid value of the kind; for cards the brand
    // (1 to 5) is set on success, 0 otherwise.
    static bool ValidateField(TValidateField_OPT tKind, const QString &sText, int &nBrand);

    // --- Colours and controls (UtilColor.cpp, UtilControls.cpp) ---

    // channel × (1 − factor) + target × factor, rounded; the target when
    // that leaves 0 to 255.
    static int BlendColor(int nTarget, int nChannel, double dFactor);
    // Black on light colours, white on dark ones.
    static QColor GetContrastTextColor(const QColor &color);
    // Widens the drop-down list to its widest item (icon included).
    static void SetComboDropDownWidth(QComboBox *combo);
    // Clips an edit control to rounded corners and keeps its text 5 pixels
    // away from the border.
    static void RoundEditCorners(QWidget *edit);
    // Lines a word-wrapped label takes at its width; 1 on an error.
    static int GetLabelLineCount(QLabel *label);
    // Unchecks a button even when it is the checked one of an auto-exclusive
    // group, where Qt ignores a plain setChecked(false).
    static void Uncheck(QAbstractButton *button);

    // --- Message collectors (UtilMessages.cpp), user-interface thread only ---

    // Appends the text to MyComposedMessage; false once 100 texts are held.
    static bool AddComposedMessage(const QString &sText);
    // Adds a line to the login window's progress memo (memLoginProcess) and,
    // unless bNoStep, advances its bar (pgbLoginProcess) by one of 45 steps.
    static bool AddLoginProgress(const QString &sText, bool bNoStep);

    // --- Settings files (UtilIni.cpp), user-interface thread only ---

    // Fills MyConfigInfo from Lib/Config.ini of the program folder, all but
    // the colours; a missing audio device reads as the given localized
    // default-device text. Errors reading the file leave as exceptions.
    static bool ReadConfigIni(const QString &sDefaultDevice);
    // The eighteen colour fields of MyConfigInfo.
    static bool ReadConfigColors();
    // The last calls, last chats and ring-no-answer baseline from the agent's
    // Lib/Custom.ini under MyAppInfo.sUserHomePath.
    static bool ReadCustomIni();
    // One value of folder + file name by kind (INI_KIND_*): text (empty when
    // missing), integer as decimal text (-99 when missing or not a number),
    // boolean as "-1" or "0".
    static QString ReadIniValue(const QString &sFolder, const QString &sFileName, int nKind,
                                const QString &sSection, const QString &sKey);
    // Writes one value, creating the folder and its parents first. An integer
    // that is not decimal text, or a file that cannot be written, leaves as an
    // exception. An unknown kind writes nothing.
    static bool WriteIniValue(const QString &sFolder, const QString &sFileName, int nKind, const QString &sSection,
                              const QString &sKey, const QString &sValue);

    // --- Machine and operating system (UtilMachine.cpp) ---

    static QString GetIPAddress();
    static QString GetMacAddress();
    static QString GetComputerName();
    // The application-data folder without a closing separator; empty on failure.
    static QString GetAppDataPath();
    // A shell special folder by number; "##DiretorioNIL" when there is none.
    static QString GetSpecialFolderPath(int nFolderId);
    // The version block of the running program; throws std::runtime_error
    // for any other file, which has none.
    static TEXEVersionData GetFileVersionInfo(const QString &sFileName);
    // Size in bytes; -1 when the file cannot be examined.
    static qint64 GetFileSize(const QString &sFileName);
    // The MIME type of the file name's extension; "application/octet-stream"
    // when it has none.
    static QString GetMimeType(const QString &sFileName);

    // --- Audio devices (UtilAudio.cpp) ---

    // How many audio output and input devices the machine has.
    static int GetAudioOutDeviceCount();
    static int GetAudioInDeviceCount();

    // --- Password hash, digest, Base64 (UtilCrypto.cpp); any thread ---

    // The platform's stored form of a password: 46 upper-case hexadecimal
    // characters. False, and an empty hash, on any failure.
    static bool PasswordHash(const QString &sPassword, QString &sHash);
    // MD5 of the file as 32 upper-case hexadecimal characters; empty on failure.
    static QString FileMD5(const QString &sFileName);
    // The text's UTF-8 bytes in standard Base64 without line breaks.
    static QString EncodeBase64(const QString &sText);
    // Base64 back to UTF-8 text; throws std::invalid_argument for text that
    // is not Base64.
    static QString DecodeBase64(const QString &sText);

    // --- Command line (UtilParams.cpp) ---

    // One parameter of the command line or of a second start's hand-off:
    // "--startapp", "username=", "password=" and "proxy=" in this order arm an
    // automatic login; "dial_string=tel:" or "dial_string=callto:" and a
    // number, or the "tel:" or "callto:" link alone, is a click-to-call,
    // handed to the telephony's dial (ClickToCall.h). True unless a
    // click-to-call was refused.
    static bool ProcessParam(const QString &sParam);
    // Item n (from 1) of the current incoming call's display name split at
    // "#", trimmed; empty when there are fewer items.
    static void ProcessCallerIdInfo(int n, QString &sItem);
    // Queues a server command received in a SIP NOTIFY for the server-command
    // reader; a full ring drops it with a log line (UtilSipNotify.cpp).
    static bool GetSIPMsgNOTIFY(const QString &sMsg);

    // --- Classification and prepared-answer lists (UtilClassificationParams.cpp) ---

    // For the classification boxes of a service on a queue (by its
    // description) and channel (1 calls, 2 chats, 3 offline messages): the
    // classifications (classification blank), the subclassifications of a
    // classification, or, both given, the parameters of the pair (get type 1)
    // or the pair's ids with them (get type 2).
    static void GetQueueClassificationParams(int nGetType, int nChannel, const QString &sQueue,
                                             const QString &sClassification, const QString &sSubClassification,
                                             QStringList &vResult);
    // The code of the queue's first classification of that description on the
    // channel, 0 when the queue offers none.
    static int GetQueueClassificationCode(int nChannel, const QString &sQueue, const QString &sClassification);
    // The hint of the first classification (level 0) or subclassification
    // (level 1) of that description; empty when its hint is off.
    static void GetHintClassificationParams(int nLevel, const QString &sDescription, QString &sHint);
    // For the prepared answers of a queue on channel 2 (chats) or 3 (offline
    // messages): the groups, the answers of a group, or an answer's text (get
    // type 1) or its ids (get type 2).
    static void GetOfflineMessageDefaultResponseParams(int nGetType, int nChannel, const QString &sQueue,
                                                       const QString &sGroup, const QString &sAnswer,
                                                       QStringList &vResult);

    // --- Customer-information block of a chat position (UtilCustomerInfoFields.cpp) ---

    // Builds the 30 controls into the scroll area's content, laid out for
    // its width; true when all exist. On a failure those built stay in vFields.
    static bool CreateGenericMainCustomerInfoFields(TGenericMainCustomerInfoFields &vFields, int nTag,
                                                    QScrollArea *parent, bool bReadOnly);
    static void SetGenericMainCustomerInfoFields(const TGenericMainCustomerInfoFields &vFields,
                                                 const TCustomerInfoTexts &texts);
    // Frees the controls, slot 0 first, and empties the slots.
    static void DestroyGenericMainCustomerInfoFields(TGenericMainCustomerInfoFields &vFields);

    // --- Free appointment slot (UtilDatebookSlot.cpp) ---

    // How the moment stands for a slot of the length (minutes) starting there:
    // 0 the windows text is unusable, 1 an appointment cannot be read, 2 outside
    // every window of the day, 3 in a window but the slot meets a booked
    // appointment, 4 free.
    static int GetDatebookDayState(const QString &sWindows, const TDatebookAppointments &appointments,
                                   const QDateTime &tMoment, int nSlotMinutes);
    // The first free slot of the length at or after the start (moved on by
    // the lead time in seconds when the start is today), within the windows of
    // each weekday (Sunday first); the date as "yyyy-MM-dd", the times as
    // "hh:mm:ss". The moments tried are counted in sTries in every case.
    static bool GetDatebookDateTime(int nSlotMinutes, const QString &sLeadSeconds, const QDate &dStart,
                                    const QTime &tStart, const std::array<QString, 7> &vWindows,
                                    const TDatebookAppointments &appointments, QString &sDate, QString &sStartTime,
                                    QString &sEndTime, QString &sTries);

    // --- Configuration list look-up (UtilContainers.cpp) ---

    // One value of a configuration list read at login, by list kind (0 users,
    // 1 teams, 2 and 3 classifications for the history, 4 queues, 5 campaigns,
    // 6 mailings, 7 chat engines, 8 order statuses), value selector, key and,
    // for the selectors that take one, an extra number. The value is " - "
    // when nothing is found; true when a row was found.
    static bool GetGenericInfoAboutAContainer(quint8 nKind, quint8 nSelector, const QString &sKey,
                                              const QString &sExtra, QString &sValue);
};
