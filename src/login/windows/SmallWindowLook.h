#pragma once

#include <QString>
#include <QtGlobal>

class QDialog;
class QEvent;
class QLabel;
class QPoint;
class QWidget;
struct TWindowPanelComponentInfo;

// What the small borderless windows of the login side share: the theme's
// button panels, the rounded region and the drag from the background.
namespace SmallWindowLook {

// The frame: named, borderless and always on top, white, with the edits
// borderless over their field pictures; sExtraStyle adds to the style sheet.
void SetUpFrame(QDialog *window, const char *sName, const QString &sExtraStyle = QString());
// A label (also the window's images and its button panels) named as the program names it.
QLabel *NewLabel(QWidget *parent, const char *sName);
// Centred in the width of its parent, at nTop.
void CentreHorizontally(QWidget *control, int nTop);

// The close image and the two logos at the top of every such window.
struct HeaderImages {
    QLabel *imgClose = nullptr;
    QLabel *imgLogoCorp = nullptr;
    QLabel *imgLogoApp = nullptr;
};
HeaderImages NewHeader(QWidget *window);
// The close image 10 from the right and the top, the logos centred below each other.
void LayoutHeader(const HeaderImages &header);

// A theme colour (24-bit RGB with red in the low byte) as a style-sheet colour.
QString CssColour(unsigned nColour);
// The style of a panel that serves as a button, in the given theme colour.
QString ButtonStyle(unsigned nColour);
// The region of rounded corners (3 × 3 unless said); rebuilt after every change of size.
void RoundCorners(QWidget *window, qreal rRadius = 3);
// Centred on its screen's available area.
void CentreOnScreen(QWidget *window);

// Dragging with the left mouse button, remembered in the window's record.
void BeginDrag(TWindowPanelComponentInfo &drag, const QWidget *window, const QPoint &globalPos);
void DragTo(TWindowPanelComponentInfo &drag, QWidget *window, const QPoint &globalPos);
void EndDrag(TWindowPanelComponentInfo &drag, const QWidget *window);
// The three above, as a press, move or release of the mouse on the window's handle asks.
void FollowDrag(TWindowPanelComponentInfo &drag, QWidget *window, const QEvent *event);

} // namespace SmallWindowLook
