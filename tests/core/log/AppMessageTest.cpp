/*
 * Checks that the message kinds 0 to 4 each reach the notifier as their own sort of box and return
 * the button pressed, while a kind outside that range shows nothing and answers 0.
 */
#include "core/log/AppMessage.h"
#include "core/records/Variables.h"
#include "support/RecordingNotifier.h"

#include <gtest/gtest.h>

namespace {

TEST(AppMessage, KindsChooseIconAndButtonsAndAnswerTheButtonPressed)
{
    RecordingNotifier notifier;
    nLanguage = LANGUAGE_BR;
    const std::vector<std::pair<int, QString>> kinds{
        {0, "information"}, {1, "error"}, {2, "yes-no-cancel"}, {3, "yes-no"}, {4, "ok-cancel"}};
    for (const auto &[nKind, sKind] : kinds) {
        notifier.scriptedButtons = {7};
        EXPECT_EQ(ShowAppMessage(nKind, QStringLiteral("text")), 7);
        EXPECT_EQ(notifier.messages.last().sKind, sKind);
        EXPECT_EQ(notifier.messages.last().sCaption, QStringLiteral("Kyt Agent"));
    }
    EXPECT_EQ(ShowAppMessage(5, QStringLiteral("nothing")), 0);
    EXPECT_EQ(ShowAppMessage(-1, QStringLiteral("nothing")), 0);
    // Still the five from the loop: kinds 5 and -1 added none.
    EXPECT_EQ(notifier.messages.size(), 5);
}

} // namespace
