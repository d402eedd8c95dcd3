/*
 * Builds the clickable bar of a folding section and draws its arrow. The bar keeps no fold state:
 * code that hides or shows the section must call ShowFolded itself. A new bar has the arrow of an
 * open section, so one that starts folded needs that call too.
 */
#include "offline_messages/tab/SectionHeader.h"

#include <QStyle>
#include <QToolButton>

QToolButton *SectionHeader(QWidget *parent, const QString &sName)
{
    auto *header = new QToolButton(parent);
    header->setObjectName(sName);
    header->setToolButtonStyle(Qt::ToolButtonTextBesideIcon);
    header->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
    header->setStyleSheet(QStringLiteral("QToolButton { background: white; border: none; border-bottom: 2px solid #E7742A; "
                                         "color: #777777; font-size: 14pt; padding: 2px 1px; text-align: left; }"));
    header->setCursor(Qt::PointingHandCursor);
    ShowFolded(*header, false);
    return header;
}

void ShowFolded(QToolButton &header, bool bFolded)
{
    header.setIcon(header.style()->standardIcon(bFolded ? QStyle::SP_ArrowRight : QStyle::SP_ArrowDown));
}
