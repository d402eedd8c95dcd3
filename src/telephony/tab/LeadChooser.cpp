/*
 * Lets the user pick one of several leads found for a click-to-call number and dials it. Create
 * builds a dark overlay and a small chooser window once; Open fills the list from
 * MyClickToCallLeadsInfo and shows both. The dial button uses the position in the list as the
 * index into vTempLeads, so the two must stay in step while the chooser is open. Both buttons
 * finish through the cancel handler, which hides the windows and clears the shared lead data.
 */
#include "telephony/tab/LeadChooser.h"

#include "core/log/Logger.h"
#include "core/records/Translate.h"
#include "core/records/Variables.h"
#include "core/util/Guard.h"
#include "core/util/Util.h"
#include "login/agentday/ModuleHooks.h"
#include "telephony/calls/ClickToCallLead.h"
#include "telephony/calls/ValidateTelephony.h"
#include "ui/shell/layout/WindowLayout.h"
#include "platform/ui/controls/PlainText.h"

#include <QAbstractItemView>
#include <QComboBox>
#include <QLabel>
#include <QPainter>
#include <QPalette>
#include <QPointer>
#include <QPushButton>

namespace {

constexpr TTextTriple CAPTION_SELECT{{u"Selecione um Lead", u"Select a Lead", u"Seleccione un Lead"}};
constexpr TTextTriple CAPTION_CANCEL{{u"Cancelar", u"Cancel", u"Cancelar"}};
constexpr TTextTriple CAPTION_DIAL{{u"Discar", u"Dial", u"Marcar"}};

// These pointers become null when Qt destroys the widgets along with the main window, which is why
// the functions below can test them before use.
QPointer<QWidget> frmOverlay;
QPointer<QWidget> frmSelectLead;
QPointer<QWidget> pnlTelephonyClick2CallDialLead;
QPointer<QComboBox> cboTelephonyClick2CallDialLead;
QPointer<QWidget> mainWindow;
QPointer<WindowLayout> windowLayout;

// The dark layer: black at 204 of 255, the window itself blended at 200.
class OverlayWindow : public QWidget
{
public:
    explicit OverlayWindow(QWidget *owner) : QWidget(owner, Qt::FramelessWindowHint | Qt::Tool)
    {
        setObjectName(QStringLiteral("frmOverlay"));
        // Needed for the alpha of the fill in paintEvent to show what lies behind the window.
        setAttribute(Qt::WA_TranslucentBackground);
        setWindowOpacity(200 / 255.0);
    }

protected:
    void paintEvent(QPaintEvent *) override
    {
        QPainter p(this);
        // The two opacities multiply: 204/255 is 0.8 and 200/255 about 0.78, so the layer covers
        // about 63 percent.
        p.fillRect(rect(), QColor(0, 0, 0, 204));
    }
};

// The body returns nothing, so true means it ran to its end, and false is the result handed to
// guarded for a failure. The method name serves both the log entry and the process text.
template <typename Body>
bool Guard(const char *sMethod, Body body)
{
    const QString sName = QString::fromLatin1(sMethod);
    return guarded(QStringLiteral("TfrmSelectLead.") + sName, LOG_TYPE_APP, duringProcess(sName), false, [&] {
        body();
        return true;
    });
}

void Place()
{
    if (windowLayout)
        windowLayout->PlaceLeadChooser(true);
}

} // namespace

