/*
 * Checks how TValidate::SetWindowCustomImages puts image files from the Lib/Images folder into a
 * window, choosing by the window's object name. The tests write small image files, build a window
 * with named labels or a tray icon, make the call, and then look at both its result and what was
 * filled.
 */
#include "ValidateFixture.h"

#include "core/validate/Validate.h"

#include <QApplication>
#include <QImage>
#include <QLabel>
#include <QSystemTrayIcon>
#include <QWidget>

namespace {

class CustomImagesTest : public ValidateFixture
{
protected:
    void SaveImage(const QString &sFile, const char *sFormat)
    {
        QImage image(8, 8, QImage::Format_ARGB32);
        image.fill(Qt::darkCyan);
        // QImage::save does not create folders, so Lib/Images must already exist under the test
        // folder.
        ASSERT_TRUE(image.save(folder->Path() + QStringLiteral("Lib/Images/") + sFile, sFormat)) << sFile.toStdString();
    }

    // A window of the name with the two login logos and the settings logo.
    static std::unique_ptr<QWidget> Window(const char *sName)
    {
        // Every window gets all three labels, whether or not it should fill them, so a logo put in
        // the wrong place shows up as a pixmap. The window owns the labels as their parent.
        auto window = std::make_unique<QWidget>();
        window->setObjectName(QString::fromLatin1(sName));
        for (const char *sImage : {"imgLogoCorp", "imgLogoApp", "imgConfigLogo"})
            (new QLabel(window.get()))->setObjectName(QString::fromLatin1(sImage));
        return window;
    }

    static bool HasPixmap(const QWidget &window, const char *sImage)
    {
        const auto *label = window.findChild<QLabel *>(QString::fromLatin1(sImage));
        return label && !label->pixmap().isNull();
    }
};

// Only one of the login images is written, so the login windows must report success with
// imgLogoApp still empty: one loaded image is enough, and a missing file is no failure. A window
// name without images of its own returns false and stays untouched.
TEST_F(CustomImagesTest, EachWindowGetsItsOwnLogosWhenTheirFilesExist)
{
    SaveImage(QStringLiteral("imgLoginCorporate.png"), "PNG");
    SaveImage(QStringLiteral("imgConfigurationApp.png"), "PNG");
    const struct {
        const char *sWindow;
        bool bLoaded;
        bool bCorp;
        bool bApp;
        bool bConfig;
    } cases[] = {
        {"frmLogin", true, true, false, false},         {"frmChangePass", true, true, false, false},
        {"frmUpdate", true, true, false, false},        {"frmUnlock", true, true, false, false},
        {"frmPauseExpired", true, true, false, false},  {"frmConfiguration", true, false, false, true},
        {"frmExtendedBrowser", false, false, false, false},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.sWindow);
        const auto window = Window(c.sWindow);

        EXPECT_EQ(TValidate::SetWindowCustomImages(window.get()), c.bLoaded);

        EXPECT_EQ(HasPixmap(*window, "imgLogoCorp"), c.bCorp);
        EXPECT_EQ(HasPixmap(*window, "imgLogoApp"), c.bApp);
        EXPECT_EQ(HasPixmap(*window, "imgConfigLogo"), c.bConfig);
    }
}

TEST_F(CustomImagesTest, MainIconGoesToTheApplicationAndTheMainWindowsTray)
{
    const auto window = Window("frmPrincipal");
    auto *tray = new QSystemTrayIcon(window.get());
    tray->setObjectName(QStringLiteral("tryPrincipal"));
    // Without an icon file both forms of the call report false; the same two calls succeed once
    // the file is there.
    EXPECT_FALSE(TValidate::SetWindowCustomImages(nullptr));
    EXPECT_FALSE(TValidate::SetWindowCustomImages(window.get()));

    SaveImage(QStringLiteral("imgMainIcon.ico"), "ICO");

    // A null window stands for the application itself, whose icon is set.
    EXPECT_TRUE(TValidate::SetWindowCustomImages(nullptr));
    EXPECT_FALSE(QApplication::windowIcon().isNull());
    EXPECT_TRUE(TValidate::SetWindowCustomImages(window.get()));
    EXPECT_FALSE(tray->icon().isNull());
    EXPECT_FALSE(window->windowIcon().isNull());
    // The application icon outlives the test, so it is cleared for the tests that follow.
    QApplication::setWindowIcon(QIcon());
}

// The file exists but cannot be decoded, which must be reported like an image that was not loaded.
TEST_F(CustomImagesTest, ImageFileThatIsNotAnImageFails)
{
    WriteLibFile(QStringLiteral("Images/imgLoginApp.png"), QByteArray("not a picture"));
    const auto window = Window("frmLogin");

    EXPECT_FALSE(TValidate::SetWindowCustomImages(window.get()));
}

} // namespace
