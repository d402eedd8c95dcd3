// The entry of the voice engine's module: the program resolves it by name once
// the module is loaded (see SipAgentModule.h).
#include "platform/sip/linphone/LinphoneUserAgent.h"

extern "C" Q_DECL_EXPORT SipUserAgent *KytCreateSipUserAgent()
{
    return new LinphoneUserAgent();
}
