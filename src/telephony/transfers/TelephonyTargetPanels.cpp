/*
 * Creates the widgets of five target panels as hidden children of the window given to the
 * constructor, and opens and closes them as a group. Each Build method makes one panel from the
 * small helpers at the top and leaves pointers to its input controls and buttons in public
 * members. The constructor runs all five, so Panels(), Toggle() and CloseAll() can rely on
 * non-null panels afterwards. Other code reaches the instance through CurrentTargetPanels(), which
 * answers null until SetCurrentTargetPanels() is called and again once that instance is destroyed.
 */
#include "telephony/transfers/TelephonyTargetPanels.h"

#include "telephony/transfers/DialPaste.h"
#include "telephony/transfers/SpyItemDelegate.h"
#include "telephony/transfers/TargetCombo.h"
#include "platform/ui/controls/PlainText.h"

#include <QButtonGroup>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QRegularExpressionValidator>

namespace {

// A borrowed pointer: the instance belongs to its Qt parent, and its destructor clears this so
// that no caller is handed a dead object.
TelephonyTargetPanels *pCurrent = nullptr;

const QColor clPanel(0xC9, 0xC9, 0xC9); // 13224393
// The form's layout: each target box 200 wide at 15 from the left under its
// bold label, a row every 60 pixels from the top; the window's dress stacks
// the rows the agent's configuration shows.
constexpr int nPanelWidth = 230;
constexpr int nTargetRowHeight = 22;
constexpr int nFieldWidth = 200;
constexpr int nMargin = 15;
constexpr int nFirstTop = 20;
constexpr int nTargetRowStep = 60;
constexpr int nLabelToBox = 20;

// Rows count from 0: row 0 starts at 20 and row 5 at 20 + 5 * 60 = 320, which puts that row's box
// at 340. The button row uses the number after the last field.
int RowTop(int nRow)
{
    return nFirstTop + nRow * nTargetRowStep;
}

// The panel starts hidden and opens through Toggle(). A plain child widget does not paint its own
// background, so without setAutoFillBackground the palette colour would not show and the window
// would be seen through the panel.
QWidget *NewPanel(QWidget *parent, const char *name, int nWidth, int nHeight)
{
    auto *panel = new QWidget(parent);
    panel->setObjectName(QString::fromLatin1(name));
    panel->setAutoFillBackground(true);
    QPalette palette = panel->palette();
    palette.setColor(QPalette::Window, clPanel);
    panel->setPalette(palette);
    panel->resize(nWidth, nHeight);
    panel->hide();
    return panel;
}

// Sets the object name and hands the same pointer back with its own type, so a widget can be
// created, named and stored in one expression. The names are what findChild and style sheet
// selectors match, so renaming one can break code elsewhere.
template <typename T>
T *NamedTargetWidget(T *widget, const char *name)
{
    widget->setObjectName(QString::fromLatin1(name));
    return widget;
}

// The label is 18 high (22 - 4) and its box starts 20 below the label's top, which leaves a gap of
// 2 pixels.
QLabel *Label(QWidget *panel, const char *name, const QString &sCaption, int nRow)
{
    auto *label = NamedTargetWidget(PlainText::Label(panel, sCaption), name);
    QFont font = label->font();
    font.setBold(true);
    label->setFont(font);
    label->setGeometry(nMargin, RowTop(nRow), nFieldWidth, nTargetRowHeight - 4);
    return label;
}

// NoInsert keeps a text the agent types and confirms with Enter from being added to the list as a
// new item.
TargetCombo *Combo(QWidget *panel, const char *name, int nRow, bool bEditable = true)
{
    auto *combo = NamedTargetWidget(new TargetCombo(panel), name);
    combo->setEditable(bEditable);
    combo->setInsertPolicy(QComboBox::NoInsert);
    combo->bOpensOnAnyKey = true;
    combo->setGeometry(nMargin, RowTop(nRow) + nLabelToBox, nFieldWidth, nTargetRowHeight);
    return combo;
}

// The pattern also accepts an empty field, so the number can be deleted again. The validator is a
// child of the edit and is freed with it.
QLineEdit *NumberEdit(QWidget *panel, const char *name, int nRow)
{
    auto *edit = NamedTargetWidget(new QLineEdit(panel), name);
    // Only what a phone keypad sends.
    edit->setValidator(new QRegularExpressionValidator(QRegularExpression(QStringLiteral("[0-9*#]*")), edit));
    DialPaste::Install(edit);
    edit->setGeometry(nMargin, RowTop(nRow) + nLabelToBox, nFieldWidth, nTargetRowHeight);
    return edit;
}

// Buttons start disabled, because nothing has been chosen yet when a panel is built; whoever
// accepts a target has to enable them.
QPushButton *Button(QWidget *panel, const char *name, const QString &sCaption, int nLeft, int nTop)
{
    auto *button = NamedTargetWidget(new QPushButton(sCaption, panel), name);
    button->setGeometry(nLeft, nTop, 80, 25);
    button->setEnabled(false);
    return button;
}

} // namespace

