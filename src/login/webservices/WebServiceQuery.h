#pragma once

#include <QString>
#include <QUrl>

#include <initializer_list>
#include <utility>

// Appends the named values to the address's query in the given order, each
// encoded as a query value, so that "&", "=", "#" or "+" in a value stay
// part of it.
QUrl WithQueryValues(const QUrl &url, std::initializer_list<std::pair<const char *, const QString *>> vValues);
