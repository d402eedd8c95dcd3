/*
 * Reads and writes 16-bit WAVE files. Reading walks the chunks up to the first data chunk and
 * reduces it to length, peak and a check of the size fields; writing produces a 44-byte header and
 * a 440 Hz sine, the same on every channel. All numbers are little-endian, whatever the machine.
 */
#include "WaveFile.h"

#include <QDataStream>
#include <QFile>
#include <QtEndian>

#include <cmath>
#include <numbers>

WaveFile WaveFile::read(const QString &path)
{
    WaveFile wave;
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return wave;
    const QByteArray bytes = file.readAll();
    if (bytes.size() < 12 || !bytes.startsWith("RIFF") || bytes.mid(8, 4) != "WAVE")
        return wave;

    QDataStream in(bytes);
    in.setByteOrder(QDataStream::LittleEndian);
    in.skipRawData(12);
    int bitsPerSample = 0;
    while (!in.atEnd()) {
        char id[4];
        quint32 size = 0;
        if (in.readRawData(id, 4) != 4)
            break;
        in >> size;
        const QByteArray chunk(id, 4);
        if (chunk == "fmt ") {
            quint16 format = 0, channels = 0, blockAlign = 0, bits = 0;
            quint32 rate = 0, byteRate = 0;
            in >> format >> channels >> rate >> byteRate >> blockAlign >> bits;
            // fmt may be longer than the 16 bytes read above; a size of 18 skips 2 more.
            in.skipRawData(static_cast<int>(size) - 16);
            wave.channels = channels;
            wave.sampleRate = static_cast<int>(rate);
            bitsPerSample = bits;
        } else if (chunk == "data") {
            // bitsPerSample is still 0 when no fmt chunk came first, so such a file stays invalid.
            if (bitsPerSample != 16 || wave.channels < 1 || wave.sampleRate < 1)
                return wave;
            const qint64 available = bytes.size() - in.device()->pos();
            // A size beyond the end of the file is cut to what is there, so a recording with a
            // wrong header can still be measured.
            const qint64 length = std::min<qint64>(size, available);
            const qint64 samples = length / 2;
            qint16 sample = 0;
            int peak = 0;
            for (qint64 i = 0; i < samples; ++i) {
                in >> sample;
                peak = std::max(peak, std::abs(static_cast<int>(sample)));
            }
            const quint32 riffSize = qFromLittleEndian<quint32>(bytes.constData() + 4);
            wave.sizesMatch = riffSize == static_cast<quint32>(bytes.size() - 8) && size <= available;
            // samples counts all channels together: 16000 of them in stereo at 8000 Hz last 1 s.
            wave.seconds = static_cast<double>(samples) / wave.channels / wave.sampleRate;
            wave.peak = peak / 32768.0;
            wave.valid = true;
            return wave;
        } else {
            in.skipRawData(static_cast<int>(size));
        }
    }
    return wave;
}

bool WaveFile::writeTone(const QString &path, double seconds, int sampleRate, int channels)
{
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly))
        return false;
    const quint32 frames = static_cast<quint32>(seconds * sampleRate);
    const auto frameBytes = static_cast<quint16>(2 * channels);
    QDataStream out(&file);
    out.setByteOrder(QDataStream::LittleEndian);
    out.writeRawData("RIFF", 4);
    // 36 is the header without its first 8 bytes. One second of mono at 8000 Hz holds 16000 data
    // bytes, so the field says 16036 and the file has 16044.
    out << quint32(36 + frames * frameBytes);
    out.writeRawData("WAVEfmt ", 8);
    out << quint32(16) << quint16(1) << quint16(channels) << quint32(sampleRate) << quint32(sampleRate * frameBytes)
        << frameBytes << quint16(16);
    out.writeRawData("data", 4);
    out << quint32(frames * frameBytes);
    for (quint32 i = 0; i < frames; ++i)
        for (int channel = 0; channel < channels; ++channel)
            out << static_cast<qint16>(12000 * std::sin(2 * std::numbers::pi * 440.0 * i / sampleRate));
    return out.status() == QDataStream::Ok;
}
