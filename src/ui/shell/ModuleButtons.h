#pragma once

#include "login/WorkingDayParts.h"

class QLabel;
class QMenu;
class QToolButton;
class QWidget;

// The module buttons of the toolbar, the CRM and self-management menus and
// the pause selector, as far as the start of the working day uses them. Built
// into the main window's toolbar; every control carries its control name.
class ModuleButtons
{
public:
    explicit ModuleButtons(QWidget &toolbar);

    // Captions in the current language.
    void Translate();
    void Enable(const TModuleControls &controls);

private:
    QToolButton *AddButton(QWidget &toolbar, const char *name);

    QToolButton *pnlCmdTelephony = nullptr;
    QToolButton *pnlCmdChat = nullptr;
    QToolButton *pnlCmdOfflineMessage = nullptr;
    QToolButton *pnlCmdDatebook = nullptr;
    QToolButton *pnlCmdCRM = nullptr;
    QToolButton *pnlCmdFaq = nullptr;
    QToolButton *pnlCmdSelfManagement = nullptr;
    QLabel *imgCmdCRMArrowDown = nullptr;
    QLabel *imgCmdSelfManagementArrowDown = nullptr;
    QMenu *mnuCRM = nullptr;
    QMenu *mnuSelfManagement = nullptr;
};
