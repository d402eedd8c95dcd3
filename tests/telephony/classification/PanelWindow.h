#pragma once

#include "telephony/classification/CallClassificationPanel.h"

#include <QWidget>

// The classification panel as the call tab holds it, in a window of its own,
// shown and made the panel the program works on.
inline CallClassificationPanel *ShowPanelIn(QWidget &window)
{
    window.resize(700, 760);
    auto *panel = new CallClassificationPanel(&window, &window);
    panel->setGeometry(0, 160, 274, 560);
    SetCurrentCallClassificationPanel(panel);
    window.show();
    return panel;
}
