/*
 * Forwards to the main window's panelClosers, and does nothing while either is null.
 */
#include "chat/positions/ChatPanels.h"

#include "ui/shell/navigation/DynamicPanelClosers.h"
#include "ui/shell/window/frmPrincipal.h"

void CloseChatPanels()
{
    if (frmPrincipal && frmPrincipal->panelClosers)
        frmPrincipal->panelClosers->CloseChatDynamicPanels(false);
}
