/*
 * Builds the theme in two steps: ApplyConfiguredColours gathers the settings into six triples, and
 * ComposeThemeColours turns them into packed numbers that are stored in MyThemeColors. A slot's
 * index ties its triple to its default, so both arrays must keep the same order. ThemeColour
 * unpacks such a number for Qt.
 */
#include "core/util/ThemeColours.h"

#include "core/util/Util.h"

namespace {

// Red sits in the low byte, then green, then blue: Rgb(230, 117, 41) gives 0x2975E6. The masks
// keep a component beyond 255 from spilling into its neighbour.
constexpr unsigned Rgb(unsigned nR, unsigned nG, unsigned nB)
{
    return (nR & 0xFFu) | ((nG & 0xFFu) << 8) | ((nB & 0xFFu) << 16);
}

constexpr std::array<unsigned, 6> defaults{Rgb(90, 91, 90),   Rgb(68, 68, 68),    Rgb(230, 117, 41),
                                           Rgb(242, 127, 50), Rgb(255, 219, 195), Rgb(247, 149, 82)};
// The toolbar default blended half-way toward white.
constexpr unsigned defaultToolbarLight = Rgb(172, 173, 172);

// Only -1 counts as missing; other negative values pass and are cut to their low byte.
bool IsComplete(const TColourTriple &triple)
{
    return triple.nR != -1 && triple.nG != -1 && triple.nB != -1;
}

unsigned Compose(const TColourTriple &triple, unsigned nDefault)
{
    return IsComplete(triple) ? Rgb(static_cast<unsigned>(triple.nR), static_cast<unsigned>(triple.nG),
                                    static_cast<unsigned>(triple.nB))
                              : nDefault;
}

// A component of 101 becomes 178, and one of 300 would blend to 277.5 and so becomes 255.
unsigned Lighten(const TColourTriple &toolbar)
{
    if (!IsComplete(toolbar))
        return defaultToolbarLight;
    // The configured value as it stands: a blend outside 0-255 gives 255.
    const auto blend = [](int nComponent) { return static_cast<unsigned>(TUtil::BlendColor(255, nComponent, 0.5)); };
    return Rgb(blend(toolbar.nR), blend(toolbar.nG), blend(toolbar.nB));
}

} // namespace

TThemeColors ComposeThemeColours(const TConfiguredColours &configured)
{
    TThemeColors colours;
    colours.nToolbarNormal = Compose(configured[0], defaults[0]);
    colours.nToolbarLight = Lighten(configured[0]);
    colours.nToolbarHover = Compose(configured[1], defaults[1]);
    colours.nButtonNormal = Compose(configured[2], defaults[2]);
    colours.nButtonHover = Compose(configured[3], defaults[3]);
    colours.nProgressBarBackground = Compose(configured[4], defaults[4]);
    colours.nProgressBarBar = Compose(configured[5], defaults[5]);
    return colours;
}

void ApplyConfiguredColours()
{
    TConfiguredColours configured;
    try {
        // When this is false the triples keep their -1 components, which selects the built-in
        // colours.
        if (TUtil::ReadConfigColors()) {
            const TConfigInfo &c = MyConfigInfo;
            configured = {{{c.nBackgroundToolbarNormalR, c.nBackgroundToolbarNormalG, c.nBackgroundToolbarNormalB},
                           {c.nBackgroundToolbarHoverR, c.nBackgroundToolbarHoverG, c.nBackgroundToolbarHoverB},
                           {c.nBackgroundButtonNormalR, c.nBackgroundButtonNormalG, c.nBackgroundButtonNormalB},
                           {c.nBackgroundButtonHoverR, c.nBackgroundButtonHoverG, c.nBackgroundButtonHoverB},
                           {c.nProgressBarBackgroundR, c.nProgressBarBackgroundG, c.nProgressBarBackgroundB},
                           {c.nProgressBarBarR, c.nProgressBarBarG, c.nProgressBarBarB}}};
        }
    } catch (...) {
        // A failed read counts as no configuration, so the theme is still filled, entirely from
        // the defaults.
        configured = {};
    }
    MyThemeColors = ComposeThemeColours(configured);
}

QColor ThemeColour(unsigned nColour)
{
    return QColor(static_cast<int>(nColour & 0xFF), static_cast<int>((nColour >> 8) & 0xFF),
                  static_cast<int>((nColour >> 16) & 0xFF));
}
