/*
 * Checks how chat messages are drawn into a text browser and which sent files a chat may open. The
 * drawing tests fill a message record, hand it to AppendChatMessage on a fresh browser, then
 * compare the plain text for what is read and the href values for what can be clicked. The last
 * test builds real folders on disk and asks the chat controller to turn file names into paths.
 * Paths and chat state come from the shared MyAppInfo and MyAppControl records, so they have to be
 * set before the calls that read them.
 */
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

// Takes the link targets from the browser's HTML export, in document order and with repeats kept.
// They stay HTML-escaped, so an "&" in an address comes back as "&amp;".
QStringList Links(const QTextBrowser &conversation)
{
    QStringList vLinks;
    static const QRegularExpression href(QStringLiteral("href=\"([^\"]*)\""));
    for (auto it = href.globalMatch(conversation.toHtml()); it.hasNext();)
        vLinks.append(it.next().captured(1));
    return vLinks;
}

// Fixes the date, label and name so that each line drawn from it begins "15/12/2026 10:00:00 -
// Cliente - Ana: ". Other fields keep the record's defaults until a test sets them.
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
    // A text without an address ends with its line break.
    struct Case {
        QString sText;
        QStringList vLinks;
        QString sEnd;
    };
    const Case cases[] = {
        {QStringLiteral("<b>negrito</b> &amp; <script>alert(1)</script>"), {}, QStringLiteral("\n")},
        {QStringLiteral("javascript:alert(1) file:///etc/passwd data:text/html,x"), {}, QStringLiteral("\n")},
        {QStringLiteral("veja https://example.com/a?b=1&c=2 e www.example.org."),
         {QStringLiteral("https://example.com/a?b=1&amp;c=2"), QStringLiteral("http://www.example.org")}, {}},
        {QStringLiteral("http://x\"onmouseover=\"alert(1)"), {QStringLiteral("http://x")}, {}},
        {QStringLiteral("aspas ' \" \\ nul ") + QChar(u'\0') + QStringLiteral(" fim\r\nlinha \u202Eolleh"), {},
         QStringLiteral("\n")},
        {QString(2048, QLatin1Char('y')), {}, QStringLiteral("\n")},
    };
    for (const Case &test : cases) {
        SCOPED_TRACE(test.sText.left(60).toStdString());
        QTextBrowser conversation;
        AppendChatMessage(conversation, Customer(test.sText));
        // The browser's plain text marks line ends with "\n" alone, so the expected text is
        // brought to the same form. NUL is taken out of both sides, which leaves the check
        // independent of how it is drawn.
        QString sExpected = test.sText;
        sExpected.replace(QStringLiteral("\r\n"), QStringLiteral("\n")).remove(QChar(u'\0'));
        QString sDrawn = conversation.toPlainText();
        sDrawn.remove(QChar(u'\0'));
        // Only the end is compared, because the date and sender stand before the text.
        EXPECT_TRUE(sDrawn.endsWith(sExpected.remove(QLatin1Char('\r')) + test.sEnd)) << sDrawn.toStdString();
        EXPECT_EQ(Links(conversation), test.vLinks);
    }
}

TEST(ChatConversationTest, MessagesAreSeparatedAndASentFileLinksToItsName)
{
    QTextBrowser conversation;
    AppendChatMessage(conversation, Customer(QStringLiteral("primeira")));
    // The text is empty, so the name in the drawn line can only come from sFileName.
    TChatDrawnMessage file = Customer(QString());
    file.tChatType = CHAT_TYPE_AGENT;
    file.sSenderLabel = QStringLiteral("Agente");
    file.bAttachFile = true;
    file.sAttachLabel = QStringLiteral("Anexo: ");
    file.sFileName = QStringLiteral("nota fiscal.pdf");
    file.bSentCopy = true;
    AppendChatMessage(conversation, file);
    // The first message ends with its own line break and two more separate it from the next; the
    // last message has just its own.
    EXPECT_EQ(conversation.toPlainText(),
              QStringLiteral("15/12/2026 10:00:00 - Cliente - Ana: primeira\n\n\n"
                             "15/12/2026 10:00:00 - Agente - Ana: Anexo: nota fiscal.pdf\n"));
    ASSERT_EQ(Links(conversation).size(), 1);
    // Reading the name back from the drawn link shows that its space survives the trip through the
    // URL. An ordinary web address must give an empty name, which is how the two kinds of link are
    // told apart.
    EXPECT_EQ(ChatSentFileName(QUrl(Links(conversation)[0])), QStringLiteral("nota fiscal.pdf"));
    EXPECT_TRUE(ChatSentFileName(QUrl(QStringLiteral("https://example.com/x"))).isEmpty());
}

