/*
 * Ties the call buttons of the telephony tab to ValidateTelephony and manages the slide-in panels
 * and the number box beside them. The constructor builds the panels and connects the buttons;
 * after that a click runs a handler that closes or toggles panels, reads the call state in
 * MyTelephonyInfo and asks ValidateTelephony to act. Panels close one another by emitting their
 * buttons' clicked signal, so one handler can run inside another. The number box shares its
 * content with the rest of the program through sDigits, which has to be written whenever the box's
 * text is set to a number or emptied.
 */
#include "telephony/tab/TelephonyCallPanels.h"
#include "platform/ui/controls/DroppedList.h"

#include "core/log/Logger.h"
#include "core/records/ConfigLists.h"
#include "core/records/Translate.h"
#include "core/records/Variables.h"
#include "core/util/Guard.h"
#include "core/util/Util.h"
#include "core/validate/Validate.h"
#include "platform/ui/look/IndexedImage.h"
#include "telephony/calls/CallTexts.h"
#include "telephony/tab/TelephonyActionBar.h"
#include "telephony/tab/TelephonyCallInfoPanel.h"
#include "telephony/tab/TelephonyDialPad.h"
#include "telephony/settings/frmConfiguration.h"
#include "telephony/tab/TelephonyTabTexts.h"
#include "telephony/calls/ValidateTelephony.h"
#include "platform/ui/controls/PlainText.h"

#include <QApplication>
#include <QComboBox>
#include <QEvent>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>

namespace {

constexpr int nPanelNoticeSeconds = 5;

// A route is chosen with the mouse or the arrow keys: a typed character, or a
// key that jumps to the first or last route, changes nothing. Tab and the
// other keys go on as everywhere, so the box is left by the keyboard.
bool RouteKeyRefused(const QKeyEvent &key)
{
    // These four keys carry no text, so they are refused by name before the text test below.
    switch (key.key()) {
    case Qt::Key_Home:
    case Qt::Key_End:
    case Qt::Key_PageUp:
    case Qt::Key_PageDown:
        return true;
    default:
        // Printable text is refused: "a" and Space stop here, while Tab and Enter carry control
        // characters and the arrows carry no text, so they pass.
        return !key.text().isEmpty() && key.text().at(0).isPrint();
    }
}

// Holds object names instead of pointers, because SlideIns looks the widgets up at each call; a
// panel that does not exist then simply gives null.
struct TSlideIn {
    const char *sPanel;
    const char *sButton;
};

// The tab's slide-in panels in the order the others are closed, whoever built them.
constexpr TSlideIn vSlideIns[] = {
    {"pnlTelephonyBlindTransfer", "imgTelephonyBlindTransfer"},
    {"pnlTelephonyAttendedTransfer", "imgTelephonyAttendedTransfer"},
    {"pnlTelephonySwappedTransfer", "imgTelephonySwappedTransfer"},
    {"pnlTelephonyConference", "imgTelephonyConference"},
    {"pnlTelephonySpy", "imgTelephonySpy"},
    {"pnlTelephonyAudioControl", "imgTelephonyAudioControl"},
    {"pnlTelephonyRoute", "imgTelephonyRoute"},
    {"pnlTelephonyDialPad", "imgTelephonyDialPad"},
};

// Normal and hover pictures of the panel buttons built here.
struct TPanelButton {
    const char *sButton;
    const char *sPanel;
    int nNormal;
    int nHover;
};
// The hover numbers are repeated in RouteClick, DialPadClick and AudioControlClick, which also
// pass the pressed picture, so both places must change together. For the route: 25 at rest, 26
// under the pointer, 27 while its panel is open.
constexpr TPanelButton vPanelButtons[] = {
    {"imgTelephonyAudioControl", "pnlTelephonyAudioControl", 22, 23},
    {"imgTelephonyRoute", "pnlTelephonyRoute", 25, 26},
    {"imgTelephonyDialPad", "pnlTelephonyDialPad", 28, 29},
};

constexpr int nHoldImage = 4;
constexpr int nHoldOnImage = 5;
constexpr int nRecordImage = 6;
constexpr int nRecordOnImage = 7;

// Runs a handler's body inside guarded, with the log sender and the process text both made from
// sHandler. The handlers here drop the returned bool, so a body's result matters only to guarded.
bool GuardedPanelHandler(const char *sHandler, const std::function<bool()> &body)
{
    const QString sName = QString::fromLatin1(sHandler);
    return guarded(QStringLiteral("TfrmPrincipal.") + sName, LOG_TYPE_APP, duringProcess(sName), false, body);
}

void Notice(const char *sHandler, TTrayMessages_OPT tKind, int nLevel, const TTextTriple &text)
{
    WriteLog(QStringLiteral("TfrmPrincipal.") + QString::fromLatin1(sHandler), LOG_TYPE_APP, nLevel, Tr(text));
    TValidate::ShowTrayIconMessage(tKind, Tr(text), nPanelNoticeSeconds);
}

// The prompt is ordinary text in the box and is recognised by comparing with this string, so
// whoever shows it must write exactly this text.
QString Prompt()
{
    return Tr(untTelephonyTabTexts::NUMBER_PROMPT);
}

TTelephonyInfo &Tel()
{
    return MyAppControl.MyTelephonyInfo;
}

TWindowControlComponentInfo &Panel()
{
    return MyWindowComponentInfo.MyPanelTelephonyInfo;
}

} // namespace

