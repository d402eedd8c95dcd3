#pragma once

#include <QString>

// The voice engine's WAV writer can leave the file's RIFF and data sizes
// counting more bytes than the file holds; a strict player then takes the
// recording for a truncated one. The sizes are set to what the file holds.
namespace RecordingHeader {

// False when the file cannot be read or written, or is not a WAV file with a
// data chunk; such a file is left as it is.
bool MatchSizesToFile(const QString &path);

}
