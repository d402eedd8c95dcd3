#pragma once

#include <QColor>
#include <QFont>
#include <QLocale>
#include <QString>

class QLabel;
class QWidget;

// Small helpers the datebook tab's builders share.
namespace DatebookWidgets {

QFont Font(int nPoint, bool bBold);
// A Windows colour value, 0x00BBGGRR.
QColor Bgr(long nColour);
long ToBgr(const QColor &colour);
QLabel *Label(QWidget *parent, const QString &sName, int nPoint = 9, bool bBold = false, long nColour = 0x000000);
// A plain panel with a solid background.
QWidget *Panel(QWidget *parent, const QString &sName, long nColour);
void SetBackground(QWidget *widget, const QColor &colour);
// Day and month names in the agent's language.
QLocale AgentLocale();

} // namespace DatebookWidgets
