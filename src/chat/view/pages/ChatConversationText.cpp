/*
 * Draws chat messages at the end of a text browser's document and builds and reads the links they
 * carry. AppendChatMessage writes the header, then chooses between a file drawn under its label, a
 * file name linked to its web address, and plain text whose addresses InsertBody turns into links.
 * A sent file's link has a scheme of its own, written by ChatSentFileLink and recognised by
 * ChatSentFileName, so it can be told from a web address.
 */
#include "chat/view/pages/ChatConversationText.h"

#include "chat/view/tab/ChatViewTexts.h"
#include "core/records/Variables.h"
#include "platform/ui/browser/BrowserAddress.h"

#include <QImage>
#include <QRegularExpression>
#include <QTextBrowser>
#include <QTextCursor>
#include <QTextDocument>

const TTextTriple &ChatSenderLabel(TChatType_OPT tChatType)
{
    // Any type without a case of its own, CHAT_TYPE_NONE included, gets the customer's word.
    switch (tChatType) {
    case CHAT_TYPE_AGENT: return untChatViewTexts::AGENT;
    case CHAT_TYPE_SUPERVISOR: return untChatViewTexts::SUPERVISOR;
    case CHAT_TYPE_SYSTEM: return untChatViewTexts::SYSTEM;
    default: return untChatViewTexts::CUSTOMER;
    }
}

namespace {

const QString sFileScheme = QStringLiteral("chatfile");
const QColor clBody(0x7A, 0x7A, 0x7A);
const QColor clLink(0x00, 0x00, 0xFF);

QTextCharFormat Format(int nSize, const QColor &colour, bool bBold)
{
    QTextCharFormat format;
    format.setFontFamilies({QStringLiteral("Open Sans")});
    format.setFontPointSize(nSize);
    format.setForeground(colour);
    format.setFontWeight(bBold ? QFont::Bold : QFont::Normal);
    return format;
}

QTextCharFormat LinkFormat(const QUrl &target)
{
    QTextCharFormat format = Format(9, clLink, true);
    format.setFontUnderline(true);
    format.setAnchor(true);
    // Encoding keeps a file name with spaces valid as a link: a space is written as %20 and comes
    // back as a space when the link's path is read.
    format.setAnchorHref(target.toString(QUrl::FullyEncoded));
    return format;
}

QColor HeaderColour(TChatType_OPT tChatType)
{
    switch (tChatType) {
    case CHAT_TYPE_AGENT: return {0x79, 0x79, 0x79};
    case CHAT_TYPE_SUPERVISOR: return {0xDD, 0x27, 0x3C};
    case CHAT_TYPE_SYSTEM: return {0xFF, 0x00, 0x00};
    default: return {0xE6, 0xA1, 0x29};
    }
}

QString Header(const TChatDrawnMessage &message)
{
    QString sHeader = message.sDate + QStringLiteral(" - ") + message.sSenderLabel;
    // A blank name is left out together with its dash, giving "date - label: ".
    if (!message.sSenderName.trimmed().isEmpty())
        sHeader += QStringLiteral(" - ") + message.sSenderName;
    return sHeader + QStringLiteral(": ");
}

// The text with its web addresses as links; everything else, and an address
// the browsers would refuse, stays literal text.
void InsertBody(QTextCursor &cursor, const QString &sText)
{
    static const QRegularExpression address(QStringLiteral("(?:https?://|www\\.)[^\\s<>\"]+"),
                                            QRegularExpression::CaseInsensitiveOption);
    const QTextCharFormat plain = Format(8, clBody, false);
    // Marks the end of the text already written; everything from here to the next accepted address
    // is inserted as plain text.
    qsizetype nDone = 0;
    for (auto it = address.globalMatch(sText); it.hasNext();) {
        const QRegularExpressionMatch match = it.next();
        // Punctuation that ends a sentence is not part of the address.
        QString sAddress = match.captured();
        // A match ending in ")." loses both characters; they still appear as plain text, because
        // nDone stops at the end of the shortened address.
        while (!sAddress.isEmpty() && QStringLiteral(".,;:!?)").contains(sAddress.back()))
            sAddress.chop(1);
        const QUrl target = BrowserAddress::Loadable(sAddress);
        // Skipping leaves nDone where it was, so the refused address comes out with the next plain
        // piece.
        if (target.isEmpty() || !target.scheme().startsWith(QLatin1String("http")))
            continue;
        cursor.insertText(sText.mid(nDone, match.capturedStart() - nDone), plain);
        cursor.insertText(sAddress, LinkFormat(target));
        nDone = match.capturedStart() + sAddress.size();
    }
    cursor.insertText(sText.mid(nDone), plain);
}

// The attachment picture of the program's images, read again only when the
// program's folder changes; nothing when it is missing.
void InsertAttachmentPicture(QTextCursor &cursor, QTextDocument &document)
{
    static QString sReadFrom;
    static QImage picture;
    const QString sFile = MyAppInfo.sAppFilePath + QStringLiteral("Lib/Images/imgDialogAttachment.png");
    // The path is remembered even when the read fails, so a missing picture is not looked for
    // again at every message.
    if (sFile != sReadFrom) {
        sReadFrom = sFile;
        picture = QImage(sFile);
    }
    if (picture.isNull())
        return;
    const QUrl name(QStringLiteral("kyt-chat:attachment"));
    // The image format refers to the picture only by name, so the document must hold it under that
    // name.
    document.addResource(QTextDocument::ImageResource, name, picture);
    QTextImageFormat format;
    format.setName(name.toString());
    format.setVerticalAlignment(QTextCharFormat::AlignMiddle);
    cursor.insertImage(format);
    cursor.insertText(QStringLiteral(" "), Format(8, clBody, false));
}

// Where a file's text turns into its address: the first "http://", else the first "https://", in any case.
qsizetype AddressStart(const QString &sText)
{
    const qsizetype nHttp = sText.indexOf(QStringLiteral("HTTP://"), 0, Qt::CaseInsensitive);
    return nHttp >= 0 ? nHttp : sText.indexOf(QStringLiteral("HTTPS://"), 0, Qt::CaseInsensitive);
}

// A file the agent sent is stored as the attachment word and its name, in the
// language she had then; the drawn label says it once.
QString WithoutAttachLabel(const QString &sText)
{
    // The language may have changed since the file was stored, so the label is tried in all three;
    // a text that starts with none of them is returned whole.
    for (int nLanguage = 0; nLanguage < 3; ++nLanguage) {
        const QString sLabel = TextIn(untChatViewTexts::ATTACHMENT, nLanguage);
        if (sText.startsWith(sLabel, Qt::CaseInsensitive))
            return sText.mid(sLabel.size());
    }
    return sText;
}

} // namespace