// The panels become children of parent, not of this object, so destroying this object alone leaves
// the widgets in place.
TelephonyTargetPanels::TelephonyTargetPanels(QWidget *parent) : QObject(parent)
{
    BuildBlind(parent);
    BuildAttended(parent);
    BuildSwapped(parent);
    BuildSpy(parent);
    BuildConference(parent);
}

void TelephonyTargetPanels::BuildBlind(QWidget *parent)
{
    QWidget *p = pnlTelephonyBlindTransfer = NewPanel(parent, "pnlTelephonyBlindTransfer", nPanelWidth, 420);
    Label(p, "lblTelephonyBlindTransferQueue", QStringLiteral("Fila"), 0);
    cboTelephonyBlindTransferQueue = Combo(p, "cboTelephonyBlindTransferQueue", 0);
    Label(p, "lblTelephonyBlindTransferResearch", QStringLiteral("Pesquisa"), 1);
    cboTelephonyBlindTransferResearch = Combo(p, "cboTelephonyBlindTransferResearch", 1);
    Label(p, "lblTelephonyBlindTransferVirtual", QStringLiteral("Ramal Virtual"), 2);
    cboTelephonyBlindTransferVirtual = Combo(p, "cboTelephonyBlindTransferVirtual", 2);
    Label(p, "lblTelephonyBlindTransferIVR", QStringLiteral("URA"), 3);
    cboTelephonyBlindTransferIVR = Combo(p, "cboTelephonyBlindTransferIVR", 3);
    Label(p, "lblTelephonyBlindTransferExten", QStringLiteral("Usuário"), 4);
    cboTelephonyBlindTransferExten = Combo(p, "cboTelephonyBlindTransferExten", 4);
    Label(p, "lblTelephonyBlindTransferDial", QStringLiteral("Número"), 5);
    txtTelephonyBlindTransferDial = NumberEdit(p, "txtTelephonyBlindTransferDial", 5);
    // The button takes the row after the last field: RowTop(6) = 380, and with its height of 25 it
    // ends at 405, inside the panel's 420.
    cmdTelephonyBlindTransfer = Button(p, "cmdTelephonyBlindTransfer", QStringLiteral("Transferir"), 140, RowTop(6));
}

