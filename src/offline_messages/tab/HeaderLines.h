#pragma once

#include <QString>

class FittedLabel;
class QWidget;

// The date, sender, subject and recipient lines of a message header
// (lbl<stem>InfoDate, ...From, ...Subject, ...To): the date and the
// recipients in 9-point grey, the sender in 12-point grey, the subject in
// 12-point black.
struct THeaderLines {
    FittedLabel *lblDate = nullptr;
    FittedLabel *lblFrom = nullptr;
    FittedLabel *lblSubject = nullptr;
    FittedLabel *lblTo = nullptr;
};

THeaderLines BuildHeaderLines(QWidget *header, const QString &sStem);

// The lines from nTop at the left margin of 15, each 5 under the one
// before, as wide as the header less both margins.
void PlaceHeaderLines(const THeaderLines &lines, int nTop, int nWidth);
