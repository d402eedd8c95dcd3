#pragma once

#include "login/PauseWidgets.h"

#include <QWidget>

class IndexedImage;
class PauseSelector;

// The main window's pause panel (pnlPauseInfo): the pause selector between
// the pause image and the change-pause image, and the running and maximum
// durations. Its clicks go to the pause control.
class PauseBar : public QWidget
{
public:
    explicit PauseBar(QWidget *parent = nullptr);

    // Its controls, with the main window whose caption names the pause.
    TPauseWidgets Widgets(QWidget *mainWindow) const;

    // After the selector closes: with nothing selected, the placeholder is
    // selected (added as an item when missing).
    void cboPauseCloseUp();
    void imgPauseControlClick();
    void imgPauseRefreshControlClick();

private:
    PauseSelector *cboPause = nullptr;
    IndexedImage *imgPauseControl = nullptr;
    IndexedImage *imgPauseRefreshControl = nullptr;
    QLabel *lblPauseDuration = nullptr;
    QLabel *lblPauseMaxDuration = nullptr;
};
