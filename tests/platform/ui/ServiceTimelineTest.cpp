#include "platform/ui/controls/ServiceTimeline.h"

#include <QCoreApplication>
#include <QFontMetrics>
#include <QImage>
#include <QPainter>
#include <QScrollArea>
#include <QScrollBar>
#include <QSignalSpy>
#include <QTest>
#include <QToolTip>

#include <gtest/gtest.h>

#include <cstdlib>

namespace {

const ServiceTimeline::TColours green{Qt::green, Qt::darkGreen, Qt::black};
const ServiceTimeline::TColours chosen{QColor(0x52, 0x95, 0xF7), QColor(0x2A, 0x74, 0xE7), Qt::white};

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

    ServiceTimeline::TBar Bar(int nHours, bool bBelow, int nTag) const
    {
        return {tDay.addSecs(nHours * 3600), QStringLiteral("10/03/26 08:00"), QStringLiteral("hint %1").arg(nTag), 26,
                nTag, bBelow, green};
    }

    void Click(int nBar, bool bDouble = false)
    {
        const QPoint at = timeline.BarPosition(nBar);
        ASSERT_TRUE(timeline.rect().contains(at)) << nBar;
        QTest::mouseClick(&timeline, Qt::LeftButton, {}, at);
        if (bDouble) {
            // What the mouse sends for a double click: a click, then the
            // double click and its own release.
            QTest::mouseDClick(&timeline, Qt::LeftButton, {}, at);
            QTest::mouseRelease(&timeline, Qt::LeftButton, {}, at);
        }
    }

    const QDateTime tDay{QDate(2026, 3, 10), QTime(8, 0)};
    ServiceTimeline timeline;
};

// Pixels of the image within the box that are close to the colour.
int PixelsNear(const QImage &image, const QRect &box, const QColor &colour)
{
    int nCount = 0;
    for (int y = box.top(); y <= box.bottom(); ++y)
        for (int x = box.left(); x <= box.right(); ++x) {
            const QColor pixel = image.pixelColor(x, y);
            nCount += std::abs(pixel.red() - colour.red()) + std::abs(pixel.green() - colour.green()) +
                          std::abs(pixel.blue() - colour.blue()) <
                      60;
        }
    return nCount;
}

// What the agent sees of a bar in a picture taken around it: the square in
// its fill, and its caption's box beside it in the fill with text in the text colour.
void ExpectPainted(const QImage &image, QPoint at, bool bBelow, const ServiceTimeline::TColours &colours,
                   const QWidget &timeline)
{
    EXPECT_EQ(image.pixelColor(at), colours.fill) << at.x() << ',' << at.y();
    // The caption's inside, 16 px from the square's middle.
    const int nHeight = timeline.fontMetrics().height() + 2;
    const QRect caption = bBelow ? QRect(at.x() - 20, at.y() + 17, 41, nHeight)
                                 : QRect(at.x() - 20, at.y() - 17 - nHeight, 41, nHeight);
    EXPECT_GT(PixelsNear(image, caption, colours.fill), 100);
    EXPECT_GT(PixelsNear(image, caption, colours.text), 5);
}

// The click reaches the bar under the mouse, above or below the axis, even
// where two bars share an instant on either side of it; a double click names
// its bar too, and the hint under the mouse is the bar's own.
TEST_F(ServiceTimelineTest, AClickOnABarNamesThatBar)
{
    timeline.AddBar(Bar(2, false, 7));
    timeline.AddBar(Bar(30, true, 8));
    timeline.AddBar(Bar(30, false, 9));
    QSignalSpy clicked(&timeline, &ServiceTimeline::BarClicked);
    QSignalSpy doubleClicked(&timeline, &ServiceTimeline::BarDoubleClicked);
    for (int nBar : {1, 0, 2})
        Click(nBar);
    ASSERT_EQ(clicked.size(), 3);
    EXPECT_EQ(clicked[0][0].toInt(), 1);
    EXPECT_EQ(clicked[1][0].toInt(), 0);
    EXPECT_EQ(clicked[2][0].toInt(), 2);
    // Above the axis stands higher on the screen than below it.
    EXPECT_LT(timeline.BarPosition(2).y(), timeline.BarPosition(1).y());

    // The release that ends a double click is no second click.
    Click(1, true);
    ASSERT_EQ(doubleClicked.size(), 1);
    EXPECT_EQ(doubleClicked[0][0].toInt(), 1);
    EXPECT_EQ(clicked.size(), 4);

    QHelpEvent help(QEvent::ToolTip, timeline.BarPosition(2), timeline.mapToGlobal(timeline.BarPosition(2)));
    QApplication::sendEvent(&timeline, &help);
    EXPECT_EQ(QToolTip::text(), QStringLiteral("hint 9"));
    // A press on one bar let go over another is no click.
    clicked.clear();
    QTest::mousePress(&timeline, Qt::LeftButton, {}, timeline.BarPosition(0));
    QTest::mouseRelease(&timeline, Qt::LeftButton, {}, timeline.BarPosition(1));
    EXPECT_TRUE(clicked.isEmpty());
}

