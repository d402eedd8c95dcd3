#pragma once

// How DTMF digits travel. Automatic sends RFC 2833 events when the peer accepts
// them and in-band tones otherwise.
enum class SipDtmfMode {
    Automatic,
    InBand,
    Rfc2833,
    SipInfo,
};
