/*
 * Builds the telephony tab's layout and applies the states handed to it to the controls. The
 * constructor puts the action bar across the top and the side bar and customer area below, then
 * creates the helpers that need those parts. ShowState, ApplyCallControls and ShowRinging carry
 * later changes to the controls, many of which are found by object name, so those names must stay
 * as they are. InstallTelephonyTab ties it together: it creates the tab on its page, makes it the
 * current one and passes on the widgets that are painted from elsewhere.
 */
#include "telephony/tab/TelephonyTab.h"

#include "core/records/Variables.h"
#include "platform/ui/look/IndexedImage.h"
#include "platform/ui/controls/PageControl.h"
#include "telephony/classification/CallClassificationPanel.h"
#include "telephony/calls/SipStateLook.h"
#include "telephony/tab/TelephonyActionBar.h"
#include "telephony/tab/TelephonyButtonHover.h"
#include "telephony/transfers/TelephonyTargetPanelHandlers.h"
#include "telephony/transfers/TelephonyTargetPanels.h"
#include "telephony/tab/TelephonyCallInfoPanel.h"
#include "telephony/tab/TelephonyCallPanels.h"
#include "telephony/customer/TelephonyCustomerArea.h"
#include "telephony/tab/TelephonyImages.h"
#include "telephony/tab/TelephonyStatusPanel.h"
#include "ui/shell/reads/BusyBarTrack.h"
#include "ui/shell/window/frmPrincipal.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGridLayout>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QStackedWidget>
#include <QVBoxLayout>

namespace {

constexpr int nSideBarWidth = 274;
constexpr int nRingingHeight = 50;

// A QPointer turns null by itself when the tab is destroyed, so CurrentTelephonyTab does not hand
// out a dangling pointer.
QPointer<TelephonyTab> currentTab;

// Without the auto-fill flag a child widget leaves its background to its parent, and the palette
// colour would not show.
void Fill(QWidget &widget, const QColor &colour)
{
    widget.setAutoFillBackground(true);
    QPalette palette = widget.palette();
    palette.setColor(QPalette::Window, colour);
    widget.setPalette(palette);
}

} // namespace

TelephonyTab::TelephonyTab(QWidget &tabTelephony, IndexedImage *cmdTelephonyImage)
    : QWidget(&tabTelephony), imgCmdTelephony(cmdTelephonyImage)
{
    setObjectName(QStringLiteral("pnlTelephonyTab"));
    // The page's layout makes the tab fill the page and follow its size. The page is also the Qt
    // parent, so it deletes the tab.
    auto *pageLayout = new QVBoxLayout(&tabTelephony);
    pageLayout->setContentsMargins(0, 0, 0, 0);
    pageLayout->addWidget(this);

    pnlTelephonyActions = new TelephonyActionBar(this);
    // Kept under its own type here because the customer area takes a stacked widget, while the
    // member holds it as a plain QWidget.
    auto *callInfoPages = new QStackedWidget(this);
    pgcTelephonyCallInfo = callInfoPages;
    pgcTelephonyCallInfo->setObjectName(QStringLiteral("pgcTelephonyCallInfo"));
    Fill(*pgcTelephonyCallInfo, Qt::white);

    auto *layout = new QGridLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    layout->addWidget(pnlTelephonyActions, 0, 0, 1, 2);
    // BuildSideBar also sets the ringing, status and call information pointers, so it must run
    // before the call panels below dereference them.
    layout->addWidget(BuildSideBar(), 1, 0);
    layout->addWidget(InstallTelephonyCustomerArea(*callInfoPages), 1, 1);
    // The stretch gives all spare width to the customer area, as the side bar is fixed at 274, and
    // all spare height to the row under the action bar.
    layout->setColumnStretch(1, 1);
    layout->setRowStretch(1, 1);
    // The customer history's busy bar runs across the whole tab, under the action bar.
    BuildBusyBarTrack(*pnlTelephonyActions, QStringLiteral("pnlTelephonyCustomerInfoHistory"));

    callPanels = new TelephonyCallPanels(*this, *pnlTelephonyActions, *pnlTelephonyCallRinging, *pnlTelephonyCallInfo);
    new TelephonyButtonHover(*this);
    auto *targetPanels = new TelephonyTargetPanels(this);
    // Both hooks capture the tab and look up callPanels when they are called, so opening a target
    // panel can close the others through the one object that manages them.
    targetPanels->CloseOtherPanels = [this](QWidget *panel) { callPanels->CloseOthers(panel); };
    targetPanels->CloseDynamicPanels = [this] { callPanels->CloseAll(); };
    SetCurrentTargetPanels(targetPanels);
    ConnectTargetPanels(*targetPanels, *this);

    // Runs last, when the controls that take captions have been built.
    SetWindowLanguage();
}

