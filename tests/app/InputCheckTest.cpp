/*
 * Feeds short pieces of source text to the input check and tests which ones it refuses and which
 * it lets pass. Each sample is checked under a path given by the test, and the path matters,
 * because a listed file may hold calls that are refused elsewhere.
 */
#include "support/SourceCheck.h"

#include <gtest/gtest.h>

namespace {

// The pair holds the check's output first and whether the source passed second.
std::pair<QString, bool> CheckInput(const QString &sPath, const QByteArray &source)
{
    return RunSourceCheck(KYT_CHECK_INPUT, sPath, source);
}

// Each way out of the input model fails the build, named with its file and
// line; clicks the model holds by construction pass.
TEST(InputCheck, EachWayOutOfTheInputModelFailsAndHeldClicksPass)
{
    // The second part of each pair is how the message must begin, right after the file and line.
    const std::vector<std::pair<QByteArray, const char *>> refused{
        {"type->showPopup();\n", "popup"},
        {"void Row::mousePressEvent(QMouseEvent *event)\n{\n}\n", "handler"},
        {"    void mouseDoubleClickEvent(QMouseEvent *event) override;\n", "handler"},
        {"if (event->type() == QEvent::MouseButtonRelease)\n", "filter"},
        {"case QEvent::MouseButtonDblClick:\n", "filter"},
        {"ActionClicks::CountEveryPress(remove);\n", "every press"},
        {"ActionClicks::KeepOwnDoubleClick(remove);\n", "own double click"},
    };
    for (const auto &[source, sKind] : refused) {
        const auto [sOutput, bPassed] = CheckInput(QStringLiteral("crm/leads/view/Rows.cpp"), "// rows\n" + source);
        EXPECT_FALSE(bPassed) << source.toStdString();
        EXPECT_TRUE(sOutput.contains(QStringLiteral("crm/leads/view/Rows.cpp:2: ") + QLatin1String(sKind)))
            << source.toStdString() << sOutput.toStdString();
    }

    // Some of these resemble refused samples: an override that calls the base showPopup, and a
    // call inside a comment. Finding the bare word is therefore not enough to refuse.
    const QByteArray accepted[] = {
        "connect(remove, &QPushButton::clicked, this, act);\n",
        "connect(fold, &QToolButton::toggled, this, act);\n",
        "connect(remove, &QLabel::linkActivated, this, act);\n",
        "connect(grid, &QTableWidget::cellClicked, this, remove);\n",
        "connect(view, &QTableView::doubleClicked, this, open);\n",
        "DroppedList::Open(type);\n",
        "void showPopup() override\n{\n    QComboBox::showPopup();\n}\n",
        "// type->showPopup();\n",
    };
    for (const QByteArray &source : accepted)
        EXPECT_TRUE(CheckInput(QStringLiteral("crm/leads/view/Rows.cpp"), source).second) << source.toStdString();
    // A listed file keeps its listed number; one more fails.
    const QByteArray key = "ActionClicks::CountEveryPress(key);\n";
    // One call passes and the same call twice fails, so the list holds a count for the file, not a
    // general leave.
    EXPECT_TRUE(CheckInput(QStringLiteral("telephony/tab/TelephonyDialPad.cpp"), key).second);
    EXPECT_FALSE(CheckInput(QStringLiteral("telephony/tab/TelephonyDialPad.cpp"), key + key).second);
}

} // namespace
