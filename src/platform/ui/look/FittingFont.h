#pragma once

#include <QFont>

#include <functional>

// The largest type, from font down by half points, in which fits says a text
// stands whole; never smaller than a readable six points.
QFont FittingFont(QFont font, const std::function<bool(const QFont &)> &fits);
