/*
 * Connects the toolbar buttons, their menus and the go-back arrow to the pages of the main window.
 * Telephony, chat, offline messages and FAQ have click handlers of their own; the other modules
 * run an opener from a map, which a module can replace through SetModuleOpener. Menu items, the
 * datebook button and the go-back callback go through OpenModule, which picks between the two. The
 * click handlers and the default openers end in ShowModulePage, which passes the module to the
 * history, shows the page and marks its button as active.
 */
#include "ui/shell/navigation/ModuleNavigation.h"

#include "core/records/Variables.h"
#include "core/util/Guard.h"
#include "core/validate/Validate.h"
#include "login/windows/SmallWindowLook.h"
#include "platform/ui/controls/PopupOpeningClick.h"
#include "platform/ui/controls/ClickWatch.h"
#include "platform/ui/controls/PageControl.h"
#include "platform/ui/controls/PopupPlace.h"
#include "ui/shell/navigation/ModuleButton.h"
#include "ui/shell/navigation/ModuleButtons.h"
#include "ui/shell/navigation/ModuleIcons.h"
#include "ui/shell/navigation/ValidateGoBack.h"
#include "ui/shell/layout/WindowLayout.h"
#include "ui/shell/window/frmPrincipal.h"
#include "platform/ui/controls/PlainText.h"

#include <QAction>
#include <QLabel>
#include <QMenu>
#include <QMouseEvent>

#include <tuple>

namespace {

template <typename Body>
void Guarded(const char *sHandler, Body &&body)
{
    const QString sName = QString::fromLatin1(sHandler);
    // Builds the handler's full name, so cmdChatClick becomes TfrmPrincipal.cmdChatClick. The
    // handlers return nothing, so the lambda returns true to mark a body that ran to its end.
    guarded(QStringLiteral("TfrmPrincipal.") + sName, LOG_TYPE_APP, duringProcess(sName), false, [&] {
        body();
        return true;
    });
}

// The panel alone takes the colour: its image's hint keeps the ordinary look.
void Colour(QWidget *panel, unsigned nColour)
{
    // A plain QWidget paints a style sheet background only with this attribute. The rule selects
    // by object name, so the panel must already have one.
    panel->setAttribute(Qt::WA_StyledBackground);
    panel->setStyleSheet(
        QStringLiteral("#%1 { background: %2; }").arg(panel->objectName(), SmallWindowLook::CssColour(nColour)));
}

} // namespace

