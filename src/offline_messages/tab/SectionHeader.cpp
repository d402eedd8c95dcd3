#include "offline_messages/tab/SectionHeader.h"

#include <QStyle>
#include <QToolButton>

QToolButton *SectionHeader(QWidget *parent, const QString &sName)
{
    auto *header = new QToolButton(parent);
    header->setObjectName(sName);
    header->setToolButtonStyle(Qt::ToolButtonTextBesideIcon);
    header->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
    header->setStyleSheet(QStringLiteral("QToolButton { background: #EDEDED; border: none; border-bottom: 3px solid #C0392B; "
                                         "font-weight: bold; padding: 4px; text-align: left; }"));
    header->setCursor(Qt::PointingHandCursor);
    ShowFolded(*header, false);
    return header;
}

void ShowFolded(QToolButton &header, bool bFolded)
{
    header.setIcon(header.style()->standardIcon(bFolded ? QStyle::SP_ArrowRight : QStyle::SP_ArrowDown));
}
