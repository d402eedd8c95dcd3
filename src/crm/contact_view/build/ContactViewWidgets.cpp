/*
 * Makes the controls of a contact view with a common font, naming and placement, so the build code
 * only supplies texts and positions. Each maker creates its control as a child of the given
 * parent, which then owns it, and sets text and font before measuring, since sizes follow from
 * both. Labels are placed first and value controls are aligned to the label's top. No state is
 * kept here; what a handler needs later travels on the control as its name and Tag.
 */
#include "crm/contact_view/build/ContactViewWidgets.h"

#include "core/records/Variables.h"
#include "core/util/ThemeColours.h"
#include "crm/CRMLook.h"
#include "platform/ui/look/IndexedImage.h"
#include "platform/ui/controls/PlainText.h"

#include <QAbstractItemView>
#include <QComboBox>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QTableWidget>

namespace {

QFont ViewFont(int nPoint, bool bBold)
{
    QFont font(QStringLiteral("Open Sans"));
    font.setPointSize(nPoint);
    font.setBold(bBold);
    return font;
}

void Named(QWidget &control, const QString &sName)
{
    control.setObjectName(sName);
}

} // namespace

namespace ContactViewWidgets {

void SetTag(QWidget &control, int nTag)
{
    control.setProperty("Tag", nTag);
}

// Null gives -1, which is no slot. A control that was never tagged reads as 0, the same as slot 0,
// so SetTag has to run before a handler relies on this.
int Tag(const QObject *control)
{
    return control ? control->property("Tag").toInt() : -1;
}

QLabel *Label(QWidget *parent, const QString &sName, const QString &sText, int nLeft, int nTop, int nPoint, bool bBold,
              const QColor &colour)
{
    auto *label = PlainText::Label(parent);
    Named(*label, sName);
    label->setTextFormat(Qt::PlainText);
    label->setFont(ViewFont(nPoint, bBold));
    QPalette palette = label->palette();
    palette.setColor(QPalette::WindowText, colour);
    label->setPalette(palette);
    label->setText(sText);
    // Runs after font and text are set; Section and FitLabel depend on the resulting height and
    // width.
    label->adjustSize();
    label->move(nLeft, nTop);
    return label;
}

// Needs a label already sized to its full text. The hint takes the text as it was before cutting,
// so a second call on a cut label would store the shortened text as the hint.
void FitLabel(QLabel &label, int nWidth)
{
    if (label.width() <= nWidth)
        return;
    const QString sText = label.text();
    label.setText(label.fontMetrics().elidedText(sText, Qt::ElideRight, nWidth));
    label.setToolTip(sText);
    label.adjustSize();
}

QLabel *Section(QWidget *parent, const QString &sName, const QString &sText, int nLeft, int nTop, int nRuleWidth,
                QWidget **rule)
{
    QLabel *label = Label(parent, sName, sText, nLeft, nTop, 10, true);
    QString sRule = sName;
    // Swaps the three-letter prefix of the name, so "lblNotes" gives a rule called "pnlNotes";
    // names passed in need such a prefix.
    sRule.replace(0, 3, QStringLiteral("pnl"));
    QWidget *line = Panel(parent, sRule, ButtonColour());
    // With nTop 100 and a label 18 high, the rule covers y 119 and 120. A negative width becomes
    // 0.
    line->setGeometry(nLeft, nTop + label->height() + 1, std::max(nRuleWidth, 0), 2);
    if (rule)
        *rule = line;
    return label;
}

QWidget *Panel(QWidget *parent, const QString &sName, const QColor &colour)
{
    auto *panel = new QWidget(parent);
    Named(*panel, sName);
    panel->setAutoFillBackground(true);
    // Its own colour, not the role it would take over from its parent.
    panel->setBackgroundRole(QPalette::Window);
    QPalette palette = panel->palette();
    palette.setColor(QPalette::Window, colour);
    panel->setPalette(palette);
    return panel;
}

QLineEdit *Edit(QWidget *parent, const QString &sName, int nLeft, int nLabelTop, int nWidth, const QString &sText)
{
    auto *edit = new QLineEdit(parent);
    Named(*edit, sName);
    edit->setFont(ViewFont(9, true));
    edit->setText(sText);
    // Shows the start of a text longer than the field instead of its end.
    edit->setCursorPosition(0);
    edit->setGeometry(nLeft, nLabelTop - 5, std::max(nWidth, 20), edit->sizeHint().height());
    return edit;
}

QComboBox *Combo(QWidget *parent, const QString &sName, int nLeft, int nLabelTop, int nWidth, const QStringList &vItems,
                 int nIndex)
{
    auto *combo = new QComboBox(parent);
    Named(*combo, sName);
    combo->setFont(ViewFont(9, true));
    combo->addItems(vItems);
    // Filling an empty combo selects its first item, so an index outside the list must set -1
    // explicitly to show no choice.
    combo->setCurrentIndex(nIndex >= 0 && nIndex < vItems.size() ? nIndex : -1);
    combo->setGeometry(nLeft, nLabelTop - 5, std::max(nWidth, 20), combo->sizeHint().height());
    return combo;
}

IndexedImage *Image(QWidget *parent, const QString &sName, const QMap<int, QPixmap> &images, int nIndex,
                    const QString &sHint, int nLeft, int nTop)
{
    auto *image = new IndexedImage(parent);
    Named(*image, sName);
    image->SetImages(images);
    image->SetImageIndex(nIndex);
    image->setToolTip(sHint);
    image->adjustSize();
    image->move(nLeft, nTop);
    return image;
}

QLabel *Link(QWidget *parent, const QString &sName, const QString &sText)
{
    auto *link = new QLabel(parent);
    Named(*link, sName);
    link->setTextFormat(Qt::RichText);
    link->setFont(ViewFont(8, false));
    link->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    // Each link has the same target, so a handler tells links apart by the sender, not by the
    // address.
    link->setText(QStringLiteral("<a href=\"#row\">") + sText.toHtmlEscaped() + QStringLiteral("</a>"));
    link->setCursor(Qt::PointingHandCursor);
    link->adjustSize();
    return link;
}

QTableWidget *Grid(QWidget *parent, const QString &sName)
{
    auto *grid = new QTableWidget(parent);
    Named(*grid, sName);
    grid->setFocusPolicy(Qt::NoFocus);
    grid->setShowGrid(true);
    grid->setEditTriggers(QAbstractItemView::NoEditTriggers);
    grid->verticalHeader()->hide();
    grid->horizontalHeader()->hide();
    grid->setColumnCount(5);
    grid->setRowCount(5);
    return grid;
}

void SetReadOnly(QWidget &control, bool bReadOnly)
{
    // Text controls stay enabled so their content can still be selected and copied; other kinds
    // have no such state and are disabled.
    if (auto *edit = qobject_cast<QLineEdit *>(&control))
        edit->setReadOnly(bReadOnly);
    else if (auto *memo = qobject_cast<QPlainTextEdit *>(&control))
        memo->setReadOnly(bReadOnly);
    else
        control.setEnabled(!bReadOnly);
}

} // namespace ContactViewWidgets
