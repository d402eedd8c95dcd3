/*
 * Connects the buttons, lists and typed-number fields of the blind, attended, swapped, spy and
 * conference panels to the call controller. Opening a transfer list or entering a typed field
 * passes that control to the controller. When an action button is clicked, the transfer type is
 * read from the shared telephony info and selects the control that supplies the destination, so
 * the control arrays and the type values must agree. The handlers hold the panels and the window
 * by reference, and both must outlive the connected controls.
 */
#include "telephony/transfers/TelephonyTargetPanelHandlers.h"
#include "platform/ui/controls/DroppedList.h"

#include "core/records/ConfigLists.h"
#include "core/records/ConfigListsTelephony.h"
#include "core/records/Translate.h"
#include "core/records/Variables.h"
#include "core/validate/Validate.h"
#include "platform/ui/look/IndexedImage.h"
#include "telephony/transfers/TargetCombo.h"
#include "telephony/transfers/TelephonyTargetPanels.h"
#include "telephony/transfers/TransferTexts.h"
#include "telephony/calls/CallTexts.h"
#include "telephony/calls/ValidateTelephony.h"

#include <QButtonGroup>
#include <QEvent>
#include <QLineEdit>
#include <QPointer>
#include <QPushButton>

#include <atomic>

using namespace untTransferTexts;

namespace {

// The shortest typed number that enables an action button, not counting blanks at either end.
constexpr int nTypedMinimum = 3;

TTelephonyInfo &TargetTel()
{
    return MyAppControl.MyTelephonyInfo;
}

// Calls back when the field is entered.
class FocusWatch : public QObject
{
public:
    FocusWatch(QObject *parent, std::function<void()> entered) : QObject(parent), onEnter(std::move(entered)) {}

protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        // The event is only observed and then passed on, so the field still takes the focus as
        // usual.
        if (event->type() == QEvent::FocusIn)
            onEnter();
        return QObject::eventFilter(watched, event);
    }

private:
    std::function<void()> onEnter;
};

// The three pictures of a panel button: resting, pointer over it, panel open.
struct TToggleImages {
    int nNormal;
    int nHover;
    int nPressed;
};

// The hover pictures of a panel button whose panel is closed: the pointer
// shows the hover picture only where the panel may open and the button can be used.
class PanelButtonHover : public QObject
{
public:
    PanelButtonHover(IndexedImage *button, QWidget *watchedPanel, TToggleImages buttonImages,
                     std::function<bool()> panelAllowed)
        : QObject(button), panel(watchedPanel), images(buttonImages), allowed(std::move(panelAllowed))
    {
        // The filter installs itself and has the button as its parent, which is why callers create
        // it with new and keep no pointer.
        button->installEventFilter(this);
    }

protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        auto *button = static_cast<IndexedImage *>(watched);
        // While the panel is open, its button keeps the pressed picture and the pointer changes
        // nothing. With the panel closed, a disabled button gets the resting picture on entry, and
        // its leave event is ignored because there is no hover picture to undo.
        if (panel && !panel->isVisible()) {
            if (event->type() == QEvent::Enter && allowed())
                button->SetImageIndex(button->isEnabled() ? images.nHover : images.nNormal);
            else if (event->type() == QEvent::Leave && button->isEnabled())
                button->SetImageIndex(images.nNormal);
        }
        return QObject::eventFilter(watched, event);
    }

private:
    // Held weakly because the filter belongs to the button, and the panel may be destroyed first.
    QPointer<QWidget> panel;
    TToggleImages images;
    std::function<bool()> allowed;
};

