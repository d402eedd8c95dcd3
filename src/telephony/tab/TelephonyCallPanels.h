#pragma once

#include "telephony/tab/TelephonyAudioControl.h"
#include "ui/shell/navigation/DynamicPanelClosers.h"

#include <QObject>
#include <QPointer>
#include <QStringList>

class IndexedImage;
class QComboBox;
class QLabel;
class TelephonyActionBar;
class TelephonyCallInfoPanel;
class TelephonyDialPad;

// What the number box shows: the prompt, or a number with its caret and selection.
struct TNumberBoxView {
    bool bPrompt = true;
    int nCaret = 0;
    int nSelectionStart = -1;
    int nSelectionLength = 0;
};

// The call buttons of the telephony tab and their slide-in panels (route,
// dial pad, audio control): the click handlers, the number box, and what the
// controller shows on them. At most one slide-in panel of the tab is open.
class TelephonyCallPanels : public QObject
{
public:
    TelephonyCallPanels(QWidget &tab, TelephonyActionBar &bar, QWidget &ringingPanel,
                        TelephonyCallInfoPanel &callInfo);

    // The agent's routes, volumes and last calls, once the login loaded them.
    void StartOfDay();

    // --- Handlers other parts run ---
    void DialHangupClick();
    void HoldClick();
    void MuteClick(TMuteKind tKind) { pnlTelephonyAudioControl->MuteClick(tKind); }
    // Opens the route panel with its list dropped down.
    void DropDownRoutes();
    void RejectClick();
    // Closes every open slide-in panel of the tab.
    void CloseAll();
    // Before a panel opens or closes: every other open panel of the tab is
    // closed through its button, and the other buttons take their resting look.
    void CloseOthers(const QWidget *panel);
    // The tab's eight slide-in panels with their buttons' click and pointer-leave.
    std::vector<TSlideInPanel> SlideIns() const;

    QComboBox *NumberBox() const { return cboTelephonyNumber; }
    TelephonyDialPad *DialPad() const { return pnlTelephonyDialPad; }
    QString RouteShown() const;

    // --- What the controller shows ---
    TNumberBoxView NumberView() const;
    // sNumber with the caret at nCaret (-1: at the end).
    void ShowNumber(const QString &sNumber, int nCaret = -1);
    // The prompt, and no typed number.
    void ShowPrompt();
    // An empty box and no typed number, as a call begins; the prompt comes
    // back when the agent leaves the box or the call ends.
    void ClearNumber();
    void FillLastCalls(const QStringList &vNumbers);
    void SelectDefaultRoute();
    void ClearCallIds();
    void ResetDurationClock();
    void ShowDoNotDisturb(bool bOn);
    void ShowAutoAnswer(bool bOn);
    void ShowRecordingMode(bool bEnabled, bool bAutomatic);
    void ShowRecording(bool bOn);

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    QWidget *BuildRoutePanel();
    void Connect(const char *sImage, void (TelephonyCallPanels::*handler)());
    // Closes the other open panels through their buttons, then opens or closes this one.
    void Toggle(QWidget *panel, const char *sButton, int nHoverImage, int nPressedImage);
    void DNDClick();
    void RecordClick();
    void VoiceMailClick();
    void RouteClick();
    void DialPadClick();
    void AudioControlClick();
    void AnswerClick();
    bool NumberBoxEvent(QEvent *event);
    // A box showing the prompt is emptied for typing.
    void ClearPrompt();
    IndexedImage *Image(const char *sName) const;

    QWidget &tab;
    TelephonyActionBar &bar;
    TelephonyCallInfoPanel &callInfo;
    QComboBox *cboTelephonyNumber;
    // The number box's editor, known without asking the box: the filter still
    // sees its events while the box is being destroyed, when the editor is no
    // longer a line edit and is only compared as an object.
    QPointer<QObject> numberEdit;
    QWidget *pnlTelephonyRoute = nullptr;
    QComboBox *cboTelephonyRoute = nullptr;
    TelephonyDialPad *pnlTelephonyDialPad = nullptr;
    TelephonyAudioControl *pnlTelephonyAudioControl = nullptr;
};
