/*
 * Lays out a caption over an icon and a name, with a narrow strip at the right. The constructor
 * makes each label once; later calls only swap their texts and picture, and clearing is the same
 * as showing a null picture with an empty name.
 */
#include "offline_messages/tab/labels/KindBlock.h"

#include "platform/ui/controls/PlainText.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QSpacerItem>

namespace {

constexpr int nIconSide = 20;
constexpr int nBlockWidth = 110;
constexpr int nSeparatorWidth = 7;

QLabel *Text(QWidget *parent, const QString &sName, int nPoints, const char *sColour)
{
    auto *label = PlainText::Label(parent);
    label->setObjectName(sName);
    label->setStyleSheet(QStringLiteral("font-size:%1pt; color:%2;").arg(nPoints).arg(QLatin1String(sColour)));
    return label;
}

} // namespace

KindBlock::KindBlock(QWidget *parent, const QString &sStem) : QWidget(parent)
{
    setObjectName(QStringLiteral("pnl") + sStem + QStringLiteral("InfoBlock"));
    auto *row = new QHBoxLayout(this);
    row->setContentsMargins(0, 0, 0, 0);
    row->setSpacing(0);
    auto *info = new QWidget(this);
    info->setObjectName(QStringLiteral("pnl") + sStem + QStringLiteral("Info1"));
    auto *grid = new QGridLayout(info);
    // The left and right margins, 20 and 10, are subtracted again for the spacer below: 110 - 20 -
    // 10 = 80. A margin changed here has to change there too.
    grid->setContentsMargins(20, 12, 10, 12);
    // At least the block's width, and wider where its name needs it.
    grid->addItem(new QSpacerItem(nBlockWidth - 20 - 10, 0), 2, 0, 1, 2);
    grid->setHorizontalSpacing(10);
    grid->setVerticalSpacing(0);
    lblDesc = Text(info, QStringLiteral("lbl") + sStem + QStringLiteral("Info1Desc"), 8, "#777777");
    imgIcon = PlainText::Label(info);
    imgIcon->setObjectName(QStringLiteral("img") + sStem + QStringLiteral("Info1Icon"));
    // The fixed size holds the 20-pixel place even with a null pixmap, so the name does not shift.
    imgIcon->setFixedSize(nIconSide, nIconSide);
    lblValue = Text(info, QStringLiteral("lbl") + sStem + QStringLiteral("Info1Value"), 16, "#7A7A7A");
    grid->addWidget(lblDesc, 0, 0, 1, 2, Qt::AlignLeft | Qt::AlignBottom);
    grid->addWidget(imgIcon, 1, 0, Qt::AlignLeft | Qt::AlignBottom);
    grid->addWidget(lblValue, 1, 1, Qt::AlignLeft | Qt::AlignBottom);
    // Spare width goes to the name's column, which keeps the icon close to the name.
    grid->setColumnStretch(1, 1);
    row->addWidget(info);
    auto *separator = new QWidget(this);
    separator->setObjectName(QStringLiteral("pnl") + sStem + QStringLiteral("InfoSeparator"));
    separator->setFixedWidth(nSeparatorWidth);
    row->addWidget(separator);
    // Runs after the icon and value labels exist, since it writes to both.
    Clear();
}

void KindBlock::SetCaption(const QString &sCaption)
{
    lblDesc->setText(sCaption);
}

void KindBlock::Show(const QPixmap &icon, const QString &sName)
{
    // An icon of no picture keeps its place before the name.
    imgIcon->setPixmap(icon);
    lblValue->setText(sName);
}

// The caption stays as it was set; only the icon and the name go.
void KindBlock::Clear()
{
    Show({}, {});
}
