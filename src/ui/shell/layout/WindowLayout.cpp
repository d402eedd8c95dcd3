/*
 * Computes where the main window's parts go and remembers what is already laid out. ResizeWindow
 * settles the Qt layouts first, then fits the toolbar and the shown page if their flags in
 * MyWindowComponentInfo are still clear, and finally places the page control, the go-back panel
 * and the lead chooser. The flags are set here and have to be cleared elsewhere before a part is
 * laid out again. A move of the window reaches PlaceLeadChooser through the event filter, without
 * a new layout.
 */
#include "ui/shell/layout/WindowLayout.h"

#include "core/records/Variables.h"
#include "core/util/Guard.h"
#include "platform/ui/controls/PageControl.h"
#include "ui/shell/layout/AgentBox.h"
#include "ui/shell/navigation/ModuleButton.h"
#include "ui/shell/navigation/ModuleButtons.h"
#include "ui/shell/pause/PauseBar.h"
#include "ui/shell/window/frmPrincipal.h"

#include <QEvent>
#include <QLabel>
#include <QLayout>
#include <QStatusBar>

#include <algorithm>
#include <cmath>

namespace {

// The agent box's width. Where the window is narrower than the two boxes and
// the module buttons in the agent's language need (at 1024 pixels, in every
// language), the agent box gives up the few missing pixels, down to the width
// that still shows its login time and durations whole, so that every module
// button stays whole on screen.
constexpr int nUserInfoWidth = 256;
constexpr int nUserInfoSmallest = 224;
constexpr int nPauseInfoWidth = 236;

int Round(double x)
{
    // In the default rounding mode halves go to the even number: 252.5 gives 252 and 253.5 gives
    // 254.
    return static_cast<int>(std::nearbyint(x));
}

// The per-page flags of the pages that have a layout of their own.
bool *ResizedFlag(const QString &sPageName)
{
    TMainPageControlResizeInfo &info = MyWindowComponentInfo.MyMainPageControlResizeInfo;
    // Pointers to members let one constant table serve the shared record: the lookup yields the
    // address of the live flag, which the caller can read and set.
    static const QMap<QString, bool TMainPageControlResizeInfo::*> flags{
        {QStringLiteral("tabTelephony"), &TMainPageControlResizeInfo::bTelephonyResized},
        {QStringLiteral("tabChat"), &TMainPageControlResizeInfo::bChatResized},
        {QStringLiteral("tabHistory"), &TMainPageControlResizeInfo::bHistoryResized},
        {QStringLiteral("tabSystemInfo"), &TMainPageControlResizeInfo::bSystemInfoResized},
        {QStringLiteral("tabContacts"), &TMainPageControlResizeInfo::bContactsResized},
        {QStringLiteral("tabLeads"), &TMainPageControlResizeInfo::bLeadsResized},
        {QStringLiteral("tabProposals"), &TMainPageControlResizeInfo::bProposalsResized},
        {QStringLiteral("tabTickets"), &TMainPageControlResizeInfo::bTicketsResized},
        {QStringLiteral("tabDatebook"), &TMainPageControlResizeInfo::bDatebookResized},
        {QStringLiteral("tabOfflineMessage"), &TMainPageControlResizeInfo::bOfflineMessageResized},
    };
    const auto found = flags.constFind(sPageName);
    // Null tells LayOutShownPage that the page has no flag, and then a layout registered for that
    // name is not run from there.
    return found == flags.constEnd() ? nullptr : &(info.*found.value());
}

template <typename Widget = QWidget>
Widget *Named(const QWidget &parent, const char *name)
{
    return parent.findChild<Widget *>(QString::fromLatin1(name));
}

} // namespace

WindowLayout::WindowLayout(TfrmPrincipal &mainWindow, ModuleButtons &moduleButtons)
    : QObject(&mainWindow), window(mainWindow), buttons(moduleButtons)
{
    window.installEventFilter(this);
}

