#pragma once

#include <QDate>
#include <QString>
#include <QTime>

// The dates and times a classification reads from its panel and its
// configuration: "yyyy-mm-dd", "dd/mm/yyyy" or "dd-mm-yyyy" (a time after
// the date is ignored); "hh:nn", "h:nn" or "hh:nn:ss". Invalid when none fits.
QDate ReadClassificationDate(const QString &sText);
QTime ReadClassificationTime(const QString &sText);
