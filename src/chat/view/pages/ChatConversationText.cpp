#include "chat/view/pages/ChatConversationText.h"

#include "chat/view/tab/ChatViewTexts.h"
#include "platform/ui/BrowserAddress.h"

#include <QRegularExpression>
#include <QTextBrowser>
#include <QTextCursor>

const TTextTriple &ChatSenderLabel(TChatType_OPT tChatType)
{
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
    qsizetype nDone = 0;
    for (auto it = address.globalMatch(sText); it.hasNext();) {
        const QRegularExpressionMatch match = it.next();
        // Punctuation that ends a sentence is not part of the address.
        QString sAddress = match.captured();
        while (!sAddress.isEmpty() && QStringLiteral(".,;:!?)").contains(sAddress.back()))
            sAddress.chop(1);
        const QUrl target = BrowserAddress::Loadable(sAddress);
        if (target.isEmpty() || !target.scheme().startsWith(QLatin1String("http")))
            continue;
        cursor.insertText(sText.mid(nDone, match.capturedStart() - nDone), plain);
        cursor.insertText(sAddress, LinkFormat(target));
        nDone = match.capturedStart() + sAddress.size();
    }
    cursor.insertText(sText.mid(nDone), plain);
}

} // namespace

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
    QTextCursor cursor(conversation.document());
    cursor.movePosition(QTextCursor::End);
    if (!conversation.document()->isEmpty())
        cursor.insertText(QStringLiteral("\n\n"), Format(8, QColor(0xF5, 0xF5, 0xF5), false));
    cursor.insertText(Header(message), Format(8, HeaderColour(message.tChatType), true));
    if (message.bAttachFile) {
        cursor.insertText(message.sAttachLabel, Format(8, clBody, false));
        // A file the agent sent opens from its copy; the other side's file
        // comes as an address in the text.
        if (message.tChatType == CHAT_TYPE_AGENT) {
            cursor.insertText(message.sFileName, LinkFormat(ChatSentFileLink(message.sFileName)));
            return;
        }
        cursor.insertText(message.sFileName + QLatin1Char(' '), Format(8, clBody, true));
    }
    InsertBody(cursor, message.sText);
}
