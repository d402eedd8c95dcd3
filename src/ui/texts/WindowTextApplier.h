#pragma once

#include "ui/texts/WindowTextRow.h"

#include <QColor>
#include <QString>

class QObject;
class QWidget;

// Puts a table of window texts on the controls under root, found by their
// control names. A control that is not built (yet) is skipped, so a table may
// name the controls of every panel of a tab whoever builds them.
namespace WindowTextApplier {

struct TResult {
    int nApplied = 0;
    int nSkipped = 0;
};

TResult Apply(QObject &root, TWindowTextRows rows, int nLanguage);

// The row's property only (no look), on a control already found; false when
// the control has no such property.
bool SetText(QObject &control, TTextProperty tProperty, const QString &sText, int nItem = 0);

// Font "Open Sans" in the role's size, weight and colour, through the
// control's own style sheet (the skin's sheet sets every widget's font) and
// without losing what that sheet already held.
void SetStyle(QWidget &control, const TTextStyle &style);

// Whether the control stands where code puts it rather than where a layout
// of its parent places it; the fixed layout rules move only the former.
bool PlacedByHand(const QWidget &control);

// A window colour (0x00BBGGRR) as a colour.
QColor WindowColour(long nColour);

} // namespace WindowTextApplier
