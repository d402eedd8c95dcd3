#pragma once

#include <QDateTime>
#include <QStringView>

// A history row's date as its reads give it, "dd/MM/yyyy HH:mm" or
// "dd/MM/yyyy HH:mm:ss" in local time, read by hand: a history holds
// thousands of rows and a format-driven parse of each is slow. Any other
// text, or a day or time that does not exist, reads as an invalid date-time.
// Safe on any thread.
QDateTime ReadServiceDateText(QStringView sText);
