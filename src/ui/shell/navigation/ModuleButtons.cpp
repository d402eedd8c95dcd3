/*
 * Builds the toolbar's seven buttons and two menus, then keeps their colours, texts and
 * permissions up to date. Controls are created disabled and without text; Translate measures the
 * captions and Enable applies the agent's rights. The order given by All ties each button to its
 * permission and its pictures. Menu items are found by object name, so the names given at
 * construction must match those used in lookups.
 */
#include "ui/shell/navigation/ModuleButtons.h"

#include "core/records/Variables.h"
#include "login/windows/SmallWindowLook.h"
#include "ui/shell/navigation/ModuleButton.h"
#include "ui/shell/layout/ShellTextRows.h"
#include "ui/texts/WindowTextApplier.h"

#include <QAction>
#include <QBoxLayout>
#include <QLabel>
#include <QMenu>
#include <QPalette>

namespace {

QAction *AddItem(QMenu &menu, const char *name)
{
    QAction *item = menu.addAction(QString());
    // The name is the item's only handle: MenuItem searches the menu's children for it.
    item->setObjectName(QString::fromLatin1(name));
    return item;
}

ModuleButton *AddButton(QWidget &toolbar, const char *sModule)
{
    auto *button = new ModuleButton(&toolbar, QString::fromLatin1(sModule));
    // Stays disabled until Enable has the agent's configuration.
    button->setEnabled(false);
    if (auto *layout = qobject_cast<QBoxLayout *>(toolbar.layout()))
        layout->addWidget(button);
    return button;
}

QMenu *AddMenu(ModuleButton *button, const char *name)
{
    // The button owns the menu, and ModuleNavigation::PopUpUnder relies on this when it searches
    // the button's children for it.
    auto *menu = new QMenu(button);
    menu->setObjectName(QString::fromLatin1(name));
    // The skin gives text one colour in every state: an item the agent may
    // not open is greyed here, so it does not look like one that opens.
    QPalette colours = menu->palette();
    for (const QPalette::ColorRole role : {QPalette::Text, QPalette::WindowText, QPalette::ButtonText})
        colours.setColor(QPalette::Disabled, role, QColor(0xA0, 0xA0, 0xA0));
    menu->setPalette(colours);
    return menu;
}

} // namespace

ModuleButtons::ModuleButtons(QWidget &toolbar)
{
    toolbar.setAttribute(Qt::WA_StyledBackground);
    pnlCmdTelephony = AddButton(toolbar, "Telephony");
    pnlCmdChat = AddButton(toolbar, "Chat");
    pnlCmdOfflineMessage = AddButton(toolbar, "OfflineMessage");
    pnlCmdDatebook = AddButton(toolbar, "Datebook");
    pnlCmdCRM = AddButton(toolbar, "CRM");
    pnlCmdFaq = AddButton(toolbar, "Faq");
    pnlCmdSelfManagement = AddButton(toolbar, "SelfManagement");
    imgCmdCRMArrowDown = pnlCmdCRM->AddArrow(QStringLiteral("imgCmdCRMArrowDown"));
    imgCmdSelfManagementArrowDown = pnlCmdSelfManagement->AddArrow(QStringLiteral("imgCmdSelfManagementArrowDown"));

    mnuCRM = AddMenu(pnlCmdCRM, "mnuCRM");
    for (const char *name : {"mniContacts", "mniLeads", "mniProposals", "mniTickets"})
        AddItem(*mnuCRM, name);
    mnuSelfManagement = AddMenu(pnlCmdSelfManagement, "mnuSelfManagement");
    for (const char *name : {"mniHistory", "mniSystemInfo"})
        AddItem(*mnuSelfManagement, name);
    AddItem(*mnuSelfManagement, "mniNotepad")->setVisible(false);
    // Comes after all seven buttons exist, because it goes through All and uses each pointer.
    PaintToolbar();
}

void ModuleButtons::PaintToolbar()
{
    // Light text on the toolbar colour, for the agent and pause boxes too.
    QWidget *toolbar = pnlCmdTelephony->parentWidget();
    // The rule matches by object name, so it colours the toolbar only if that widget is called
    // tbrMain.
    toolbar->setStyleSheet(QStringLiteral("#tbrMain { background: %1; } #tbrMain QLabel { color: white; }")
                               .arg(SmallWindowLook::CssColour(MyThemeColors.nToolbarNormal)));
    // The button of the shown module keeps the hover colour through a repaint, because its Tag is
    // 1.
    for (ModuleButton *button : All())
        button->SetColour(button->Tag == 1 ? MyThemeColors.nToolbarHover : MyThemeColors.nToolbarNormal);
}

std::array<ModuleButton *, 7> ModuleButtons::All() const
{
    // The order is shared with the bOn array in Enable and with the picture pairs in ModuleIcons.
    // Moving a button here means moving it there too.
    return {pnlCmdTelephony, pnlCmdChat, pnlCmdOfflineMessage, pnlCmdDatebook,
            pnlCmdCRM,       pnlCmdFaq,  pnlCmdSelfManagement};
}

QAction *ModuleButtons::MenuItem(const char *name) const
{
    const QString sName = QString::fromLatin1(name);
    for (QMenu *menu : {mnuCRM, mnuSelfManagement})
        if (auto *item = menu->findChild<QAction *>(sName))
            return item;
    return nullptr;
}

void ModuleButtons::Translate()
{
    PaintToolbar();
    // Texts are applied before the loop, which reads each caption back and measures it. The CRM
    // button gets 18 more for its arrow, so with a caption no wider than the picture it becomes 60
    // + 8 + 18 = 86 wide.
    WindowTextApplier::Apply(*pnlCmdTelephony->parentWidget(), ShellTextRows(), nLanguage);
    // Each button as wide as its caption in this language needs.
    for (ModuleButton *button : All())
        button->SetCaption(button->Caption()->text(),
                           button == pnlCmdCRM ? 18 : button == pnlCmdSelfManagement ? 8 : 0);
}

void ModuleButtons::Enable(const TModuleControls &controls)
{
    const bool bOn[] = {controls.bTelephony, controls.bChat, controls.bOfflineMessage, controls.bDatebook,
                        controls.bCRM,       controls.bFaq,  controls.bSelfManagement};
    const std::array<ModuleButton *, 7> buttons = All();
    for (int n = 0; n < 7; ++n) {
        buttons[n]->setEnabled(bOn[n]);
        // Button n has its on picture at 2 * n: CRM is n = 4, so 8 is on and 9 is off. This
        // replaces whatever picture the button showed before, such as a busy or notice one.
        buttons[n]->SetSwitchedOn(bOn[n], 2 * n, MyThemeColors.nToolbarLight);
    }
    // The result of MenuItem is used unchecked, so these names must be the ones the constructor
    // gave.
    MenuItem("mniContacts")->setEnabled(controls.bContacts);
    MenuItem("mniLeads")->setEnabled(controls.bLeads);
    MenuItem("mniProposals")->setEnabled(controls.bProposals);
    MenuItem("mniTickets")->setEnabled(controls.bTickets);
    imgCmdCRMArrowDown->setVisible(controls.bCRM);
    imgCmdSelfManagementArrowDown->setVisible(controls.bSelfManagement);
}
