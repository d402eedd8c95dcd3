#pragma once

class QString;
class QWidget;

// A bar of inner tabs stands on a 1-pixel light base line along its bottom
// edge, from nLeft to nLess short of the bar's right end, under the bar's own
// controls; it follows the bar's size.
QWidget *AddTabBaseLine(QWidget *bar, const QString &sName, int nLeft, int nLess);
