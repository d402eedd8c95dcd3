#include "offline_messages/tab/SectionHeader.h"

#include <QStyle>
#include <QToolButton>

QToolButton *SectionHeader(QWidget *parent, const QString &sName, const QColor &rule, int nRule)
{
    auto *header = new QToolButton(parent);
    header->setObjectName(sName);
    header->setToolButtonStyle(Qt::ToolButtonTextBesideIcon);
    header->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
    header->setStyleSheet(QStringLiteral("QToolButton { background: #EDEDED; border: none; border-bottom: %1px solid %2; "
                                         "font-weight: bold; padding: 4px; text-align: left; }")
                              .arg(nRule)
                              .arg(rule.name()));
    header->setCursor(Qt::PointingHandCursor);
    ShowFolded(*header, false);
    return header;
}

void ShowFolded(QToolButton &header, bool bFolded)
{
    header.setIcon(header.style()->standardIcon(bFolded ? QStyle::SP_ArrowRight : QStyle::SP_ArrowDown));
}
