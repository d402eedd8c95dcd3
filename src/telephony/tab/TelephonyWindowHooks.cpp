/*
 * Gives the window's keyboard hooks and its panel closer their callbacks into the telephony tab.
 * The callbacks outlast this set-up, so those that need the call panels, the page stack or a
 * side-bar image hold a QPointer and test it when called: once the control is gone they do nothing
 * or return an empty result. The closers object is captured by plain reference and has to outlive
 * the hooks and the click watch.
 */
#include "telephony/tab/TelephonyWindowHooks.h"

#include "platform/ui/controls/ClickWatch.h"
#include "telephony/calls/ValidateTelephony.h"
#include "telephony/tab/PageHandlerGuard.h"
#include "telephony/tab/TelephonyCallPanels.h"
#include "telephony/tab/TelephonyDialPad.h"
#include "telephony/tab/TelephonyTab.h"
#include "ui/shell/keys/MainWindowKeyHooks.h"
#include "ui/shell/navigation/DynamicPanelClosers.h"

#include <QAbstractButton>
#include <QPointer>
#include <QStackedWidget>

namespace {

// The side-bar images of the call's customer pages, by the handler the keyboard asks for.
constexpr const char *vCustomerPageImages[] = {"imgTelephonyCustomerInfo", "imgTelephonyCustomerInfoHistory",
                                               "imgTelephonyCustomerInfoBrowser"};

} // namespace

void FillTelephonyKeyHooks(TMainWindowKeyHooks &hooks, TelephonyTab &tab, DynamicPanelClosers &closers)
{
    // The tab lives as long as the window whose keyboard holds these.
    QPointer<TelephonyCallPanels> panels = tab.CallPanels();
    TDialPadKeyHooks &pad = hooks.Telephony;
    pad.NumberBox = [panels](int) { return panels ? panels->NumberBox() : nullptr; };
    pad.ShowDialPadKey = [panels](QChar cKey, bool bPressed) {
        if (panels)
            panels->DialPad()->ShowKey(cKey, bPressed);
    };
    pad.ClearClick = [panels](int nTag) {
        if (panels)
            panels->DialPad()->Clear(nTag);
    };
    // The global controller is read at each key press and not captured, so a digit goes to the
    // controller of that moment, or nowhere when there is none.
    pad.SendDigit = [](int, QChar cDigit) {
        if (ValidateTelephony)
            ValidateTelephony->SendDigit(QString(cDigit));
    };
    pad.DialHangupClick = [panels](int) {
        if (panels)
            panels->DialHangupClick();
    };
    pad.CloseDynamicPanels = [&closers] { closers.CloseTelephonyDynamicPanels(); };
    hooks.imgTelephonyCallRingingRejectClick = [panels] {
        if (panels)
            panels->RejectClick();
    };

    QPointer<QStackedWidget> pages = tab.findChild<QStackedWidget *>(QStringLiteral("pgcTelephonyCallInfo"));
    // Hidden pages and missing pages both give an empty name, so the page cycle sees no current
    // page in either case.
    hooks.ShownPages[TPageCycle::TelephonyCallInfo] = [pages] {
        const QWidget *shown = pages && pages->isVisible() ? pages->currentWidget() : nullptr;
        return TShownPage{0, shown ? shown->objectName() : QString()};
    };
    for (const char *sImage : vCustomerPageImages) {
        QPointer<QAbstractButton> image = tab.findChild<QAbstractButton *>(QString::fromLatin1(sImage));
        // The key is the image's name with "Click" added, as in "imgTelephonyCustomerInfoClick".
        // The entry is made even when no such image was found and then does nothing; click() on a
        // disabled button has no effect either.
        hooks.SideBarImageClicks[QString::fromLatin1(sImage) + QStringLiteral("Click")] = [image](int) {
            if (image)
                image->click();
        };
    }
}

void RegisterTelephonyPanelClosers(DynamicPanelClosers &closers, TelephonyTab &tab)
{
    QPointer<TelephonyCallPanels> panels = tab.CallPanels();
    // The slide-ins are asked for each time the closer runs, so the answer is the panels' list of
    // that moment, not one taken at registration.
    closers.Register(DynamicPanelClosers::TTab::Telephony, [panels](bool) {
        return panels ? panels->SlideIns() : std::vector<TSlideInPanel>{};
    });
    // A click on the bare action bar closes the panels opened over the tab, as
    // Esc does. The buttons' own clicks are left to them.
    ClickWatch::On(
        tab.findChild<QWidget *>(QStringLiteral("pnlTelephonyActions")),
        [&closers] { PageHandlerGuard("pnlTelephonyActionsClick", [&closers] { closers.CloseTelephonyDynamicPanels(); }); },
        ClickWatch::BareArea);
}