// The code of the outgoing route chosen on the dial pad; nullopt when none is.
std::optional<QString> ChosenRoute(QWidget &window)
{
    auto *route = window.findChild<QComboBox *>(QStringLiteral("cboTelephonyRoute"));
    const QString sText = route ? route->currentText().trimmed() : QString();
    // Without a route the agent is warned here and led to the list, so callers can stop on nullopt
    // without a message of their own.
    if (sText.isEmpty()) {
        TValidate::ShowTrayIconMessage(MSG_TRAYWARNING, Tr(untCallTexts::MSG_6005), 5);
        // The route panel opens with its list dropped down for the choice.
        const auto *panel = window.findChild<QWidget *>(QStringLiteral("pnlTelephonyRoute"));
        auto *image = window.findChild<IndexedImage *>(QStringLiteral("imgTelephonyRoute"));
        if (image && !(panel && panel->isVisible()))
            emit image->clicked();
        if (route)
            DroppedList::Open(route);
        return std::nullopt;
    }
    // Row 1 holds the texts shown in the list and row 0 the codes, matched by column: a text found
    // at column 2 of row 1 returns column 2 of row 0. With equal texts the first one wins.
    const TBidimensionalStringArray &routes = MyCentroCustoConf.vCentroCusto;
    for (int r = 0; r < MyCentroCustoConf.nTotalCentroCusto; ++r)
        if (routes.value(1).value(r).trimmed() == sText)
            return routes.value(0).value(r).trimmed();
    // A chosen text that is not in the table gives an empty code, which differs from nullopt: the
    // callers go on with the transfer.
    return QString();
}

// onEnter runs each time the field gets the focus. The button follows the trimmed length at each
// change of text, so " 12 " counts as 2 and disables it, while "123" enables it.
void WatchTyped(QLineEdit *edit, QPushButton *action, std::function<void()> onEnter)
{
    edit->installEventFilter(new FocusWatch(edit, std::move(onEnter)));
    QObject::connect(edit, &QLineEdit::textChanged, action,
                     [=](const QString &sText) { action->setEnabled(sText.trimmed().size() >= nTypedMinimum); });
}

// Uses activated, which Qt emits for a choice by the user, so refilling the list from code does
// not enable the button. Nothing here disables it again.
void WatchList(TargetCombo *combo, QPushButton *action, std::function<void()> onDropDown)
{
    combo->onDropDown = std::move(onDropDown);
    QObject::connect(combo, &QComboBox::activated, action, [=](int nIndex) {
        if (nIndex >= 0)
            action->setEnabled(true);
    });
}

// The field is a plain bool shared with another thread; atomic_ref makes this store atomic without
// changing the field's type, provided that the other accesses are atomic as well.
void RequestStatusPass()
{
    // The status poll reads and clears the flag on its own thread.
    std::atomic_ref<bool>(MyAppControl.bInRedisGetInfo).store(true);
}

// A transfer panel: open only during a call; its button shows the panel
// open or closed and the pointer over it.
void ConnectToggle(QWidget &window, const char *sImage, QWidget *panel, TelephonyTargetPanels &p,
                   std::function<bool()> allowed, TToggleImages images, std::function<bool()> requestsStatus)
{
    auto *image = window.findChild<IndexedImage *>(QString::fromLatin1(sImage));
    if (!image)
        return;
    new PanelButtonHover(image, panel, images, allowed);
    // The panel is the connection's context, so the handler goes away with it. The permission is
    // asked at each click, since it may change after the connection is made.
    QObject::connect(image, &IndexedImage::clicked, panel, [=, &p] {
        if (!allowed())
            return;
        // Outside a call the click opens nothing: it closes whatever panel is still open and puts
        // the resting picture back.
        if (TargetTel().tSIPState != STATE_INCALL) {
            p.CloseAll();
            image->SetImageIndex(images.nNormal);
            return;
        }
        p.Toggle(panel);
        // Toggle decides the new state, and the panel's visibility afterwards tells which way it
        // went. After closing, the hover picture is shown because the pointer is normally still on
        // the button.
        if (!panel->isVisible()) {
            image->SetImageIndex(images.nHover);
            return;
        }
        // Places the panel's top left corner at the button's bottom left: a button 40 high at
        // (200, 10) in the panel's parent puts it at (200, 50). It is worked out at each opening,
        // as the button may have moved. mapTo needs the panel's parent to be an ancestor of the
        // button.
        panel->move(image->mapTo(panel->parentWidget(), QPoint(0, image->height())));
        image->SetImageIndex(images.nPressed);
        // Reached on opening only. An empty function means that the panel never asks for a status
        // pass.
        if (requestsStatus && requestsStatus())
            RequestStatusPass();
    });
}

