#pragma once

#include <QDate>
#include <QPointer>
#include <QString>
#include <QStringList>
#include <QWidget>

#include <array>

class IndexedImage;
class QCalendarWidget;
class QCheckBox;
class QComboBox;
class QLabel;
class QLineEdit;
class QPlainTextEdit;
class QPushButton;
class QRadioButton;
struct TCallClassificationParams;

// The phone list beside the classification panel: the lead's phones and
// the chooser of the agenda that receives a specific appointment.
class CallClassificationSlideBar : public QWidget
{
public:
    explicit CallClassificationSlideBar(QWidget *parent);

    void SetWindowLanguage();
    // The bottom of the tenth phone edit plus the title's top.
    int PhoneLayoutHeight() const;
    // Sets the height and frames it with the four borders.
    void SetHeight(int nHeight);
    void ShowPhoneRows(bool bShow);

    QLabel *lblTelephonyCallClassificationPhone = nullptr;
    IndexedImage *imgTelephonyCallClassificationPhoneClose = nullptr;
    QLabel *lblTelephonyCallClassificationSchedule = nullptr;
    QComboBox *cboTelephonyCallClassificationSchedule = nullptr;
    std::array<QRadioButton *, 10> optLeadsPhone{};
    std::array<QLineEdit *, 10> txtLeadsInfoPhoneValue{};
    std::array<IndexedImage *, 10> imgLeadsInfoPhoneSave{};
    std::array<IndexedImage *, 10> imgLeadsInfoPhoneRemove{};
    // 0 nothing chosen, 1 phone rows, 2 agenda chooser only, 3 both.
    int nTag = 0;

    // The lead phone rows' handlers, row = the index of the sender.
    void txtLeadsInfoPhoneValueChange(int nRow);
    void imgLeadsInfoPhoneSaveClick(int nRow);
    void imgLeadsInfoPhoneRemoveClick(int nRow);

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void WireLeadPhoneRow(int nRow);
    std::array<QWidget *, 4> vBorders{};
};

// The classification panel of the telephony tab: the queue, classification
// and sub-classification of the ended call, the call-back appointment, the
// call quality, an observation and the recording request, handed to the
// telephony controller's CallClassification by the save button.
class CallClassificationPanel : public QWidget
{
public:
    // The slide bar lies on slideBarParent (the telephony tab), beside the panel.
    CallClassificationPanel(QWidget *parent, QWidget *slideBarParent);

    // Captions and the manual or automatic layout of the agent's configuration.
    void SetWindowLanguage();

    // --- For the controller when a call ends and after it is classified ---
    // Fills the queue list, enables the panel and, with a queue to select,
    // selects it and fills the chain below it.
    void StartClassification(const QStringList &vQueues, const QString &sSelectedQueue);
    // Empties and disables everything and closes the slide bar.
    void ClearPanel();
    // Once the call is over: the slide bar closed with its ten phone rows
    // shown, disabled and empty and its agenda chooser hidden.
    void ClearLeadPhones();
    void SetLeadPhoneText(int nRow, const QString &sText);

    // --- Handlers ---
    void cboTelephonyCallClassQueueChange();
    void cboTelephonyCallClassClassificationChange();
    void cboTelephonyCallClassSubClassificationChange();
    void cboTelephonyCallClassScheduleChange();
    void cboTelephonyCallClassQueueCloseUp();
    void cboTelephonyCallClassClassificationCloseUp();
    void cboTelephonyCallClassSubClassificationCloseUp();
    void txtTelephonyCallClassDateEnter();
    // True when the picked date is taken.
    bool txtTelephonyCallClassDateAcceptDate(const QDate &tPicked);
    // True when the date passes the checks; a refused date keeps the focus
    // (or sends it back up the chain) and is remembered as refused.
    bool txtTelephonyCallClassDateExit();
    // True when the hour passes the weekday's range; a refused hour keeps the
    // focus and is remembered as refused.
    bool txtTelephonyCallClassHourExit();
    void imgTelephonyCallClassCallQualityClick(int nStar);
    void imgTelephonyCallClassSubClassificationExecuteClick();
    void imgTelephonyCallClassificationPhoneOpenClick();
    void imgTelephonyCallClassificationPhoneCloseClick();
    void cmdTelephonyCallClassSaveClick();

