#pragma once

#include <memory>

namespace linphone {
class Call;
}

// The library binds a call's media sockets so that another program on this
// machine (a terminal server runs one per agent) may bind their ports as well
// and take the call's sound. Once bound they are made the call's own: the
// system then refuses their ports to everyone else.
namespace CallMediaSockets {

void RefuseSharing(const std::shared_ptr<linphone::Call> &call);

}