// Services minutes apart each show their own bar and caption, in the order
// of their times, and each answers its own click; a bar far from them stays
// where its time puts it.
TEST_F(ServiceTimelineTest, ServicesMinutesApartEachShowAndAnswerTheirOwnBar)
{
    QList<ServiceTimeline::TBar> vBars;
    for (const int nMinutes : {28, 0, 21, 7, 14})
        vBars.append({tDay.addSecs(nMinutes * 60), QStringLiteral("10/03/26 08:%1").arg(nMinutes, 2, 10, QLatin1Char('0')),
                      QString(), 23, nMinutes, false, green});
    vBars.append({tDay.addSecs(-20 * 3600), QStringLiteral("09/03/26 12:00"), QString(), 23, 99, false, green});
    vBars.append({tDay.addSecs(600), QStringLiteral("10/03/26 08:10"), QString(), 26, 98, true, green});
    timeline.SetBars(vBars);
    const QPoint far = timeline.BarPosition(5);
    const QPoint below = timeline.BarPosition(6);
    timeline.SetBars({vBars[5]});
    EXPECT_EQ(timeline.BarPosition(0), far);
    timeline.SetBars({vBars[6]});
    EXPECT_EQ(timeline.BarPosition(0), below);
    timeline.SetBars(vBars);

    // Left to right in time: 08:00, 08:07, 08:14, 08:21, 08:28, each clear of the last.
    const int vInTime[] = {1, 3, 4, 2, 0};
    const QFontMetrics metrics(timeline.font());
    for (int n = 1; n < 5; ++n)
        EXPECT_GE(timeline.BarPosition(vInTime[n]).x() - timeline.BarPosition(vInTime[n - 1]).x(),
                  metrics.horizontalAdvance(vBars[vInTime[n]].sCaption) + 8)
            << n;
    QSignalSpy clicked(&timeline, &ServiceTimeline::BarClicked);
    for (int nBar = 0; nBar < timeline.BarCount(); ++nBar)
        Click(nBar);
    ASSERT_EQ(clicked.size(), timeline.BarCount());
    for (int nBar = 0; nBar < timeline.BarCount(); ++nBar)
        EXPECT_EQ(clicked[nBar][0].toInt(), nBar);

    // Services at the end of the shown range keep their captions whole.
    timeline.SetBars({{tDay.addDays(3).addSecs(-60), QStringLiteral("13/03/26 07:59"), QString(), 23, 0, false, green},
                      {tDay.addDays(3), QStringLiteral("13/03/26 08:00"), QString(), 23, 1, false, green}});
    for (int nBar = 0; nBar < 2; ++nBar)
        EXPECT_LE(timeline.BarPosition(nBar).x() + (metrics.horizontalAdvance(timeline.BarAt(nBar).sCaption) + 8) / 2,
                  timeline.width())
            << nBar;
}

// Bars set at once take the place of those shown, and each answers its own click.
TEST_F(ServiceTimelineTest, BarsSetAtOnceReplaceThoseShown)
{
    timeline.AddBar(Bar(2, false, 7));
    timeline.SetBars({Bar(10, true, 1), Bar(40, false, 2)});
    ASSERT_EQ(timeline.BarCount(), 2);
    EXPECT_EQ(timeline.BarAt(0).nTag, 1);
    QSignalSpy clicked(&timeline, &ServiceTimeline::BarClicked);
    for (int nBar : {1, 0})
        Click(nBar);
    ASSERT_EQ(clicked.size(), 2);
    EXPECT_EQ(clicked[0][0].toInt(), 1);
    EXPECT_EQ(clicked[1][0].toInt(), 0);
}

