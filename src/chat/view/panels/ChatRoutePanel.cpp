/*
 * Offers one engine panel on the main window's chat tab and opens or closes it under the button
 * that asks. The public functions all go through the same find-or-make step, so they can be called
 * in any order, and whichever comes first builds the panel. No pointer is kept between calls: the
 * tab owns the panel, which is found again by its object name.
 */
#include "chat/view/panels/ChatRoutePanel.h"

#include "chat/view/tab/ChatTabPanel.h"
#include "platform/ui/controls/PageControl.h"
#include "ui/shell/window/frmPrincipal.h"

#include "core/records/Translate.h"
#include "platform/ui/controls/PlainText.h"

#include <QComboBox>
#include <QFrame>
#include <QLabel>

namespace {

constexpr TTextTriple ROUTE_CAPTION{{u"Selecione o Motor do Chat", u"Select the Chat Engine", u"Seleccione el Motor del Chat"}};
constexpr int nRoutePanelWidth = 230;
constexpr int nRoutePanelHeight = 80;

QFrame *MadeRoutePanel()
{
    QWidget *tab = MainWindowChatTab();
    if (!tab)
        return nullptr;
    // The name must match the one set below, or each call would add another panel to the tab.
    if (auto *panel = tab->findChild<QFrame *>(QStringLiteral("pnlChatRoute")))
        return panel;
    auto *panel = new QFrame(tab);
    panel->setObjectName(QStringLiteral("pnlChatRoute"));
    panel->setAutoFillBackground(true);
    QPalette palette = panel->palette();
    palette.setColor(QPalette::Window, QColor(0xC9, 0xC9, 0xC9));
    panel->setPalette(palette);
    panel->setFrameShape(QFrame::Box);
    panel->resize(nRoutePanelWidth, nRoutePanelHeight);
    panel->hide();
    auto *caption = PlainText::Label(panel);
    caption->setObjectName(QStringLiteral("lblChatRoute"));
    caption->setGeometry(10, 10, nRoutePanelWidth - 20, 20);
    QPalette captionPalette = caption->palette();
    captionPalette.setColor(QPalette::WindowText, QColor(0x7A, 0x7A, 0x7A));
    caption->setPalette(captionPalette);
    caption->setText(Tr(ROUTE_CAPTION));
    // A drop-down list: the engine is picked, never typed.
    auto *list = new QComboBox(panel);
    list->setObjectName(QStringLiteral("cboChatRoute"));
    list->setGeometry(10, 38, nRoutePanelWidth - 20, 26);
    return panel;
}

} // namespace

QComboBox *ChatRouteList()
{
    QFrame *panel = MadeRoutePanel();
    // Searching by name below the panel works because the list is its child.
    return panel ? panel->findChild<QComboBox *>(QStringLiteral("cboChatRoute")) : nullptr;
}

void ToggleChatRoutePanel(const QWidget *routeButton)
{
    QFrame *panel = MadeRoutePanel();
    if (!panel)
        return;
    if (panel->isVisible()) {
        panel->hide();
        return;
    }
    // The button's lower left corner in the tab's coordinates. mapTo needs the tab to be an
    // ancestor of the button.
    const QPoint below = routeButton->mapTo(panel->parentWidget(), QPoint(0, routeButton->height()));
    panel->move(below);
    panel->show();
    // Brings the panel above sibling widgets that would otherwise cover it.
    panel->raise();
}

// Builds the panel if it is not there yet, with the caption already in the current language.
void SetChatRoutePanelLanguage()
{
    if (QFrame *panel = MadeRoutePanel())
        if (auto *caption = panel->findChild<QLabel *>(QStringLiteral("lblChatRoute")))
            caption->setText(Tr(ROUTE_CAPTION));
}
