#include "platform/ui/controls/CounterBlocks.h"

#include <QLabel>
#include <QTest>

#include <gtest/gtest.h>

namespace {

// Each block's picture at (left, 15), 2 by 40; its description 10 right of
// it and 3 above; its value at the description's left, ending 3 below the
// picture; the next picture the pitch and 10 past the description.
void ExpectBlocksInPlace(const CounterBlocks &counters, bool bLastWidth)
{
    const int nLast = counters.Block(counters.Count() - 1).description->width();
    int nImageLeft = 10;
    int nRight = 0;
    for (int n = 0; n < counters.Count(); ++n) {
        const CounterBlocks::TBlock &block = counters.Block(n);
        EXPECT_EQ(block.image->geometry(), QRect(nImageLeft, 15, 2, 40)) << n;
        EXPECT_EQ(block.description->pos(), QPoint(nImageLeft + 10, 12)) << n;
        EXPECT_EQ(block.value->x(), block.description->x()) << n;
        EXPECT_GE(block.value->y(), block.description->geometry().bottom()) << "the description stands above " << n;
        EXPECT_EQ(block.value->geometry().bottom() + 1, 15 + 40 + 3) << n;
        EXPECT_GE(block.value->width(), block.value->sizeHint().width()) << "a long count shows whole " << n;
        const int nPitch =
            bLastWidth ? nLast : std::max(block.description->width(), block.value->sizeHint().width());
        nRight = block.description->x() + std::max(nPitch, block.description->width()) + 10;
        nImageLeft = block.description->x() + nPitch + 10;
    }
    EXPECT_EQ(counters.size(), QSize(nRight, 70));
}

TEST(CounterBlocks, DescriptionsStandAboveTheirValuesAtOneLeftAndEachBlockKeepsItsRoom)
{
    QWidget window;
    auto *counters = new CounterBlocks(&window);
    const QStringList vDescriptions{"Compromissos para o Dia", "Compromissos para a Semana", "Compromissos para o Mês"};
    for (const QString &sDescription : vDescriptions)
        counters->Add().description->setText(sDescription);
    window.resize(900, 100);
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
    // Each block as wide as its own description: the longer middle one
    // pushes the last away rather than running into it.
    ExpectBlocksInPlace(*counters, false);
    // A count wider than its description takes its own room.
    counters->Block(0).value->setText(QStringLiteral("12345678901234567890"));
    QCoreApplication::processEvents();
    ExpectBlocksInPlace(*counters, false);
    EXPECT_GT(counters->Block(1).image->x(), counters->Block(0).value->geometry().right());

    // At one pitch, the last description's width, as the customer views keep
    // them; another language's longer words move the blocks while they show.
    counters->SetPitch(CounterBlocks::nLastWidth);
    counters->Block(0).value->setText(QStringLiteral("0"));
    ExpectBlocksInPlace(*counters, true);
    counters->Block(2).description->setText(QStringLiteral("Compromisos para el Mes siguiente"));
    QCoreApplication::processEvents();
    ExpectBlocksInPlace(*counters, true);
}

} // namespace
