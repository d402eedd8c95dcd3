/*
 * Builds the five small panels on which the agent picks the target of a transfer, a monitoring or
 * a conference, and keeps at most one of them open when they are opened through Toggle.
 * Construction creates each panel hidden, with its buttons disabled, and stores the widgets in
 * public reach for the code that fills and enables them. The parent widget owns the panels as well
 * as this object, so the pointers hold for as long as the parent keeps them. One instance can be
 * registered as the current one; that has to be done separately, because the constructor does not
 * do it.
 */
#include "telephony/TelephonyTargetPanels.h"

#include "telephony/DialPaste.h"
#include "telephony/SpyItemDelegate.h"
#include "telephony/TargetCombo.h"

#include <QButtonGroup>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QRegularExpressionValidator>

namespace {

// Not an owner: it is null until SetCurrentTargetPanels is called and again once the registered
// object is destroyed, so readers must test it.
TelephonyTargetPanels *pCurrent = nullptr;

// The three channels are equal, so the decimal value is the same in RGB and BGR order.
const QColor clPanel(0xC9, 0xC9, 0xC9); // 13224393
constexpr int nRowHeight = 24;
constexpr int nLabelWidth = 110;
// The margins add up: 15 + 110 puts the field at 125, and 200 more ends it at 325, which leaves 15
// free in a panel 340 wide.
constexpr int nFieldWidth = 200;
constexpr int nMargin = 15;

QWidget *NewPanel(QWidget *parent, const char *name, int nWidth, int nHeight)
{
    auto *panel = new QWidget(parent);
    panel->setObjectName(QString::fromLatin1(name));
    // A child widget does not paint its background by default; without this the panel colour would
    // not show and the parent would be seen through it.
    panel->setAutoFillBackground(true);
    QPalette palette = panel->palette();
    palette.setColor(QPalette::Window, clPanel);
    panel->setPalette(palette);
    panel->resize(nWidth, nHeight);
    // An explicit hide also keeps the panel closed when the parent is shown later; otherwise it
    // would appear together with it.
    panel->hide();
    return panel;
}

// Returns the pointer it was given with its own type, so a widget can be created, named and stored
// in one expression.
template <typename T>
T *Named(T *widget, const char *name)
{
    widget->setObjectName(QString::fromLatin1(name));
    return widget;
}

QLabel *Label(QWidget *panel, const char *name, const QString &sCaption, int nTop)
{
    auto *label = Named(new QLabel(sCaption, panel), name);
    label->setGeometry(nMargin, nTop, nLabelWidth, nRowHeight);
    return label;
}

TargetCombo *Combo(QWidget *panel, const char *name, int nTop, bool bEditable = true)
{
    auto *combo = Named(new TargetCombo(panel), name);
    combo->setEditable(bEditable);
    // Without this, pressing Enter on typed text would add it to the list of targets.
    combo->setInsertPolicy(QComboBox::NoInsert);
    combo->setGeometry(nMargin + nLabelWidth, nTop, nFieldWidth, nRowHeight - 2);
    return combo;
}

// The validator must match the whole text: "*21#" passes, "+55" does not, and the empty field is
// accepted because of the star at the end of the pattern. The edit is the validator's parent and
// so frees it.
QLineEdit *NumberEdit(QWidget *panel, const char *name, int nTop)
{
    auto *edit = Named(new QLineEdit(panel), name);
    // Only what a phone keypad sends.
    edit->setValidator(new QRegularExpressionValidator(QRegularExpression(QStringLiteral("[0-9*#]*")), edit));
    DialPaste::Install(edit);
    edit->setGeometry(nMargin + nLabelWidth, nTop, nFieldWidth, nRowHeight - 2);
    return edit;
}

QPushButton *Button(QWidget *panel, const char *name, const QString &sCaption, int nLeft, int nTop)
{
    auto *button = Named(new QPushButton(sCaption, panel), name);
    button->setGeometry(nLeft, nTop, 75, 25);
    // Nothing in these builders enables a button again; that is left to the code that knows
    // whether a target was chosen.
    button->setEnabled(false);
    return button;
}

} // namespace

// Each builder hangs its panel on the parent, not on this object, because a QObject cannot be the
// parent of a widget.
TelephonyTargetPanels::TelephonyTargetPanels(QWidget *parent) : QObject(parent)
{
    BuildBlind(parent);
    BuildAttended(parent);
    BuildSwapped(parent);
    BuildSpy(parent);
    BuildConference(parent);
}

