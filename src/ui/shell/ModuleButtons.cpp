/*
 * Builds the toolbar's module buttons with two drop-down menus, then captions and enables them on
 * request. The constructor creates the buttons disabled and without captions; Translate gives the
 * captions and fits the widths to them, and Enable opens what the controls record allows. Qt's
 * parent tree owns the buttons, menus and arrows, so the class keeps plain pointers and must not
 * be used after the toolbar is gone.
 */
#include "ui/shell/ModuleButtons.h"

#include "core/records/Translate.h"
#include "ui/shell/ModuleButtonTexts.h"

#include <QAction>
#include <QHBoxLayout>
#include <QLabel>
#include <QMenu>
#include <QToolButton>

#include <algorithm>

namespace {

QAction *AddItem(QMenu &menu, const char *name)
{
    QAction *item = menu.addAction(QString());
    item->setObjectName(QString::fromLatin1(name));
    return item;
}

// The menu is the parent of its actions, which is why this search finds them. An unknown name
// gives null and the callers use the result at once, so the names there must match the ones in the
// constructor.
QAction *Item(QMenu *menu, const char *name)
{
    return menu->findChild<QAction *>(QString::fromLatin1(name));
}

// The small arrow that says a button opens a menu.
QLabel *AddArrow(QToolButton &button, const char *name)
{
    auto *arrow = new QLabel(QStringLiteral("▾"), &button);
    arrow->setObjectName(QString::fromLatin1(name));
    return arrow;
}

// As wide as its caption needs (80 at least), with room for an arrow.
void FitCaption(QToolButton &button, const QString &sCaption, QLabel *arrow = nullptr)
{
    button.setText(sCaption);
    const int nArrowRoom = arrow ? 18 : 0;
    // A 70 pixel caption with an arrow needs 70 + 16 + 18 = 104 pixels, while a 50 pixel one
    // without an arrow needs 66 and gets 80. The width is set before the arrow moves, because the
    // arrow is placed from the right edge, here at 104 - 14 = 90.
    button.setFixedWidth(std::max(80, button.fontMetrics().horizontalAdvance(sCaption) + 16 + nArrowRoom));
    if (arrow)
        arrow->move(button.width() - 14, button.height() / 2 - 8);
}

} // namespace

ModuleButtons::ModuleButtons(QWidget &toolbar)
{
    pnlCmdTelephony = AddButton(toolbar, "pnlCmdTelephony");
    pnlCmdChat = AddButton(toolbar, "pnlCmdChat");
    pnlCmdOfflineMessage = AddButton(toolbar, "pnlCmdOfflineMessage");
    pnlCmdDatebook = AddButton(toolbar, "pnlCmdDatebook");
    pnlCmdCRM = AddButton(toolbar, "pnlCmdCRM");
    pnlCmdFaq = AddButton(toolbar, "pnlCmdFaq");
    pnlCmdSelfManagement = AddButton(toolbar, "pnlCmdSelfManagement");

    mnuCRM = new QMenu(pnlCmdCRM);
    mnuCRM->setObjectName(QStringLiteral("mnuCRM"));
    for (const char *name : {"mniContacts", "mniLeads", "mniProposals", "mniTickets"})
        AddItem(*mnuCRM, name);
    // setMenu does not take ownership; the menu lives as long as the button, its parent.
    pnlCmdCRM->setMenu(mnuCRM);
    mnuSelfManagement = new QMenu(pnlCmdSelfManagement);
    mnuSelfManagement->setObjectName(QStringLiteral("mnuSelfManagement"));
    for (const char *name : {"mniHistory", "mniSystemInfo"})
        AddItem(*mnuSelfManagement, name);
    pnlCmdSelfManagement->setMenu(mnuSelfManagement);
    imgCmdCRMArrowDown = AddArrow(*pnlCmdCRM, "imgCmdCRMArrowDown");
    imgCmdSelfManagementArrowDown = AddArrow(*pnlCmdSelfManagement, "imgCmdSelfManagementArrowDown");
}

QToolButton *ModuleButtons::AddButton(QWidget &toolbar, const char *name)
{
    auto *button = new QToolButton(&toolbar);
    button->setObjectName(QString::fromLatin1(name));
    button->setFixedHeight(80);
    button->setToolButtonStyle(Qt::ToolButtonTextOnly);
    button->setPopupMode(QToolButton::InstantPopup);
    // The button's own arrow image says it opens a menu.
    button->setStyleSheet(QStringLiteral("QToolButton::menu-indicator { image: none; }"));
    button->setEnabled(false);
    // Without a box layout the button stays a child of the toolbar but is not placed.
    if (auto *layout = qobject_cast<QBoxLayout *>(toolbar.layout()))
        layout->addWidget(button);
    return button;
}

void ModuleButtons::Translate()
{
    using namespace untTranslateModules;
    FitCaption(*pnlCmdTelephony, Tr(CMD_TELEPHONY));
    FitCaption(*pnlCmdChat, Tr(CMD_CHAT));
    FitCaption(*pnlCmdOfflineMessage, Tr(CMD_OFFLINE_MESSAGE));
    FitCaption(*pnlCmdDatebook, Tr(CMD_DATEBOOK));
    FitCaption(*pnlCmdCRM, Tr(CMD_CRM), imgCmdCRMArrowDown);
    FitCaption(*pnlCmdFaq, Tr(CMD_FAQ));
    FitCaption(*pnlCmdSelfManagement, Tr(CMD_SELF_MANAGEMENT), imgCmdSelfManagementArrowDown);
    Item(mnuCRM, "mniContacts")->setText(Tr(MNI_CONTACTS));
    Item(mnuCRM, "mniLeads")->setText(Tr(MNI_LEADS));
    Item(mnuCRM, "mniProposals")->setText(Tr(MNI_PROPOSALS));
    Item(mnuCRM, "mniTickets")->setText(Tr(MNI_TICKETS));
    Item(mnuSelfManagement, "mniHistory")->setText(Tr(MNI_HISTORY));
    Item(mnuSelfManagement, "mniSystemInfo")->setText(Tr(MNI_SYSTEM_INFO));
}

void ModuleButtons::Enable(const TModuleControls &controls)
{
    pnlCmdTelephony->setEnabled(controls.bTelephony);
    pnlCmdChat->setEnabled(controls.bChat);
    pnlCmdOfflineMessage->setEnabled(controls.bOfflineMessage);
    pnlCmdDatebook->setEnabled(controls.bDatebook);
    pnlCmdCRM->setEnabled(controls.bCRM);
    pnlCmdFaq->setEnabled(controls.bFaq);
    // The two self-management items have no flags of their own and are reachable whenever their
    // button is enabled.
    pnlCmdSelfManagement->setEnabled(controls.bSelfManagement);
    Item(mnuCRM, "mniContacts")->setEnabled(controls.bContacts);
    Item(mnuCRM, "mniLeads")->setEnabled(controls.bLeads);
    Item(mnuCRM, "mniProposals")->setEnabled(controls.bProposals);
    Item(mnuCRM, "mniTickets")->setEnabled(controls.bTickets);
    // The arrow goes away with a disabled button, whose menu cannot open.
    imgCmdCRMArrowDown->setVisible(controls.bCRM);
    imgCmdSelfManagementArrowDown->setVisible(controls.bSelfManagement);
}
