// The program's start loads only what the login window needs: the voice
// engine, Qt Charts, Qt WebEngine, GMime and Qt Multimedia are modules beside
// the program, loaded when first used, so neither the program nor a library it
// links needs them; the password hashes use Qt's own key derivation, not
// libcrypto.

#include <QFileInfo>
#include <QProcess>

#include <gtest/gtest.h>

TEST(ProgramLibrariesTest, TheProgramLoadsNeitherTheVoiceEngineNorQtChartsNorQtWebEngineAtItsStart)
{
    QProcess ldd;
    ldd.start(QStringLiteral("ldd"), {QStringLiteral(KYT_PROGRAM)});
    ASSERT_TRUE(ldd.waitForFinished(30000));
    const QString sLibraries = QString::fromLocal8Bit(ldd.readAllStandardOutput());
    ASSERT_TRUE(sLibraries.contains(QStringLiteral("libQt6Widgets"))) << sLibraries.toStdString();
    for (const char *sLibrary : {"liblinphone", "libmediastreamer", "libbellesip", "libavcodec", "libQt6Charts",
                                 "libQt6WebEngine", "libcrypto", "libgmime", "libQt6Multimedia"})
        EXPECT_FALSE(sLibraries.contains(QString::fromLatin1(sLibrary))) << sLibrary;
    // The modules themselves lie beside the program.
    for (const char *sModule :
         {"kyt_sip_agent.so", "kyt_leads_charts.so", "kyt_mail_addresses.so", "kyt_sound.so"})
        EXPECT_TRUE(QFileInfo::exists(QFileInfo(QStringLiteral(KYT_PROGRAM)).path() + QLatin1Char('/') +
                                      QString::fromLatin1(sModule)))
            << sModule;
}