// Each bar and its caption are painted in the bar's own colours; colours set
// for every bar recolour the chosen one, and a bar added later keeps its own.
TEST_F(ServiceTimelineTest, EachBarIsPaintedInItsOwnColours)
{
    timeline.SetBars({Bar(0, false, 0), Bar(24, true, 1), Bar(48, false, 2)});
    timeline.SetColours({green, chosen, green});
    ServiceTimeline::TBar added = Bar(66, true, 3);
    added.colours = {Qt::white, QColor(0x5D, 0x5C, 0x5E), Qt::black};
    EXPECT_EQ(timeline.AddBar(added), 3);
    const QImage image = timeline.grab().toImage();
    for (int n = 0; n < timeline.BarCount(); ++n) {
        SCOPED_TRACE(n);
        ExpectPainted(image, timeline.BarPosition(n), timeline.BarAt(n).bBelow, timeline.BarAt(n).colours, timeline);
    }
}

// Whatever vertical margin a page gives, the bars and their captions keep
// clear of the date axis and its labels, and stay inside the widget: a wide
// margin, such as half the height less 14, only centres the line.
TEST_F(ServiceTimelineTest, CaptionsNeverCoverTheAxisLabels)
{
    timeline.resize(900, 300);
    timeline.SetHorizontalMargin(40);
    timeline.SetBars({Bar(0, false, 0), Bar(24, true, 1)});
    for (const int nMargin : {0, 18, 136, 200}) {
        SCOPED_TRACE(nMargin);
        timeline.SetVerticalMargin(nMargin);
        const QImage image = timeline.grab().toImage();
        int nAxisY = -1;
        for (int y = image.height() - 1; y >= 0 && nAxisY < 0; --y)
            if (PixelsNear(image, QRect(0, y, image.width(), 1), QColor(0xA0, 0xA0, 0xA0)) > image.width() / 2)
                nAxisY = y;
        ASSERT_GT(nAxisY, 0);
        const QRect below(0, nAxisY, image.width(), image.height() - nAxisY);
        EXPECT_EQ(PixelsNear(image, below, green.fill), 0);
        EXPECT_GT(PixelsNear(image, below, Qt::black), 20);
        for (int n = 0; n < timeline.BarCount(); ++n) {
            SCOPED_TRACE(n);
            const QPoint at = timeline.BarPosition(n);
            ASSERT_GT(at.y() - 17 - timeline.fontMetrics().height(), 0);
            ExpectPainted(image, at, timeline.BarAt(n).bBelow, green, timeline);
        }
    }
}

// A long list on a timeline as wide as its bars need: the part on screen shows
// its own bars in their own colours, and a click there names the right one.
TEST_F(ServiceTimelineTest, ALongListShowsAndAnswersWhereverItIsScrolled)
{
    constexpr int nBars = 3000;
    ServiceTimeline wide;
    wide.resize(nBars * 100, 225);
    wide.SetShownRange(tDay, tDay.addSecs(nBars * 3600));
    QList<ServiceTimeline::TBar> vBars;
    for (int n = 0; n < nBars; ++n)
        vBars.append(Bar(n, n % 2 == 1, n));
    wide.SetBars(vBars);
    QList<ServiceTimeline::TColours> vColours(nBars, green);
    vColours[2501] = chosen;
    wide.SetColours(vColours);

    const QRect shown(wide.BarPosition(2500).x() - 150, 0, 300, wide.height());
    const QImage image = wide.grab(shown).toImage();
    for (int n : {2500, 2501}) {
        SCOPED_TRACE(n);
        ExpectPainted(image, wide.BarPosition(n) - shown.topLeft(), n % 2 == 1, vColours[n], wide);
    }
    QSignalSpy clicked(&wide, &ServiceTimeline::BarClicked);
    QTest::mouseClick(&wide, Qt::LeftButton, {}, wide.BarPosition(2501));
    ASSERT_EQ(clicked.size(), 1);
    EXPECT_EQ(clicked[0][0].toInt(), 2501);
}

TEST_F(ServiceTimelineTest, ClearTakesEveryBarAndAClickOnEmptySpaceNamesNone)
{
    timeline.AddBar(Bar(2, false, 0));
    const QPoint at = timeline.BarPosition(0);
    timeline.Clear();
    EXPECT_EQ(timeline.BarCount(), 0);
    QSignalSpy clicked(&timeline, &ServiceTimeline::BarClicked);
    QTest::mouseClick(&timeline, Qt::LeftButton, {}, at);
    QTest::mouseClick(&timeline, Qt::LeftButton, {}, timeline.rect().center());
    EXPECT_TRUE(clicked.isEmpty());
    EXPECT_EQ(timeline.grab().toImage().pixelColor(at), QColor(Qt::white));
}