    // What the panel shows, as every classification of the ended call reads
    // it: the save button, the hang-up, the wrap-up's time-out, the server.
    TCallClassificationParams ShownValues() const;
    // The highest star that is on, 0 when none.
    int Quality() const;

    QComboBox *cboTelephonyCallClassQueue = nullptr;
    QComboBox *cboTelephonyCallClassClassification = nullptr;
    QComboBox *cboTelephonyCallClassSubClassification = nullptr;
    QComboBox *cboTelephonyCallClassSchedule = nullptr;
    QLineEdit *txtTelephonyCallClassDate = nullptr;
    QLineEdit *txtTelephonyCallClassHour = nullptr;
    std::array<IndexedImage *, 5> imgTelephonyCallClassCallQuality{};
    QPlainTextEdit *memTelephonyCallClassObservation = nullptr;
    QCheckBox *chkTelephonyCallClassAskRecording = nullptr;
    QPushButton *cmdTelephonyCallClassSave = nullptr;
    IndexedImage *imgTelephonyCallClassSubClassificationExecute = nullptr;
    IndexedImage *imgTelephonyCallClassificationPhoneOpen = nullptr;
    QPointer<CallClassificationSlideBar> pnlTelephonyCallClassificationSlideBar;

protected:
    void resizeEvent(QResizeEvent *event) override;
    void moveEvent(QMoveEvent *event) override;
    // Entering the date field runs its enter handler; leaving the date or the
    // hour runs its exit check.
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void BuildControls();
    void ConnectHandlers();
    void LayOut(bool bAutomatic, bool bQuality);
    // The sub-classification's 26 settings; empty when they cannot be read.
    QStringList SubClassificationParams() const;
    // The warning log and balloon of settings that cannot be read.
    void ParamsFailure(const QString &sHandler, const QString &sClassification, const QString &sSubClassification);
    void BlankDateAndHour();
    void FillList(QComboBox *list, const QStringList &vNames);
    void DropDown(QComboBox *list);
    void LayOutLeadPhones(const QStringList &vParams);
    void NarrowSubClassification();
    void PlaceSlideBar();
    // The open slide bar stays at the panel's right edge after a resize or move.
    void FollowWithSlideBar();
    void SetSlideBarHeight(int nHeight);
    void OpenCalendar();

    QCalendarWidget *calendar = nullptr;
    std::array<QLabel *, 9> vLabels{};
    std::array<QWidget *, 3> vLines{};
    // Kept from the last sub-classification whose settings were read.
    std::array<QString, 7> vWeekCalendars;
    QString sLatestDate;
    // The date as shown when leaving the field last refused it.
    QString sRefusedDate;
    // The hour as shown when leaving the field last refused it.
    QString sRefusedHour;
    int nNarrowings = 0;
    // The panel's width at its last layout, which the images beside the
    // sub-classification were placed for.
    int nLaidOutWidth = 0;
};

// The left of the date and hour boxes: 180, or further left where the panel
// is too narrow for a whole date beside the calendar button, never over the
// captions that end at nCaptionsRight.
int CallClassDateLeft(const QWidget &dateBox, int nPanelWidth, int nCaptionsRight);

// The panel the controller fills; null before the telephony tab built it.
CallClassificationPanel *CurrentCallClassificationPanel();
void SetCurrentCallClassificationPanel(CallClassificationPanel *panel);
// What the current panel shows, or the values without a panel when none is built.
TCallClassificationParams ClassificationAsPanelShows();