// The tab becomes the Qt parent, so this object is deleted with it. The bar must already hold
// every image named here, and the ringing panel its answer and reject buttons, because the lookups
// are used at once without a null test.
TelephonyCallPanels::TelephonyCallPanels(QWidget &tabWidget, TelephonyActionBar &actionBar, QWidget &ringingPanel,
                                         TelephonyCallInfoPanel &info)
    : QObject(&tabWidget), tab(tabWidget), bar(actionBar), callInfo(info),
      cboTelephonyNumber(actionBar.cboTelephonyNumber)
{
    pnlTelephonyRoute = BuildRoutePanel();
    pnlTelephonyDialPad = new TelephonyDialPad(&tab, cboTelephonyNumber);
    pnlTelephonyAudioControl = new TelephonyAudioControl(&tab, Image("imgTelephonyMicMute"));

    Connect("imgTelephonyDialHangup", &TelephonyCallPanels::DialHangupClick);
    Connect("imgTelephonyHold", &TelephonyCallPanels::HoldClick);
    Connect("imgTelephonyDND", &TelephonyCallPanels::DNDClick);
    Connect("imgTelephonyRecord", &TelephonyCallPanels::RecordClick);
    Connect("imgTelephonyVoiceMail", &TelephonyCallPanels::VoiceMailClick);
    // A click here only closes the open panels; the picture is changed separately through
    // ShowAutoAnswer.
    Connect("imgTelephonyAutoAnswer", &TelephonyCallPanels::CloseAll);
    Connect("imgTelephonyRoute", &TelephonyCallPanels::RouteClick);
    Connect("imgTelephonyDialPad", &TelephonyCallPanels::DialPadClick);
    Connect("imgTelephonyAudioControl", &TelephonyCallPanels::AudioControlClick);
    connect(Image("imgTelephonyMicMute"), &IndexedImage::clicked, this,
            [this] { MuteClick(TMuteKind::Microphone); });
    connect(Image("imgTelephonyConfig"), &IndexedImage::clicked, this, [] { imgTelephonyConfigClick(); });
    // The record button is left out on purpose of the list: ShowRecordingMode decides whether it
    // can be clicked.
    for (const char *sButton : {"imgTelephonyDND", "imgTelephonyRoute", "imgTelephonyDialPad",
                                "imgTelephonyAudioControl", "imgTelephonyConfig"})
        Image(sButton)->setEnabled(true);
    // Lets eventFilter swap the normal and hover pictures as the pointer enters and leaves.
    for (const TPanelButton &button : vPanelButtons)
        Image(button.sButton)->installEventFilter(this);

    auto *answer = ringingPanel.findChild<IndexedImage *>(QStringLiteral("imgTelephonyCallRingingAnswer"));
    auto *reject = ringingPanel.findChild<IndexedImage *>(QStringLiteral("imgTelephonyCallRingingReject"));
    answer->setEnabled(true);
    reject->setEnabled(true);
    connect(answer, &IndexedImage::clicked, this, &TelephonyCallPanels::AnswerClick);
    connect(reject, &IndexedImage::clicked, this, &TelephonyCallPanels::RejectClick);

    // The box hands its keys and focus to its edit without the edit's
    // filters seeing them, so both are watched.
    numberEdit = cboTelephonyNumber->lineEdit();
    cboTelephonyNumber->installEventFilter(this);
    numberEdit->installEventFilter(this);
    // The activated signal comes only from a choice made by the user, not from setEditText or a
    // refill of the list. A picked number therefore has to be copied to sDigits here, while
    // ShowNumber and its neighbours write sDigits themselves.
    connect(cboTelephonyNumber, &QComboBox::activated, this, [this] {
        GuardedPanelHandler("cboTelephonyNumberSelect", [&] {
            Panel().sDigits = cboTelephonyNumber->currentText();
            return true;
        });
    });
}