ModuleNavigation::ModuleNavigation(TfrmPrincipal &mainWindow, ModuleButtons &moduleButtons, WindowLayout &windowLayout)
    : QObject(&mainWindow), window(mainWindow), buttons(moduleButtons), layout(windowLayout)
{
    // The panel must already exist in the window under this name, as the pointer is used straight
    // away.
    pnlMainHistoryGoBack = window.findChild<QWidget *>(QStringLiteral("pnlMainHistoryGoBack"));
    Colour(pnlMainHistoryGoBack, MyThemeColors.nToolbarNormal);
    imgMainHistoryGoBack = PlainText::Label(pnlMainHistoryGoBack);
    imgMainHistoryGoBack->setObjectName(QStringLiteral("imgMainHistoryGoBack"));
    // The grey arrow is set by hand because the event filter, which swaps the picture on later
    // enabled changes, is installed only below.
    imgMainHistoryGoBack->setPixmap(GoBackIcon(false));
    imgMainHistoryGoBack->setGeometry(0, 0, 37, 44);
    imgMainHistoryGoBack->setEnabled(false);
    imgMainHistoryGoBack->installEventFilter(this);
    ClickWatch::On(imgMainHistoryGoBack, [this] { imgMainHistoryGoBackClick(); });
    // The callback leads to OpenModule, so a module opened by going back takes the same route as
    // one opened from the toolbar or a menu.
    SetGoBackButton(imgMainHistoryGoBack, [this](TMainModuleType_OPT tModule) { OpenModule(tModule); });

    window.pgcMain->OnChanging = &ModuleNavigation::pgcMainChanging;

    const std::pair<ModuleButton *, void (ModuleNavigation::*)()> clicks[] = {
        {buttons.pnlCmdTelephony, &ModuleNavigation::cmdTelephonyClick},
        {buttons.pnlCmdChat, &ModuleNavigation::cmdChatClick},
        {buttons.pnlCmdOfflineMessage, &ModuleNavigation::cmdOfflineMessageClick},
        {buttons.pnlCmdDatebook, nullptr},
        {buttons.pnlCmdCRM, &ModuleNavigation::cmdCRMClick},
        {buttons.pnlCmdFaq, &ModuleNavigation::cmdFaqClick},
        {buttons.pnlCmdSelfManagement, &ModuleNavigation::cmdSelfManagementClick},
    };
    for (const auto &[button, click] : clicks) {
        // The datebook has no handler in the table and gets its click connection below, but its
        // hover signals are connected here like the others.
        if (click)
            connect(button, &ModuleButton::clicked, this, click);
        connect(button, &ModuleButton::entered, this, [this, b = button] { ModuleButtonMouseEnter(*b); });
        connect(button, &ModuleButton::left, this, [this, b = button] { ModuleButtonMouseLeave(*b); });
    }
    // The datebook's own handler opens it once the datebook registers it.
    connect(buttons.pnlCmdDatebook, &ModuleButton::clicked, this, [this] {
        // OpenModule runs a mapped opener without looking at the button, so the enabled state is
        // checked here.
        if (buttons.pnlCmdDatebook->isEnabled())
            OpenModule(MODULE_DATEBOOK);
    });
    const std::pair<const char *, TMainModuleType_OPT> items[] = {
        {"mniContacts", MODULE_CRM_CONTACTS}, {"mniLeads", MODULE_CRM_LEADS},   {"mniProposals", MODULE_CRM_PROPOSALS},
        {"mniTickets", MODULE_CRM_TICKETS},   {"mniHistory", MODULE_HISTORY}, {"mniSystemInfo", MODULE_SYSTEMINFO},
    };
    for (const auto &[name, tModule] : items)
        connect(buttons.MenuItem(name), &QAction::triggered, this, [this, t = tModule] { OpenModule(t); });

    // Until a module installs its own opener, its page opens with the steps every module shares.
    const std::tuple<TMainModuleType_OPT, const char *, ModuleButton *> pages[] = {
        {MODULE_DATEBOOK, "tabDatebook", buttons.pnlCmdDatebook},
        {MODULE_CRM_CONTACTS, "tabContacts", buttons.pnlCmdCRM},
        {MODULE_CRM_LEADS, "tabLeads", buttons.pnlCmdCRM},
        {MODULE_CRM_PROPOSALS, "tabProposals", buttons.pnlCmdCRM},
        {MODULE_CRM_TICKETS, "tabTickets", buttons.pnlCmdCRM},
        {MODULE_HISTORY, "tabHistory", buttons.pnlCmdSelfManagement},
        {MODULE_SYSTEMINFO, "tabSystemInfo", buttons.pnlCmdSelfManagement},
    };
    // The lambdas keep the page name as a bare pointer. That holds after the array is gone because
    // the names are string literals; a temporary string would not do.
    for (const auto &[tModule, sPage, button] : pages)
        openers.insert(tModule, [this, t = tModule, p = sPage, b = button] { ShowModulePage(t, p, b); });
}

bool ModuleNavigation::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == imgMainHistoryGoBack) {
        switch (event->type()) {
        case QEvent::Enter: imgMainHistoryGoBackMouseEnter(); break;
        case QEvent::Leave: imgMainHistoryGoBackMouseLeave(); break;
        // Qt sends this event after the state has changed, so isEnabled already gives the new
        // value.
        case QEvent::EnabledChange: imgMainHistoryGoBack->setPixmap(GoBackIcon(imgMainHistoryGoBack->isEnabled())); break;
        default: break;
        }
    }
    // The events are only observed here and still go on to the label.
    return QObject::eventFilter(watched, event);
}

