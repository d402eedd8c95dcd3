#pragma once

#include "login/pause/PauseWidgets.h"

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

    // The placeholder "-- Selecione --" stands in the selector at rest: the
    // open list shows pauses only; closing it without a choice, and leaving
    // the selector whatever was chosen, selects the placeholder (added when
    // missing). While the selector is read-only or the panel disabled,
    // closing and leaving change nothing.
    void cboPauseDropDown();
    void cboPauseCloseUp();
    void cboPauseExit();
    void imgPauseControlClick();
    void imgPauseRefreshControlClick();

protected:
    void resizeEvent(QResizeEvent *event) override;

private:
    void LayOut();
    bool SelectorInUse() const;
    void SelectPlaceholder();

    PauseSelector *cboPause = nullptr;
    IndexedImage *imgPauseControl = nullptr;
    IndexedImage *imgPauseRefreshControl = nullptr;
    QLabel *lblPauseDuration = nullptr;
    QLabel *lblPauseMaxDuration = nullptr;
    QLabel *lblPauseManagement = nullptr;
    IndexedImage *imgPauseDuration = nullptr;
    IndexedImage *imgPauseMaxDuration = nullptr;
};
