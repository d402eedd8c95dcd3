#pragma once

// Voice codecs the telephony offers; the numbers are the ones its settings store.
enum class SipCodec : int {
    Gsm610 = 0,
    Ilbc = 1,
    G711ALaw = 2,
    G711ULaw = 3,
    G729 = 4,
};