QWidget *TelephonyCallPanels::BuildRoutePanel()
{
    auto *panel = new QWidget(&tab);
    // SlideIns and eventFilter find the panel by this name, so it must match the entries in
    // vSlideIns and vPanelButtons.
    panel->setObjectName(QStringLiteral("pnlTelephonyRoute"));
    // Without this a child widget does not paint its Window colour and the tab would show through.
    panel->setAutoFillBackground(true);
    QPalette palette = panel->palette();
    palette.setColor(QPalette::Window, QColor(0xC9, 0xC9, 0xC9));
    panel->setPalette(palette);
    panel->setFixedSize(230, 80);
    auto *label = PlainText::Label(panel);
    label->setObjectName(QStringLiteral("lblTelephonyRoute"));
    label->setGeometry(10, 8, 210, 20);
    cboTelephonyRoute = new QComboBox(panel);
    cboTelephonyRoute->setObjectName(QStringLiteral("cboTelephonyRoute"));
    cboTelephonyRoute->setGeometry(10, 34, 210, 26);
    // Chosen with the mouse or the arrow keys only.
    cboTelephonyRoute->setEditable(false);
    cboTelephonyRoute->installEventFilter(this);
    // A child that is not hidden explicitly would appear together with the tab.
    panel->hide();
    return panel;
}

void TelephonyCallPanels::Connect(const char *sImage, void (TelephonyCallPanels::*handler)())
{
    connect(Image(sImage), &IndexedImage::clicked, this, handler);
}

IndexedImage *TelephonyCallPanels::Image(const char *sName) const
{
    return bar.Image(QString::fromLatin1(sName));
}

// Needs ValidateTelephony to exist, as it is used without a test.
void TelephonyCallPanels::StartOfDay()
{
    ValidateTelephony->SetWindowTelephonyRoutes();
    pnlTelephonyAudioControl->ShowVolumes();
    ValidateTelephony->UpdateLastCalls(QString(), true);
}

// The nested calls end because at most one panel is open. With the route panel open and the dial
// pad clicked, this emits the route button's click; RouteClick comes back here for the route,
// finds the dial pad still hidden, and hides the route panel with picture 26. The second loop then
// sends Leave, which gives picture 25, and only afterwards does the dial pad open.
void TelephonyCallPanels::CloseOthers(const QWidget *panel)
{
    const std::vector<TSlideInPanel> vPanels = SlideIns();
    for (const TSlideInPanel &other : vPanels)
        if (other.panel != panel && other.panel && other.panel->isVisible())
            other.toggleClick();
    // Must follow the closing loop: eventFilter restores the normal picture only when the button's
    // panel is hidden.
    for (const TSlideInPanel &other : vPanels)
        if (other.panel != panel)
            other.toggleMouseLeave();
}

