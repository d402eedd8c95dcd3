/*
 * Checks the queries that describe the machine and the running program: addresses, computer name,
 * board serial, folders, file sizes, MIME types and version. Values that depend on the host are
 * tested by their shape only, while files written to a temporary directory give the exact cases.
 * Each such file is written in an inner block, so that the QFile is closed and its content flushed
 * before the query reads it.
 */
#include "core/util/machine/HardwareId.h"
#include "core/util/Util.h"

#include "platform/os/MachineIdentity.h"

#include <QCoreApplication>
#include <QFile>
#include <QHostAddress>
#include <QRegularExpression>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <stdexcept>

namespace {

TEST(MachineIdentity, AddressesOfARealAdapter)
{
    const QString sIP = TUtil::GetIPAddress();
    // A host without a usable network adapter may give an empty address, which passes; only a
    // non-empty one must be IPv4 and not loopback.
    if (!sIP.isEmpty()) {
        const QHostAddress address(sIP);
        EXPECT_EQ(address.protocol(), QAbstractSocket::IPv4Protocol);
        EXPECT_FALSE(address.isLoopback()) << sIP.toStdString();
    }
    const QString sMac = TUtil::GetMacAddress();
    if (!sMac.isEmpty()) {
        EXPECT_TRUE(QRegularExpression("^([0-9A-F]{2}:){5}[0-9A-F]{2}$").match(sMac).hasMatch()) << sMac.toStdString();
    }
    EXPECT_FALSE(TUtil::GetComputerName().isEmpty());
    EXPECT_LE(TUtil::GetComputerName().size(), 255);
}

TEST(MachineIdentity, BoardSerialFallsBackToTheMachineId)
{
    QTemporaryDir dir;
    const QString sBoard = dir.filePath("board_serial");
    const QString sMachine = dir.filePath("machine-id");
    {
        QFile file(sMachine);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write("0123456789abcdef\n");
    }
    // The board file does not exist yet, so the lookup moves on to the second path and drops the
    // newline after the id.
    EXPECT_EQ(MachineIdentity::boardSerial({sBoard, sMachine}), "0123456789abcdef");
    {
        QFile file(sBoard);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        // Blanks alone count as no serial, so the machine id must still win.
        file.write("  \n");
    }
    EXPECT_EQ(MachineIdentity::boardSerial({sBoard, sMachine}), "0123456789abcdef");
    {
        QFile file(sBoard);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write("MB-778899\n");
    }
    EXPECT_EQ(MachineIdentity::boardSerial({sBoard, sMachine}), "MB-778899");
    // With no readable candidate the result is nullopt, not an empty string.
    EXPECT_EQ(MachineIdentity::boardSerial({dir.filePath("none")}), std::nullopt);

    // This workstation has at least a machine id.
    const THardwareId hardware(true);
    EXPECT_FALSE(hardware.FMainBoard_SerialNumber.isEmpty());
    EXPECT_EQ(hardware.FBuffer, hardware.FMainBoard_SerialNumber);
}

TEST(OperatingSystemQueries, FoldersSizesAndTypes)
{
    EXPECT_FALSE(TUtil::GetAppDataPath().isEmpty());
    EXPECT_FALSE(TUtil::GetAppDataPath().endsWith(u'/'));
    EXPECT_EQ(TUtil::GetSpecialFolderPath(5).isEmpty(), false);
    // An unknown folder number gives this marker text, so a check for an empty path does not catch
    // it.
    EXPECT_EQ(TUtil::GetSpecialFolderPath(0x7FFF), "##DiretorioNIL");

    QTemporaryDir dir;
    const QString sFile = dir.filePath("REPORT.PDF");
    {
        QFile file(sFile);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(QByteArray(1234, 'x'));
    }
    EXPECT_EQ(TUtil::GetFileSize(sFile), 1234);
    // A missing file and a directory both give -1.
    EXPECT_EQ(TUtil::GetFileSize(dir.filePath("missing")), -1);
    EXPECT_EQ(TUtil::GetFileSize(dir.path()), -1);

    struct Case {
        const char *sName, *sType;
    };
    // The extension is matched without regard to case. A name with no dot, an unknown extension or
    // nothing after the dot falls back to application/octet-stream.
    const Case cases[] = {
        {"REPORT.PDF", "application/pdf"}, {"/tmp/photo.JpG", "image/jpeg"}, {"notes.txt", "text/plain"},
        {"Makefile", "application/octet-stream"}, {"archive.unknownext", "application/octet-stream"},
        {"trailingdot.", "application/octet-stream"},
    };
    for (const Case &c : cases)
        EXPECT_EQ(TUtil::GetMimeType(QString::fromLatin1(c.sName)), QLatin1String(c.sType)) << c.sName;
}

TEST(OperatingSystemQueries, VersionOfTheRunningProgramOnly)
{
    const TEXEVersionData data = TUtil::GetFileVersionInfo(QCoreApplication::applicationFilePath());
    EXPECT_TRUE(QRegularExpression(R"(^\d+\.\d+\.\d+)").match(data.ProductVersion).hasMatch())
        << data.ProductVersion.toStdString();
    EXPECT_EQ(data.FileVersion, data.ProductVersion);
    QTemporaryDir dir;
    EXPECT_THROW(TUtil::GetFileVersionInfo(dir.filePath("other.exe")), std::runtime_error);
}

} // namespace
