#include "platform/ui/look/IndexedImage.h"

#include "support/WindowClicks.h"

#include <QMouseEvent>
#include <QStackedWidget>
#include <QTest>

#include <gtest/gtest.h>

namespace {

// A bar that toggles a panel on every release that reaches it, as the action
// bars with slide-in panels do.
class ToggleBar : public QWidget
{
public:
    int nReleases = 0;

protected:
    void mouseReleaseEvent(QMouseEvent *) override { ++nReleases; }
};

// An image with a click of its own keeps its release from the bar under it;
// one without (a heading's arrow) leaves the release to the bar.
TEST(IndexedImageTest, AConnectedImageKeepsItsReleaseAndAnUnconnectedOneHandsItOn)
{
    ToggleBar bar;
    bar.resize(200, 40);
    auto *connected = new IndexedImage(&bar);
    connected->setGeometry(0, 0, 40, 40);
    auto *bare = new IndexedImage(&bar);
    bare->setGeometry(100, 0, 40, 40);
    int nClicks = 0;
    QObject::connect(connected, &IndexedImage::clicked, [&] { ++nClicks; });
    bar.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&bar));

    QTest::mouseClick(connected, Qt::LeftButton);
    EXPECT_EQ(nClicks, 1);
    EXPECT_EQ(bar.nReleases, 0);

    QTest::mouseClick(bare, Qt::LeftButton);
    EXPECT_EQ(bar.nReleases, 1);
}

// The click may free the image itself (a strip rebuilt by it): the release
// must not travel on through the deleted widget.
TEST(IndexedImageTest, AnImageFreedByItsOwnClickEndsTheRelease)
{
    ToggleBar bar;
    bar.resize(200, 40);
    auto *image = new IndexedImage(&bar);
    image->setGeometry(0, 0, 40, 40);
    QObject::connect(image, &IndexedImage::clicked, image, [image] { delete image; });
    bar.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&bar));

    QTest::mouseClick(image, Qt::LeftButton);
    EXPECT_TRUE(bar.findChildren<IndexedImage *>().isEmpty());
    EXPECT_EQ(bar.nReleases, 0);
}

// An agent's double click on a page arrow turns one page, on a filter
// switches it once; when the first click shows another page, the image
// standing there under the pointer takes nothing.
TEST(IndexedImageTest, ADoubleClickIsOneClickAndThePageItOpensTakesNone)
{
    QStackedWidget pages;
    pages.resize(200, 100);
    auto *list = new QWidget;
    auto *view = new QWidget;
    pages.addWidget(list);
    pages.addWidget(view);
    auto *arrow = new IndexedImage(list);
    arrow->setGeometry(10, 10, 40, 40);
    auto *cancel = new IndexedImage(view);
    cancel->setGeometry(10, 10, 40, 40);
    auto *filter = new IndexedImage(list);
    filter->setGeometry(100, 10, 40, 40);
    int nPages = 0;
    int nFilterClicks = 0;
    QObject::connect(arrow, &IndexedImage::clicked, [&] { ++nPages; });
    QObject::connect(filter, &IndexedImage::clicked, [&] { ++nFilterClicks; });
    QObject::connect(cancel, &IndexedImage::clicked, [&] { pages.setCurrentWidget(list); });
    pages.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&pages));

    WindowClicks::DoubleClick(arrow);
    WindowClicks::DoubleClick(filter);
    EXPECT_EQ(nPages, 1);
    EXPECT_EQ(nFilterClicks, 1);

    pages.setCurrentWidget(view);
    WindowClicks::DoubleClick(cancel);
    EXPECT_EQ(pages.currentWidget(), list);
    EXPECT_EQ(nPages, 1);
}

} // namespace