// A call-side panel (spy, conference): its button shows the panel open or
// closed, and the spy's colleagues are read again as it opens and closes.
void ConnectCallSideToggle(QWidget &window, const char *sImage, QWidget *panel, TelephonyTargetPanels &p,
                           std::function<bool()> allowed, TToggleImages images, bool bRequestsStatus)
{
    auto *image = window.findChild<IndexedImage *>(QString::fromLatin1(sImage));
    if (!image)
        return;
    new PanelButtonHover(image, panel, images, allowed);
    // Unlike the transfer panels, these do not test the call state, so they can be opened without
    // a call.
    QObject::connect(image, &IndexedImage::clicked, panel, [=, &p] {
        if (!allowed())
            return;
        // Comes before the toggle because the return on closing would otherwise skip it.
        if (bRequestsStatus)
            RequestStatusPass();
        p.Toggle(panel);
        if (!panel->isVisible()) {
            image->SetImageIndex(images.nHover);
            return;
        }
        panel->move(image->mapTo(panel->parentWidget(), QPoint(0, image->height())));
        image->SetImageIndex(images.nPressed);
    });
}

void ConnectBlind(TelephonyTargetPanels &p, QWidget &window)
{
    QPushButton *action = p.cmdTelephonyBlindTransfer;
    for (TargetCombo *combo : {p.cboTelephonyBlindTransferQueue, p.cboTelephonyBlindTransferResearch,
                               p.cboTelephonyBlindTransferVirtual, p.cboTelephonyBlindTransferIVR,
                               p.cboTelephonyBlindTransferExten})
        WatchList(combo, action, [=] { ValidateTelephony->SetWindowTelephonyBlindTransfer(combo); });
    WatchTyped(p.txtTelephonyBlindTransferDial, action,
               [&p] { ValidateTelephony->SetWindowTelephonyBlindTransfer(p.txtTelephonyBlindTransferDial); });
    QObject::connect(action, &QPushButton::clicked, action, [&p, &window] {
        // Read at the click and not when connecting, because the type in use changes with the
        // control the agent works in.
        const TBlindTransferType_OPT tType = TargetTel().MyTransferCallInfo.tBlindTransferType;
        // Indexed by the transfer type, so the order must follow its values, from the queue at 0
        // to the extension at 4.
        const TargetCombo *vLists[] = {p.cboTelephonyBlindTransferQueue, p.cboTelephonyBlindTransferResearch,
                                       p.cboTelephonyBlindTransferVirtual, p.cboTelephonyBlindTransferIVR,
                                       p.cboTelephonyBlindTransferExten};
        // This type has no entry in the lists, so it has to leave before the lookup.
        if (tType == BLIND_PCI)
            return;
        QString sDest;
        QString sRoute;
        if (tType == BLIND_DIAL) {
            // Only a typed number needs an outgoing route; a destination from a list goes with an
            // empty one. When no route is chosen the panel stays open and the number is kept.
            const std::optional<QString> route = ChosenRoute(window);
            if (!route)
                return;
            sDest = p.txtTelephonyBlindTransferDial->text();
            sRoute = *route;
        } else {
            sDest = vLists[tType]->currentText();
        }
        // The panels close only when the controller takes the transfer. After a refusal the panel
        // stays as it was, so the agent can correct the choice and try again.
        if (ValidateTelephony->BlindTransfer(tType, sDest, sRoute))
            p.CloseThroughButtons();
        else
            TValidate::ShowTrayIconMessage(MSG_TRAYWARNING, Tr(MSG_6006), 2);
    });
}

// The dial and join buttons of both the attended and the swapped panel come here, with nothing to
// say which was pressed; the type in the shared info is all that tells the two panels apart.
void DialOrJoin(TelephonyTargetPanels &p, QWidget &window)
{
    const TAttendedOrSwappedTransferType_OPT tType = TargetTel().MyTransferCallInfo.tAttendedOrSwappedTransferType;
    // Indexed by the transfer type: 0 to 3 are the attended controls and 4 to 6 the swapped ones.
    // A new type needs its control at the matching place.
    const QWidget *vControls[] = {p.cboTelephonyAttendedTransferConsultation, p.cboTelephonyAttendedTransferVirtual,
                                  p.cboTelephonyAttendedTransferExten,        p.txtTelephonyAttendedTransferDial,
                                  p.cboTelephonySwappedTransferVirtual,       p.cboTelephonySwappedTransferExten,
                                  p.txtTelephonySwappedTransferDial};
    QString sDest;
    QString sRoute;
    // The cast separates typed fields, at 3 and 6, from lists. Only a typed number needs a route,
    // and a missing one ends the attempt after ChosenRoute has warned.
    if (const auto *edit = qobject_cast<const QLineEdit *>(vControls[tType])) {
        const std::optional<QString> route = ChosenRoute(window);
        if (!route)
            return;
        sDest = edit->text();
        sRoute = *route;
    } else {
        // This cast is unchecked, so each entry of the array that is not a line edit must be a
        // combo box.
        sDest = static_cast<const QComboBox *>(vControls[tType])->currentText();
    }
    if (!ValidateTelephony->AttendedOrSwappedTransfer(tType, sDest, sRoute))
        TValidate::ShowTrayIconMessage(MSG_TRAYWARNING, Tr(MSG_6006), 2);
}

