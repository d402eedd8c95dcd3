#pragma once

#include "core/records/Enumerations.h"

#include <QMap>
#include <QObject>
#include <QSet>

#include <functional>

class ModuleButton;
class ModuleButtons;
class QLabel;
class QWidget;
class TfrmPrincipal;
class WindowLayout;

// The module toolbar at work: opening a module's page, the active button's
// colour and Tag, the hover colours, the CRM and self-management menus, the
// go-back button and the rule that pgcMain changes page only by code.
class ModuleNavigation : public QObject
{
public:
    ModuleNavigation(TfrmPrincipal &window, ModuleButtons &buttons, WindowLayout &layout);

    // Open their module when its button is enabled; nothing at all otherwise.
    void cmdTelephonyClick();
    void cmdChatClick();
    void cmdOfflineMessageClick();
    void cmdFaqClick();
    // Pop up the module menu under the button.
    void cmdCRMClick();
    void cmdSelfManagementClick();

    void ModuleButtonMouseEnter(ModuleButton &button);
    void ModuleButtonMouseLeave(ModuleButton &button);

    void imgMainHistoryGoBackClick();
    void imgMainHistoryGoBackMouseEnter();
    void imgMainHistoryGoBackMouseLeave();

    // Refuses every change of page asked by pgcMain's own tab row or keys.
    static void pgcMainChanging(QObject *sender, bool &bAllowChange);

    // What every module's opening shares: the go-back record, pgcMain placed
    // and showing the page, the module's button active and the page laid out.
    void ShowModulePage(TMainModuleType_OPT tModule, const char *sPageName, ModuleButton *activeButton);
    // The active button takes the hover colour and Tag 1, the others the toolbar colour and Tag 0.
    void SetActiveButton(const ModuleButton *activeButton);

    // How the modules built elsewhere open (the datebook button, the CRM and
    // self-management menu items); go-back reopens them the same way.
    void SetModuleOpener(TMainModuleType_OPT tModule, std::function<void()> open);
    // The module installed an opener of its own, beyond the shared steps.
    bool HasOwnOpener(TMainModuleType_OPT tModule) const { return ownOpeners.contains(tModule); }
    void OpenModule(TMainModuleType_OPT tModule);

    // The offline-message module's first-visit set-up, run on the first opening only.
    std::function<void()> OfflineMessageFirstVisit;
    // The click-to-call lead chooser over the window: shown again on telephony, hidden elsewhere.
    std::function<void(bool bShow)> ShowLeadChooser;
    // The FAQ page's first load.
    std::function<void()> FaqFirstOpen;

    QWidget *pnlMainHistoryGoBack = nullptr;
    QLabel *imgMainHistoryGoBack = nullptr;

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void LeadChooserFollows(bool bShow);
    void PopUpUnder(ModuleButton *button, const char *sMenu);

    TfrmPrincipal &window;
    ModuleButtons &buttons;
    WindowLayout &layout;
    QMap<TMainModuleType_OPT, std::function<void()>> openers;
    QSet<TMainModuleType_OPT> ownOpeners;
    bool bOfflineMessageVisited = false;
};
