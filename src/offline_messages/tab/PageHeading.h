#pragma once

#include <QString>

class QLabel;
class QWidget;

// The heading of a page of the message preview: the page's title on the
// left, and on the right the kind block, its caption over the kind of the
// message shown. Named after the page's stem: lbl<stem>Title,
// lbl<stem>Info1Desc and lbl<stem>Info1Value.
struct TPageHeading {
    QWidget *pnlHeading = nullptr;
    QLabel *lblKind = nullptr;
};

TPageHeading PageHeading(QWidget *parent, const QString &sStem);