// A file or a text with an address starts with the attachment picture; a
// file the customer sent from an address shows its name as the link to it.
TEST(ChatConversationTest, AttachmentsStartWithThePictureAndACustomersFileLinksByItsName)
{
    ScratchProgramFolder program;
    MyAppInfo.sAppFilePath = qEnvironmentVariable("KYT_SOURCE_DIR") + QStringLiteral("/assets/");
    // An image appears in plain text as the object replacement character, so this stands for the
    // picture and the space after it.
    const QString sPicture = QString(QChar::ObjectReplacementCharacter) + QLatin1Char(' ');
    struct Case {
        const char *sName;
        QString sText;
        QString sFileName;
        bool bSentCopy;
        QString sBody;
        QStringList vLinks;
    };
    const Case cases[] = {
        {"customer file from an address", QStringLiteral("segue o recibo HTTPS://cdn.example.com/r/77.pdf?t=1"),
         QStringLiteral("recibo 77.pdf"), false, sPicture + QStringLiteral("segue o recibo recibo 77.pdf"),
         {QStringLiteral("https://cdn.example.com/r/77.pdf?t=1")}},
        {"customer file split at http before https", QStringLiteral("https://a.example.com/x http://b.example.com/y"),
         QStringLiteral("y.png"), false, sPicture + QStringLiteral("https://a.example.com/x y.png"),
         {QStringLiteral("http://b.example.com/y")}},
        {"customer file named by www only", QStringLiteral("www.example.com/f.pdf"), QStringLiteral("f.pdf"), false,
         sPicture + QStringLiteral("www.example.com/f.pdf"), {QStringLiteral("http://www.example.com/f.pdf")}},
        {"customer file whose address the browsers refuse", QStringLiteral("arquivo http://"), QStringLiteral("x.pdf"),
         false, sPicture + QStringLiteral("arquivo http://"), {}},
        {"text with an address", QStringLiteral("veja www.example.org"), QString(), false,
         sPicture + QStringLiteral("veja www.example.org"), {QStringLiteral("http://www.example.org")}},
        {"file without an address", QStringLiteral("<b>nota</b>.pdf"), QStringLiteral("nota.pdf"), false,
         sPicture + QStringLiteral("Anexo: <b>nota</b>.pdf\n"), {}},
        {"the agent's own file", QStringLiteral("www.pdf"), QStringLiteral("www.pdf"), true,
         sPicture + QStringLiteral("Anexo: www.pdf\n"), {ChatSentFileLink(QStringLiteral("www.pdf")).toString()}},
    };
    for (const Case &test : cases) {
        SCOPED_TRACE(test.sName);
        QTextBrowser conversation;
        TChatDrawnMessage message = Customer(test.sText);
        // An empty file name makes the case a plain text. The label is set all the same and must
        // not show up there.
        message.bAttachFile = !test.sFileName.isEmpty();
        message.sFileName = test.sFileName;
        message.sAttachLabel = QStringLiteral("Anexo: ");
        message.bSentCopy = test.bSentCopy;
        AppendChatMessage(conversation, message);
        EXPECT_EQ(conversation.toPlainText(), QStringLiteral("15/12/2026 10:00:00 - Cliente - Ana: ") + test.sBody);
        EXPECT_EQ(Links(conversation), test.vLinks);
        // Plain text shows the same character for any image, so the picture's source is checked in
        // the HTML.
        EXPECT_TRUE(conversation.toHtml().contains(QStringLiteral("<img src=\"kyt-chat:attachment\"")));
    }
}

// A sent file opens only from its chat's own folder, whatever its name says.
TEST(ChatConversationTest, OnlyAFileOfTheChatsOwnFolderOpens)
{
    ScratchProgramFolder program;
    MyAppControl = TAppControl{};
    MyAppInfo.sUserHomePath = program.Path() + QStringLiteral("/home/");
    TChatControl &chat = MyAppControl.MyChatInfo.MyChatControl[2];
    chat.nHistID = 55;
    // The folder is made of the position and the chat's nHistID, here Chat_2 and 55; 54 beside it
    // plays another chat of the same position.
    const QString sFolder = MyAppInfo.sUserHomePath + QStringLiteral("TempFiles/Chat_2/55/");
    ASSERT_TRUE(QDir().mkpath(sFolder));
    ASSERT_TRUE(QDir().mkpath(MyAppInfo.sUserHomePath + QStringLiteral("TempFiles/Chat_2/54")));
    // The files outside the folder really exist, so an empty answer for them comes from where they
    // are and not from their absence.
    for (const QString &sFile : {sFolder + QStringLiteral("recibo.pdf"), MyAppInfo.sUserHomePath + QStringLiteral("segredo.txt"),
                                 MyAppInfo.sUserHomePath + QStringLiteral("TempFiles/Chat_2/54/outro.pdf")}) {
        QFile file(sFile);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    }
    // This link has a plain name inside the right folder, so only resolving its target shows that
    // it leads outside.
    ASSERT_TRUE(QFile::link(MyAppInfo.sUserHomePath + QStringLiteral("segredo.txt"), sFolder + QStringLiteral("atalho.pdf")));
    TValidateChat controller;

    // The canonical path is expected, with links in the scratch folder's own path resolved too.
    EXPECT_EQ(controller.SentFilePath(2, QStringLiteral("recibo.pdf")),
              QFileInfo(sFolder + QStringLiteral("recibo.pdf")).canonicalFilePath());
    for (const char *sName : {"../../../segredo.txt", "../54/outro.pdf", "atalho.pdf", "/etc/passwd", "", ".",
                              "recibo.pdf/..", "nada.pdf"})
        EXPECT_TRUE(controller.SentFilePath(2, QString::fromLatin1(sName)).isEmpty()) << sName;
    // The record outlives the test, so the path is cleared to keep later tests from using this
    // folder.
    MyAppInfo.sUserHomePath.clear();
}

} // namespace