// Serves the cancel buttons of both panels. The panels are left as they are, and the agent is told
// only when the controller refuses.
void CancelTransfer()
{
    if (!ValidateTelephony->CancelAttendedOrSwappedTransfer(true, QStringLiteral("USER_B")))
        TValidate::ShowTrayIconMessage(MSG_TRAYWARNING, Tr(MSG_6007), 2);
}

void ConnectAttendedAndSwapped(TelephonyTargetPanels &p, QWidget &window)
{
    QPushButton *attended = p.cmdTelephonyAttendedTransferDial;
    for (TargetCombo *combo : {p.cboTelephonyAttendedTransferConsultation, p.cboTelephonyAttendedTransferVirtual,
                               p.cboTelephonyAttendedTransferExten})
        WatchList(combo, attended, [=] { ValidateTelephony->SetWindowTelephonyAttendedTransfer(combo); });
    WatchTyped(p.txtTelephonyAttendedTransferDial, attended,
               [&p] { ValidateTelephony->SetWindowTelephonyAttendedTransfer(p.txtTelephonyAttendedTransferDial); });
    QPushButton *swapped = p.cmdTelephonySwappedTransferDial;
    for (TargetCombo *combo : {p.cboTelephonySwappedTransferVirtual, p.cboTelephonySwappedTransferExten})
        WatchList(combo, swapped, [=] { ValidateTelephony->SetWindowTelephonySwappedTransfer(combo); });
    WatchTyped(p.txtTelephonySwappedTransferDial, swapped,
               [&p] { ValidateTelephony->SetWindowTelephonySwappedTransfer(p.txtTelephonySwappedTransferDial); });
    // Dial and join share one handler, so telling a first dial from a join is left to the
    // controller.
    for (QPushButton *button : {p.cmdTelephonyAttendedTransferDial, p.cmdTelephonyAttendedTransferJoin,
                                p.cmdTelephonySwappedTransferDial, p.cmdTelephonySwappedTransferJoin})
        QObject::connect(button, &QPushButton::clicked, button, [&p, &window] { DialOrJoin(p, window); });
    for (QPushButton *button : {p.cmdTelephonyAttendedTransferCancel, p.cmdTelephonySwappedTransferCancel})
        QObject::connect(button, &QPushButton::clicked, button, &CancelTransfer);
    // The button ids serve as line indexes. idClicked answers clicks and not setChecked, so
    // putting the old choice back below does not run this handler again.
    QObject::connect(p.optTelephonySwappedTransferGroup, &QButtonGroup::idClicked, p.optTelephonySwappedTransfer,
                     [&p](int nIndex) {
                         // Before the agent's first choice the consultation's
                         // line, the second, is the one in use.
                         const int nBefore = TargetTel().MyTransferCallInfo.nTransferSwappedIndex;
                         // The clicked button is already checked at this point, so a refused
                         // change must be undone on screen. With an earlier index of 0, button 0
                         // is checked again; with a negative one it is the button of
                         // SWAPPED_LINE_2. The index is read before the call, which may change it.
                         if (!ValidateTelephony->ChangeSwappedLine(nIndex))
                             p.optTelephonySwappedTransferGroup->button(nBefore >= 0 ? nBefore : SWAPPED_LINE_2)
                                 ->setChecked(true);
                     });
}