std::vector<TSlideInPanel> TelephonyCallPanels::SlideIns() const
{
    std::vector<TSlideInPanel> vPanels;
    for (const TSlideIn &slideIn : vSlideIns) {
        // The closures keep a QPointer, so they do nothing if the button is destroyed before they
        // run.
        QPointer<IndexedImage> button = Image(slideIn.sButton);
        vPanels.push_back({tab.findChild<QWidget *>(QString::fromLatin1(slideIn.sPanel)),
                           [button] {
                               if (button)
                                   emit button->clicked();
                           },
                           [button] {
                               // An event on the stack is enough, since sendEvent delivers it
                               // before returning; a posted event would need to be on the heap.
                               QEvent leave(QEvent::Leave);
                               if (button)
                                   QCoreApplication::sendEvent(button, &leave);
                           }});
    }
    return vPanels;
}

QString TelephonyCallPanels::RouteShown() const
{
    return cboTelephonyRoute->currentText();
}

// CloseOthers has to come first: its nested calls send Leave to this button as well, and that
// would overwrite a pressed picture set earlier.
void TelephonyCallPanels::Toggle(QWidget *panel, const char *sButton, int nHoverImage, int nPressedImage)
{
    CloseOthers(panel);
    IndexedImage *button = Image(sButton);
    if (panel->isVisible()) {
        panel->hide();
        // The hover picture assumes the pointer is still on the button. When another panel caused
        // the closing, the Leave sent by CloseOthers or CloseAll corrects it to the normal one.
        button->SetImageIndex(nHoverImage);
        return;
    }
    // The panel sits below the bar with its left edge at the button's x, and is raised so that
    // sibling widgets do not cover it.
    panel->move(button->x(), bar.height());
    panel->raise();
    panel->show();
    button->SetImageIndex(nPressedImage);
}

void TelephonyCallPanels::CloseAll()
{
    // Visibility is read at each step, not beforehand, because a click in this loop may already
    // have closed a later panel. Unlike CloseOthers, buttons whose panel is closed receive no
    // Leave.
    for (const TSlideInPanel &slideIn : SlideIns()) {
        if (!slideIn.panel || !slideIn.panel->isVisible())
            continue;
        slideIn.toggleClick();
        slideIn.toggleMouseLeave();
    }
}

void TelephonyCallPanels::RouteClick()
{
    GuardedPanelHandler("imgTelephonyRouteClick", [&] {
        Toggle(pnlTelephonyRoute, "imgTelephonyRoute", 26, 27);
        return true;
    });
}

void TelephonyCallPanels::DialPadClick()
{
    GuardedPanelHandler("imgTelephonyDialPadClick", [&] {
        Toggle(pnlTelephonyDialPad, "imgTelephonyDialPad", 29, 30);
        return true;
    });
}

void TelephonyCallPanels::AudioControlClick()
{
    GuardedPanelHandler("imgTelephonyAudioControlClick", [&] {
        Toggle(pnlTelephonyAudioControl, "imgTelephonyAudioControl", 23, 24);
        return true;
    });
}

void TelephonyCallPanels::DropDownRoutes()
{
    // RouteClick toggles, so calling it with the panel already open would close the panel just
    // before its list drops down.
    if (!pnlTelephonyRoute->isVisible())
        RouteClick();
    DroppedList::Open(cboTelephonyRoute);
}

