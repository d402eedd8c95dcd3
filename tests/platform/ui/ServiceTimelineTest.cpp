#include "platform/ui/ServiceTimeline.h"

#include <QAbstractScrollArea>
#include <QGraphicsRectItem>
#include <QGraphicsScene>
#include <QGraphicsSimpleTextItem>
#include <QGraphicsView>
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

    // The boxed captions on the chart, by their text, and the colour of each.
    QMap<QString, QColor> Captions() const
    {
        QMap<QString, QColor> vCaptions;
        for (QGraphicsItem *item : timeline.findChild<QGraphicsView *>()->scene()->items())
            if (const auto *text = dynamic_cast<QGraphicsSimpleTextItem *>(item); text && text->text().startsWith(u'#'))
                vCaptions.insert(text->text(), text->brush().color());
        return vCaptions;
    }

    QList<ServiceTimeline::TBar> Bars(int nBars) const
    {
        QList<ServiceTimeline::TBar> vBars;
        for (int n = 0; n < nBars; ++n)
            vBars.append({tDay.addSecs(n * 60), QLatin1Char('#') + QString::number(n), QStringLiteral("hint"), 26, n,
                          n % 2 == 0, {Qt::green, Qt::darkGreen, Qt::black}});
        return vBars;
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

// A long list: every bar at once, its captions a step at a time; colours set
// meanwhile reach the captions still to come, a bar added meanwhile gets its
// own, and a clear stops them.
TEST_F(ServiceTimelineTest, CaptionsOfALongListFollowEachBarInItsColours)
{
    timeline.SetBars(Bars(700));
    ASSERT_EQ(timeline.BarCount(), 700);
    EXPECT_LT(Captions().size(), 700);
    QList<ServiceTimeline::TColours> vColours(700, {Qt::white, Qt::gray, Qt::black});
    vColours[650].text = Qt::white;
    timeline.SetColours(vColours);
    ServiceTimeline::TBar added = Bars(1)[0];
    added.sCaption = QStringLiteral("#added");
    EXPECT_EQ(timeline.AddBar(added), 700);
    QMap<QString, QColor> vCaptions = Captions();
    ASSERT_EQ(vCaptions.size(), 701);
    for (int n = 0; n < 700; ++n)
        EXPECT_EQ(vCaptions.value(QLatin1Char('#') + QString::number(n)), n == 650 ? Qt::white : Qt::black) << n;

    // Every bar's point in its own fill: alternate bars green and blue.
    QList<ServiceTimeline::TBar> vBars = Bars(700);
    for (int n = 1; n < vBars.size(); n += 2)
        vBars[n].colours.fill = Qt::blue;
    timeline.SetBars(vBars);
    int nGreen = 0;
    int nBlue = 0;
    for (QGraphicsItem *item : timeline.findChild<QGraphicsView *>()->scene()->items())
        if (const auto *point = dynamic_cast<QGraphicsRectItem *>(item); point && point->rect().size() == QSizeF(20, 20)) {
            nGreen += point->brush().color() == Qt::green;
            nBlue += point->brush().color() == Qt::blue;
        }
    EXPECT_EQ(nGreen, 350);
    EXPECT_EQ(nBlue, 350);
    EXPECT_TRUE(QTest::qWaitFor([this] { return Captions().size() == 700; }, 5000));
    timeline.SetBars(Bars(700));
    timeline.Clear();
    QTest::qWait(50);
    EXPECT_TRUE(Captions().isEmpty());
    EXPECT_EQ(timeline.BarCount(), 0);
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
