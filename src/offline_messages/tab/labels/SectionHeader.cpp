#include "offline_messages/tab/labels/SectionHeader.h"

#include "platform/ui/controls/PlainText.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QStyle>
#include <QStyleOptionToolButton>
#include <QStylePainter>
#include <QToolButton>

namespace {

constexpr int nArrowSide = 16;
constexpr int nPictureLeft = 1;
constexpr int nCaptionGap = 8;
constexpr int nRuleHeight = 2;

// Draws its information picture at the left and the caption 8 to its right,
// both centred over the rule; the style's own icon-and-text label leaves only
// a few pixels between them.
class SectionBar : public QToolButton
{
public:
    using QToolButton::QToolButton;

protected:
    void paintEvent(QPaintEvent *) override
    {
        QStylePainter painter(this);
        QStyleOptionToolButton option;
        initStyleOption(&option);
        option.icon = QIcon();
        option.text.clear();
        painter.drawComplexControl(QStyle::CC_ToolButton, option);
        const int nRoom = height() - nRuleHeight;
        const QSize picture = iconSize();
        painter.drawPixmap(nPictureLeft, (nRoom - picture.height()) / 2, icon().pixmap(picture));
        const int nCaptionLeft = nPictureLeft + picture.width() + nCaptionGap;
        painter.setPen(palette().color(foregroundRole()));
        painter.drawText(QRect(nCaptionLeft, 0, width() - nCaptionLeft, nRoom),
                         Qt::AlignLeft | Qt::AlignVCenter | Qt::TextSingleLine, text());
    }
};

// The arrow's name follows its bar's: pnl…Collapsed carries img…CollapsedAction.
QString ArrowName(const QString &sHeaderName)
{
    return QStringLiteral("img") + sHeaderName.mid(3) + QStringLiteral("Action");
}

} // namespace

QToolButton *SectionHeader(QWidget *parent, const QString &sName)
{
    auto *header = new SectionBar(parent);
    header->setObjectName(sName);
    // Its information picture at the left, the caption beside it.
    header->setToolButtonStyle(Qt::ToolButtonTextBesideIcon);
    header->setIcon(header->style()->standardIcon(QStyle::SP_MessageBoxInformation));
    header->setIconSize({nArrowSide, nArrowSide});
    header->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
    header->setStyleSheet(QStringLiteral("QToolButton { background: white; border: none; border-bottom: 2px solid #E7742A; "
                                         "color: #777777; font-size: 14pt; padding: 2px 1px; text-align: left; }"));
    header->setCursor(Qt::PointingHandCursor);
    // The arrow stands 10 from the bar's right edge; a click on it is the bar's.
    auto *row = new QHBoxLayout(header);
    row->setContentsMargins(0, 0, 10, 0);
    row->addStretch(1);
    auto *arrow = PlainText::Label(header);
    arrow->setObjectName(ArrowName(sName));
    arrow->setFixedSize(nArrowSide, nArrowSide);
    arrow->setAttribute(Qt::WA_TransparentForMouseEvents);
    row->addWidget(arrow, 0, Qt::AlignVCenter);
    ShowFolded(*header, false);
    return header;
}

void ShowFolded(QToolButton &header, bool bFolded)
{
    if (auto *arrow = header.findChild<QLabel *>(ArrowName(header.objectName()), Qt::FindDirectChildrenOnly))
        arrow->setPixmap(header.style()
                             ->standardIcon(bFolded ? QStyle::SP_ArrowRight : QStyle::SP_ArrowDown)
                             .pixmap(nArrowSide, nArrowSide));
}