// One button serves several actions, and the order of the tests picks one: hang up, cancel a
// transfer, answer, or dial.
void TelephonyCallPanels::DialHangupClick()
{
    GuardedPanelHandler("imgTelephonyDialHangupClick", [&] {
        CloseAll();
        const TTelephonyInfo &tel = Tel();
        const TTransferState_OPT tTransfer = tel.MyTransferCallInfo.tTransferState;
        // Tested before the transfer state, so during a call or while dialing the click hangs up
        // whatever the transfer is doing.
        if (tel.tSIPState == STATE_INCALL || tel.tSIPState == STATE_DIALING)
            return ValidateTelephony->HangUp(false, false, BY_AGENT);
        if (tel.tSIPState == STATE_ONLINE && tTransfer == TRANSFER_INCALL_A_ABORT)
            return ValidateTelephony->CancelAttendedOrSwappedTransfer(false, QStringLiteral("USER_A"));
        if (tel.tSIPState == STATE_RINGING)
            return ValidateTelephony->Answer();
        // Dialing needs the online state, no transfer and no classification in progress. If the
        // agent is online but bInCallClassification is set, the click shows MSG_6010 and dials
        // nothing.
        if (tel.tSIPState != STATE_ONLINE || tTransfer != TRANSFER_NONE || tel.bInCallClassification ||
            tel.bInCallAutoClassification) {
            TValidate::ShowTrayIconMessage(MSG_TRAYINFO, Tr(untCallTexts::MSG_6010), nPanelNoticeSeconds);
            return false;
        }
        // Taken once before dialing, because the box is emptied as a call begins and the customer
        // information below still needs the number.
        const QString sNumber = cboTelephonyNumber->currentText();
        if (!ValidateTelephony->Dial(cboTelephonyRoute->currentText(), 0, 0, QString(), sNumber, QString(),
                                     QString(), MODULE_TELEPHONY, QString(), false, false, 0))
            return false;
        // Reached only when Dial accepted the call, so a refused number sets no customer
        // information.
        TCustomerInfoParams params;
        params.tCallDirection = CALL_OUTGOING;
        params.sPhoneNumber = sNumber;
        params.tGenericSetCustomerInfo = CUSTOMER_SET_INFO_GENERIC;
        return ValidateTelephony->SetCustomerInfoParams(params);
    });
}

void TelephonyCallPanels::HoldClick()
{
    GuardedPanelHandler("imgTelephonyHoldClick", [&] {
        CloseAll();
        ValidateTelephony->SetHold();
        // The picture follows bInHold as it stands after SetHold, not the click, so a hold that
        // did not take effect is not shown as one.
        Image("imgTelephonyHold")->SetImageIndex(Tel().bInHold ? nHoldOnImage : nHoldImage);
        return true;
    });
}

void TelephonyCallPanels::DNDClick()
{
    GuardedPanelHandler("imgTelephonyDNDClick", [&] {
        CloseAll();
        // When the agent's configuration hides the button, the click only closes the panels and
        // still counts as handled.
        return !MyLoginConf.bFoneExibirBotaoDND || ValidateTelephony->SetManualDoNotDisturb();
    });
}

void TelephonyCallPanels::RecordClick()
{
    GuardedPanelHandler("imgTelephonyRecordClick", [&] {
        CloseAll();
        // ShowRecordingMode disables the button when recording is off or automatic, and in both
        // cases nothing may be switched from here.
        if (!Image("imgTelephonyRecord")->isEnabled())
            return false;
        if (Tel().bInRec) {
            const bool bStopped = ValidateTelephony->StopRec();
            Notice("imgTelephonyRecordClick", bStopped ? MSG_TRAYINFO : MSG_TRAYWARNING,
                   bStopped ? LOG_LEVEL_NOTICE : LOG_LEVEL_WARNING,
                   bStopped ? untCallTexts::REC_STOPPING : untCallTexts::MSG_6063);
            // A successful stop resets the picture at once, while a failed one leaves it showing
            // the recording. The start branch below gives only its notice and does not touch the
            // picture.
            if (bStopped)
                ShowRecording(false);
            return bStopped;
        }
        const bool bStarted = ValidateTelephony->StartRec();
        Notice("imgTelephonyRecordClick", bStarted ? MSG_TRAYINFO : MSG_TRAYWARNING,
               bStarted ? LOG_LEVEL_NOTICE : LOG_LEVEL_WARNING,
               bStarted ? untCallTexts::REC_STARTING : untCallTexts::MSG_6062);
        return bStarted;
    });
}

void TelephonyCallPanels::VoiceMailClick()
{
    GuardedPanelHandler("imgTelephonyVoiceMailClick", [&] {
        CloseAll();
        // Dials a fixed code with no route and sets no customer information. The true near the end
        // is the argument DialFromList sets when it dials a feature code instead of a number.
        return ValidateTelephony->Dial(QString(), 0, 0, QString(), QStringLiteral("*240"), QString(), QString(),
                                      MODULE_TELEPHONY, QString(), false, true, 0);
    });
}