namespace LeadChooser {

// Has to run before Open, which otherwise only logs a warning. The captions are left empty here,
// since Open sets them in the current language each time.
void Create(QWidget &window, WindowLayout *layout)
{
    mainWindow = &window;
    windowLayout = layout;
    // Windows of their own, owned by the main window.
    frmOverlay = new OverlayWindow(&window);
    frmSelectLead = new QWidget(&window, Qt::FramelessWindowHint | Qt::Tool | Qt::WindowStaysOnTopHint);
    frmSelectLead->setObjectName(QStringLiteral("frmSelectLead"));
    pnlTelephonyClick2CallDialLead = new QWidget(frmSelectLead);
    pnlTelephonyClick2CallDialLead->setObjectName(QStringLiteral("pnlTelephonyClick2CallDialLead"));
    pnlTelephonyClick2CallDialLead->setAutoFillBackground(true);
    // The selector names the panel, so the background does not spread to the label, the list and
    // the buttons inside it.
    pnlTelephonyClick2CallDialLead->setStyleSheet(QStringLiteral("#pnlTelephonyClick2CallDialLead { background: #F3F3F3; }"));
    pnlTelephonyClick2CallDialLead->setGeometry(0, 0, 230, 120);
    frmSelectLead->resize(230, 120);
    auto *label = PlainText::Label(pnlTelephonyClick2CallDialLead);
    label->setObjectName(QStringLiteral("lblTelephonyClick2CallDialLead"));
    QFont font(QStringLiteral("Open Sans"));
    font.setPointSize(10);
    font.setBold(true);
    label->setFont(font);
    label->setStyleSheet(QStringLiteral("color: #777777;"));
    label->move(15, 20);
    cboTelephonyClick2CallDialLead = new QComboBox(pnlTelephonyClick2CallDialLead);
    cboTelephonyClick2CallDialLead->setObjectName(QStringLiteral("cboTelephonyClick2CallDialLead"));
    // The list and its drop-down, which does not take the list's look by
    // itself: "Open Sans" in dark grey.
    QPalette listColours = cboTelephonyClick2CallDialLead->palette();
    for (const QPalette::ColorRole role : {QPalette::Text, QPalette::ButtonText, QPalette::WindowText})
        listColours.setColor(role, QColor(0x22, 0x22, 0x22));
    for (QWidget *shown : {static_cast<QWidget *>(cboTelephonyClick2CallDialLead.data()),
                           static_cast<QWidget *>(cboTelephonyClick2CallDialLead->view())}) {
        shown->setFont(QFont(QStringLiteral("Open Sans")));
        shown->setPalette(listColours);
    }
    cboTelephonyClick2CallDialLead->setGeometry(15, 40, 200, cboTelephonyClick2CallDialLead->sizeHint().height());
    // Needs the panel to exist already. With a width of 75, the buttons span 15 to 90 and 140 to
    // 215, so the right one ends level with the list (15 + 200) and leaves the same margin of 15
    // in the 230 wide panel.
    const auto button = [](const char *sName, int nLeft, void (*click)()) {
        auto *cmd = new QPushButton(pnlTelephonyClick2CallDialLead);
        cmd->setObjectName(QString::fromLatin1(sName));
        cmd->setStyleSheet(QStringLiteral("color: #777777;"));
        cmd->setGeometry(nLeft, 80, 75, cmd->sizeHint().height());
        QObject::connect(cmd, &QPushButton::clicked, cmd, click);
    };
    button("cmdTelephonyClick2CallDialLeadCancel", 15, &cmdTelephonyClick2CallDialLeadCancelClick);
    button("cmdTelephonyClick2CallDialLead", 140, &cmdTelephonyClick2CallDialLeadClick);
    // Handed over last, when all three widgets exist; Place relies on the layout knowing them.
    if (layout)
        layout->SetLeadChooser(frmOverlay, frmSelectLead, pnlTelephonyClick2CallDialLead);
}

bool Open()
{
    if (!frmSelectLead) {
        WriteLog(QStringLiteral("TfrmSelectLead.SetWindowLanguage"), LOG_TYPE_APP, LOG_LEVEL_WARNING,
                 QStringLiteral("The lead chooser is not part of this window: no lead can be chosen."));
        return false;
    }
    return Guard("SetWindowLanguage", [] {
        // The children are found by the object names given in Create, so a name changed there must
        // be changed here too, or findChild returns null.
        pnlTelephonyClick2CallDialLead->findChild<QLabel *>(QStringLiteral("lblTelephonyClick2CallDialLead"))
            ->setText(Tr(CAPTION_SELECT));
        pnlTelephonyClick2CallDialLead->findChild<QLabel *>(QStringLiteral("lblTelephonyClick2CallDialLead"))->adjustSize();
        pnlTelephonyClick2CallDialLead->findChild<QPushButton *>(QStringLiteral("cmdTelephonyClick2CallDialLeadCancel"))
            ->setText(Tr(CAPTION_CANCEL));
        pnlTelephonyClick2CallDialLead->findChild<QPushButton *>(QStringLiteral("cmdTelephonyClick2CallDialLead"))
            ->setText(Tr(CAPTION_DIAL));
        // Emptied first, so that rows from an earlier opening do not shift the positions the dial
        // handler relies on.
        cboTelephonyClick2CallDialLead->clear();
        // Adds one item per row without skipping or sorting, which keeps item n equal to
        // vTempLeads[n]. A row starting "42", "Lead A" is shown as "Lead A (42)"; a missing column
        // gives an empty text.
        for (const QStringList &vRow : MyAppControl.MyTelephonyInfo.MyClickToCallLeadsInfo.vTempLeads)
            cboTelephonyClick2CallDialLead->addItem(vRow.value(1) + QStringLiteral(" (") + vRow.value(0) +
                                                   QLatin1Char(')'));
        TUtil::SetComboDropDownWidth(cboTelephonyClick2CallDialLead);
        // With no leads the list stays at index -1, which the dial handler rejects.
        cboTelephonyClick2CallDialLead->setCurrentIndex(0);
        Show(true);
    });
}

// Does nothing once either window is gone.
void Show(bool bShow)
{
    if (!frmOverlay || !frmSelectLead)
        return;
    if (!bShow) {
        frmSelectLead->hide();
        frmOverlay->hide();
        return;
    }
    frmOverlay->show();
    frmSelectLead->show();
    Place();
    // Raised last, so the chooser lies above the overlay that was shown just before.
    frmSelectLead->raise();
}

void cmdTelephonyClick2CallDialLeadClick()
{
    // A failure before the end leaves the chooser open for another try or for Cancel.
    const bool bDone = Guard("cmdTelephonyClick2CallDialLeadClick", [] {
        const TClickToCallLeadsInfo &info = MyAppControl.MyTelephonyInfo.MyClickToCallLeadsInfo;
        const int nChosen = cboTelephonyClick2CallDialLead ? cboTelephonyClick2CallDialLead->currentIndex() : -1;
        // The exception leaves the guarded body, so bDone is false and the chooser stays open.
        if (nChosen < 0 || nChosen >= info.vTempLeads.size())
            throw std::out_of_range("no lead chosen");
        // A reference into vTempLeads, which the cancel handler empties; that is why the handler
        // is called only after this body has ended.
        const QStringList &vRow = info.vTempLeads[nChosen];
        const QString sNumber = info.sNumber2Dial;
        const QString sLeadID = vRow.value(0);
        // Without a route list in the main window, the call is made with an empty route.
        const auto *route = mainWindow ? mainWindow->findChild<QComboBox *>(QStringLiteral("cboTelephonyRoute")) : nullptr;
        const QString sRoute = route ? route->currentText() : QString();
        if (ValidateTelephony &&
            ValidateTelephony->Dial(sRoute, 0, 0, MyLoginConf.sFoneClickToCallPrefix, sNumber, QString(),
                                    vRow.value(2), MODULE_CRM_LEADS, sLeadID, false, false, QueueIdOf(vRow.value(3)))) {
            // The customer data is set only when Dial returns true, so a call that did not start
            // does not replace it.
            TCustomerInfoParams params;
            params.tCallDirection = CALL_OUTGOING;
            params.tGenericSetCustomerInfo = CUSTOMER_SET_INFO_LEAD;
            params.sCod = sLeadID;
            params.sPhoneNumber = sNumber;
            ValidateTelephony->SetCustomerInfoParams(params);
        }
        // Called whatever Dial returned, provided the hook is set. A false from Dial is not a
        // failure for Guard either, so the chooser closes.
        if (const auto &events = CurrentModuleHooks().InsertLeadEvents)
            events(sLeadID, QStringLiteral("clickCall"), sNumber);
    });
    if (bDone)
        cmdTelephonyClick2CallDialLeadCancelClick();
}

// Also the normal end after dialling. It hides the windows first, then resets the flag, the number
// and the leads, so the next opening starts from an empty selection.
void cmdTelephonyClick2CallDialLeadCancelClick()
{
    Guard("cmdTelephonyClick2CallDialLeadCancelClick", [] {
        Show(false);
        TClickToCallLeadsInfo &info = MyAppControl.MyTelephonyInfo.MyClickToCallLeadsInfo;
        info.bIsInSelectLead = false;
        info.sNumber2Dial.clear();
        info.nTotalLeads = 0;
        info.vTempLeads.clear();
        if (cboTelephonyClick2CallDialLead)
            cboTelephonyClick2CallDialLead->clear();
    });
}

// Null before Create and after the main window has gone, as with the two functions below; the
// widgets stay owned by their Qt parents.
QWidget *Overlay()
{
    return frmOverlay;
}

QWidget *Chooser()
{
    return frmSelectLead;
}

QComboBox *LeadList()
{
    return cboTelephonyClick2CallDialLead;
}

} // namespace LeadChooser
