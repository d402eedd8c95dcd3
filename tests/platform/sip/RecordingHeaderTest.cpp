/*
 * Writes small files with right or wrong size fields, runs RecordingHeader::MatchSizesToFile on
 * them and compares the whole file afterwards with the bytes expected. The helpers build both
 * input and expectation, so a repaired WAVE differs from its input only in the two sizes. Files
 * that can't be matched must return false and stay byte for byte as they were.
 */
#include "platform/sip/linphone/RecordingHeader.h"

#include <QFile>
#include <QTemporaryDir>
#include <QtEndian>

#include <gtest/gtest.h>

namespace {

QByteArray Size(quint32 n)
{
    QByteArray bytes(4, '\0');
    qToLittleEndian(n, bytes.data());
    return bytes;
}

// A 16-bit mono WAV of nSamples, its two sizes as given; an odd-sized chunk
// before the data when bListChunk.
QByteArray Wave(int nSamples, quint32 nRiffSize, quint32 nDataSize, bool bListChunk = false)
{
    QByteArray fmt = QByteArray("fmt ") + Size(16) + QByteArray::fromHex("01000100401f0000803e000002001000");
    // The chunk states 3 bytes but takes 4, since RIFF pads odd chunks to an even length; finding
    // the data chunk behind it needs that extra step. It adds 12 bytes in all, which is why the
    // RIFF size expected with it is 248 (256 - 8) instead of 236.
    QByteArray list = bListChunk ? QByteArray("LIST") + Size(3) + QByteArray("abc\0", 4) : QByteArray();
    return QByteArray("RIFF") + Size(nRiffSize) + "WAVE" + fmt + list + "data" + Size(nDataSize) +
           QByteArray(nSamples * 2, '\x11');
}

} // namespace

struct HeaderCase {
    const char *name;
    QByteArray file;
    bool matched;
    QByteArray expected;
};

class RecordingHeaderTest : public ::testing::TestWithParam<HeaderCase>
{
};

TEST_P(RecordingHeaderTest, TheSizesCountWhatTheFileHolds)
{
    const HeaderCase &c = GetParam();
    QTemporaryDir dir;
    const QString sPath = dir.filePath("call.wav");
    QFile file(sPath);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(c.file);
    // Closing flushes the buffered bytes, so that the function under test finds them under the
    // path.
    file.close();

    EXPECT_EQ(RecordingHeader::MatchSizesToFile(sPath), c.matched);
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    const QByteArray after = file.readAll();
    EXPECT_EQ(after.toHex().toStdString(), c.expected.toHex().toStdString());
}

// 44 header bytes and 100 samples: the engine's writer states the whole file
// as its data.
INSTANTIATE_TEST_SUITE_P(
    Recording, RecordingHeaderTest,
    ::testing::Values(HeaderCase{"DataStatedAsTheWholeFile", Wave(100, 244, 244), true, Wave(100, 236, 200)},
                      HeaderCase{"AlreadyRight", Wave(100, 236, 200), true, Wave(100, 236, 200)},
                      HeaderCase{"AChunkBeforeTheData", Wave(100, 999, 999, true), true, Wave(100, 248, 200, true)},
                      HeaderCase{"NotAWave", QByteArray("ID3 not a wave at all, longer than twelve"), false,
                                 QByteArray("ID3 not a wave at all, longer than twelve")},
                      HeaderCase{"NoDataChunk", QByteArray("RIFF") + Size(4) + "WAVE", false,
                                 QByteArray("RIFF") + Size(4) + "WAVE"}),
    [](const auto &test) { return std::string(test.param.name); });
