#pragma once

// A UDP port on 127.0.0.1 that is free now; with media, the three ports above it are
// free too (RTP and RTCP of audio, and of video, which sipp binds beside them).
int freeUdpPort(bool media = false);