// The axis names each tick once: dates while they tell the ticks apart,
// then days with times, then times alone within one day.
// A timeline wider than its box, scrolled so that a tick stands just inside
// the box's edge, showed only the tail of its label ("26"). The label of a
// tick in sight shows whole at either edge, as it would drawn alone.
TEST(ServiceTimelineAxisTest, ALabelAtTheEdgeOfItsBoxShowsWhole)
{
    QScrollArea box;
    box.setFrameShape(QFrame::NoFrame);
    box.setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    box.resize(400, 260);
    auto *timeline = new ServiceTimeline;
    timeline->resize(1600, 225);
    timeline->SetHorizontalMargin(0);
    const QDateTime tFirst(QDate(2026, 12, 17), QTime(4, 24));
    timeline->SetShownRange(tFirst, tFirst.addDays(2));
    box.setWidget(timeline);
    box.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&box));
    ASSERT_EQ(box.viewport()->width(), 400);
    const QString sLabel = ServiceTimeline::AxisLabels(tFirst, 2LL * 24 * 3600 * 1000, 5).at(1);
    const QFontMetrics metrics(timeline->font());
    const int nWidth = metrics.horizontalAdvance(sLabel);
    QImage alone(nWidth + 4, metrics.height() + 4, QImage::Format_RGB32);
    alone.fill(Qt::white);
    {
        QPainter painter(&alone);
        painter.setFont(timeline->font());
        painter.drawText(alone.rect(), Qt::AlignCenter, sLabel);
    }
    const int nWhole = PixelsNear(alone, alone.rect(), Qt::black);
    ASSERT_GT(nWhole, 20);
    const int nStrip = 2 * metrics.height() + 12;
    // The second tick stands at 400: 10 px inside the left edge, then 10 px inside the right.
    const struct {
        const char *sCase;
        int nScroll;
        int nFrom;
    } vCases[] = {{"at the left edge", 390, 0}, {"at the right edge", 10, 400 - nWidth - 12}};
    for (const auto &c : vCases) {
        SCOPED_TRACE(c.sCase);
        box.horizontalScrollBar()->setValue(c.nScroll);
        QCoreApplication::processEvents();
        const QImage shown = box.viewport()->grab().toImage();
        const QRect labels(c.nFrom, timeline->height() - nStrip, nWidth + 12, nStrip);
        EXPECT_GE(PixelsNear(shown, labels, Qt::black), nWhole * 9 / 10);
    }
}

TEST(ServiceTimelineAxisTest, NoTwoTicksCarryTheSameLabel)
{
    const QDateTime tNoon(QDate(2026, 12, 16), QTime(12, 0));
    const struct {
        QDateTime tFirst;
        qint64 nSpanMSecs;
        QStringList vLabels;
    } vCases[] = {
        // The summary's empty day: from a day before now to a day after.
        {tNoon.addDays(-1), 2 * 86'400'000,
         {"15/12 12:00", "16/12 00:00", "16/12 12:00", "17/12 00:00", "17/12 12:00"}},
        {tNoon.addDays(-10), 20 * 86'400'000, {"06/12/2026", "11/12/2026", "16/12/2026", "21/12/2026", "26/12/2026"}},
        {tNoon, 4 * 3'600'000, {"12:00", "13:00", "14:00", "15:00", "16:00"}},
        {tNoon, 2 * 60'000, {"12:00:00", "12:00:30", "12:01:00", "12:01:30", "12:02:00"}},
        {QDateTime(QDate(2026, 12, 16), QTime(23, 58)), 4 * 60'000,
         {"16/12 23:58", "16/12 23:59", "17/12 00:00", "17/12 00:01", "17/12 00:02"}},
        // A range of one instant: its time once.
        {tNoon, 1, {"12:00", "", "", "", ""}},
    };
    for (const auto &c : vCases) {
        const QStringList vLabels = ServiceTimeline::AxisLabels(c.tFirst, c.nSpanMSecs, 5);
        EXPECT_EQ(vLabels, c.vLabels) << c.tFirst.toString(Qt::ISODate).toStdString() << " + " << c.nSpanMSecs;
    }
}

} // namespace