// Rows start at 15 and go down in steps of 28, which leaves 4 pixels between rows 24 high. The
// last row ends at 155 + 24 = 179 and the button at 187 + 25 = 212, inside the height of 220. A
// new row therefore means moving the button and raising the height.
void TelephonyTargetPanels::BuildBlind(QWidget *parent)
{
    QWidget *p = pnlTelephonyBlindTransfer = NewPanel(parent, "pnlTelephonyBlindTransfer", 340, 220);
    Label(p, "lblTelephonyBlindTransferQueue", QStringLiteral("Fila"), 15);
    cboTelephonyBlindTransferQueue = Combo(p, "cboTelephonyBlindTransferQueue", 15);
    Label(p, "lblTelephonyBlindTransferResearch", QStringLiteral("Pesquisa"), 43);
    cboTelephonyBlindTransferResearch = Combo(p, "cboTelephonyBlindTransferResearch", 43);
    Label(p, "lblTelephonyBlindTransferVirtual", QStringLiteral("Ramal Virtual"), 71);
    cboTelephonyBlindTransferVirtual = Combo(p, "cboTelephonyBlindTransferVirtual", 71);
    Label(p, "lblTelephonyBlindTransferIVR", QStringLiteral("URA"), 99);
    cboTelephonyBlindTransferIVR = Combo(p, "cboTelephonyBlindTransferIVR", 99);
    Label(p, "lblTelephonyBlindTransferExten", QStringLiteral("Usuário"), 127);
    cboTelephonyBlindTransferExten = Combo(p, "cboTelephonyBlindTransferExten", 127);
    Label(p, "lblTelephonyBlindTransferDial", QStringLiteral("Número"), 155);
    txtTelephonyBlindTransferDial = NumberEdit(p, "txtTelephonyBlindTransferDial", 155);
    cmdTelephonyBlindTransfer = Button(p, "cmdTelephonyBlindTransfer", QStringLiteral("Transferir"), 250, 187);
}

void TelephonyTargetPanels::BuildAttended(QWidget *parent)
{
    QWidget *p = pnlTelephonyAttendedTransfer = NewPanel(parent, "pnlTelephonyAttendedTransfer", 340, 165);
    Label(p, "lblTelephonyAttendedTransferConsultation", QStringLiteral("Consulta"), 15);
    cboTelephonyAttendedTransferConsultation = Combo(p, "cboTelephonyAttendedTransferConsultation", 15);
    Label(p, "lblTelephonyAttendedTransferVirtual", QStringLiteral("Ramal Virtual"), 43);
    cboTelephonyAttendedTransferVirtual = Combo(p, "cboTelephonyAttendedTransferVirtual", 43);
    Label(p, "lblTelephonyAttendedTransferExten", QStringLiteral("Usuário"), 71);
    cboTelephonyAttendedTransferExten = Combo(p, "cboTelephonyAttendedTransferExten", 71);
    Label(p, "lblTelephonyAttendedTransferDial", QStringLiteral("Número"), 99);
    txtTelephonyAttendedTransferDial = NumberEdit(p, "txtTelephonyAttendedTransferDial", 99);
    cmdTelephonyAttendedTransferDial = Button(p, "cmdTelephonyAttendedTransferDial", QStringLiteral("Discar"), 250, 132);
    cmdTelephonyAttendedTransferCancel =
        Button(p, "cmdTelephonyAttendedTransferCancel", QStringLiteral("Cancelar"), 170, 132);
    // Takes the same place as the dial button, so the two must not be shown together. Cancel ends
    // at 170 + 75 = 245, just left of them, and can stand beside either.
    cmdTelephonyAttendedTransferJoin = Button(p, "cmdTelephonyAttendedTransferJoin", QStringLiteral("Transferir"), 250, 132);
    cmdTelephonyAttendedTransferCancel->hide();
    cmdTelephonyAttendedTransferJoin->hide();
}

