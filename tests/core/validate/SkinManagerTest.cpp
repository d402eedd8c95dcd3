/*
 * Checks SkinManager, which reads a compressed JSON theme from the skin folder and gives the
 * application its style sheet, palette and font. Activation must be all or nothing: a good archive
 * changes the look, a bad one leaves everything as it was. Style sheet, palette and font belong to
 * the whole application, so the fixture saves or resets them around each test. The last test draws
 * real controls and compares their pixels.
 */
#include "ValidateFixture.h"

#include "core/validate/Validate.h"
#include "platform/ui/look/SkinArchive.h"
#include "platform/ui/look/SkinManager.h"

#include <QApplication>
#include <QCheckBox>
#include <QImage>
#include <QLabel>
#include <QVBoxLayout>

#include <algorithm>

#include <functional>

namespace {

class SkinManagerTest : public ValidateFixture
{
protected:
    void SetUp() override
    {
        ValidateFixture::SetUp();
        savedPalette = QApplication::palette();
        savedFont = QApplication::font();
        // A marker style sheet no skin contains: finding it unchanged after a failed activation
        // proves that nothing was applied.
        qApp->setStyleSheet(QStringLiteral("QWidget { color: #123456; }"));
    }
    void TearDown() override
    {
        qApp->setStyleSheet(QString());
        QApplication::setPalette(savedPalette);
        QApplication::setFont(savedFont);
        ValidateFixture::TearDown();
    }

    // qCompress puts the uncompressed length in four bytes, highest first, ahead of the zlib
    // stream; the broken archives below depend on this layout.
    static QByteArray Archive(const QByteArray &json) { return qCompress(json); }