void TelephonyCallPanels::AnswerClick()
{
    // The state is tested at the click, so a click that arrives after the ringing has ended does
    // nothing.
    GuardedPanelHandler("imgTelephonyCallRingingAnswerClick",
            [&] { return Tel().tSIPState == STATE_RINGING && ValidateTelephony->Answer(); });
}

void TelephonyCallPanels::RejectClick()
{
    GuardedPanelHandler("imgTelephonyCallRingingRejectClick", [&] {
        // The second argument is true here and false in DialHangupClick; it is what tells a
        // rejected ringing call from an ordinary hang-up.
        return Tel().tSIPState == STATE_RINGING && ValidateTelephony->HangUp(false, true, BY_AGENT);
    });
}

// Returning true swallows an event, false lets the widget have it. The number box and the route
// list are settled first; only the panel buttons reach the hover code.
bool TelephonyCallPanels::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == numberEdit.data() || watched == cboTelephonyNumber)
        return NumberBoxEvent(event);
    if (watched == cboTelephonyRoute)
        return event->type() == QEvent::KeyPress && RouteKeyRefused(*static_cast<QKeyEvent *>(event));
    if (event->type() == QEvent::Enter || event->type() == QEvent::Leave) {
        for (const TPanelButton &button : vPanelButtons) {
            auto *panel = tab.findChild<QWidget *>(QString::fromLatin1(button.sPanel));
            // While its panel is open the button keeps the pressed picture, so pointer moves
            // change nothing until the panel is hidden.
            if (watched == Image(button.sButton) && panel && !panel->isVisible())
                Image(button.sButton)->SetImageIndex(event->type() == QEvent::Enter ? button.nHover : button.nNormal);
        }
    }
    return QObject::eventFilter(watched, event);
}

// The box takes no typing of its own: digits, pastes and erasing come through
// the dial pad and the window's keyboard.
bool TelephonyCallPanels::NumberBoxEvent(QEvent *event)
{
    // The mouse and focus cases return false outside the guarded body, so the box still gets its
    // event whatever the body's result. A click usually brings a FocusIn too; the second
    // ClearPrompt then finds no prompt and does nothing.
    TWindowControlComponentInfo &panel = Panel();
    switch (event->type()) {
    case QEvent::MouseButtonPress:
        GuardedPanelHandler("cboTelephonyNumberClick", [&] {
            CloseAll();
            panel.bIsFocusedcboNumber = true;
            ClearPrompt();
            return true;
        });
        return false;
    case QEvent::FocusIn:
        GuardedPanelHandler("cboTelephonyNumberEnter", [&] {
            panel.bIsFocusedcboNumber = true;
            ClearPrompt();
            return true;
        });
        return false;
    // The prompt returns only to an empty box; a number left there stays, along with its sDigits.
    case QEvent::FocusOut:
        GuardedPanelHandler("cboTelephonyNumberExit", [&] {
            panel.bIsFocusedcboNumber = false;
            if (cboTelephonyNumber->currentText().isEmpty())
                ShowPrompt();
            return true;
        });
        return false;
    // Backspace and Enter carry control characters as text, so they are held back just like
    // digits.
    case QEvent::KeyPress:
        // Characters are the keyboard's; the arrows still walk the last calls.
        return !static_cast<QKeyEvent *>(event)->text().isEmpty();
    default:
        return false;
    }
}

// A box holding anything but the prompt is left untouched, so entering it never loses a number.
void TelephonyCallPanels::ClearPrompt()
{
    if (cboTelephonyNumber->currentText() != Prompt())
        return;
    Panel().sDigits.clear();
    cboTelephonyNumber->setEditText(QString());
}

// An empty box also counts as showing the prompt. The caret and selection are measured in whatever
// text is shown, so bPrompt should be read first. For "5551234" with the caret after the third
// digit and nothing selected, the view is false, 3, -1 and 0.
TNumberBoxView TelephonyCallPanels::NumberView() const
{
    const QLineEdit *edit = cboTelephonyNumber->lineEdit();
    TNumberBoxView view;
    view.bPrompt = edit->text() == Prompt() || edit->text().isEmpty();
    view.nCaret = edit->cursorPosition();
    view.nSelectionStart = edit->selectionStart();
    view.nSelectionLength = int(edit->selectedText().size());
    return view;
}

