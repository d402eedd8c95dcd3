/*
 * Throws from a click handler and from timers, and checks that each exception becomes one error
 * line in the application log while events go on being handled. Nothing in the tests catches the
 * exceptions, so they must be stopped before they reach the test's own call. SetUp opens the log
 * rings first, and AppLines reads the lines back once the events are done.
 */
#include "core/log/LogRings.h"
#include "core/log/Logger.h"
#include "core/records/Variables.h"

#include <QEventLoop>
#include <QPushButton>
#include <QTest>
#include <QTimer>

#include <gtest/gtest.h>

#include <stdexcept>

namespace {

class ExceptionHandlerTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        MyAppInfo.bIsRunning = true;
        MyConfigInfo.nLogVerbose = 0;
        OpenLogRings();
    }
    void TearDown() override { StopLoggers(); }

    static QStringList AppLines()
    {
        std::vector<QString> lines;
        MyLogFifo[LOG_TYPE_APP].TakeAll(lines);
        return QStringList(lines.begin(), lines.end());
    }
};

TEST_F(ExceptionHandlerTest, ThrowingClickIsLoggedAndTheLoopGoesOn)
{
    QPushButton button;
    // The log line names the source by object name and class, here "cmdTelephonyDial
    // (QPushButton)".
    button.setObjectName(QStringLiteral("cmdTelephonyDial"));
    button.show();
    int nClicks = 0;
    QObject::connect(&button, &QPushButton::clicked, [&nClicks] {
        ++nClicks;
        throw std::runtime_error("Invalid data structure passed in WM_COPYDATA");
    });

    QTest::mouseClick(&button, Qt::LeftButton);
    QTest::mouseClick(&button, Qt::LeftButton);

    EXPECT_EQ(nClicks, 2);
    const QStringList lines = AppLines();
    ASSERT_EQ(lines.size(), 2);
    EXPECT_TRUE(lines.at(0).endsWith(
        QStringLiteral(" ERROR[000] TfrmPrincipal.TrataExceptionGeral: Error: Invalid data structure passed in "
                       "WM_COPYDATA during cmdTelephonyDial (QPushButton) Process.")))
        << lines.at(0).toStdString();
}

TEST_F(ExceptionHandlerTest, ThrowingTimerOfAnyKindLeavesTheEventLoopRunning)
{
    QEventLoop loop;
    bool bLaterTimerRan = false;
    // An int carries no what() text, so its line reads "unknown exception", while the logic_error
    // below keeps its message.
    QTimer::singleShot(0, &loop, [] { throw 42; });
    QTimer::singleShot(0, &loop, [] { throw std::logic_error("tmrMain step"); });
    // Due 20 ms after the two throwing timers, and the only one that quits the loop.
    QTimer::singleShot(20, &loop, [&] {
        bLaterTimerRan = true;
        loop.quit();
    });

    loop.exec();

    EXPECT_TRUE(bLaterTimerRan);
    const QStringList lines = AppLines();
    ASSERT_EQ(lines.size(), 2);
    EXPECT_TRUE(lines.at(0).contains(QStringLiteral("Error: unknown exception during ")));
    EXPECT_TRUE(lines.at(1).contains(QStringLiteral("Error: tmrMain step during ")));
}

} // namespace
