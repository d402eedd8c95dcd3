#pragma once

// A UDP port on 127.0.0.1 that is free now; with pair, the port above it is free too
// (RTP and RTCP).
int freeUdpPort(bool pair = false);