void ConnectSpyAndConference(TelephonyTargetPanels &p)
{
    p.cboTelephonySpy->onDropDown = [&p] { ValidateTelephony->SetWindowSpy(p.cboTelephonySpy); };
    // currentIndexChanged also fires when code changes the list, and gives -1 when the list is
    // emptied. That case is skipped and leaves both buttons as they were.
    QObject::connect(p.cboTelephonySpy, &QComboBox::currentIndexChanged, p.cboTelephonySpy, [&p](int nIndex) {
        if (nIndex < 0)
            return;
        p.cmdTelephonySpyConfidential->setEnabled(true);
        // Listening in confidence is open to whoever can choose a colleague here, while the
        // interactive button also depends on the profile.
        p.cmdTelephonySpyInteractive->setEnabled(TValidateTelephony::ProfileMaySpyInteractively());
    });
    for (QPushButton *button : {p.cmdTelephonySpyConfidential, p.cmdTelephonySpyInteractive}) {
        const bool bInteractive = button == p.cmdTelephonySpyInteractive;
        QObject::connect(button, &QPushButton::clicked, button, [&p, bInteractive] {
            p.CloseThroughButtons();
            // The choice is read after the panels close, so closing them must not reset the list's
            // index. With nothing chosen, the click only closes the panels.
            if (p.cboTelephonySpy->currentIndex() >= 0)
                ValidateTelephony->Spy(p.cboTelephonySpy->currentIndex(), bInteractive);
        });
    }
    QObject::connect(p.cboTelephonyConference, &QComboBox::currentIndexChanged, p.cmdTelephonyConference,
                     [&p](int nIndex) {
                         if (nIndex >= 0)
                             p.cmdTelephonyConference->setEnabled(true);
                     });
    QObject::connect(p.cmdTelephonyConference, &QPushButton::clicked, p.cmdTelephonyConference, [&p] {
        p.CloseThroughButtons();
        // Also read after closing, so the conference list must keep its index through it too.
        const int nRoom = p.cboTelephonyConference->currentIndex();
        // The list index is used as the row of the conference table, so both must have the same
        // order. The prefix goes straight before the row's first field: a field of "15" dials
        // "*23015".
        if (nRoom >= 0)
            ValidateTelephony->Dial(QString(), 0, 0, QString(),
                                    QStringLiteral("*230") + MyConferenciaConf.vConferencia.value(nRoom).value(0),
                                    QString(), QString(), MODULE_TELEPHONY, QString(), false, true, 0);
    });
}

} // namespace

// Call it once, when the window's controls exist: the images are looked up by name here, and one
// that is not found leaves its panel without a toggle. A second call would connect the handlers
// twice, and one click would then open and close a panel.
void ConnectTargetPanels(TelephonyTargetPanels &p, QWidget &window)
{
    ConnectBlind(p, window);
    ConnectAttendedAndSwapped(p, window);
    ConnectSpyAndConference(p);
    // Takes a pointer to the enabled flag, not its value, so each test reads the current state.
    // While bInChanSpy is set, none of the three transfer panels can be opened from its button.
    const auto transfer = [](bool TTelephonyInfo::*enabled) {
        return [=] { return TargetTel().*enabled && !TargetTel().bInChanSpy; };
    };
    ConnectToggle(window, "imgTelephonyBlindTransfer", p.pnlTelephonyBlindTransfer, p,
                  transfer(&TTelephonyInfo::bBlindTransferEnabled), {8, 9, 10},
                  [] { return MyLoginConf.bFoneXFerBlindUsuarioAct; });
    ConnectToggle(window, "imgTelephonyAttendedTransfer", p.pnlTelephonyAttendedTransfer, p,
                  transfer(&TTelephonyInfo::bAttendedTransferEnabled), {11, 12, 13},
                  [] { return MyLoginConf.bFoneXFerAttendedUsuarioAct; });
    ConnectToggle(window, "imgTelephonySwappedTransfer", p.pnlTelephonySwappedTransfer, p,
                  transfer(&TTelephonyInfo::bSwappedTransferEnabled), {14, 15, 16},
                  [] { return MyLoginConf.bFonePenduloUsuarioAct; });
    // Spy and conference depend on the login's settings alone. Only the spy list asks for a status
    // pass, as the last argument says.
    ConnectCallSideToggle(window, "imgTelephonySpy", p.pnlTelephonySpy, p, [] { return MyLoginConf.bFoneSpyAct; },
                          {159, 160, 161}, true);
    ConnectCallSideToggle(window, "imgTelephonyConference", p.pnlTelephonyConference, p,
                          [] { return MyLoginConf.bFoneMeetMeAct; }, {17, 18, 19}, false);
}
