/*
 * Lets server commands work on the main window's telephony controls: bring the tab forward, read a
 * control's text by its object name, fill the number box and take over the classification on the
 * panel. Lookups by name go through Control, which gives null without a main window, so callers
 * get empty text instead of a failure.
 */
#include "telephony/commands/ServerCommandWindow.h"

#include "core/records/Variables.h"
#include "telephony/classification/CallClassificationPanel.h"
#include "telephony/tab/TelephonyCallPanels.h"
#include "telephony/tab/TelephonyTab.h"
#include "ui/shell/navigation/ModuleNavigation.h"
#include "ui/shell/window/frmPrincipal.h"

#include <QComboBox>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QTextEdit>

namespace ServerCommandWindow {

namespace {

template <typename Widget>
Widget *Control(const char *sName)
{
    return frmPrincipal ? frmPrincipal->findChild<Widget *>(QString::fromLatin1(sName)) : nullptr;
}

}

void ShowTelephonyTab()
{
    // The number box is on screen only while the telephony tab is.
    const auto *number = Control<QComboBox>("cboTelephonyNumber");
    // A number box that cannot be found counts as not visible, so the click is still sent then.
    if (frmPrincipal && frmPrincipal->navigation && !(number && number->isVisible()))
        frmPrincipal->navigation->cmdTelephonyClick();
}

QString ControlText(const char *sName)
{
    // findChild matches the type as well as the name, so a name held by a line edit gives null
    // here and falls through to the next try.
    if (const auto *combo = Control<QComboBox>(sName))
        return combo->currentText();
    if (const auto *edit = Control<QLineEdit>(sName))
        return edit->text();
    if (const auto *memo = Control<QPlainTextEdit>(sName))
        return memo->toPlainText();
    if (const auto *rich = Control<QTextEdit>(sName))
        return rich->toPlainText();
    return {};
}

void SetNumberBox(const QString &sNumber)
{
    // Through the box's own path, so that the typed digits are the number shown.
    if (TelephonyTab *tab = CurrentTelephonyTab(); tab && tab->CallPanels())
        tab->CallPanels()->ShowNumber(sNumber);
}

TCallClassificationParams ClassificationAsShown()
{
    // The server classifies for the agent himself, without the lead.
    TCallClassificationParams params = ClassificationAsPanelShows();
    params.bIgnoreErrors = true;
    params.bAutoClassification = true;
    // The values set from here on replace whatever the panel supplied, so they must come after the
    // copy is taken.
    params.nAutoClassificationType = 3;
    params.sAgenteCod = MyLoginConf.sAgenteCod;
    params.sLeadID.clear();
    params.sLeadPhoneID.clear();
    params.sMailingID.clear();
    params.sLeadNextDialPhoneID.clear();
    return params;
}

}
