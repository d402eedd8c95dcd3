#pragma once

#include <QString>

#include <memory>

namespace linphone {
class Content;
class Event;
}

// A received NOTIFY written back as message text, and the host that sent it.
namespace NotifyText {

QString message(const std::shared_ptr<linphone::Event> &event, const std::shared_ptr<const linphone::Content> &body);
QString peer(const std::shared_ptr<linphone::Event> &event);

// The address a request came from, read from its top Via as the stack left it:
// the stack writes "received" only when the sent-by host differs from the
// packet's source, so a sender can write its own address as the host and a
// "received" of its choosing. An address is reported only when the host and
// every "received" name the same one; otherwise the answer is empty.
QString peerFromVia(const QString &via);

}