    QPalette savedPalette;
    QFont savedFont;
};

TEST_F(SkinManagerTest, ShippedSkinGivesTheApplicationItsLook)
{
    ASSERT_TRUE(SkinManager::Activate(TValidate::GetSkinDirectory(), TValidate::GetSkin()));

    EXPECT_TRUE(qApp->styleSheet().contains(QStringLiteral("QPushButton"))) << qApp->styleSheet().toStdString();
    EXPECT_EQ(QApplication::palette().color(QPalette::Highlight), QColor(0xf7, 0x95, 0x52));
    EXPECT_EQ(QApplication::palette().color(QPalette::Window), QColor(0xf3, 0xf3, 0xf3));

    // Text is Open Sans 9 unless a window gives a control its own size, which the skin keeps.
    QWidget window;
    auto *plain = new QLabel(QStringLiteral("Telefone"), &window);
    auto *title = new QLabel(QStringLiteral("AGENDA"), &window);
    // One size above the skin's 9 and one below it, so neither a minimum nor a maximum in the skin
    // could pass unnoticed.
    title->setFont(QFont(QStringLiteral("Open Sans"), 16));
    auto *small = new QLabel(QStringLiteral("about:blank"), &window);
    small->setFont(QFont(QStringLiteral("Open Sans"), 8));
    window.show();
    // Polishing is when Qt applies the style sheet to a widget, fonts included; before it, font()
    // could still return the old value.
    for (QLabel *label : {plain, title, small})
        label->ensurePolished();
    EXPECT_EQ(plain->font().family(), QStringLiteral("Open Sans"));
    EXPECT_EQ(plain->font().pointSize(), 9);
    EXPECT_EQ(title->font().pointSize(), 16);
    EXPECT_EQ(small->font().pointSize(), 8);
}

TEST_F(SkinManagerTest, ArchiveThatIsNotOursLeavesTheLookUnchanged)
{
    QByteArray forgedLength = Archive("{\"format\":1}");
    // Changes the highest byte of the stored length: 12 bytes of JSON now claim 0x7F00000C, about
    // 2.1 billion. The claim has to be rejected before memory is reserved for it.
    forgedLength[0] = '\x7f';
    const struct {
        const char *sCase;
        QByteArray archive;
    } cases[] = {
        {"empty file", QByteArray()},
        {"plain JSON, not compressed", QByteArray("{\"format\":1,\"styleSheet\":\"QWidget{}\"}")},
        {"truncated stream", Archive("{\"format\":1,\"styleSheet\":\"QWidget{}\"}").left(12)},
        {"a length far beyond any theme", forgedLength},
        {"not JSON", Archive("QWidget { color: red; }")},
        {"another format", Archive("{\"format\":2,\"styleSheet\":\"QWidget{}\"}")},
        {"unknown colour role", Archive("{\"format\":1,\"palette\":{\"Chrome\":\"#ffffff\"}}")},
        {"not a colour", Archive("{\"format\":1,\"palette\":{\"Button\":\"orange-ish\"}}")},
    };
    // The cases fail at successive stages: reading, decompressing, parsing, the format number and
    // the palette entries. The truncated one keeps the four length bytes and only eight of the
    // stream.
    for (const auto &c : cases) {
        SCOPED_TRACE(c.sCase);
        // The same file is overwritten in each pass, so every case loads under the one name.
        WriteLibFile(QStringLiteral("Broken.asz"), c.archive);

        EXPECT_FALSE(SkinManager::Activate(TValidate::GetSkinDirectory(), QStringLiteral("Broken")));

        // Both are checked because a theme with a bad palette must not leave its other parts
        // behind.
        EXPECT_EQ(qApp->styleSheet(), QStringLiteral("QWidget { color: #123456; }"));
        EXPECT_EQ(QApplication::palette().color(QPalette::Button), savedPalette.color(QPalette::Button));
    }
    EXPECT_FALSE(SkinManager::Activate(TValidate::GetSkinDirectory(), QStringLiteral("Missing")));
}

// The skin coloured the text of disabled controls as that of enabled ones, so
// the settings window's notification boxes the agent's team does not let him
// change, and every other control the program disables, looked usable and did
// nothing when clicked. With the shipped skin a disabled control's caption is
// drawn lighter than the same caption enabled.
TEST_F(SkinManagerTest, ShippedSkinDrawsADisabledControlGreyed)
{
    // The fixture's marker sheet gives all widgets one text colour, enabled or not, which would
    // hide the difference measured here.
    qApp->setStyleSheet(QString());
    ASSERT_TRUE(SkinManager::Activate(TValidate::GetSkinDirectory(), TValidate::GetSkin()));
    // The darkest ink of a control's picture: its caption.
    const auto ink = [](QWidget &control) {
        // grab() draws the control into a picture without reading the screen. The darkest pixel is
        // taken and not an average, which the large light background would dominate.
        const QImage picture = control.grab().toImage();
        int nDarkest = 255;
        for (int y = 0; y < picture.height(); ++y)
            for (int x = 0; x < picture.width(); ++x)
                nDarkest = std::min(nDarkest, qGray(picture.pixel(x, y)));
        return nDarkest;
    };
    QWidget window;
    auto *layout = new QVBoxLayout(&window);
    QCheckBox *usable = nullptr;
    QCheckBox *locked = nullptr;
    QLabel *label = nullptr;
    QLabel *lockedLabel = nullptr;
    // Both boxes are checked and carry the same caption, so being enabled is the only difference
    // between the two pictures.
    for (QCheckBox **box : {&usable, &locked}) {
        *box = new QCheckBox(QStringLiteral("Chamadas Receptivas"), &window);
        (*box)->setChecked(true);
        layout->addWidget(*box);
    }
    for (QLabel **text : {&label, &lockedLabel}) {
        *text = new QLabel(QStringLiteral("Classificação"), &window);
        layout->addWidget(*text);
    }
    locked->setEnabled(false);
    lockedLabel->setEnabled(false);
    window.show();
    const struct {
        const char *sCase;
        QWidget *enabled;
        QWidget *disabled;
    } cases[] = {{"check box", usable, locked}, {"label", label, lockedLabel}};
    for (const auto &c : cases) {
        SCOPED_TRACE(c.sCase);
        const int nEnabled = ink(*c.enabled);
        const int nDisabled = ink(*c.disabled);
        // Grey runs from 0 for black to 255 for white. The margin asks for a difference the eye
        // can see: with enabled text at 60, disabled text must be at least 101.
        EXPECT_GT(nDisabled, nEnabled + 40) << "enabled " << nEnabled << ", disabled " << nDisabled;
    }
}

} // namespace