void TelephonyTargetPanels::BuildSwapped(QWidget *parent)
{
    QWidget *p = pnlTelephonySwappedTransfer = NewPanel(parent, "pnlTelephonySwappedTransfer", 340, 165);
    Label(p, "lblTelephonySwappedTransferVirtual", QStringLiteral("Ramal Virtual"), 15);
    cboTelephonySwappedTransferVirtual = Combo(p, "cboTelephonySwappedTransferVirtual", 15);
    Label(p, "lblTelephonySwappedTransferExten", QStringLiteral("Usuário"), 43);
    cboTelephonySwappedTransferExten = Combo(p, "cboTelephonySwappedTransferExten", 43);
    Label(p, "lblTelephonySwappedTransferDial", QStringLiteral("Número"), 71);
    txtTelephonySwappedTransferDial = NumberEdit(p, "txtTelephonySwappedTransferDial", 71);
    Label(p, "lblTelephonySwappedTransferLine", QStringLiteral("Linha"), 99);
    optTelephonySwappedTransfer = Named(new QWidget(p), "optTelephonySwappedTransfer");
    optTelephonySwappedTransfer->setGeometry(nMargin + nLabelWidth, 99, nFieldWidth, nRowHeight);
    // The group adds exclusive choice and numeric ids but no place on screen; the layout below
    // positions the buttons.
    optTelephonySwappedTransferGroup = new QButtonGroup(optTelephonySwappedTransfer);
    auto *row = new QHBoxLayout(optTelephonySwappedTransfer);
    row->setContentsMargins(0, 0, 0, 0);
    const QString vItems[] = {QStringLiteral("1"), QStringLiteral("2"), QStringLiteral("Todas")};
    for (int n = 0; n < 3; ++n) {
        auto *option = new QRadioButton(vItems[n], optTelephonySwappedTransfer);
        option->setObjectName(QStringLiteral("optTelephonySwappedTransfer%1").arg(n));
        optTelephonySwappedTransferGroup->addButton(option, n);
        row->addWidget(option);
    }
    optTelephonySwappedTransferGroup->button(1)->setChecked(true);
    // Disabling the container disables the three buttons in it and keeps the checked one.
    optTelephonySwappedTransfer->setEnabled(false);
    cmdTelephonySwappedTransferDial = Button(p, "cmdTelephonySwappedTransferDial", QStringLiteral("Discar"), 250, 132);
    cmdTelephonySwappedTransferCancel =
        Button(p, "cmdTelephonySwappedTransferCancel", QStringLiteral("Cancelar"), 170, 132);
    cmdTelephonySwappedTransferJoin = Button(p, "cmdTelephonySwappedTransferJoin", QStringLiteral("Transferir"), 250, 132);
    cmdTelephonySwappedTransferCancel->hide();
    cmdTelephonySwappedTransferJoin->hide();
}

void TelephonyTargetPanels::BuildSpy(QWidget *parent)
{
    QWidget *p = pnlTelephonySpy = NewPanel(parent, "pnlTelephonySpy", 230, 120);
    Named(new QLabel(QStringLiteral("Monitorar"), p), "lblTelephonySpy")->move(15, 20);
    cboTelephonySpy = Named(new TargetCombo(p), "cboTelephonySpy");
    // The label stands above the list here, not beside it, so the list starts at the margin and
    // the row helper with its label column does not fit.
    cboTelephonySpy->setGeometry(15, 40, 200, 22);
    // The combo does not take ownership of a delegate; passing it as parent is what frees the
    // delegate.
    cboTelephonySpy->setItemDelegate(new SpyItemDelegate(cboTelephonySpy));
    cmdTelephonySpyConfidential = Button(p, "cmdTelephonySpyConfidential", QStringLiteral("Confidencial"), 15, 80);
    cmdTelephonySpyInteractive = Button(p, "cmdTelephonySpyInteractive", QStringLiteral("Interativo"), 140, 80);
}

void TelephonyTargetPanels::BuildConference(QWidget *parent)
{
    QWidget *p = pnlTelephonyConference = NewPanel(parent, "pnlTelephonyConference", 230, 120);
    Named(new QLabel(QStringLiteral("Sala"), p), "lblTelephonyConference")->move(15, 20);
    cboTelephonyConference = Named(new TargetCombo(p), "cboTelephonyConference");
    cboTelephonyConference->setEditable(false);
    cboTelephonyConference->setGeometry(15, 40, 200, 23);
    cmdTelephonyConference = Button(p, "cmdTelephonyConference", QStringLiteral("Conferência"), 140, 80);
}

TelephonyTargetPanels::~TelephonyTargetPanels()
{
    // Another instance may have been registered meanwhile, and the end of an older one must not
    // clear it. The panels are not deleted here because they belong to the parent widget.
    if (pCurrent == this)
        pCurrent = nullptr;
}

// Toggle and CloseAll work from this list, so a panel left out of it would stay open beside the
// others.
QList<QWidget *> TelephonyTargetPanels::Panels() const
{
    return {pnlTelephonyBlindTransfer, pnlTelephonyAttendedTransfer, pnlTelephonySwappedTransfer, pnlTelephonySpy,
            pnlTelephonyConference};
}

// The panel must not be null. The others are closed first, so two panels are not open at once even
// for a moment.
void TelephonyTargetPanels::Toggle(QWidget *panel)
{
    for (QWidget *other : Panels())
        if (other != panel)
            other->hide();
    // isVisible is also false while a parent is hidden; a toggle then marks the panel as shown,
    // and it appears with the parent.
    panel->setVisible(!panel->isVisible());
    if (panel->isVisible())
        panel->raise();
}

void TelephonyTargetPanels::CloseAll()
{
    for (QWidget *panel : Panels())
        panel->hide();
}

TelephonyTargetPanels *CurrentTargetPanels()
{
    return pCurrent;
}

// Replaces the earlier registration without deleting that object; null unregisters.
void SetCurrentTargetPanels(TelephonyTargetPanels *panels)
{
    pCurrent = panels;
}