bool ChatTextHasAddress(const QString &sText)
{
    for (const char *sMark : {"WWW.", "HTTP://", "HTTPS://"})
        if (sText.contains(QLatin1String(sMark), Qt::CaseInsensitive))
            return true;
    return false;
}

QUrl ChatSentFileLink(const QString &sFileName)
{
    QUrl link;
    link.setScheme(sFileScheme);
    link.setPath(sFileName);
    return link;
}

QString ChatSentFileName(const QUrl &link)
{
    return link.scheme() == sFileScheme ? link.path() : QString();
}

void AppendChatMessage(QTextBrowser &conversation, const TChatDrawnMessage &message)
{
    QTextDocument &document = *conversation.document();
    QTextCursor cursor(&document);
    // Writing goes to the document's end wherever the browser's own cursor stands.
    cursor.movePosition(QTextCursor::End);
    // After a message that ended with its own line break this leaves two empty lines, otherwise
    // one; the first message gets no gap above it.
    if (!document.isEmpty())
        cursor.insertText(QStringLiteral("\n\n"), Format(8, QColor(0xF5, 0xF5, 0xF5), false));
    if (message.tChatType != CHAT_TYPE_NONE)
        cursor.insertText(Header(message), Format(8, HeaderColour(message.tChatType), true));
    const QString &sText = message.sText;
    // A sent copy takes this branch even when its text holds an address, so its link leads to the
    // copy and not to the web.
    if (message.bSentCopy || !ChatTextHasAddress(sText)) {
        if (message.bAttachFile) {
            InsertAttachmentPicture(cursor, document);
            cursor.insertText(message.sAttachLabel, Format(8, clBody, false));
            // A file the agent sent opens from its copy; any other is named only.
            if (message.bSentCopy)
                cursor.insertText(message.sFileName, LinkFormat(ChatSentFileLink(message.sFileName)));
            else
                cursor.insertText(sText.isEmpty() ? message.sFileName : WithoutAttachLabel(sText),
                                  Format(8, clBody, true));
        } else {
            InsertBody(cursor, sText);
        }
        cursor.insertText(QStringLiteral("\n"), Format(8, clBody, false));
        return;
    }
    InsertAttachmentPicture(cursor, document);
    const qsizetype nAddress = AddressStart(sText);
    // All the text from the address to its end is taken as the address, with only the outer blanks
    // removed.
    const QUrl target = nAddress >= 0 ? BrowserAddress::Loadable(sText.mid(nAddress).trimmed()) : QUrl();
    // An http target exists only when an address start was found, so nAddress is not negative
    // inside this branch. For a text of "File: " and an address, with the name "a.pdf", it draws
    // "File: a.pdf".
    if (message.bAttachFile && !message.sFileName.trimmed().isEmpty() &&
        target.scheme().startsWith(QLatin1String("http"))) {
        cursor.insertText(sText.left(nAddress), Format(8, clBody, false));
        cursor.insertText(message.sFileName, LinkFormat(target));
        return;
    }
    InsertBody(cursor, sText);
}
