#pragma once

#include "crm/CRMLook.h"

#include <QColor>
#include <QMap>
#include <QPixmap>
#include <QString>
#include <QStringList>

class IndexedImage;
class QComboBox;
class QLabel;
class QLineEdit;
class QTableWidget;
class QWidget;

// The kinds of control a contact view is made of, with the view's fonts and
// colours. Every control carries its control name and its Tag (the slot, or
// slot x 100 + row), which its handlers read to find their view.
namespace ContactViewWidgets {

inline constexpr int nLabelLeft = 17;
inline constexpr int nValueLeft = 120;
inline constexpr int nRowStep = 37;

void SetTag(QWidget &control, int nTag);
int Tag(const QObject *control);

// A description label (Open Sans 9), or a header (size, bold), showing its
// text as plain text.
QLabel *Label(QWidget *parent, const QString &sName, const QString &sText, int nLeft, int nTop, int nPoint = 9,
              bool bBold = false, const QColor &colour = Qt::black);
// A description label no wider than nWidth: a longer text is cut with "…"
// and shown whole in its hint.
void FitLabel(QLabel &label, int nWidth);
// A section header: the label and the 2-pixel rule one pixel below it.
QLabel *Section(QWidget *parent, const QString &sName, const QString &sText, int nLeft, int nTop, int nRuleWidth,
                QWidget **rule = nullptr);
// A plain panel with a background colour.
QWidget *Panel(QWidget *parent, const QString &sName, const QColor &colour);
// Value controls (Open Sans 9 bold): 5 pixels above the label they stand beside.
QLineEdit *Edit(QWidget *parent, const QString &sName, int nLeft, int nLabelTop, int nWidth, const QString &sText);
QComboBox *Combo(QWidget *parent, const QString &sName, int nLeft, int nLabelTop, int nWidth, const QStringList &vItems,
                 int nIndex);
IndexedImage *Image(QWidget *parent, const QString &sName, const QMap<int, QPixmap> &images, int nIndex,
                    const QString &sHint, int nLeft, int nTop);
// A link label: the text escaped inside an anchor of our own, font size 8.
QLabel *Link(QWidget *parent, const QString &sName, const QString &sText);
// A string grid of the side pages: lines between cells, no tab stop.
QTableWidget *Grid(QWidget *parent, const QString &sName);
// A value the rules make read-only.
void SetReadOnly(QWidget &control, bool bReadOnly);

} // namespace ContactViewWidgets