void ModuleNavigation::pgcMainChanging(QObject *sender, bool &bAllowChange)
{
    // Refuses the change for the control named pgcMain; another sender, or none, is allowed.
    bAllowChange = !(sender && sender->objectName() == QStringLiteral("pgcMain"));
}

void ModuleNavigation::SetActiveButton(const ModuleButton *activeButton)
{
    // Exactly one button gets Tag 1 if activeButton is in the list; with null, all are cleared.
    // Tag is what the hover handlers and PaintToolbar read later to leave the active colour alone.
    for (ModuleButton *button : buttons.All()) {
        const bool bActive = button == activeButton;
        button->Tag = bActive ? 1 : 0;
        button->SetColour(bActive ? MyThemeColors.nToolbarHover : MyThemeColors.nToolbarNormal);
    }
}

// The caller names the button because several pages share one: contacts, leads, proposals and
// tickets all light the CRM button. The page name must exist inside pgcMain.
void ModuleNavigation::ShowModulePage(TMainModuleType_OPT tModule, const char *sPageName, ModuleButton *activeButton)
{
    TValidate::SetHistoryGoBack(tModule);
    QWidget *page = window.pgcMain->findChild<QWidget *>(QString::fromLatin1(sPageName));
    layout.ChangePgcMainPosition(page);
    const int nIndex = window.pgcMain->indexOf(page);
    window.pgcMain->setTabVisible(nIndex, true);
    window.pgcMain->setCurrentIndex(nIndex);
    SetActiveButton(activeButton);
    layout.ResizeWindow(false);
}

void ModuleNavigation::LeadChooserFollows(bool bShow)
{
    // Does nothing unless a lead is being selected and the hook is installed. Telephony passes
    // true, while chat, offline messages and FAQ pass false.
    if (MyAppControl.MyTelephonyInfo.MyClickToCallLeadsInfo.bIsInSelectLead && ShowLeadChooser)
        ShowLeadChooser(bShow);
}

void ModuleNavigation::cmdTelephonyClick()
{
    // OpenModule also calls this without a click on the button, as when going back, so the enabled
    // state is checked here. The chat, offline message and FAQ handlers do the same.
    if (!buttons.pnlCmdTelephony->isEnabled())
        return;
    Guarded("cmdTelephonyClick", [this] {
        LeadChooserFollows(true);
        ShowModulePage(MODULE_TELEPHONY, "tabTelephony", buttons.pnlCmdTelephony);
    });
}

void ModuleNavigation::cmdChatClick()
{
    if (!buttons.pnlCmdChat->isEnabled())
        return;
    Guarded("cmdChatClick", [this] {
        LeadChooserFollows(false);
        ShowModulePage(MODULE_CHAT, "tabChat", buttons.pnlCmdChat);
        // Opening the page clears the unread mark of every chat position, not just of one.
        for (TChatControl &position : MyAppControl.MyChatInfo.MyChatControl)
            position.bUnreadedMessage = false;
    });
}

void ModuleNavigation::cmdOfflineMessageClick()
{
    if (!buttons.pnlCmdOfflineMessage->isEnabled())
        return;
    Guarded("cmdOfflineMessageClick", [this] {
        LeadChooserFollows(false);
        ShowModulePage(MODULE_OFFLINEMESSAGE, "tabOfflineMessage", buttons.pnlCmdOfflineMessage);
        // The flag is set only after the hook has returned. If no hook is installed yet, or it
        // throws, the next click tries again.
        if (!bOfflineMessageVisited && OfflineMessageFirstVisit) {
            OfflineMessageFirstVisit();
            bOfflineMessageVisited = true;
        }
        MyAppControl.MyOfflineMessageInfo.bUnreadedMessageIn = false;
    });
}