void TelephonyTargetPanels::BuildAttended(QWidget *parent)
{
    QWidget *p = pnlTelephonyAttendedTransfer = NewPanel(parent, "pnlTelephonyAttendedTransfer", nPanelWidth, 300);
    Label(p, "lblTelephonyAttendedTransferConsultation", QStringLiteral("Consulta"), 0);
    cboTelephonyAttendedTransferConsultation = Combo(p, "cboTelephonyAttendedTransferConsultation", 0);
    Label(p, "lblTelephonyAttendedTransferVirtual", QStringLiteral("Ramal Virtual"), 1);
    cboTelephonyAttendedTransferVirtual = Combo(p, "cboTelephonyAttendedTransferVirtual", 1);
    Label(p, "lblTelephonyAttendedTransferExten", QStringLiteral("Usuário"), 2);
    cboTelephonyAttendedTransferExten = Combo(p, "cboTelephonyAttendedTransferExten", 2);
    Label(p, "lblTelephonyAttendedTransferDial", QStringLiteral("Número"), 3);
    txtTelephonyAttendedTransferDial = NumberEdit(p, "txtTelephonyAttendedTransferDial", 3);
    const int nButtonTop = RowTop(4);
    // Dial and Join share the same spot at 140, so one of them has to be hidden whenever the other
    // is shown. Cancel sits at the left margin and can stand beside either.
    cmdTelephonyAttendedTransferDial = Button(p, "cmdTelephonyAttendedTransferDial", QStringLiteral("Discar"), 140, nButtonTop);
    cmdTelephonyAttendedTransferCancel =
        Button(p, "cmdTelephonyAttendedTransferCancel", QStringLiteral("Cancelar"), nMargin, nButtonTop);
    cmdTelephonyAttendedTransferJoin =
        Button(p, "cmdTelephonyAttendedTransferJoin", QStringLiteral("Transferir"), 140, nButtonTop);
    // Hidden explicitly, since a child that was not hidden itself would appear together with its
    // panel. The panel therefore first opens with Dial alone.
    cmdTelephonyAttendedTransferCancel->hide();
    cmdTelephonyAttendedTransferJoin->hide();
}

void TelephonyTargetPanels::BuildSwapped(QWidget *parent)
{
    QWidget *p = pnlTelephonySwappedTransfer = NewPanel(parent, "pnlTelephonySwappedTransfer", nPanelWidth, 310);
    Label(p, "lblTelephonySwappedTransferVirtual", QStringLiteral("Ramal Virtual"), 0);
    cboTelephonySwappedTransferVirtual = Combo(p, "cboTelephonySwappedTransferVirtual", 0);
    Label(p, "lblTelephonySwappedTransferExten", QStringLiteral("Usuário"), 1);
    cboTelephonySwappedTransferExten = Combo(p, "cboTelephonySwappedTransferExten", 1);
    Label(p, "lblTelephonySwappedTransferDial", QStringLiteral("Número"), 2);
    txtTelephonySwappedTransferDial = NumberEdit(p, "txtTelephonySwappedTransferDial", 2);
    const int nButtonTop = RowTop(3);
    optTelephonySwappedTransfer = NamedTargetWidget(new QGroupBox(p), "optTelephonySwappedTransfer");
    optTelephonySwappedTransfer->setGeometry(nMargin, nButtonTop + 40, nFieldWidth, 56);
    // The group gives the radio buttons their ids 0 to 2 and lives as long as the box that is its
    // parent.
    optTelephonySwappedTransferGroup = new QButtonGroup(optTelephonySwappedTransfer);
    auto *row = new QHBoxLayout(optTelephonySwappedTransfer);
    const QString vItems[] = {QStringLiteral("1"), QStringLiteral("2"), QStringLiteral("Todas")};
    for (int n = 0; n < 3; ++n) {
        auto *option = new QRadioButton(vItems[n], optTelephonySwappedTransfer);
        option->setObjectName(QStringLiteral("optTelephonySwappedTransfer%1").arg(n));
        // The id is one less than the number on the caption: id 0 is "1", id 1 is "2" and id 2 is
        // "Todas". Code reading checkedId() depends on this order.
        optTelephonySwappedTransferGroup->addButton(option, n);
        row->addWidget(option);
    }
    // Id 1, captioned "2", is the starting choice. The whole box stays disabled until other code
    // enables it.
    optTelephonySwappedTransferGroup->button(1)->setChecked(true);
    optTelephonySwappedTransfer->setEnabled(false);
    cmdTelephonySwappedTransferDial = Button(p, "cmdTelephonySwappedTransferDial", QStringLiteral("Discar"), 140, nButtonTop);
    cmdTelephonySwappedTransferCancel =
        Button(p, "cmdTelephonySwappedTransferCancel", QStringLiteral("Cancelar"), nMargin, nButtonTop);
    cmdTelephonySwappedTransferJoin =
        Button(p, "cmdTelephonySwappedTransferJoin", QStringLiteral("Transferir"), 140, nButtonTop);
    cmdTelephonySwappedTransferCancel->hide();
    cmdTelephonySwappedTransferJoin->hide();
}

