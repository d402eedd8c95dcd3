#include "offline_messages/tab/list/MessageGroupPanel.h"
#include "platform/ui/input/ActionClicks.h"
#include "support/WindowClicks.h"

#include <QTest>
#include <QToolButton>

#include <gtest/gtest.h>

namespace page_arrows_test {

QToolButton *Arrow(const QWidget &group, const QString &sEnd)
{
    for (QToolButton *arrow : group.findChildren<QToolButton *>())
        if (arrow->objectName().endsWith(sEnd))
            return arrow;
    return nullptr;
}

// One double click on a group's page arrow turns one page: the arrow stays
// under the pointer, and Qt hands it the second press as a press of its own.
TEST(GroupPageArrows, ADoubleClickOnAnArrowTurnsOnePage)
{
    ActionClicks::Install();
    QWidget window;
    window.resize(600, 200);
    TOfflineMessageGroupPage page;
    page.nTotalPages = 5;
    MessageGroupPanel *group = nullptr;
    MessageGroupPanel::Callbacks callbacks;
    callbacks.changePage = [&](int nPage) {
        page.nCurrentPage = nPage;
        group->Show(page, {});
    };
    group = new MessageGroupPanel(&window, QStringLiteral("OfflineMessageList"), QStringLiteral("Today"), callbacks);
    group->setGeometry(0, 0, 600, 200);
    group->SetExpanded(true);
    group->Show(page, {});
    window.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
    QToolButton *next = Arrow(*group, QStringLiteral("PageNext"));
    QToolButton *previous = Arrow(*group, QStringLiteral("PagePrevious"));
    ASSERT_TRUE(next && previous);
    ASSERT_TRUE(next->isVisible());

    WindowClicks::DoubleClick(next);
    EXPECT_EQ(page.nCurrentPage, 2);
    WindowClicks::Click(next);
    WindowClicks::DoubleClick(previous);
    EXPECT_EQ(page.nCurrentPage, 2);
}

} // namespace page_arrows_test
