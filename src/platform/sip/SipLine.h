#pragma once

#include <QString>

#include <memory>

namespace linphone {
class Call;
}

// One numbered line of the user agent and the call it carries.
struct SipLine {
    bool open = false;
    int rtpPort = 0;
    std::shared_ptr<linphone::Call> call;
    bool connectedReported = false;
    QString recordingScratch; // where the library writes while the call lasts
    QString recordingTarget;  // where the finished WAV goes; empty when not recording
};
