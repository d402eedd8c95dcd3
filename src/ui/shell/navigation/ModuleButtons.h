#pragma once

#include "login/workingday/WorkingDayParts.h"

#include <array>

class ModuleButton;
class QAction;
class QLabel;
class QMenu;
class QWidget;

// The seven module buttons of the toolbar, left to right, with the CRM and
// self-management menus. Every control carries its control name.
class ModuleButtons
{
public:
    explicit ModuleButtons(QWidget &toolbar);

    // The toolbar's texts in the current language (the agent and pause boxes
    // too), each button as wide as its caption needs; the toolbar takes the
    // theme's colours again.
    void Translate();
    // What the agent's configuration allows: enabled state, picture and caption colour.
    void Enable(const TModuleControls &controls);

    std::array<ModuleButton *, 7> All() const;
    // The menu item of that name, or null.
    QAction *MenuItem(const char *name) const;

    ModuleButton *pnlCmdTelephony = nullptr;
    ModuleButton *pnlCmdChat = nullptr;
    ModuleButton *pnlCmdOfflineMessage = nullptr;
    ModuleButton *pnlCmdDatebook = nullptr;
    ModuleButton *pnlCmdCRM = nullptr;
    ModuleButton *pnlCmdFaq = nullptr;
    ModuleButton *pnlCmdSelfManagement = nullptr;
    QLabel *imgCmdCRMArrowDown = nullptr;
    QLabel *imgCmdSelfManagementArrowDown = nullptr;
    QMenu *mnuCRM = nullptr;
    QMenu *mnuSelfManagement = nullptr;

private:
    void PaintToolbar();
};
