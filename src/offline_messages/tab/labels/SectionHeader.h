#pragma once

#include <QString>

class QToolButton;
class QWidget;

// The bar over a section that folds away: an information picture and its
// 14-point grey caption on white over a 2-pixel orange rule, with an arrow at
// its right end pointing down while the section shows, right while folded.
QToolButton *SectionHeader(QWidget *parent, const QString &sName);
void ShowFolded(QToolButton &header, bool bFolded);