void ModuleNavigation::cmdFaqClick()
{
    if (!buttons.pnlCmdFaq->isEnabled())
        return;
    Guarded("cmdFaqClick", [this] {
        LeadChooserFollows(false);
        ShowModulePage(MODULE_FAQ, "tabFaq", buttons.pnlCmdFaq);
        // Runs after each click, once the page is shown; no visited flag is kept here, unlike for
        // offline messages.
        if (FaqFirstOpen)
            FaqFirstOpen();
    });
}

void ModuleNavigation::PopUpUnder(ModuleButton *button, const char *sMenu)
{
    // Right below the button; the rightmost buttons' menus end at the window's edge.
    auto *menu = button->findChild<QMenu *>(QString::fromLatin1(sMenu));
    // The place is worked out from the size hint, as the menu may not have been laid out before it
    // is first shown.
    PopupOpeningClick::PopUp(*menu, *button, PopupPlace::Under(*button, menu->sizeHint()));
}

void ModuleNavigation::cmdCRMClick()
{
    // Opens only the menu. The page changes when an item is triggered and reaches OpenModule.
    Guarded("cmdCRMClick", [this] { PopUpUnder(buttons.pnlCmdCRM, "mnuCRM"); });
}

void ModuleNavigation::cmdSelfManagementClick()
{
    Guarded("cmdSelfManagementClick", [this] { PopUpUnder(buttons.pnlCmdSelfManagement, "mnuSelfManagement"); });
}

void ModuleNavigation::ModuleButtonMouseEnter(ModuleButton &button)
{
    // The active button, with Tag 1, already has the hover colour; the same test on leaving keeps
    // it from losing that colour.
    if (button.isEnabled() && button.Tag == 0)
        button.SetColour(MyThemeColors.nToolbarHover);
}

void ModuleNavigation::ModuleButtonMouseLeave(ModuleButton &button)
{
    if (button.isEnabled() && button.Tag == 0)
        button.SetColour(MyThemeColors.nToolbarNormal);
}

void ModuleNavigation::imgMainHistoryGoBackClick()
{
    // Position -1 means an empty history, so there is nothing to go back to even if the arrow is
    // enabled.
    if (MyWindowComponentInfo.MyHistoryGoBackInfo.nCurrentPos != -1 && imgMainHistoryGoBack->isEnabled())
        TValidate::GetHistoryGoBack();
}

void ModuleNavigation::imgMainHistoryGoBackMouseEnter()
{
    if (MyWindowComponentInfo.MyHistoryGoBackInfo.nCurrentPos != -1 && imgMainHistoryGoBack->isEnabled())
        Colour(pnlMainHistoryGoBack, MyThemeColors.nToolbarHover);
}

void ModuleNavigation::imgMainHistoryGoBackMouseLeave()
{
    // Unlike entering, leaving has no condition, so the highlight also goes away when the arrow
    // was disabled under the pointer.
    Colour(pnlMainHistoryGoBack, MyThemeColors.nToolbarNormal);
}

void ModuleNavigation::SetModuleOpener(TMainModuleType_OPT tModule, std::function<void()> open)
{
    // Takes the place of the default opener from the constructor. For the four modules named in
    // OpenModule's switch the map is not consulted, so an opener set here is not run from there.
    openers.insert(tModule, std::move(open));
    ownOpeners.insert(tModule);
}

void ModuleNavigation::OpenModule(TMainModuleType_OPT tModule)
{
    switch (tModule) {
    case MODULE_TELEPHONY: cmdTelephonyClick(); return;
    case MODULE_CHAT: cmdChatClick(); return;
    case MODULE_OFFLINEMESSAGE: cmdOfflineMessageClick(); return;
    case MODULE_FAQ: cmdFaqClick(); return;
    default: break;
    }
    // A module without an entry, such as MODULE_NONE, gives an empty function and nothing happens.
    // MODULE_CRM_LEADS, by default, shows tabLeads and lights the CRM button. The opener is a
    // copy, so it may be replaced in the map while it runs.
    if (const auto open = openers.value(tModule))
        open();
}
