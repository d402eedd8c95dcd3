#include "ui/shell/navigation/WebModulePage.h"

#include <QLabel>
#include <QLineEdit>
#include <QPalette>
#include <QTest>

#include <gtest/gtest.h>

namespace {

// The address bar of a web page: the box at (7, 7) in small grey type, the
// bar as high as the box and its margins, the detach image 7 right of the box
// at the box's top, or at 12 where the box is hidden (tickets and FAQ).
TEST(WebModulePageTest, TheAddressBarFollowsTheBoxAndItsMargins)
{
    for (const bool bAddressShown : {true, false}) {
        SCOPED_TRACE(bAddressShown ? "address shown" : "address hidden");
        QWidget tab;
        tab.resize(900, 500);
        WebModulePage page(tab, QStringLiteral("Sample"), bAddressShown);
        tab.show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&tab));

        const QLineEdit *box = page.txtBrowser;
        EXPECT_EQ(box->pos(), QPoint(7, 7));
        EXPECT_EQ(box->font().pointSize(), 8);
        EXPECT_EQ(box->palette().color(QPalette::Text), QColor(0x77, 0x77, 0x77));
        EXPECT_EQ(page.pnlBrowser->height(), box->height() + 14);
        const QLabel *detach = page.imgBrowserExtended;
        EXPECT_EQ(box->width(), page.pnlBrowser->width() - 21 - detach->width());
        EXPECT_EQ(detach->x(), box->x() + box->width() + 7);
        EXPECT_EQ(detach->y(), bAddressShown ? 7 : 12);

        tab.resize(1200, 500);
        QTest::qWait(0);
        EXPECT_EQ(detach->x() + detach->width(), page.pnlBrowser->width() - 7) << "the image follows the bar's width";
    }
}

} // namespace
