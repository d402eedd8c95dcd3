#pragma once

#include "login/workingday/WorkingDayParts.h"
#include "ui/shell/navigation/ModuleButtons.h"

class QComboBox;
class TfrmPrincipal;

// The start of the working day on the main window: its module buttons, pause
// selector, timers, status bar and pages. The module controllers' parts keep
// the base behaviour until their modules exist.
class MainWindowWorkingDayParts : public WorkingDayParts
{
public:
    explicit MainWindowWorkingDayParts(TfrmPrincipal &window);

    void ResizeWindow(bool bForced) override;
    // Dresses the window for the agent who has just logged in, in the
    // agent's language; runs once per login.
    void SetWindowLanguage() override;
    void EnableModuleControls(const TModuleControls &controls) override;
    void StopMainTimer() override;
    void StartTimers() override;
    int AddPauseItem(const QString &sText) override;
    void ShowMainWindow() override;
    void SetStatusBar(const QStringList &vPanels) override;
    void OpenModule(TFirstModule tModule) override;

protected:
    // The texts, layout and starting state of the tabs, after the frame's.
    virtual void SetTabsLanguage();

private:
    // Caption, red button, toolbar, go-back, module buttons and menus, agent and pause boxes.
    void DressFrame();
    // The telephony tab's customer form, in front of its other pages.
    void ShowCallCustomerForm();

    TfrmPrincipal &window;
    ModuleButtons &buttons;
    QComboBox *cboPause = nullptr;
};
