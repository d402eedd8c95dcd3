/*
 * Builds the fonts, colours, labels and panels that the datebook's builders use, so that they look
 * alike. Colours come in as Windows values and pass through Bgr before they reach a Qt palette.
 * Label and Panel give ownership to the parent passed in; a null parent leaves it with the caller.
 */
#include "crm/datebook/tab/DatebookWidgets.h"

#include "core/records/Variables.h"
#include "core/util/AgentLanguage.h"
#include "platform/ui/controls/PlainText.h"

#include <QLabel>
#include <QPalette>
#include <QWidget>

namespace DatebookWidgets {

QFont Font(int nPoint, bool bBold)
{
    QFont font(QStringLiteral("Open Sans"));
    font.setPointSize(nPoint);
    font.setBold(bBold);
    return font;
}

// The lowest byte is red: 0xD97400 gives red 0, green 116 and blue 217. Bits above the third byte
// are ignored.
QColor Bgr(long nColour)
{
    return QColor(static_cast<int>(nColour & 0xFF), static_cast<int>((nColour >> 8) & 0xFF),
                  static_cast<int>((nColour >> 16) & 0xFF));
}

// The inverse of Bgr: 0, 116, 217 gives 256 * 116 + 65536 * 217 = 14251008, which is 0xD97400.
// Transparency is lost.
long ToBgr(const QColor &colour)
{
    return colour.red() + 256L * colour.green() + 65536L * colour.blue();
}

void SetBackground(QWidget *widget, const QColor &colour)
{
    QPalette palette = widget->palette();
    palette.setColor(QPalette::Window, colour);
    widget->setPalette(palette);
    // Without this a plain child widget does not paint its palette's window colour and the parent
    // shows through.
    widget->setAutoFillBackground(true);
}

QLocale AgentLocale()
{
    return AgentLanguage::LocaleOf(nLanguage);
}

QLabel *Label(QWidget *parent, const QString &sName, int nPoint, bool bBold, long nColour)
{
    auto *label = PlainText::Label(parent);
    label->setObjectName(sName);
    label->setFont(Font(nPoint, bBold));
    QPalette palette = label->palette();
    // QLabel draws its text in the WindowText role.
    palette.setColor(QPalette::WindowText, Bgr(nColour));
    label->setPalette(palette);
    return label;
}

QWidget *Panel(QWidget *parent, const QString &sName, long nColour)
{
    auto *panel = new QWidget(parent);
    panel->setObjectName(sName);
    SetBackground(panel, Bgr(nColour));
    return panel;
}

} // namespace DatebookWidgets
