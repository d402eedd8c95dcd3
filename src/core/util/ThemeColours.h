#pragma once

#include "core/records/Variables.h"

#include <QColor>

#include <array>

// One colour of the settings file as red, green and blue; -1 for a missing component.
struct TColourTriple {
    int nR = -1;
    int nG = -1;
    int nB = -1;
};

// The configured triples in slot order: toolbar, toolbar hover, button, button
// hover, progress background, progress bar.
using TConfiguredColours = std::array<TColourTriple, 6>;

// The theme colours made of the configured triples; a triple with a missing
// component gives its slot the built-in colour, and each component counts by
// its low eight bits. The light toolbar colour is the toolbar colour blended
// half-way toward white.
TThemeColors ComposeThemeColours(const TConfiguredColours &configured);

// Reads the settings file's colours and fills MyThemeColors; never fails.
void ApplyConfiguredColours();

// A colour of the theme (red in the low byte) as Qt takes it.
QColor ThemeColour(unsigned nColour);