QPoint WindowLayout::OuterOrigin(const QWidget &window)
{
    // Takes off 8 pixels at the left and 39 - 8 = 31 at the top: a client area at (100, 100) gives
    // (92, 69).
    return window.mapToGlobal(QPoint(0, 0)) - QPoint(nFrameWidth / 2, nFrameHeight - nFrameWidth / 2);
}

QRect WindowLayout::PgcMainGeometry(const QString &sPageName, QSize clientSize, int nToolbarHeight,
                                    int nStatusBarHeight)
{
    // With a client area of 1008 x 729, a toolbar ending at 60 and a status strip of 20, the
    // window counts as 1024 x 768. An ordinary page gets (-4, 36) and 1016 x 677, so it reaches 4
    // pixels past the client area at both sides.
    const int nWindowWidth = clientSize.width() + nFrameWidth;
    const int nWindowHeight = clientSize.height() + nFrameHeight;
    // The CRM and datebook pages bring their own page control, whose tab row
    // hides under the toolbar.
    static const QStringList crmPages{QStringLiteral("tabContacts"), QStringLiteral("tabLeads"),
                                      QStringLiteral("tabProposals"), QStringLiteral("tabDatebook"),
                                      QStringLiteral("tabTicketsOld")};
    // These pages start 90 pixels higher and are 90 taller, which keeps the bottom edge where
    // other pages have it: in the example above, -54 + 767 and 36 + 677 both give 713.
    if (crmPages.contains(sPageName))
        return {-4, nToolbarHeight - 114, nWindowWidth - 8, nWindowHeight - nToolbarHeight - nStatusBarHeight + 79};
    return {-4, nToolbarHeight - 24, nWindowWidth - 8, nWindowHeight - nToolbarHeight - nStatusBarHeight - 11};
}

void WindowLayout::ChangePgcMainPosition(const QWidget *page)
{
    if (!page)
        return;
    const auto *status = Named(window, "stbAppInfo");
    window.pgcMain->setGeometry(PgcMainGeometry(page->objectName(), window.centralWidget()->size(),
                                                window.tbrMain->y() + window.tbrMain->height(),
                                                status ? status->height() : 0));
    // The control begins above the toolbar's lower edge, so it must lie behind its siblings or it
    // would cover the toolbar.
    window.pgcMain->lower();
}

void WindowLayout::SetPageLayout(const QString &sPageName, std::function<void()> layout)
{
    pageLayouts.insert(sPageName, std::move(layout));
}

bool WindowLayout::ResizeWindow(bool bForced)
{
    // Returning before any flag is touched leaves the pending layouts due for the next call.
    if (!window.isVisible() && !bForced)
        return false;
    return guarded(QStringLiteral("TfrmPrincipal.ResizeWindow"), LOG_TYPE_APP,
                   duringProcess(QStringLiteral("ResizeWindow")), false, [this] {
                       // While minimized, the last known state is kept, so minimizing does not
                       // overwrite whether the window was maximized.
                       if (!window.isMinimized())
                           MyWindowComponentInfo.bIsMaximized = window.isMaximized();
                       // The toolbar and the status strip follow the window at once, also while hidden.
                       window.layout()->activate();
                       // The outer layout has to run first, because it gives the central widget
                       // the size that this one divides.
                       window.centralWidget()->layout()->activate();
                       TMainPageControlResizeInfo &resized = MyWindowComponentInfo.MyMainPageControlResizeInfo;
                       if (!resized.bGeneralResized) {
                           resized.bGeneralResized = true;
                           LayOutToolbar();
                       }
                       LayOutShownPage();
                       // Needed although LayOutShownPage may have done it: that method returns
                       // early for a page without a flag or already laid out, and the control must
                       // follow the window then too.
                       ChangePgcMainPosition(window.pgcMain->currentWidget());
                       if (auto *goBack = Named(window, "pnlMainHistoryGoBack")) {
                           goBack->move(0, window.tbrMain->height());
                           goBack->raise();
                       }
                       PlaceLeadChooser(true);
                       return true;
                   });
}

