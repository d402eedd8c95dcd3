#include "TelephonyTabFixture.h"
#include "support/FramingWindowManager.h"

#include "platform/ui/look/IndexedImage.h"
#include "telephony/settings/frmConfiguration.h"

#include <QApplication>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>
#include <QTest>
#include <QTimer>
#include <QWindow>

#include <utility>

namespace {

using SettingsWindowTest = TelephonyTabFixture;

// The settings window opened by the tab's settings image, at its first
// showing under a window manager that frames it: the menu of a read-only
// value opens where the agent clicked, not away at the screen's left.
TEST_F(SettingsWindowTest, AValuesMenuOpensWhereTheAgentClickedFromTheFirstShowing)
{
    FramingWindowManager windowManager;
    delete std::exchange(frmConfiguration, nullptr);
    QPoint clickedAt;
    QRect menuPlace;
    QTimer agent;
    QObject::connect(&agent, &QTimer::timeout, [&] {
        // The agent clicks once the window is on the screen.
        if (!frmConfiguration || !frmConfiguration->isVisible() || !frmConfiguration->windowHandle()->isExposed())
            return;
        agent.stop();
        QTest::mouseClick(frmConfiguration->findChild<QWidget *>(QStringLiteral("pnlCmdAccount")), Qt::LeftButton);
        auto *value = frmConfiguration->findChild<QLineEdit *>(QStringLiteral("txtUserName"));
        const QPoint inValue(10, value->height() / 2);
        clickedAt = frmConfiguration->geometry().topLeft() + value->mapTo(frmConfiguration, inValue);
        // Through the window, as the window system delivers it: the press opens the menu.
        QTest::mouseClick(frmConfiguration->windowHandle(), Qt::RightButton, {},
                          value->mapTo(frmConfiguration, inValue));
        for (QWidget *shown : QApplication::topLevelWidgets())
            if (auto *menu = qobject_cast<QMenu *>(shown); menu && menu->isVisible()) {
                menuPlace = menu->geometry();
                menu->close();
            }
        QTest::mouseClick(frmConfiguration->findChild<QPushButton *>(QStringLiteral("cmdCancelAccount")),
                          Qt::LeftButton);
    });
    agent.start(20);
    QTest::mouseClick(Control<IndexedImage>("imgTelephonyConfig"), Qt::LeftButton);

    ASSERT_NE(frmConfiguration, nullptr);
    EXPECT_FALSE(frmConfiguration->isVisible());
    ASSERT_TRUE(menuPlace.isValid()) << "no menu opened";
    EXPECT_EQ(menuPlace.topLeft(), clickedAt) << "menu at " << menuPlace.x() << "," << menuPlace.y() << ", clicked at "
                                              << clickedAt.x() << "," << clickedAt.y();
    delete std::exchange(frmConfiguration, nullptr);
}

} // namespace
