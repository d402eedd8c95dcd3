#pragma once

#include <QMap>
#include <QPixmap>

// imlImages23x23 of a service's queue-wait light: a clock on 0 green (short),
// 1 amber (long) and 2 red (too long).
QMap<int, QPixmap> QueueWaitImages();
