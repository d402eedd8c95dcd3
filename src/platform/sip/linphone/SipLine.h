#pragma once

#include <QString>

#include <memory>
#include <optional>

namespace linphone {
class Call;
}

// One numbered line of the user agent and the call it carries.
struct SipLine {
    bool open = false;
    int rtpPort = 0;
    std::shared_ptr<linphone::Call> call;
    bool connectedReported = false;
    // A hold (true) or resume (false) asked for while an earlier re-INVITE of
    // the call was still under way; sent once that one is through.
    std::optional<bool> pendingHold;
    QString recordingScratch; // where the library writes while the call lasts
    QString recordingTarget;  // where the finished WAV goes; empty when not recording
};
