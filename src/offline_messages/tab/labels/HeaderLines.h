#pragma once

#include <QString>

class FittedLabel;
class QFrame;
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

// The thin grey divider between a message's header and its text.
QFrame *HeaderDivider(QWidget *panel, const QString &sName);

// Under the lines, in the panel: the header block nHeaderHeight high across
// it, the divider 5 under the block, the message 10 under the divider and 15
// from the panel's edges, and the attachment tag on the recipients' line,
// its right edge on the message's.
struct TMessageBody {
    QWidget *header = nullptr;
    QWidget *divider = nullptr;
    QWidget *message = nullptr;
    QWidget *tag = nullptr;
};
void PlaceMessageBody(const TMessageBody &body, const THeaderLines &lines, int nHeaderHeight);