void WindowLayout::LayOutToolbar()
{
    if (auto *status = Named<QStatusBar>(window, "stbAppInfo")) {
        const QList<QLabel *> panels = status->findChildren<QLabel *>(Qt::FindDirectChildrenOnly);
        // Only the first four direct labels share the strip, a quarter each; with fewer, the loop
        // stops early.
        for (int n = 0; n < 4 && n < panels.size(); ++n)
            panels[n]->setFixedWidth(Round(status->width() / 4.0));
    }
    int nButtonsWidth = 0;
    for (const ModuleButton *button : buttons.All())
        nButtonsWidth += button->width();
    const int nWindowWidth = window.width() + nFrameWidth;
    auto *userInfo = Named<AgentBox>(window, "pnlUserInfo");
    userInfo->SetWidth(nUserInfoWidth, nUserInfoSmallest);
    window.pnlPauseInfo->setFixedWidth(nPauseInfoWidth);
    // The separator takes what is left over. At a counted width of 1024 with 500 pixels of buttons
    // that is 1024 - 256 - 236 - 500 - 17 = 15; with 540 it would be -25, and the lower bound
    // makes it 0.
    Named(window, "cmdSeparator")
        ->setFixedWidth(std::max(0, nWindowWidth - nUserInfoWidth - nPauseInfoWidth - nButtonsWidth - 17));
    if (auto *label = Named<QLabel>(*userInfo, "lblUserLoginTime"))
        label->setFixedWidth(50);
    // The new widths take effect here, because the loop below reads the agent box's actual width,
    // which may be under the preferred one.
    window.tbrMain->layout()->activate();
    for (const char *name : {"lblUserName", "lblUserTeam"})
        if (auto *label = Named<QLabel>(*userInfo, name))
            label->setFixedWidth(userInfo->width() - label->x() - 5);
}

void WindowLayout::LayOutShownPage()
{
    const QWidget *page = window.pgcMain->currentWidget();
    if (!page)
        return;
    bool *bResized = ResizedFlag(page->objectName());
    if (!bResized || *bResized)
        return;
    *bResized = true;
    // The page control gets its geometry before the page's own layout runs, so that layout can
    // measure the final size.
    ChangePgcMainPosition(page);
    if (const auto layout = pageLayouts.value(page->objectName()))
        layout();
}

void WindowLayout::SetLeadChooser(QWidget *overlayWindow, QWidget *chooserWindow, QWidget *panel)
{
    // The members are QPointers and turn null when a widget is destroyed; PlaceLeadChooser tests
    // them before use.
    overlay = overlayWindow;
    chooser = chooserWindow;
    chooserPanel = panel;
}

void WindowLayout::PlaceLeadChooser(bool bResizeOverlay)
{
    if (!MyAppControl.MyTelephonyInfo.MyClickToCallLeadsInfo.bIsInSelectLead || !overlay)
        return;
    const QPoint origin = OuterOrigin(window);
    const int nToolbarHeight = window.tbrMain->height();
    // The frame offsets nearly cancel out: +8 returns to the client area's left edge, and +30
    // against 31 ends one pixel above the toolbar's height.
    overlay->move(origin.x() + 8, origin.y() + nToolbarHeight + 30);
    if (bResizeOverlay) {
        const auto *appInfo = Named(window, "pnlAppInfo");
        overlay->resize(window.width() + nFrameWidth - 16,
                        window.height() + nFrameHeight - (nToolbarHeight + 39) - (appInfo ? appInfo->height() : 0));
    }
    if (chooser && chooserPanel)
        chooser->move(overlay->x() + Round(overlay->width() / 2.0) - Round(chooserPanel->width() / 2.0),
                      overlay->y() + Round(overlay->height() / 2.0) - Round(chooserPanel->height() / 2.0));
}

bool WindowLayout::eventFilter(QObject *watched, QEvent *event)
{
    // A move changes no size, so the overlay is only shifted and the chooser centred again.
    if (watched == &window && event->type() == QEvent::Move)
        PlaceLeadChooser(false);
    return QObject::eventFilter(watched, event);
}
