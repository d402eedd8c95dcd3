#include "platform/ui/ServiceTimeline.h"

#include <QAbstractScrollArea>
#include <QSignalSpy>
#include <QTest>

#include <gtest/gtest.h>

namespace {

class ServiceTimelineTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        timeline.resize(900, 225);
        timeline.SetShownRange(tDay.addDays(-1), tDay.addDays(3));
        timeline.show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&timeline));
    }

    // Where the mouse meets the chart.
    QWidget *Surface() const
    {
        const auto *view = timeline.findChild<QAbstractScrollArea *>();
        return view ? view->viewport() : nullptr;
    }

    ServiceTimeline::TBar Bar(int nHours, bool bBelow, int nTag)
    {
        return {tDay.addSecs(nHours * 3600), QStringLiteral("caption"), QStringLiteral("hint"), 26, nTag, bBelow,
                {Qt::green, Qt::darkGreen, Qt::black}};
    }

    const QDateTime tDay{QDate(2026, 3, 10), QTime(8, 0)};
    ServiceTimeline timeline;
};

// The click reaches the bar under the mouse, above or below the axis, even
// where two bars share an instant on either side of it.
TEST_F(ServiceTimelineTest, AClickOnABarNamesThatBar)
{
    timeline.AddBar(Bar(2, false, 7));
    timeline.AddBar(Bar(30, true, 8));
    timeline.AddBar(Bar(30, false, 9));
    QSignalSpy clicked(&timeline, &ServiceTimeline::BarClicked);
    QWidget *surface = Surface();
    ASSERT_NE(surface, nullptr);
    for (int nBar : {1, 0, 2}) {
        const QPoint at = surface->mapFrom(&timeline, timeline.BarPosition(nBar));
        ASSERT_TRUE(surface->rect().contains(at)) << nBar;
        QTest::mouseClick(surface, Qt::LeftButton, {}, at);
    }
    ASSERT_EQ(clicked.size(), 3);
    EXPECT_EQ(clicked[0][0].toInt(), 1);
    EXPECT_EQ(clicked[1][0].toInt(), 0);
    EXPECT_EQ(clicked[2][0].toInt(), 2);
    // Above the axis stands higher on the screen than below it.
    EXPECT_LT(timeline.BarPosition(2).y(), timeline.BarPosition(1).y());
}

// Bars set at once take the place of those shown, and each answers its own click.
TEST_F(ServiceTimelineTest, BarsSetAtOnceReplaceThoseShown)
{
    timeline.AddBar(Bar(2, false, 7));
    timeline.SetBars({Bar(10, true, 1), Bar(40, false, 2)});
    ASSERT_EQ(timeline.BarCount(), 2);
    EXPECT_EQ(timeline.BarAt(0).nTag, 1);
    QSignalSpy clicked(&timeline, &ServiceTimeline::BarClicked);
    QWidget *surface = Surface();
    ASSERT_NE(surface, nullptr);
    for (int nBar : {1, 0})
        QTest::mouseClick(surface, Qt::LeftButton, {}, surface->mapFrom(&timeline, timeline.BarPosition(nBar)));
    ASSERT_EQ(clicked.size(), 2);
    EXPECT_EQ(clicked[0][0].toInt(), 1);
    EXPECT_EQ(clicked[1][0].toInt(), 0);
}

TEST_F(ServiceTimelineTest, ClearTakesEveryBarAndAClickOnEmptySpaceNamesNone)
{
    timeline.AddBar(Bar(2, false, 0));
    timeline.Clear();
    EXPECT_EQ(timeline.BarCount(), 0);
    QSignalSpy clicked(&timeline, &ServiceTimeline::BarClicked);
    QWidget *surface = Surface();
    ASSERT_NE(surface, nullptr);
    QTest::mouseClick(surface, Qt::LeftButton, {}, surface->rect().center());
    EXPECT_TRUE(clicked.isEmpty());
}

} // namespace
