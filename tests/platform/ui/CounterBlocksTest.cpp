#include "platform/ui/CounterBlocks.h"

#include <QLabel>
#include <QTest>

#include <gtest/gtest.h>

namespace {

void ExpectBlocksInPlace(const CounterBlocks &counters)
{
    const int nPitch = counters.Block(counters.Count() - 1).description->width();
    int nImageLeft = 10;
    for (int n = 0; n < counters.Count(); ++n) {
        const CounterBlocks::TBlock &block = counters.Block(n);
        EXPECT_EQ(block.image->geometry(), QRect(nImageLeft, 15, 2, 40)) << n;
        EXPECT_EQ(block.description->pos(), QPoint(nImageLeft + 10, 12)) << n;
        EXPECT_EQ(block.value->x(), block.description->x()) << n;
        EXPECT_GE(block.value->y(), block.description->geometry().bottom()) << "the description stands above " << n;
        EXPECT_EQ(block.value->geometry().bottom() + 1, 15 + 40 + 3) << n;
        nImageLeft = block.description->x() + nPitch + 10;
    }
    const QLabel *last = counters.Block(counters.Count() - 1).description;
    EXPECT_EQ(counters.size(), QSize(last->geometry().right() + 1 + 10, 70));
}

TEST(CounterBlocks, DescriptionsStandAboveTheirValuesAtOneLeftAndTheBlocksKeepOnePitch)
{
    QWidget window;
    auto *counters = new CounterBlocks(&window);
    const QStringList vDescriptions{"Total", "Telefonia", "Chat", "Mensageria"};
    for (const QString &sDescription : vDescriptions)
        counters->Add().description->setText(sDescription);
    window.resize(800, 100);
    window.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
    for (int n = 0; n < counters->Count(); ++n) {
        const CounterBlocks::TBlock &block = counters->Block(n);
        block.description->ensurePolished();
        block.value->ensurePolished();
        EXPECT_EQ(block.description->font().pointSize(), 8);
        EXPECT_EQ(block.description->palette().color(QPalette::WindowText), QColor(0x777777));
        EXPECT_EQ(block.value->font().pointSize(), 16);
        EXPECT_FALSE(block.value->font().bold());
        EXPECT_EQ(block.value->palette().color(QPalette::WindowText), QColor(0x7A7A7A));
        EXPECT_EQ(block.value->text(), QStringLiteral("0"));
    }
    ExpectBlocksInPlace(*counters);

    // Another language's longer words move the blocks while they show.
    counters->Block(3).description->setText(QStringLiteral("Mensajería instantánea"));
    counters->Block(1).value->setText(QStringLiteral("1234567"));
    QTest::qWait(0);
    QCoreApplication::processEvents();
    ExpectBlocksInPlace(*counters);
    EXPECT_GE(counters->Block(1).value->width(), counters->Block(1).value->sizeHint().width());
}

} // namespace
