#include "chat/view/panels/ChatRoutePanel.h"

#include "platform/ui/PageControl.h"
#include "ui/shell/window/frmPrincipal.h"

#include <QComboBox>
#include <QFrame>

namespace {

constexpr int nPanelWidth = 230;
constexpr int nPanelHeight = 80;

QWidget *ChatTab()
{
    if (!frmPrincipal || !frmPrincipal->pgcMain)
        return nullptr;
    return frmPrincipal->pgcMain->findChild<QWidget *>(QStringLiteral("tabChat"));
}

QFrame *RoutePanel()
{
    QWidget *tab = ChatTab();
    if (!tab)
        return nullptr;
    if (auto *panel = tab->findChild<QFrame *>(QStringLiteral("pnlChatRoute")))
        return panel;
    auto *panel = new QFrame(tab);
    panel->setObjectName(QStringLiteral("pnlChatRoute"));
    panel->setAutoFillBackground(true);
    QPalette palette = panel->palette();
    palette.setColor(QPalette::Window, QColor(0xF3, 0xF3, 0xF3));
    panel->setPalette(palette);
    panel->setFrameShape(QFrame::Box);
    panel->resize(nPanelWidth, nPanelHeight);
    panel->hide();
    // A drop-down list: the engine is picked, never typed.
    auto *list = new QComboBox(panel);
    list->setObjectName(QStringLiteral("cboChatRoute"));
    list->setGeometry(10, (nPanelHeight - 26) / 2, nPanelWidth - 20, 26);
    return panel;
}

} // namespace

QComboBox *ChatRouteList()
{
    QFrame *panel = RoutePanel();
    return panel ? panel->findChild<QComboBox *>(QStringLiteral("cboChatRoute")) : nullptr;
}

void ToggleChatRoutePanel(const QWidget *routeButton)
{
    QFrame *panel = RoutePanel();
    if (!panel)
        return;
    if (panel->isVisible()) {
        panel->hide();
        return;
    }
    const QPoint below = routeButton->mapTo(panel->parentWidget(), QPoint(0, routeButton->height()));
    panel->move(below);
    panel->show();
    panel->raise();
}
