#pragma once

#include <QString>

#include <string>

// Texts cross between Qt and the library as UTF-8.
inline std::string toStd(const QString &value)
{
    return value.toStdString();
}

inline QString fromStd(const std::string &value)
{
    return QString::fromStdString(value);
}
