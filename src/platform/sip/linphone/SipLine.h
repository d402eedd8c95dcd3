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
    std::shared_ptr<linphone::Call> call;
    bool connectedReported = false;
    // A hold (true) or resume (false) asked for while an earlier re-INVITE of
    // the call was still under way; sent once that one is through.
    std::optional<bool> pendingHold;
    // The line whose party a join asked to hand this call to while a
    // re-INVITE of the call was still under way (-1: none); the REFER goes
    // once that one is through, as the call's dialog takes none before.
    int pendingTransferTo = -1;
    QString recordingScratch; // where the library writes while the call lasts
    QString recordingTarget;  // where the finished WAV goes; empty when not recording

    // A new or ended call starts with nothing left to send.
    void forgetPending()
    {
        pendingHold.reset();
        pendingTransferTo = -1;
    }
};
