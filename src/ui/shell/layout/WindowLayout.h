#pragma once

#include <QMap>
#include <QObject>
#include <QPointer>
#include <QRect>

#include <functional>

class ModuleButtons;
class PageControl;
class QWidget;
class TfrmPrincipal;

// Fits the main window's controls to its size: the toolbar and the status
// strip once per size, the shown page the first time it is shown after a
// change of size, and the main page control, the go-back panel and the
// click-to-call lead chooser at every call. Each module lays out the inside
// of its own page through SetPageLayout.
class WindowLayout : public QObject
{
public:
    // The page rules measure the window with a standard frame around its
    // client area: 8 pixels at each side, 31 for the caption and 8 below.
    static constexpr int nFrameWidth = 16;
    static constexpr int nFrameHeight = 39;

    // The window's outer top-left on the screen as those rules measure it:
    // its client area's origin less that standard frame, whatever frame the
    // desktop draws (or none), so that a place given from the outer corner
    // lands on the same pixel of the client area everywhere.
    static QPoint OuterOrigin(const QWidget &window);

    WindowLayout(TfrmPrincipal &window, ModuleButtons &buttons);

    // True when the layout ran; nothing runs while the window is hidden
    // unless bForced.
    bool ResizeWindow(bool bForced);
    // Places pgcMain for the page about to be shown.
    void ChangePgcMainPosition(const QWidget *page);

    // The layout of a page's inside, run the first time the page is shown
    // after a change of size.
    void SetPageLayout(const QString &sPageName, std::function<void()> layout);
    bool HasPageLayout(const QString &sPageName) const { return pageLayouts.contains(sPageName); }

    // The click-to-call lead chooser and its overlay follow the window while
    // the chooser is open; the chooser is centred on the overlay by its panel.
    void SetLeadChooser(QWidget *overlay, QWidget *chooser, QWidget *chooserPanel);
    void PlaceLeadChooser(bool bResizeOverlay);

    // The geometry of pgcMain for a page, in the window's client coordinates.
    static QRect PgcMainGeometry(const QString &sPageName, QSize clientSize, int nToolbarHeight,
                                 int nStatusBarHeight);

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void LayOutToolbar();
    void LayOutShownPage();

    TfrmPrincipal &window;
    ModuleButtons &buttons;
    QMap<QString, std::function<void()>> pageLayouts;
    QPointer<QWidget> overlay;
    QPointer<QWidget> chooser;
    QPointer<QWidget> chooserPanel;
};
