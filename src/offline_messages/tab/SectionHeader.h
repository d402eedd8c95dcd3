#pragma once

#include <QColor>
#include <QString>

class QToolButton;
class QWidget;

// The bar over a section that folds away: its caption in bold on grey over a
// rule (red and 3 pixels high unless given), with an arrow pointing down
// while the section shows, right while it is folded.
QToolButton *SectionHeader(QWidget *parent, const QString &sName, const QColor &rule = QColor(0xC0, 0x39, 0x2B), int nRule = 3);
void ShowFolded(QToolButton &header, bool bFolded);
