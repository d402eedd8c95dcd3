/*
 * Rebuilds the text of a received NOTIFY from the headers and body the SIP stack hands over, and
 * works out the host it came from. message puts the request line together from To, adds the listed
 * headers that have a value, then the length and the body. peer passes the Via header to
 * peerFromVia, which works on text alone.
 */
#include "platform/sip/linphone/NotifyText.h"

#include <QRegularExpression>
#include <QStringList>

#include <linphone++/linphone.hh>

namespace NotifyText {

namespace {

const QStringList Headers = {"Via", "Max-Forwards", "From", "To", "Call-ID", "CSeq", "Contact", "Event",
                             "Subscription-State", "User-Agent", "Content-Type"};
const QStringList AddressHeaders = {"From", "To", "Contact"};

QString header(const std::shared_ptr<linphone::Event> &event, const QString &name)
{
    return QString::fromStdString(event->getCustomHeader(name.toStdString())).trimmed();
}

// The stack hands back an address without a display name as a bare URI; the
// message on the wire had it in angle brackets, and that is what readers of the
// text look for.
QString bracketed(const QString &address)
{
    if (address.contains('<'))
        return address;
    // Parameters stay outside the brackets: sip:x;tag=1 becomes <sip:x>;tag=1.
    const qsizetype parameters = address.indexOf(';');
    if (parameters < 0)
        return "<" + address + ">";
    return "<" + address.left(parameters) + ">" + address.mid(parameters);
}

}

QString message(const std::shared_ptr<linphone::Event> &event, const std::shared_ptr<const linphone::Content> &body)
{
    QString to = header(event, "To");
    const QString requestUri = bracketed(to).section('<', 1).section('>', 0, 0);
    QStringList lines{"NOTIFY " + requestUri + " SIP/2.0"};
    for (const QString &name : Headers) {
        QString value = header(event, name);
        if (value.isEmpty())
            continue;
        if (AddressHeaders.contains(name))
            value = bracketed(value);
        lines << name + ": " + value;
    }
    const QString text = body ? QString::fromStdString(body->getUtf8Text()) : QString();
    // The length counts UTF-8 bytes, not characters: an é counts two. The empty item makes the
    // blank line before the body.
    lines << "Content-Length: " + QString::number(text.toUtf8().size()) << "" << text;
    return lines.join("\r\n");
}

QString peer(const std::shared_ptr<linphone::Event> &event)
{
    return peerFromVia(header(event, "Via"));
}

QString peerFromVia(const QString &via)
{
    // "SIP/2.0/UDP host:port;received=address;..., <next Via>"
    const QString top = via.section(',', 0, 0).trimmed();
    QString sentBy = top.section(' ', 1).section(';', 0, 0).trimmed();
    // In [host]:5060 the part between the brackets is taken, since an IPv6 address has colons of
    // its own.
    const QString host = sentBy.startsWith('[') ? sentBy.section(']', 0, 0).mid(1) : sentBy.section(':', 0, 0);
    if (host.isEmpty())
        return {};
    static const QRegularExpression received(";\\s*received\\s*=\\s*\"?([^;,\\s\"]*)", QRegularExpression::CaseInsensitiveOption);
    // Goes through each received parameter of the top Via: one that differs is enough for an empty
    // answer, and none at all leaves the host.
    for (auto it = received.globalMatch(top); it.hasNext();)
        if (it.next().captured(1).compare(host, Qt::CaseInsensitive) != 0)
            return {};
    return host;
}

}