void TelephonyCallPanels::ShowNumber(const QString &sNumber, int nCaret)
{
    Panel().sDigits = sNumber;
    cboTelephonyNumber->setEditText(sNumber);
    // Comes after setEditText, which moves the caret itself. With nCaret at -1 and "5551234" the
    // caret goes to 7, the end.
    cboTelephonyNumber->lineEdit()->setCursorPosition(nCaret < 0 ? int(sNumber.size()) : nCaret);
}

void TelephonyCallPanels::ShowPrompt()
{
    // Emptied together with showing the prompt, so the prompt text is never kept as typed digits.
    Panel().sDigits.clear();
    cboTelephonyNumber->setEditText(Prompt());
}

void TelephonyCallPanels::ClearNumber()
{
    Panel().sDigits.clear();
    cboTelephonyNumber->setEditText(QString());
}

void TelephonyCallPanels::FillLastCalls(const QStringList &vNumbers)
{
    // Clearing an editable box wipes its text, and adding items to an empty one selects the first.
    // With "555" shown and a list starting with "100", the box would read "100" if the text were
    // not put back. The caret ends up behind the last character.
    const QString sShown = cboTelephonyNumber->currentText();
    cboTelephonyNumber->clear();
    cboTelephonyNumber->addItems(vNumbers);
    cboTelephonyNumber->setEditText(sShown);
}

// The table is stored by column: routes[2] holds one default flag per route. The first true flag
// wins, so flags false, true, true select index 1. With no flag set, or fewer than three columns,
// the index stays -1 and no route is selected. The rows must be in the order of the box's items.
void TelephonyCallPanels::SelectDefaultRoute()
{
    const TBidimensionalStringArray &routes = MyCentroCustoConf.vCentroCusto;
    int nDefault = -1;
    for (int nRow = 0; routes.size() > 2 && nRow < MyCentroCustoConf.nTotalCentroCusto && nDefault < 0; ++nRow)
        if (TUtil::StrToBoolEx(routes[2].value(nRow)))
            nDefault = nRow;
    cboTelephonyRoute->setCurrentIndex(nDefault);
}

void TelephonyCallPanels::ClearCallIds()
{
    callInfo.lblTelephonyCallInfoCtrlID->clear();
    callInfo.lblTelephonyCallInfoHistID->clear();
}

// Changes only the text shown; no timer is stopped or restarted here.
void TelephonyCallPanels::ResetDurationClock()
{
    callInfo.lblTelephonyCallInfoDuration->setText(QStringLiteral("00:00:00"));
}

void TelephonyCallPanels::ShowDoNotDisturb(bool bOn)
{
    Image("imgTelephonyDND")->SetImageIndex(bOn ? 3 : 2);
}

void TelephonyCallPanels::ShowAutoAnswer(bool bOn)
{
    Image("imgTelephonyAutoAnswer")->SetImageIndex(bOn ? 1 : 0);
}

// Disabled outranks automatic: with bEnabled false the tooltip is REC_DISABLED whatever bAutomatic
// says. The button can be clicked only in the manual mode.
void TelephonyCallPanels::ShowRecordingMode(bool bEnabled, bool bAutomatic)
{
    IndexedImage *record = Image("imgTelephonyRecord");
    record->setToolTip(Tr(!bEnabled ? untCallTexts::REC_DISABLED
                                    : bAutomatic ? untCallTexts::REC_AUTOMATIC : untCallTexts::REC_MANUAL));
    record->setEnabled(bEnabled && !bAutomatic);
    // Automatic recording cannot be switched, yet the agent sees it asked
    // for and under way.
    record->SetShownWhenDisabled(true);
    // The mode does not tell whether a recording is running, so the picture is taken again from
    // bInRec.
    ShowRecording(Tel().bInRec);
}

void TelephonyCallPanels::ShowRecording(bool bOn)
{
    Image("imgTelephonyRecord")->SetImageIndex(bOn ? nRecordOnImage : nRecordImage);
}
