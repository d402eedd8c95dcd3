#pragma once

#include <QMap>
#include <QPixmap>

// The small light pictures of the toolbar's agent and pause boxes, by index.
enum TStatusIcon { STATUS_ICON_USER, STATUS_ICON_TEAM, STATUS_ICON_LOGIN, STATUS_ICON_CLOCK, STATUS_ICON_LIMIT };

QMap<int, QPixmap> StatusBoxIcons();
