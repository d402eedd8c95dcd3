// The count of upcoming appointments on the main window's datebook button.
#include "core/records/Variables.h"
#include "crm/datebook/tab/DatebookToolbarBadge.h"
#include "platform/ui/look/IndexedImage.h"
#include "ui/shell/navigation/ModuleButton.h"
#include "ui/shell/navigation/ModuleButtons.h"
#include "ui/shell/navigation/ModuleIcons.h"
#include "ui/shell/window/frmPrincipal.h"

#include <QDir>
#include <QLabel>

#include <gtest/gtest.h>

#include <memory>

namespace {

// Checks the upcoming count on the datebook button: the picture chosen, the badge's text, place
// and visibility, and the hint in three languages. Show takes only the number and finds the button
// through the global frmPrincipal, so the window must be built and assigned first, and the global
// cleared before the window goes. The picture follows the text's length, 14 plus its characters up
// to three, so 7 takes 15 while 345 and 1200 both take 17. Zero and negative counts give plain
// picture 6 with no badge or hint, marked by an nLeft of -1.
TEST(DatebookToolbarBadge, TheCountTakesThePictureWithRoomForItsLengthAndNoneGivesThePlainOne)
{
    nLanguage = LANGUAGE_BR;
    auto window = std::make_unique<TfrmPrincipal>();
    frmPrincipal = window.get();
    IndexedImage *image = window->moduleButtons->pnlCmdDatebook->Image();
    const struct {
        int nUpcoming;
        int nImage;
        const char *sBadge;
        int nLeft;
    } vCases[] = {{7, 15, "7", 38}, {12, 16, "12", 39}, {345, 17, "345", 34}, {1200, 17, "1200", 28}, {0, 6, "", -1},
                  {-3, 6, "", -1}};
    for (const auto &c : vCases) {
        DatebookToolbarBadge::Show(c.nUpcoming);
        const auto *badge = image->findChild<QLabel *>(QStringLiteral("lblCmdDatebookInfo"));
        ASSERT_NE(badge, nullptr);
        EXPECT_EQ(image->ImageIndex(), c.nImage) << c.nUpcoming;
        EXPECT_EQ(badge->text(), QString::fromLatin1(c.sBadge)) << c.nUpcoming;
        // isVisibleTo asks whether the badge would show if its parent did, so the window need not
        // be on screen.
        EXPECT_EQ(badge->isVisibleTo(image), c.nLeft >= 0) << c.nUpcoming;
        if (c.nLeft < 0) {
            EXPECT_TRUE(image->toolTip().isEmpty());
            continue;
        }
        EXPECT_EQ(badge->geometry().left(), c.nLeft) << c.nUpcoming;
        EXPECT_GE(badge->width(), badge->fontMetrics().horizontalAdvance(badge->text())) << c.nUpcoming;
        EXPECT_TRUE(image->rect().contains(badge->geometry())) << c.nUpcoming;
        EXPECT_EQ(image->toolTip(), QStringLiteral("Você possui %1 Compromisso(s) para as próximas 2 semanas.")
                                        .arg(c.nUpcoming));
        // With KYT_SCREENSHOT_DIR set, the button is saved for a look.
        if (const QString sFolder = qEnvironmentVariable("KYT_SCREENSHOT_DIR"); !sFolder.isEmpty())
            window->moduleButtons->pnlCmdDatebook->grab().save(
                QDir(sFolder).filePath(QStringLiteral("datebook-badge-%1.png").arg(c.nUpcoming)));
    }
    // The hint is a sentence in every language.
    const char *const vHints[] = {"Você possui 12 Compromisso(s) para as próximas 2 semanas.",
                                  "You have 12 Appointment(s) for the next 2 weeks.",
                                  "Usted tiene .12 Compromiso(s) para las próximas 2 semanas."};
    // The language number is also the index into vHints, so the hints must stay in the order of
    // the language constants.
    for (int nLang = LANGUAGE_BR; nLang <= LANGUAGE_ES; ++nLang) {
        nLanguage = nLang;
        DatebookToolbarBadge::Show(12);
        EXPECT_EQ(image->toolTip(), QString::fromUtf8(vHints[nLang])) << nLang;
    }
    nLanguage = LANGUAGE_BR;
    frmPrincipal = nullptr;
}

// Under the badge the calendar's lines are cut away; the plain picture keeps them.
TEST(DatebookToolbarBadge, ThePicturesUnderABadgeLeaveItsCornerEmpty)
{
    const QMap<int, QPixmap> icons = ModuleIcons();
    // Tells whether any pixel of the area is not fully transparent. Columns are clamped because a
    // badge may reach past the picture's right edge; rows are not, so the area must fit the
    // picture's height.
    const auto opaqueUnder = [&](int nImage, const QRect &area) {
        const QImage picture = icons.value(nImage).toImage();
        for (int y = area.top(); y <= area.bottom(); ++y)
            for (int x = area.left(); x <= std::min(area.right(), picture.width() - 1); ++x)
                if (qAlpha(picture.pixel(x, y)) != 0)
                    return true;
        return false;
    };
    // Lengths 1 to 3 stand for pictures 15 to 17, the ones made to carry a badge.
    for (int nCharacters = 1; nCharacters <= 3; ++nCharacters) {
        const QRect badge = DatebookBadgeRect(nCharacters);
        EXPECT_TRUE(opaqueUnder(6, badge)) << nCharacters;
        // A picture missing from the map would pass this check too, having no pixels to look at;
        // the check after it fails in that case.
        EXPECT_FALSE(opaqueUnder(14 + nCharacters, badge)) << nCharacters;
        // The rest of the calendar is drawn as in the plain picture.
        EXPECT_TRUE(opaqueUnder(14 + nCharacters, QRect(12, 40, 10, 8))) << nCharacters;
    }
}

} // namespace
