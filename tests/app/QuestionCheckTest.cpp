/*
 * Feeds short pieces of source to the build's check on yes-or-no questions and verifies which ones
 * it refuses. Each piece comes with the path it should count as, since the verdict depends on
 * both. A refusal must also name the path, the line and the kind of fault; for an accepted piece
 * only the verdict counts.
 */
#include "support/SourceCheck.h"

#include <gtest/gtest.h>

namespace {

std::pair<QString, bool> CheckQuestions(const QString &sPath, const QByteArray &source)
{
    return RunSourceCheck(KYT_CHECK_QUESTIONS, sPath, source);
}

// Each way of asking yes or no around AskAppQuestion fails the build, named
// with its file and line; the one question and plain notices pass.
TEST(QuestionCheck, EachQuestionAroundTheOneWayFailsAndTheOneWayPasses)
{
    // The kind may be given as a plain number: 3 is refused as a question, while 1 is accepted
    // further down.
    const std::vector<std::pair<QByteArray, const char *>> refused{
        {"if (ShowAppMessage(MSG_KIND_QUESTION_YESNO, Tr(MSG_7037)) == 7)\n", "a question asked"},
        {"const int nAnswer = ShowAppMessage(3, sText);\n", "a question asked"},
        {"LoginFlow::Stop(sText, MSG_KIND_QUESTION_OKCANCEL, LOG_LEVEL_NOTICE);\n", "a question asked"},
        {"Notifier::Instance().ShowMessage(Notifier::MessageKind::QuestionYesNo, sTitle, sText);\n", "a notice"},
        {"if (nAnswer == Notifier::ButtonNo)\n", "a notice"},
        {"if (QMessageBox::question(this, sTitle, sText) == QMessageBox::Yes)\n", "a box of its own"},
        {"box.setStandardButtons(QMessageBox::Yes | QMessageBox::No);\n", "a box of its own"},
        {"buttons->setStandardButtons(QDialogButtonBox::Yes | QDialogButtonBox::No);\n", "a box of its own"},
    };
    for (const auto &[source, sKind] : refused) {
        const auto [sOutput, bPassed] = CheckQuestions(QStringLiteral("crm/proposals/view/Actions.cpp"), "// ask\n" + source);
        EXPECT_FALSE(bPassed) << source.toStdString();
        EXPECT_TRUE(sOutput.contains(QStringLiteral("crm/proposals/view/Actions.cpp:2: ") + QLatin1String(sKind)))
            << source.toStdString() << sOutput.toStdString();
    }

    const QByteArray accepted[] = {
        "if (AskAppQuestion(Tr(MSG_7037)) != TAnswer::Yes)\n",
        "ShowAppMessage(MSG_KIND_ERROR, Tr(MSG_7001));\n",
        "ShowAppMessage(1, sErrors);\n",
        "box.setStandardButtons(QMessageBox::Ok);\n",
        "// ShowAppMessage(MSG_KIND_QUESTION_YESNO, sText);\n",
    };
    for (const QByteArray &source : accepted)
        EXPECT_TRUE(CheckQuestions(QStringLiteral("crm/proposals/view/Actions.cpp"), source).second) << source.toStdString();
    // The call refused above in Actions.cpp passes under this path, where the one question itself
    // is built.
    EXPECT_TRUE(CheckQuestions(QStringLiteral("core/log/AppMessage.cpp"),
                               "switch (ShowAppMessage(MSG_KIND_QUESTION_YESNO, sText)) {\n").second);
}

} // namespace