void TelephonyTargetPanels::BuildSpy(QWidget *parent)
{
    QWidget *p = pnlTelephonySpy = NewPanel(parent, "pnlTelephonySpy", nPanelWidth, 120);
    NamedTargetWidget(PlainText::Label(p, QStringLiteral("Monitorar")), "lblTelephonySpy")->move(15, 20);
    cboTelephonySpy = NamedTargetWidget(new TargetCombo(p), "cboTelephonySpy");
    cboTelephonySpy->setGeometry(15, 40, 200, 22);
    cboTelephonySpy->bOpensOnAnyKey = true;
    // A combo does not take ownership of its delegate, so the delegate gets the combo as its
    // parent to be freed with it.
    cboTelephonySpy->setItemDelegate(new SpyItemDelegate(cboTelephonySpy));
    cmdTelephonySpyConfidential = Button(p, "cmdTelephonySpyConfidential", QStringLiteral("Confidencial"), 15, 80);
    cmdTelephonySpyInteractive = Button(p, "cmdTelephonySpyInteractive", QStringLiteral("Interativo"), 140, 80);
}

void TelephonyTargetPanels::BuildConference(QWidget *parent)
{
    QWidget *p = pnlTelephonyConference = NewPanel(parent, "pnlTelephonyConference", nPanelWidth, 120);
    NamedTargetWidget(PlainText::Label(p, QStringLiteral("Sala")), "lblTelephonyConference")->move(15, 20);
    cboTelephonyConference = NamedTargetWidget(new TargetCombo(p), "cboTelephonyConference");
    cboTelephonyConference->setEditable(false);
    cboTelephonyConference->bIgnoresTyping = true;
    cboTelephonyConference->setGeometry(15, 40, 200, 23);
    cmdTelephonyConference = Button(p, "cmdTelephonyConference", QStringLiteral("Conferência"), 140, 80);
}

TelephonyTargetPanels::~TelephonyTargetPanels()
{
    // Clears the pointer only if it still names this object, so a replacement registered earlier
    // survives the old one's destruction.
    if (pCurrent == this)
        pCurrent = nullptr;
}

// Toggle() and CloseAll() work from this list; a new panel left out of it would stay open when
// another one opens.
QList<QWidget *> TelephonyTargetPanels::Panels() const
{
    return {pnlTelephonyBlindTransfer, pnlTelephonyAttendedTransfer, pnlTelephonySwappedTransfer, pnlTelephonySpy,
            pnlTelephonyConference};
}

void TelephonyTargetPanels::Toggle(QWidget *panel)
{
    // The hook runs first, while the panel still has its old visibility, and may be unset: calling
    // an empty std::function would throw.
    if (CloseOtherPanels)
        CloseOtherPanels(panel);
    for (QWidget *other : Panels())
        if (other != panel)
            other->hide();
    // isVisible() is false while an ancestor is hidden. Toggling in that state marks the panel to
    // be shown with its ancestor, but it is not raised.
    panel->setVisible(!panel->isVisible());
    if (panel->isVisible())
        panel->raise();
}

void TelephonyTargetPanels::CloseThroughButtons()
{
    // CloseAll() follows in either case, so these five panels are hidden even when no hook is set.
    if (CloseDynamicPanels)
        CloseDynamicPanels();
    CloseAll();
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

void SetCurrentTargetPanels(TelephonyTargetPanels *panels)
{
    pCurrent = panels;
}
