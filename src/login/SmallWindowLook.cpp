/*
 * Offers the look and dragging of small frameless windows as free functions that keep no state of
 * their own. A caller's mouse handlers use BeginDrag, DragTo and EndDrag in that order, with the
 * same TWindowPanelComponentInfo carrying the drag between them.
 */
#include "login/SmallWindowLook.h"

#include "core/records/Variables.h"

#include <QColor>
#include <QPainterPath>
#include <QRegion>
#include <QScreen>
#include <QWidget>

namespace SmallWindowLook {

QString CssColour(unsigned nColour)
{
    // Red is in the lowest byte, so 0x00336699 becomes "#996633".
    return QColor(static_cast<int>(nColour & 0xFF), static_cast<int>((nColour >> 8) & 0xFF),
                  static_cast<int>((nColour >> 16) & 0xFF))
        .name();
}

QString ButtonStyle(unsigned nColour)
{
    return QStringLiteral("background: %1; color: #ffffff; font-weight: bold; font-size: 15px; border-radius: 4px;")
        .arg(CssColour(nColour));
}

void RoundCorners(QWidget *window)
{
    QPainterPath outline;
    outline.addRoundedRect(QRectF(window->rect()), 3, 3);
    // The mask fits the current size only; call this again after a resize.
    window->setMask(QRegion(outline.toFillPolygon().toPolygon()));
}

void CentreOnScreen(QWidget *window)
{
    // With an available area of 1920 x 1040 at the origin and a 400 x 300 window, (959, 519) minus
    // (199, 149) places it at (760, 370).
    if (const QScreen *screen = window->screen())
        window->move(screen->availableGeometry().center() - window->rect().center());
}

void BeginDrag(TWindowPanelComponentInfo &drag, const QWidget *window, const QPoint &globalPos)
{
    drag.bPainelPrincipalCapturing = true;
    drag.pntPainelMouseDownSpot = globalPos;
    drag.pntPainelPrincipalInitPos = window->pos();
    drag.nPosForm = window->x() + window->y();
}

void DragTo(TWindowPanelComponentInfo &drag, QWidget *window, const QPoint &globalPos)
{
    // Moves without a preceding BeginDrag are ignored, since the start positions would be stale.
    if (!drag.bPainelPrincipalCapturing)
        return;
    window->move(drag.pntPainelPrincipalInitPos + (globalPos - drag.pntPainelMouseDownSpot));
    drag.nPosForm = window->x() + window->y();
}

void EndDrag(TWindowPanelComponentInfo &drag, const QWidget *window)
{
    drag.bPainelPrincipalCapturing = false;
    drag.nPosForm = window->x() + window->y();
}

} // namespace SmallWindowLook
