/*
 * Builds a chat position's view on a plain widget, shows it, switches its language and reads its
 * widgets back. The first test reuses one view for three languages, so each switch has to replace
 * the texts left by the one before; it ends on the header's place while the history's scroll area
 * is hidden. The second test looks up the main page's pictures by position.
 */
#include "chat/view/pages/ChatHistoryPage.h"
#include "chat/view/panels/ChatLeadPhonePanel.h"
#include "chat/view/tab/ChatPositionView.h"
#include "core/records/Variables.h"
#include "platform/ui/controls/PageControl.h"

#include <QDir>
#include <QLabel>
#include <QLineEdit>
#include <QScrollArea>

#include <gtest/gtest.h>

namespace {

// The 360 view and browser pages of a position on a chat tab of the window's
// size, dressed in each language; with KYT_CHAT_VIEW_SHOTS set, each page is
// saved there as a picture.
TEST(ChatViewPagesTest, TheHistoryAndBrowserPagesAreDressedInEachLanguage)
{
    struct Case {
        int nLanguage;
        const char *sName;
        QString sTitle;
        QString sFirstCustomField;
        QString sRestore;
    };
    // BR and ES both expect "Campo 1", so the US pass between them proves that the custom field's
    // text is rewritten on each switch.
    const Case cases[] = {
        {LANGUAGE_BR, "BR", QStringLiteral("VISÃO 360"), QStringLiteral("Campo 1"),
         QStringLiteral("Click para restaurar o seu navegador")},
        {LANGUAGE_US, "US", QStringLiteral("360 VISION"), QStringLiteral("Field 1"),
         QStringLiteral("Click to restore your browser")},
        {LANGUAGE_ES, "ES", QStringLiteral("VISIÓN 360"), QStringLiteral("Campo 1"),
         QStringLiteral("Click para restaurar su navegador")},
    };
    QWidget tab;
    tab.resize(1024, 708 - 90);
    ChatPositionView view(4, &tab, true, false, true);
    view.show();
    tab.show();
    ChatHistoryPage &history = *view.pnlChatViewInfoHistory;
    const QString sShots = qEnvironmentVariable("KYT_CHAT_VIEW_SHOTS");
    for (const Case &test : cases) {
        SCOPED_TRACE(test.sName);
        view.SetWindowLanguage(test.nLanguage);
        EXPECT_EQ(history.lblChatViewInfoHistoryTitle->text(), test.sTitle);
        // Keys 20 and 39 must exist: value() gives a null pointer for a missing key, and the read
        // would crash instead of failing.
        EXPECT_EQ(history.Controls().lblHistoryField.value(20)->text(), test.sFirstCustomField);
        EXPECT_EQ(view.lblChatViewBrowserRestore->text(), test.sRestore);
        EXPECT_EQ(history.Controls().txtHistoryField.value(39)->property("Tag").toInt(), 439);
        EXPECT_EQ(view.txtChatViewBrowser->text(), QStringLiteral("about:blank"));
        if (sShots.isEmpty())
            continue;
        // Shown for the pictures and hidden again at the end of the pass; left open, it would fail
        // the isHidden() check after the loop.
        history.pnlChatViewInfoHistoryScroll->show();
        for (const auto &[nPage, sPage] : {std::pair{1, "History"}, {2, "Browser"}}) {
            view.pgcChatViewInfo->setCurrentIndex(nPage);
            // The first name is ChatViewHistory_BR.png. save() creates no directory, so the one in
            // the variable must already exist.
            tab.grab().save(QDir(sShots).filePath(QStringLiteral("ChatView%1_%2.png").arg(QString::fromLatin1(sPage),
                                                                                          QString::fromLatin1(test.sName))));
        }
        view.pgcChatViewInfo->setCurrentIndex(0);
        view.pnlChatViewClassification->setEnabled(true);
        view.SetLeadPhoneActions(true, 2, {"", "", "", "", "S", "S", "S", "S", "", "", "", "", ""});
        tab.grab().save(QDir(sShots).filePath(QStringLiteral("ChatViewLeadPhones_%1.png").arg(QString::fromLatin1(test.sName))));
        history.pnlChatViewInfoHistoryScroll->hide();
    }
    // With no chat in the room the page shows only its header, at the top.
    view.pgcChatViewInfo->setCurrentIndex(1);
    // Runs the layout work Qt has posted, so that y() is read after the header has settled.
    QCoreApplication::processEvents();
    const auto *header = history.findChild<QWidget *>(QStringLiteral("pnlChatViewInfoHistoryMainInfo4"));
    ASSERT_NE(header, nullptr);
    EXPECT_TRUE(history.pnlChatViewInfoHistoryScroll->isHidden());
    EXPECT_EQ(header->y(), 0);
}

// Under the pointer at the middle of each channel's or record's picture lies
// that picture's own image, with its own hint.
TEST(ChatViewPagesTest, EachMainPagePictureTakesThePointerOverItself)
{
    QWidget tab;
    tab.resize(1024, 708 - 90);
    ChatPositionView view(2, &tab, true, false, true);
    view.show();
    // childAt() passes over hidden widgets, so the view and the tab are both shown before the
    // lookups.
    tab.show();
    view.SetWindowLanguage(LANGUAGE_US);
    // With a null hint the tooltip is not compared, but the position still is.
    const std::pair<const char *, const char *> vImages[] = {
        {"imgChatViewInfoMainIconWebChat2", "WEB CHAT"}, {"imgChatViewInfoMainIconFacebook2", "FACEBOOK"},
        {"imgChatViewInfoMainIconTelegram2", "TELEGRAM"}, {"imgChatViewInfoMainIconWhatsApp2", "WHATSAPP"},
        {"imgChatViewMainContact2", nullptr},           {"imgChatViewMainLead2", nullptr},
        {"imgChatViewMainIntegrator2", "Integrator"}};
    for (const auto &[sName, sHint] : vImages) {
        SCOPED_TRACE(sName);
        // The image's centre is mapped to the tab because childAt() expects the tab's coordinates;
        // a widget lying over the picture would be returned instead and fail the check.
        auto *image = view.findChild<QLabel *>(QString::fromLatin1(sName));
        ASSERT_NE(image, nullptr);
        // The picture stands in the middle of its image.
        EXPECT_EQ(tab.childAt(image->mapTo(&tab, image->rect().center())), image);
        if (sHint)
            EXPECT_EQ(image->toolTip(), QString::fromLatin1(sHint));
    }
}

} // namespace
