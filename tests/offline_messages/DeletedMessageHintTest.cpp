/*
 * Clicks Reply on the preview of a deleted message twice, with a new login begun between the
 * clicks. RecordingNotifier collects the tray messages, and Hints picks out the ones of kind
 * "info". Each click adds one tray message at once; the hint follows later, so the test has to
 * wait for it.
 */
#include "core/records/LoginConf.h"
#include "core/records/LoginGeneration.h"
#include "core/records/Variables.h"
#include "offline_messages/state/ValidateOfflineMessage.h"
#include "offline_messages/tab/OfflineMessageTab.h"
#include "offline_messages/tab/preview/MessagePreviewPanel.h"
#include "support/RecordingNotifier.h"

#include <QCoreApplication>
#include <QScopeGuard>
#include <QTest>

#include <gtest/gtest.h>

namespace {

// Joins the trimmed texts of the "info" messages with " | ", so two hints would show up as one
// longer string and fail the comparison.
std::string Hints(const RecordingNotifier &notifier)
{
    QStringList vHints;
    for (const RecordingNotifier::Shown &shown : notifier.trayMessages)
        if (shown.sKind == QStringLiteral("info"))
            vHints.append(shown.sText.trimmed());
    return vHints.join(QStringLiteral(" | ")).toStdString();
}

// The way out a refused Reply suggests two seconds later belongs to the login
// that was refused: a login that began meanwhile shows nothing of it.
TEST(DeletedMessageHintTest, ANewLoginShowsNothingOfTheLastLoginsHint)
{
    MyAppControl.MyOfflineMessageInfo = TOfflineMessageInfo{};
    ValidateOfflineMessage = new TValidateOfflineMessage();
    ValidateOfflineMessage->StartOfTheDay();
    // Declared before page and notifier, so it runs after both are destroyed, on a failed ASSERT
    // too.
    const auto cleanUp = qScopeGuard([] {
        SetCurrentOfflineMessageViewHost(nullptr);
        SetCurrentOfflineMessageListView(nullptr);
        delete std::exchange(ValidateOfflineMessage, nullptr);
        nLanguage = 0;
    });
    QWidget page;
    page.resize(1024, 640);
    auto *tab = new OfflineMessageTab(page);
    SetCurrentOfflineMessageListView(tab);
    SetCurrentOfflineMessageViewHost(tab);
    page.show();
    RecordingNotifier notifier;
    TOfflineMessagePreview preview;
    preview.sSubject = QStringLiteral("[H-925] Pedido 25");
    preview.nChannel = 1;
    preview.bDeleted = true;
    tab->ShowPreview(preview);
    QCoreApplication::processEvents();
    auto *reply = page.findChild<QWidget *>(QStringLiteral("imgOfflineMessageListMessageReply"));
    ASSERT_NE(reply, nullptr);

    QTest::mouseClick(reply, Qt::LeftButton);
    ASSERT_EQ(notifier.trayMessages.size(), 1);
    LoginGeneration::Begin();
    // The next login's own refusal: its hint comes after the last login's would have.
    nLanguage = 1;
    // The switch to nLanguage 1 before this click tells the hints apart: the one expected is the
    // English text.
    QTest::mouseClick(reply, Qt::LeftButton);
    ASSERT_EQ(notifier.trayMessages.size(), 2);
    // Waits for the first hint to arrive, up to ten seconds, instead of sleeping for a fixed time.
    EXPECT_TRUE(QTest::qWaitFor([&notifier] { return !Hints(notifier).empty(); }, 10000));
    QCoreApplication::sendPostedEvents();
    EXPECT_EQ(Hints(notifier), "To act on a deleted message use the Timeline!");
}

} // namespace
