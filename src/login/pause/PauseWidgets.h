#pragma once

#include <QComboBox>
#include <QLabel>
#include <QPointer>
#include <QWidget>

#include <functional>

class IndexedImage;

// The main window's pause controls, handed over by the main window so that
// the pause control can drive them without reaching up into the shell. A
// control that is gone is skipped.
struct TPauseWidgets {
    // Its caption names the pause; it hides behind the lock windows.
    QPointer<QWidget> frmPrincipal;
    QPointer<QComboBox> cboPause;
    QPointer<IndexedImage> imgPauseControl;
    QPointer<IndexedImage> imgPauseRefreshControl;
    QPointer<QLabel> lblPauseDuration;
    QPointer<QLabel> lblPauseMaxDuration;
    QPointer<QWidget> pnlPauseInfo;
    // The selector's close-up handler: selects the placeholder when nothing is selected.
    std::function<void()> cboPauseCloseUp;
};

void SetPauseWidgets(TPauseWidgets widgets);
const TPauseWidgets &CurrentPauseWidgets();
