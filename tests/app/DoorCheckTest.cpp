#include "support/SourceCheck.h"

#include <gtest/gtest.h>

namespace {

std::pair<QString, bool> CheckDoor(const QString &sPath, const QByteArray &source)
{
    return RunSourceCheck(KYT_CHECK_DOOR, sPath, source);
}

// Each way into the interface thread around the door fails the build, named
// with its file and line; a timer passes only through the door or on the
// list, in the file and on the line the list names.
TEST(DoorCheck, EachWayAroundTheDoorFailsAndTheDoorPasses)
{
    const std::vector<std::pair<QByteArray, const char *>> refused{
        {"QMetaObject::invokeMethod(qApp, [] { Refresh(); }, Qt::QueuedConnection);\n", "a call queued"},
        {"QMetaObject::invokeMethod(window, step, Qt::BlockingQueuedConnection);\n", "a call handed over"},
        {"QCoreApplication::processEvents();\n", "a pump"},
        {"QTimer::singleShot(20000, QCoreApplication::instance(), [] { Refresh(); });\n", "a timer"},
        {"QTimer::singleShot(0, this, &TfrmLogin::pnlLoginClick);\n", "a timer"},
        {"connect(tmrAutoLogin, &QTimer::timeout, this, &TfrmLogin::tmrAutoLoginTimer);\n", "a timer"},
        {"timer.callOnTimeout([] { Refresh(); });\n", "a timer"},
        {"nTimer = startTimer(500);\n", "a timer"},
    };
    for (const auto &[source, sKind] : refused) {
        const auto [sOutput, bPassed] = CheckDoor(QStringLiteral("login/login/frmLogin.cpp"), "// wait\n" + source);
        EXPECT_FALSE(bPassed) << source.toStdString();
        EXPECT_TRUE(sOutput.contains(QStringLiteral("login/login/frmLogin.cpp:2: ") + QLatin1String(sKind)))
            << source.toStdString() << sOutput.toStdString();
    }

    const QByteArray accepted[] = {
        "DoorTimer::Connect(tmrAutoLogin, this, [this] { tmrAutoLoginTimer(); });\n",
        "EventDoor::Post([] { Refresh(); });\n",
        "NestedLoop::ProcessEvents();\n",
        "// QTimer::singleShot(0, this, [this] { Refresh(); });\n",
    };
    for (const QByteArray &source : accepted)
        EXPECT_TRUE(CheckDoor(QStringLiteral("login/login/frmLogin.cpp"), source).second) << source.toStdString();

    // A listed timer passes in its own file only.
    const QByteArray listed = "    QTimer::singleShot(nWaitMs, QCoreApplication::instance(), [] { Deliver(); });\n";
    EXPECT_TRUE(CheckDoor(QStringLiteral("crm/contacts/list/ContactsAutoRefresh.cpp"), listed).second);
    EXPECT_FALSE(CheckDoor(QStringLiteral("crm/leads/stock/LeadsAutoRefresh.cpp"), listed).second);
}

} // namespace