QWidget *TelephonyTab::BuildSideBar()
{
    pnlTelephonyCallSideBar = new QWidget(this);
    pnlTelephonyCallSideBar->setObjectName(QStringLiteral("pnlTelephonyCallSideBar"));
    pnlTelephonyCallSideBar->setFixedWidth(nSideBarWidth);
    Fill(*pnlTelephonyCallSideBar, QColor(0xF3, 0xF3, 0xF3));
    auto *column = new QVBoxLayout(pnlTelephonyCallSideBar);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(0);
    // The ringing panel is first and starts hidden. A hidden widget takes no room in the layout,
    // so showing it pushes the status bar and what follows down by 50.
    column->addWidget(BuildRingingPanel(pnlTelephonyCallSideBar));
    pnlTelephonyCallStatus = new TelephonyStatusPanel(pnlTelephonyCallSideBar);
    column->addWidget(pnlTelephonyCallStatus);
    pnlTelephonyCallInfo = new TelephonyCallInfoPanel(pnlTelephonyCallSideBar);
    column->addWidget(pnlTelephonyCallInfo);
    auto *classification = new CallClassificationPanel(pnlTelephonyCallSideBar, this);
    SetCurrentCallClassificationPanel(classification);
    // The stretch of 1 gives this panel the height the others leave over.
    column->addWidget(classification, 1);
    return pnlTelephonyCallSideBar;
}

QWidget *TelephonyTab::BuildRingingPanel(QWidget *parent)
{
    pnlTelephonyCallRinging = new QWidget(parent);
    pnlTelephonyCallRinging->setObjectName(QStringLiteral("pnlTelephonyCallRinging"));
    pnlTelephonyCallRinging->setFixedHeight(nRingingHeight);
    Fill(*pnlTelephonyCallRinging, QColor(0xFF, 0xF4, 0xDC));
    const QMap<int, QPixmap> pictures = TelephonyRingingImages();
    // The buttons differ in name, first picture and left edge alone. The names are what other code
    // can find them by, as no member keeps them.
    const auto button = [&](const char *name, int nImage, int nLeft) {
        auto *image = new IndexedImage(pnlTelephonyCallRinging);
        image->setObjectName(QString::fromLatin1(name));
        image->SetImages(pictures);
        image->SetImageIndex(nImage);
        image->setGeometry(nLeft, 10, 121, 30);
    };
    button("imgTelephonyCallRingingAnswer", 0, 10);
    // Measured from the right edge: 274 - 121 - 10 is 143, which leaves 12 between this button and
    // the other one, ending at 131.
    button("imgTelephonyCallRingingReject", 2, nSideBarWidth - 121 - 10);
    pnlTelephonyCallRinging->hide();
    return pnlTelephonyCallRinging;
}

void TelephonyTab::ShowState(const TSipStateLook &look)
{
    pnlTelephonyCallStatus->ShowStatus(look.sStatus, look.clPanel, look.bWhiteFont);
    // A negative index means the state has no toolbar picture of its own, so the previous one
    // stays while the status bar has already changed.
    if (look.nToolbarImage < 0)
        return;
    // Remembered even when there is no toolbar image to paint, so ToolbarImage still answers with
    // the last state's index.
    nToolbarImage = look.nToolbarImage;
    if (imgCmdTelephony)
        imgCmdTelephony->SetImageIndex(nToolbarImage);
}

void TelephonyTab::ApplyCallControls(const TCallControlsState &state)
{
    // Must come before the choice and route rules below, which override it; run afterwards, it
    // could enable a button again that is still waiting for a target.
    for (auto it = state.vEnabled.cbegin(); it != state.vEnabled.cend(); ++it)
        if (auto *control = findChild<QWidget *>(it.key()))
            control->setEnabled(it.value());
    // A button that dials the target chosen in its list waits for that choice.
    const auto waitForChoice = [this](const char *sList, std::initializer_list<const char *> vButtons) {
        // An index of -1 means nothing is chosen. This helper just disables: with a choice made,
        // or without the list, the buttons keep the state set above.
        const auto *list = findChild<QComboBox *>(QString::fromLatin1(sList));
        if (!list || list->currentIndex() >= 0)
            return;
        for (const char *sButton : vButtons)
            if (auto *button = findChild<QWidget *>(QString::fromLatin1(sButton)))
                button->setEnabled(false);
    };
    waitForChoice("cboTelephonyConference", {"cmdTelephonyConference"});
    waitForChoice("cboTelephonySpy", {"cmdTelephonySpyConfidential", "cmdTelephonySpyInteractive"});
    // The final word on the route list, whatever the map said: three routes and no read-only flag
    // enable it, while one route or the flag disables it.
    if (auto *route = findChild<QComboBox *>(QStringLiteral("cboTelephonyRoute")))
        route->setEnabled(!state.bRouteReadOnly && route->count() != 1); // a single route is fixed
    // Read-only instead of disabled, so the number can still be selected and copied. These action
    // bar controls are used without a null check and have to exist, unlike those looked up by name
    // above.
    pnlTelephonyActions->cboTelephonyNumber->lineEdit()->setReadOnly(state.bNumberReadOnly);
    pnlTelephonyActions->Image(QStringLiteral("imgTelephonyDialHangup"))->SetImageIndex(state.nDialHangupImage);
    pnlTelephonyActions->Image(QStringLiteral("imgTelephonyMicMute"))->setVisible(state.bMicMuteVisible);
}

