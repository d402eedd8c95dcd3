#include <QApplication>
#include <gtest/gtest.h>

int main(int argc, char **argv)
{
    // Windows never reach a screen in tests.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    // Where the tests find the sources' fixtures and the built program folder.
    if (qEnvironmentVariableIsEmpty("KYT_SOURCE_DIR"))
        qputenv("KYT_SOURCE_DIR", KYT_SOURCE_DIR);
    if (qEnvironmentVariableIsEmpty("KYT_PROGRAM_DIR"))
        qputenv("KYT_PROGRAM_DIR", KYT_PROGRAM_DIR);
    QApplication app(argc, argv);
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
