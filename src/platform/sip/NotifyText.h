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

}