void TelephonyTab::ShowRinging(bool bRinging)
{
    pnlTelephonyCallRinging->setVisible(bRinging);
}

// Works from the panel's present height, so it has to be called again after that changes.
// Positions across and widths are kept.
void TelephonyTab::LayOutClassificationPanel()
{
    auto *panel = findChild<QWidget *>(QStringLiteral("pnlTelephonyCallClassification"));
    if (!panel)
        return;
    const int nHeight = panel->height();
    // Leaves a strip of 35 at the bottom for the check box and button: in a panel 300 high, a memo
    // starting at 60 becomes 205 high and ends at 265.
    if (auto *memo = panel->findChild<QPlainTextEdit *>(QStringLiteral("memTelephonyCallClassObservation")))
        memo->resize(memo->width(), nHeight - memo->y() - 35);
    if (auto *check = panel->findChild<QCheckBox *>(QStringLiteral("chkTelephonyCallClassAskRecording")))
        check->move(check->x(), nHeight - check->height() - 7);
    if (auto *save = panel->findChild<QPushButton *>(QStringLiteral("cmdTelephonyCallClassSave")))
        save->move(save->x(), nHeight - save->height() - 5);
}

// Gathers controls from the call information panel, the status bar and the action bar into one
// record. The tab's child widgets keep ownership, so the pointers are good only while the tab
// lives.
TTelephonyPanelWidgets TelephonyTab::PanelWidgets() const
{
    TTelephonyPanelWidgets widgets;
    widgets.lblTelephonyCallInfoQueueWaiting = pnlTelephonyCallInfo->lblTelephonyCallInfoQueueWaiting;
    widgets.lblTelephonyCallInfoQueueInfoAbandoned = pnlTelephonyCallInfo->lblTelephonyCallInfoQueueInfoAbandoned;
    widgets.imgTelephonyCallInfoAnswerDuration = pnlTelephonyCallStatus->imgTelephonyCallInfoAnswerDuration;
    widgets.lblTelephonyCallInfoAnswerDuration = pnlTelephonyCallStatus->lblTelephonyCallInfoAnswerDuration;
    widgets.lblTelephonyCallInfoProtocolDesc = pnlTelephonyCallInfo->lblTelephonyCallInfoProtocolDesc;
    widgets.lblTelephonyCallInfoProtocol = pnlTelephonyCallInfo->lblTelephonyCallInfoProtocol;
    widgets.lblTelephonyCallInfoCtrlID = pnlTelephonyCallInfo->lblTelephonyCallInfoCtrlID;
    widgets.lblTelephonyCallInfoHistID = pnlTelephonyCallInfo->lblTelephonyCallInfoHistID;
    widgets.imgTelephonyRecord = pnlTelephonyActions->Image(QStringLiteral("imgTelephonyRecord"));
    return widgets;
}

TelephonyTab *CurrentTelephonyTab()
{
    return currentTab;
}

// Does not take ownership and leaves the previous tab undeleted; null clears the current one.
void SetCurrentTelephonyTab(TelephonyTab *tab)
{
    currentTab = tab;
}

TelephonyTab *InstallTelephonyTab(TfrmPrincipal &window)
{
    auto *page = window.pgcMain->findChild<QWidget *>(QStringLiteral("tabTelephony"));
    // Without the page nothing is built, and both the current tab and the registered widgets stay
    // as they were.
    if (!page)
        return nullptr;
    // The toolbar image may be missing: the tab then gets null and ShowState skips painting it.
    auto *tab = new TelephonyTab(*page, window.findChild<IndexedImage *>(QStringLiteral("imgCmdTelephony")));
    SetCurrentTelephonyTab(tab);
    // Possible only after the constructor has run, as it reads pointers the constructor fills in.
    SetTelephonyPanelWidgets(tab->PanelWidgets());
    return tab;
}
