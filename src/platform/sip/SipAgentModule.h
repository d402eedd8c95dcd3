#pragma once

#include "platform/sip/SipUserAgent.h"

#include <QString>

#include <memory>

// The SIP user agent over the voice engine lives in a module beside the
// program (kyt_sip_agent.so): the engine and the hundred-odd libraries it
// brings are loaded after the login window is up, not before it.
namespace SipAgentModule {

// Starts loading the module on a thread of its own; returns at once. Later
// calls do nothing.
void Preload();

struct Loaded {
    std::unique_ptr<SipUserAgent> agent; // null when the module could not be loaded
    QString sError;                      // why not
};

// A new user agent from the module, owned by the calling thread; waits for a
// load already under way and loads the module itself when none was started.
Loaded CreateAgent();

} // namespace SipAgentModule
