#pragma once

#include "core/records/Enumerations.h"

#include <QString>
#include <QUrl>

class QTextBrowser;
struct TTextTriple;

// One message as the conversation draws it.
struct TChatDrawnMessage {
    QString sDate;
    // CHAT_TYPE_NONE draws the body without a header.
    TChatType_OPT tChatType = CHAT_TYPE_CUSTOMER;
    // The header's label and name, in the agent's language.
    QString sSenderLabel;
    QString sSenderName;
    QString sText;
    bool bAttachFile = false;
    QString sFileName;
    // "Anexo: " in the agent's language.
    QString sAttachLabel;
    // The agent's own file, whose copy in the chat's folder its link opens.
    bool bSentCopy = false;
};

// The word for the sender of a message: customer, agent, supervisor or system.
const TTextTriple &ChatSenderLabel(TChatType_OPT tChatType);

// The address a link of the conversation carries for a file the agent sent;
// ChatSentFileName gives the name back (empty for any other address).
QUrl ChatSentFileLink(const QString &sFileName);
QString ChatSentFileName(const QUrl &link);

// Whether the text holds a web address ("www.", "http://" or "https://", in any case).
bool ChatTextHasAddress(const QString &sText);

// Appends the message: a header in the sender's colour, then the body as
// plain text, never markup. Only the web addresses of the text (http, https
// or "www.") become links; a sent file becomes a link to itself. A file or a
// text with an address starts with the attachment picture, a file the other
// side sent from an address shows its name as the link to it, and a message
// without an address ends with a line break.
void AppendChatMessage(QTextBrowser &conversation, const TChatDrawnMessage &message);
