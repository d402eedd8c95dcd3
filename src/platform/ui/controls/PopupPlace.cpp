/*
 * Works in global coordinates: Under derives a place from the control's and the window's edges,
 * then passes it through OnScreen, so the screen's limits override the window's.
 */
#include "platform/ui/controls/PopupPlace.h"

#include <QGuiApplication>
#include <QScreen>
#include <QWidget>

#include <algorithm>

namespace {

QRect ScreenArea(const QWidget &control)
{
    const QPoint centre = control.mapToGlobal(control.rect().center());
    const QScreen *screen = QGuiApplication::screenAt(centre);
    if (!screen)
        screen = control.screen();
    return screen ? screen->availableGeometry() : QRect();
}

} // namespace

namespace PopupPlace {

QRect OnScreen(const QWidget &control, QRect place)
{
    const QRect area = ScreenArea(control);
    if (area.isEmpty())
        return place;
    // With an area from 0 to 1919, a 200-wide place at 1800 moves to 1720; one wider than the area
    // starts at the area's left edge.
    place.moveLeft(std::max(area.left(), std::min(place.left(), area.right() + 1 - place.width())));
    place.moveTop(std::max(area.top(), std::min(place.top(), area.bottom() + 1 - place.height())));
    return place;
}

QPoint Under(const QWidget &control, QSize size)
{
    const QPoint below = control.mapToGlobal(QPoint(0, control.height()));
    QRect place(below, size);
    const QWidget *window = control.window();
    const int nWindowRight = window->mapToGlobal(QPoint(window->width(), 0)).x();
    if (place.right() + 1 > nWindowRight)
        place.moveRight(nWindowRight - 1);
    const QRect area = ScreenArea(control);
    // The place then ends just above the control's top; if that runs off the top of the screen,
    // OnScreen pushes it back down.
    if (!area.isEmpty() && place.bottom() > area.bottom())
        place.moveBottom(control.mapToGlobal(QPoint(0, 0)).y() - 1);
    return OnScreen(control, place).topLeft();
}

} // namespace PopupPlace
