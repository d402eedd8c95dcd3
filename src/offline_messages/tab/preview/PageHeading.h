#pragma once

#include <QString>

class KindBlock;
class QWidget;

// The heading of a page of the message preview: the page's title on the
// left, and on the right the kind block of the message shown. Named after
// the page's stem: lbl<stem>Title and the kind block's names.
struct TPageHeading {
    QWidget *pnlHeading = nullptr;
    KindBlock *kind = nullptr;
};

TPageHeading PageHeading(QWidget *parent, const QString &sStem);
