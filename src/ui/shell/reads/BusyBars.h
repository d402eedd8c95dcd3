#pragma once

#include "core/records/SharedField.h"

#include <QPointer>

#include <array>
#include <functional>

class QTimer;
class QWidget;

// A random integer r with nFrom <= r < nTo.
using BusyBarRandom = std::function<int(int nFrom, int nTo)>;

// One 10 ms step of a busy bar: the bar grows from the track's left edge,
// slides right, grows while sliding until it nears the right end, shrinks
// while sliding on, leaves the track and starts again. A step outside 0 to 6
// leaves the bar as it is.
void AdvanceBusyBar(SharedField<int> &nStep, QWidget &back, QWidget &bar, bool bBringToFront,
                    const BusyBarRandom &random);

// The busy bars of the seven lists and views that read in the background.
// A bar's panels are found by their control names inside the window the
// first time its list is busy, so a module only has to build them.
class BusyBars
{
public:
    BusyBars(QWidget &window, QTimer &tmrProgressBar, BusyBarRandom random = {});

    // The 10 ms tick: moves every busy bar, hides the others, and switches the
    // timer off when none is busy.
    void tmrProgressBarTimer();

private:
    struct TPanels {
        QPointer<QWidget> back;
        QPointer<QWidget> bar;
    };

    QWidget &window;
    QTimer &timer;
    BusyBarRandom random;
    std::array<TPanels, 7> panels;
};

// A module that starts a read owning a busy bar, after setting its busy flag:
// the bar starts again from the left and the timer runs. Safe from any thread.
void StartBusyBar(SharedField<int> &nProgressBarStep);
