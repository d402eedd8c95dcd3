#include "ui/shell/window/MainWindowWorkingDayParts.h"

#include "core/records/Translate.h"
#include "core/records/Variables.h"
#include "core/records/LoginConf.h"
#include "core/util/Guard.h"
#include "ui/shell/keys/MainWindowKeys.h"
#include "ui/shell/layout/AgentBox.h"
#include "ui/shell/navigation/FaqPage.h"
#include "ui/shell/navigation/GoBackTrail.h"
#include "ui/shell/navigation/ModuleNavigation.h"
#include "ui/shell/layout/RedButton.h"
#include "ui/shell/layout/ShellTextRows.h"
#include "ui/shell/layout/WindowLayout.h"
#include "ui/shell/window/frmPrincipal.h"
#include "ui/texts/WindowTextApplier.h"

#include <QComboBox>
#include <QLabel>
#include <QLayout>
#include <QStatusBar>
#include <QTimer>

namespace {

TMainModuleType_OPT ModuleOf(TFirstModule tModule)
{
    switch (tModule) {
    case TFirstModule::Telephony: return MODULE_TELEPHONY;
    case TFirstModule::Chat: return MODULE_CHAT;
    case TFirstModule::OfflineMessage: return MODULE_OFFLINEMESSAGE;
    case TFirstModule::Datebook: return MODULE_DATEBOOK;
    case TFirstModule::Contacts: return MODULE_CRM_CONTACTS;
    case TFirstModule::Leads: return MODULE_CRM_LEADS;
    case TFirstModule::Proposals: return MODULE_CRM_PROPOSALS;
    case TFirstModule::History: return MODULE_HISTORY;
    case TFirstModule::SystemInfo: return MODULE_SYSTEMINFO;
    }
    return MODULE_SYSTEMINFO;
}

} // namespace

MainWindowWorkingDayParts::MainWindowWorkingDayParts(TfrmPrincipal &mainWindow)
    : window(mainWindow), buttons(*mainWindow.moduleButtons)
{
    // The pause selector lives in the toolbar's pause panel.
    cboPause = window.findChild<QComboBox *>(QStringLiteral("cboPause"));
    if (!cboPause) {
        auto *panel = window.findChild<QWidget *>(QStringLiteral("pnlPauseInfo"));
        cboPause = new QComboBox(panel);
        cboPause->setObjectName(QStringLiteral("cboPause"));
        cboPause->setMinimumWidth(180);
        if (!panel->layout())
            new QHBoxLayout(panel);
        panel->layout()->addWidget(cboPause);
    }
}

void MainWindowWorkingDayParts::ResizeWindow(bool bForced)
{
    // The start-up leaves polishing to the first showing; the layout measures
    // the widgets with the skin's fonts and margins applied.
    window.ensurePolished();
    window.windowLayout->ResizeWindow(bForced);
}

void MainWindowWorkingDayParts::SetWindowLanguage()
{
    guarded(QStringLiteral("TfrmPrincipal.SetWindowLanguage"), LOG_TYPE_APP,
            duringProcess(QStringLiteral("SetWindowLanguage")), false, [this] {
                DressFrame();
                SetTabsLanguage();
                if (window.faqPage)
                    window.faqPage->SetWindowLanguage();
                ShowCallCustomerForm();
                // The window opens on the telephony tab when the agent may use it.
                window.navigation->cmdTelephonyClick();
                return true;
            });
}

void MainWindowWorkingDayParts::SetTabsLanguage() {}

// The call's customer form is the telephony tab's page the agent sees first.
void MainWindowWorkingDayParts::ShowCallCustomerForm()
{
    if (!window.Keys)
        return;
    const auto &clicks = window.Keys->Hooks.SideBarImageClicks;
    const auto click = clicks.find(QStringLiteral("imgTelephonyCustomerInfoClick"));
    if (click == clicks.end() || !click->second)
        return;
    guarded(QStringLiteral("TfrmPrincipal.SetWindowLanguage"), LOG_TYPE_APP,
            duringProcess(QStringLiteral("imgTelephonyCustomerInfoClick")), false, [&] {
                click->second(0);
                return true;
            });
}

void MainWindowWorkingDayParts::DressFrame()
{
    window.setWindowTitle(Tr(untTranslate::PROGRAM_TITLE));
    window.pnlAppRedButton->ShowState(false);
    WindowTextApplier::Apply(*window.pnlAppRedButton, ShellTextRows(), nLanguage);
    if (window.tbrMain->height() < 89) {
        window.tbrMain->setFixedHeight(89);
        window.tbrMain->move(0, 0);
    }

    GoBackTrail::Reset(MyWindowComponentInfo.MyHistoryGoBackInfo);
    QLabel *goBackImage = window.navigation->imgMainHistoryGoBack;
    goBackImage->move(0, 0);
    goBackImage->setEnabled(false);
    goBackImage->setToolTip(QString());
    if (QWidget *goBack = window.navigation->pnlMainHistoryGoBack) {
        goBack->setFixedSize(goBackImage->size());
        goBack->setAutoFillBackground(true);
        QPalette palette = goBack->palette();
        palette.setColor(QPalette::Window, WindowTextApplier::WindowColour(MyThemeColors.nToolbarNormal));
        goBack->setPalette(palette);
    }

    buttons.Translate();
    // The captions set the buttons' widths, which the toolbar's layout shares out.
    MyWindowComponentInfo.MyMainPageControlResizeInfo.bGeneralResized = false;
    if (auto *agent = window.findChild<AgentBox *>(QStringLiteral("pnlUserInfo")))
        agent->ShowAgent(MyLoginConf);
}

void MainWindowWorkingDayParts::EnableModuleControls(const TModuleControls &controls)
{
    buttons.Enable(controls);
}

void MainWindowWorkingDayParts::StopMainTimer()
{
    window.tmrMain->stop();
}

void MainWindowWorkingDayParts::StartTimers()
{
    window.tmrMain->setInterval(5000);
    window.tmrMain->start();
    window.tmrOneSec->start();
    window.tmrHalfSec->start();
}

int MainWindowWorkingDayParts::AddPauseItem(const QString &sText)
{
    cboPause->addItem(sText);
    cboPause->setCurrentIndex(cboPause->count() - 1);
    return cboPause->currentIndex();
}

void MainWindowWorkingDayParts::ShowMainWindow()
{
    window.show();
    window.setVisible(true);
}

void MainWindowWorkingDayParts::SetStatusBar(const QStringList &vPanels)
{
    const auto *status = window.findChild<QStatusBar *>(QStringLiteral("stbAppInfo"));
    const QList<QLabel *> panels = status->findChildren<QLabel *>(Qt::FindDirectChildrenOnly);
    for (int n = 0; n < vPanels.size() && n < panels.size(); ++n)
        panels.at(n)->setText(vPanels.at(n));
}

void MainWindowWorkingDayParts::OpenModule(TFirstModule tModule)
{
    window.navigation->OpenModule(ModuleOf(tModule));
}
