/*
 * Applies to the main window what the start of the working day asks for: captions, enabled
 * modules, timers, pause entries, status texts and the page to open. The constructor finds or
 * makes the pause selector and builds the module buttons into the toolbar; later calls work on
 * these two or on the window's own controls. Several controls are found by object name, so
 * renaming one means changing the text here too.
 */
#include "ui/shell/MainWindowWorkingDayParts.h"

#include "core/records/Translate.h"
#include "core/records/Variables.h"
#include "ui/shell/frmPrincipal.h"

#include <QComboBox>
#include <QLabel>
#include <QLayout>
#include <QStackedWidget>
#include <QStatusBar>
#include <QTimer>

namespace {

const char *PageOf(TFirstModule tModule)
{
    switch (tModule) {
    case TFirstModule::Telephony: return "tabTelephony";
    case TFirstModule::Chat: return "tabChat";
    case TFirstModule::OfflineMessage: return "tabOfflineMessage";
    case TFirstModule::Datebook: return "tabDatebook";
    case TFirstModule::Contacts: return "tabContacts";
    case TFirstModule::Leads: return "tabLeads";
    case TFirstModule::Proposals: return "tabProposals";
    case TFirstModule::History: return "tabHistory";
    case TFirstModule::SystemInfo: return "tabSystemInfo";
    }
    // A value that matches no case falls back to the system information page.
    return "tabSystemInfo";
}

} // namespace

MainWindowWorkingDayParts::MainWindowWorkingDayParts(TfrmPrincipal &mainWindow)
    : window(mainWindow), buttons(*mainWindow.tbrMain)
{
    // The pause selector lives in the toolbar's pause panel.
    cboPause = window.findChild<QComboBox *>(QStringLiteral("cboPause"));
    // A selector already in the window, such as the one PauseBar makes, is reused; a second one of
    // the same name would make the lookup ambiguous.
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

void MainWindowWorkingDayParts::ResizeWindow(bool)
{
    // Lays the window out at once instead of waiting for the event loop, so the sizes are current
    // before the flag is set.
    window.centralWidget()->layout()->activate();
    MyWindowComponentInfo.MyMainPageControlResizeInfo.bGeneralResized = true;
}

void MainWindowWorkingDayParts::SetWindowLanguage()
{
    window.setWindowTitle(Tr(untTranslate::PROGRAM_TITLE));
    buttons.Translate();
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
    // Labels are filled in child order, and the shorter list sets the end: two texts for four
    // labels leave the last two as they were.
    const QList<QLabel *> panels = status->findChildren<QLabel *>(Qt::FindDirectChildrenOnly);
    for (int n = 0; n < vPanels.size() && n < panels.size(); ++n)
        panels.at(n)->setText(vPanels.at(n));
}

void MainWindowWorkingDayParts::OpenModule(TFirstModule tModule)
{
    if (auto *page = window.pgcMain->findChild<QWidget *>(QString::fromLatin1(PageOf(tModule))))
        window.pgcMain->setCurrentWidget(page);
}
