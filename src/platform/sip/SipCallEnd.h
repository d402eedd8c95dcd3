#pragma once

// Who ended a call the program did not end itself.
enum class SipCallEnd {
    Peer,  // the other party hung up (its BYE)
    Stack, // the SIP stack gave up on the call: media lost, a request unanswered, a transport error
};
