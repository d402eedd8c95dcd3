#pragma once

#include <QString>

class QToolButton;
class QWidget;

// The bar over a section that folds away: its 14-point grey caption on white
// over a 2-pixel orange rule, with an arrow pointing down while the section
// shows, right while it is folded.
QToolButton *SectionHeader(QWidget *parent, const QString &sName);
void ShowFolded(QToolButton &header, bool bFolded);
