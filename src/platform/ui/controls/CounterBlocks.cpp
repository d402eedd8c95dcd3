/*
 * Builds a row of label pairs, each beside a thin upright bar, and places them by hand instead of
 * through a Qt layout. Adding a block or changing the pitch recomputes the whole row from the left
 * and fixes the widget's width to the result.
 */
#include "platform/ui/controls/CounterBlocks.h"

#include "platform/ui/controls/PlainText.h"

#include <QEvent>
#include <QLabel>

namespace {

constexpr int nImageWidth = 2;
constexpr int nDescriptionIndent = 10;
constexpr int nTextOverhang = 3;

QLabel *CounterText(QWidget *parent, int nPointSize, const char *sColour, const QString &sText = {})
{
    QLabel *label = PlainText::Label(parent, sText);
    QFont font = label->font();
    font.setPointSize(nPointSize);
    font.setBold(false);
    label->setFont(font);
    label->setStyleSheet(QStringLiteral("color: %1;").arg(QLatin1String(sColour)));
    return label;
}

} // namespace

CounterBlocks::CounterBlocks(QWidget *parent) : QWidget(parent)
{
    setFixedHeight(nImageTop + nImageHeight + nImageTop);
}

// The reference points into a vector, so it holds only until the next Add, which may move the
// blocks; the widget pointers in it stay good.
const CounterBlocks::TBlock &CounterBlocks::Add()
{
    TBlock block;
    block.image = new QWidget(this);
    block.image->setFixedSize(nImageWidth, nImageHeight);
    block.image->setStyleSheet(QStringLiteral("background: #E9E9EA;"));
    block.image->setAttribute(Qt::WA_StyledBackground);
    block.description = CounterText(this, 8, "#777777");
    block.value = CounterText(this, 16, "#7A7A7A", QStringLiteral("0"));
    vBlocks.push_back(block);
    LayOut();
    return vBlocks.back();
}

void CounterBlocks::SetPitch(int nWidth)
{
    nNamedPitch = nWidth;
    LayOut();
}

bool CounterBlocks::event(QEvent *event)
{
    // Qt posts a layout request to the parent when a visible label's text changes its size; texts
    // set while the row is hidden are caught by the show event.
    if (event->type() == QEvent::LayoutRequest || event->type() == QEvent::Show)
        LayOut();
    return QWidget::event(event);
}

void CounterBlocks::LayOut()
{
    if (vBlocks.empty())
        return;
    for (const TBlock &block : vBlocks)
        block.description->adjustSize();
    const int nLast = vBlocks.back().description->width();
    int nImageAt = nImageLeft;
    int nRight = 0;
    for (const TBlock &block : vBlocks) {
        // With its own width, a first block whose description is 60 wide and value 20 has pitch
        // 60: text at 10 + 10 = 20, next picture at 20 + 60 + 10 = 90.
        const int nPitch = nNamedPitch > 0                ? nNamedPitch
                           : nNamedPitch == nLastWidth ? nLast
                                                       : std::max(block.description->width(),
                                                                  block.value->sizeHint().width());
        block.image->move(nImageAt, nImageTop);
        const int nTextLeft = nImageAt + nDescriptionIndent;
        block.description->move(nTextLeft, nImageTop - nTextOverhang);
        // The value keeps the pitch's room however many digits it comes to have.
        const int nValueHeight = block.value->sizeHint().height();
        block.value->setGeometry(nTextLeft, nImageTop + nImageHeight - nValueHeight + nTextOverhang,
                                 std::max(nPitch, block.value->sizeHint().width()), nValueHeight);
        // A named pitch may be narrower than the description: at pitch 40 a single 60 wide text
        // still gets a row of 20 + 60 + 10 = 90.
        nRight = nTextLeft + std::max(nPitch, block.description->width()) + nImageLeft;
        nImageAt = nTextLeft + nPitch + nImageLeft;
    }
    setFixedWidth(nRight);
}
