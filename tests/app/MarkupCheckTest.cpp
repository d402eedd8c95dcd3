/*
 * Feeds small C++ snippets to the source check in its markup mode and compares the verdict with
 * the one expected. Check() gives back the report text and whether the source passed. A refused
 * snippet must fail and have its path, line and reason in the report, while an accepted one only
 * has to pass. The path counts as well as the text, since the same rich text line is refused in
 * one file and allowed in another.
 */
#include "support/SourceCheck.h"

#include <gtest/gtest.h>

namespace {

std::pair<QString, bool> Check(const QString &sPath, const QByteArray &source)
{
    return RunSourceCheck(KYT_CHECK_MARKUP, sPath, source);
}

// Each way a customer's name could reach Qt's markup reader fails the check,
// named with its file and line; the safe forms pass.
TEST(MarkupCheck, EachWayToMarkupFailsTheBuildAndTheSafeFormsPass)
{
    // The receiver matters too: setToolTip with a bare name is refused on item and trayIcon, yet
    // accepted below on button.
    const std::vector<std::pair<QByteArray, const char *>> refused{
        {"auto *name = new QLabel(panel);\nname->setText(sCustomerName);\n", "label without a text format"},
        {"QLabel name(sCustomerName);\n", "label without a text format"},
        {"auto *name = new QLabel(sCustomerName, panel);\n", "label without a text format"},
        {"Name::Name(QWidget *parent) : QLabel(parent)\n{\n}\n", "label without a text format"},
        {"    using QLabel::QLabel;\n", "label without a text format"},
        {"label->setTextFormat(Qt::RichText);\nlabel->setText(sCustomerName);\n", "rich text outside the list"},
        {"label->setTextFormat(Qt::AutoText);\n", "rich text outside the list"},
        {"browser->setHtml(sMessage);\n", "rich text outside the list"},
        {"cursor.insertHtml(sMessage);\n", "rich text outside the list"},
        {"tabs->setTabToolTip(0, sCustomerName);\n", "tool tip out of the hint filter's reach"},
        {"model->setData(index, sCustomerName, Qt::ToolTipRole);\n", "tool tip out of the hint filter's reach"},
        {"QToolTip::showText(pos, sCustomerName);\n", "tool tip out of the hint filter's reach"},
        {"item->setToolTip(sCustomerName);\n", "tool tip out of the hint filter's reach"},
        {"trayIcon->setToolTip(sCustomerName);\n", "tool tip out of the hint filter's reach"},
    };
    for (const auto &[source, sWhy] : refused) {
        const auto [sOutput, bPassed] = Check(QStringLiteral("chat/view/Page.cpp"), "// a page\n" + source);
        EXPECT_FALSE(bPassed) << source.toStdString();
        EXPECT_TRUE(sOutput.contains(QStringLiteral("chat/view/Page.cpp:2: ") + QLatin1String(sWhy)))
            << source.toStdString() << sOutput.toStdString();
    }

    const QByteArray accepted[] = {
        "auto *name = PlainText::Label(panel, sCustomerName);\n",
        "auto *name = new QLabel(panel);\nname->setTextFormat(Qt::PlainText);\n",
        "QToolTip::showText(pos, PlainText::ToolTip(sCustomerName));\n",
        "item->setToolTip(PlainText::ToolTip(sCustomerName));\n",
        "button->setToolTip(sCustomerName);\n",
        "// label->setTextFormat(Qt::RichText);\n",
    };
    for (const QByteArray &source : accepted)
        EXPECT_TRUE(Check(QStringLiteral("chat/view/Page.cpp"), source).second) << source.toStdString();
    // A file of the list writes its own markup.
    EXPECT_TRUE(Check(QStringLiteral("crm/leads/view/LeadViewRows.cpp"), "link->setTextFormat(Qt::RichText);\n").second);
}

} // namespace
