#pragma once

#include "core/records/Variables.h"
#include "platform/ui/controls/PageControl.h"
#include "ui/shell/window/frmPrincipal.h"

// The main window's chat tab; null while there is none.
inline QWidget *MainWindowChatTab()
{
    if (!frmPrincipal || !frmPrincipal->pgcMain)
        return nullptr;
    return frmPrincipal->pgcMain->findChild<QWidget *>(QStringLiteral("tabChat"));
}

// One of the chat tab's shared slide-in panels, made hidden and in the
// agent's language the first time it is asked for; null while the main
// window has no chat tab.
template <typename Panel>
Panel *ChatTabPanel(const QString &sName)
{
    QWidget *tab = MainWindowChatTab();
    if (!tab)
        return nullptr;
    if (auto *panel = tab->findChild<Panel *>(sName))
        return panel;
    auto *panel = new Panel(tab);
    panel->SetWindowLanguage(nLanguage);
    return panel;
}
