#include "chat/positions/ValidateChat.h"
#include "chat/view/pages/ChatConversationText.h"
#include "core/records/Variables.h"
#include "support/ScratchProgramFolder.h"

#include <QDir>
#include <QFile>
#include <QRegularExpression>
#include <QTextBrowser>

#include <gtest/gtest.h>

namespace {

QStringList Links(const QTextBrowser &conversation)
{
    QStringList vLinks;
    static const QRegularExpression href(QStringLiteral("href=\"([^\"]*)\""));
    for (auto it = href.globalMatch(conversation.toHtml()); it.hasNext();)
        vLinks.append(it.next().captured(1));
    return vLinks;
}

TChatDrawnMessage Customer(const QString &sText)
{
    TChatDrawnMessage message;
    message.sDate = QStringLiteral("15/12/2026 10:00:00");
    message.sSenderLabel = QStringLiteral("Cliente");
    message.sSenderName = QStringLiteral("Ana");
    message.sText = sText;
    return message;
}

// What the other side writes is drawn as it was written; only its web
// addresses become links, and only as the browsers would load them.
TEST(ChatConversationTest, TextIsDrawnLiterallyAndOnlyWebAddressesBecomeLinks)
{
    struct Case {
        QString sText;
        QStringList vLinks;
    };
    const Case cases[] = {
        {QStringLiteral("<b>negrito</b> &amp; <script>alert(1)</script>"), {}},
        {QStringLiteral("javascript:alert(1) file:///etc/passwd data:text/html,x"), {}},
        {QStringLiteral("veja https://example.com/a?b=1&c=2 e www.example.org."),
         {QStringLiteral("https://example.com/a?b=1&amp;c=2"), QStringLiteral("http://www.example.org")}},
        {QStringLiteral("http://x\"onmouseover=\"alert(1)"), {QStringLiteral("http://x")}},
        {QStringLiteral("aspas ' \" \\ nul ") + QChar(u'\0') + QStringLiteral(" fim\r\nlinha \u202Eolleh"), {}},
        {QString(2048, QLatin1Char('y')), {}},
    };
    for (const Case &test : cases) {
        SCOPED_TRACE(test.sText.left(60).toStdString());
        QTextBrowser conversation;
        AppendChatMessage(conversation, Customer(test.sText));
        QString sExpected = test.sText;
        sExpected.replace(QStringLiteral("\r\n"), QStringLiteral("\n")).remove(QChar(u'\0'));
        QString sDrawn = conversation.toPlainText();
        sDrawn.remove(QChar(u'\0'));
        EXPECT_TRUE(sDrawn.endsWith(sExpected.remove(QLatin1Char('\r')))) << sDrawn.toStdString();
        EXPECT_EQ(Links(conversation), test.vLinks);
    }
}

TEST(ChatConversationTest, MessagesAreSeparatedAndASentFileLinksToItsName)
{
    QTextBrowser conversation;
    AppendChatMessage(conversation, Customer(QStringLiteral("primeira")));
    TChatDrawnMessage file = Customer(QString());
    file.tChatType = CHAT_TYPE_AGENT;
    file.sSenderLabel = QStringLiteral("Agente");
    file.bAttachFile = true;
    file.sAttachLabel = QStringLiteral("Anexo: ");
    file.sFileName = QStringLiteral("nota fiscal.pdf");
    AppendChatMessage(conversation, file);
    EXPECT_EQ(conversation.toPlainText(),
              QStringLiteral("15/12/2026 10:00:00 - Cliente - Ana: primeira\n\n"
                             "15/12/2026 10:00:00 - Agente - Ana: Anexo: nota fiscal.pdf"));
    ASSERT_EQ(Links(conversation).size(), 1);
    EXPECT_EQ(ChatSentFileName(QUrl(Links(conversation)[0])), QStringLiteral("nota fiscal.pdf"));
    EXPECT_TRUE(ChatSentFileName(QUrl(QStringLiteral("https://example.com/x"))).isEmpty());
}

// A sent file opens only from its chat's own folder, whatever its name says.
TEST(ChatConversationTest, OnlyAFileOfTheChatsOwnFolderOpens)
{
    ScratchProgramFolder program;
    MyAppControl = TAppControl{};
    MyAppInfo.sUserHomePath = program.Path() + QStringLiteral("/home/");
    TChatControl &chat = MyAppControl.MyChatInfo.MyChatControl[2];
    chat.nHistID = 55;
    const QString sFolder = MyAppInfo.sUserHomePath + QStringLiteral("TempFiles/Chat_2/55/");
    ASSERT_TRUE(QDir().mkpath(sFolder));
    ASSERT_TRUE(QDir().mkpath(MyAppInfo.sUserHomePath + QStringLiteral("TempFiles/Chat_2/54")));
    for (const QString &sFile : {sFolder + QStringLiteral("recibo.pdf"), MyAppInfo.sUserHomePath + QStringLiteral("segredo.txt"),
                                 MyAppInfo.sUserHomePath + QStringLiteral("TempFiles/Chat_2/54/outro.pdf")}) {
        QFile file(sFile);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    }
    ASSERT_TRUE(QFile::link(MyAppInfo.sUserHomePath + QStringLiteral("segredo.txt"), sFolder + QStringLiteral("atalho.pdf")));
    TValidateChat controller;

    EXPECT_EQ(controller.SentFilePath(2, QStringLiteral("recibo.pdf")),
              QFileInfo(sFolder + QStringLiteral("recibo.pdf")).canonicalFilePath());
    for (const char *sName : {"../../../segredo.txt", "../54/outro.pdf", "atalho.pdf", "/etc/passwd", "", ".",
                              "recibo.pdf/..", "nada.pdf"})
        EXPECT_TRUE(controller.SentFilePath(2, QString::fromLatin1(sName)).isEmpty()) << sName;
    MyAppInfo.sUserHomePath.clear();
}

} // namespace
