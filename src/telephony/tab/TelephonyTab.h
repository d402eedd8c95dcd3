#pragma once

#include "login/commands/TelephonyPanelWidgets.h"

#include <QPointer>
#include <QWidget>

class IndexedImage;
class TelephonyActionBar;
class TelephonyCallInfoPanel;
class TelephonyCallPanels;
class TelephonyStatusPanel;
class TfrmPrincipal;
struct TCallControlsState;
struct TSipStateLook;

// The telephony tab of the main window: the action bar on top, the call side
// bar (ringing panel, status bar, call information) on the left and the
// customer area beside it. The controller paints it; the tab holds layout only.
class TelephonyTab : public QWidget
{
public:
    TelephonyTab(QWidget &tabTelephony, IndexedImage *imgCmdTelephony);

    // Captions, prompt and the rows the agent's configuration shows.
    void SetWindowLanguage();

    // The status bar and the toolbar's telephony image of a line state.
    void ShowState(const TSipStateLook &look);
    // Enabled states, images and read-only flags of the call controls; a
    // control that is not built is skipped.
    void ApplyCallControls(const TCallControlsState &state);
    void ShowRinging(bool bRinging);
    // The classification panel's memo, check box and save button keep to
    // its bottom edge, when the panel is there.
    void LayOutClassificationPanel();

    TelephonyStatusPanel *StatusPanel() const { return pnlTelephonyCallStatus; }
    TelephonyCallPanels *CallPanels() const { return callPanels; }
    TelephonyCallInfoPanel *CallInfoPanel() const { return pnlTelephonyCallInfo; }
    int ToolbarImage() const { return nToolbarImage; }
    TTelephonyPanelWidgets PanelWidgets() const;

private:
    QWidget *BuildSideBar();
    QWidget *BuildRingingPanel(QWidget *parent);

    QPointer<IndexedImage> imgCmdTelephony;
    int nToolbarImage = 0;
    TelephonyActionBar *pnlTelephonyActions = nullptr;
    QWidget *pnlTelephonyCallSideBar = nullptr;
    QWidget *pnlTelephonyCallRinging = nullptr;
    TelephonyStatusPanel *pnlTelephonyCallStatus = nullptr;
    TelephonyCallInfoPanel *pnlTelephonyCallInfo = nullptr;
    QWidget *pgcTelephonyCallInfo = nullptr;
    TelephonyCallPanels *callPanels = nullptr;
};

// The tab the controller paints; null before start-up built it (and in tests
// that need no window).
TelephonyTab *CurrentTelephonyTab();
void SetCurrentTelephonyTab(TelephonyTab *tab);

// Builds the tab on the main window's telephony page, makes it the one the
// controller paints and hands its call-information controls to the main
// controller.
TelephonyTab *InstallTelephonyTab(TfrmPrincipal &window);
