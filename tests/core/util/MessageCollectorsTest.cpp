/*
 * Checks the two routines that collect progress messages in global records: a composed message of
 * a hundred slots, and the login progress shown in a bar and a memo. Both keep their position in a
 * global, so the tests put it back to its starting value, or a later test would begin part of the
 * way through.
 */
#include "core/util/Util.h"
#include "core/records/Variables.h"

#include <QPlainTextEdit>
#include <QTextEdit>
#include <QProgressBar>
#include <QVBoxLayout>
#include <QWidget>

#include <gtest/gtest.h>

namespace {

TEST(AddComposedMessage, FillsSlotsInOrderUpToAHundred)
{
    MyComposedMessage = TComposedMessage{};
    EXPECT_TRUE(TUtil::AddComposedMessage("first"));
    EXPECT_TRUE(TUtil::AddComposedMessage("second"));
    EXPECT_TRUE(TUtil::AddComposedMessage("third"));
    EXPECT_EQ(MyComposedMessage.nMsgPos, 3);
    EXPECT_EQ(MyComposedMessage.sMsgs.mid(0, 4), (QStringList{"first", "second", "third", ""}));
    // Three slots are taken, so counting from 3 fills the other 97; the next call must then be
    // refused without moving the position.
    for (int n = 3; n < 100; ++n)
        EXPECT_TRUE(TUtil::AddComposedMessage("more"));
    EXPECT_FALSE(TUtil::AddComposedMessage("one too many"));
    EXPECT_EQ(MyComposedMessage.nMsgPos, 100);
    EXPECT_EQ(MyComposedMessage.sMsgs.size(), 100);
    MyComposedMessage = TComposedMessage{};
}

TEST(AddLoginProgress, AdvancesTheBarAndWritesTheMemo)
{
    MyAppInfo.nPosStepLogin = 0;
    // Without the login widgets the call returns false and the step counter stays where it was.
    EXPECT_FALSE(TUtil::AddLoginProgress("no window", false));
    EXPECT_EQ(MyAppInfo.nPosStepLogin, 0);

    QWidget window;
    auto *layout = new QVBoxLayout(&window);
    auto *bar = new QProgressBar;
    // The routine is not handed the widgets, so these object names are what ties the bar and the
    // memo to it.
    bar->setObjectName("pgbLoginProcess");
    bar->setRange(0, 100);
    bar->setValue(0);
    auto *memo = new QPlainTextEdit;
    memo->setObjectName("memLoginProcess");
    layout->addWidget(bar);
    layout->addWidget(memo);
    window.show();

    // With true the text is written, but the counter and the bar stay at 0.
    EXPECT_TRUE(TUtil::AddLoginProgress("Conectando", true));
    EXPECT_EQ(MyAppInfo.nPosStepLogin, 0);
    EXPECT_EQ(bar->value(), 0);
    for (int n = 1; n <= 9; ++n)
        EXPECT_TRUE(TUtil::AddLoginProgress("step " + QString::number(n), false));
    EXPECT_EQ(MyAppInfo.nPosStepLogin, 9);
    EXPECT_EQ(bar->value(), 20);   // 100 × 9 / 45
    EXPECT_TRUE(TUtil::AddLoginProgress("step 10", false));
    EXPECT_EQ(bar->value(), 22);   // 22.2
    // One opening line and ten steps make 11 lines.
    EXPECT_EQ(memo->toPlainText().split(u'\n').size(), 11);
    EXPECT_TRUE(memo->toPlainText().startsWith("Conectando\nstep 1\n"));
    for (int n = 11; n <= 50; ++n)
        TUtil::AddLoginProgress("late", false);
    // Fifty steps would come to 111 percent (100 × 50 / 45), so the bar has to stop at its
    // maximum.
    EXPECT_EQ(bar->value(), 100);
    MyAppInfo.nPosStepLogin = 0;
}

TEST(AddLoginProgress, ShowsMarkupAsTyped)
{
    const QString sMarkup = QStringLiteral("<b>Fila</b> &amp; <img src=x> 2 < 3");
    QWidget window;
    auto *layout = new QVBoxLayout(&window);
    auto *bar = new QProgressBar;
    bar->setObjectName("pgbLoginProcess");
    auto *richMemo = new QTextEdit;
    richMemo->setObjectName("memLoginProcess");
    layout->addWidget(bar);
    layout->addWidget(richMemo);

    // Only a plain-text memo takes the steps: nothing is read as rich text.
    EXPECT_FALSE(TUtil::AddLoginProgress(sMarkup, true));
    EXPECT_TRUE(richMemo->toPlainText().isEmpty());

    // The rich-text memo goes first, so that only one widget bears the name when the plain-text
    // one is looked up.
    delete richMemo;
    auto *memo = new QPlainTextEdit;
    memo->setObjectName("memLoginProcess");
    layout->addWidget(memo);
    EXPECT_TRUE(TUtil::AddLoginProgress(sMarkup, true));
    EXPECT_EQ(memo->toPlainText(), sMarkup);
    MyAppInfo.nPosStepLogin = 0;
}

} // namespace
