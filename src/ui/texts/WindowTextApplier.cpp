/*
 * Walks a table of text rows, finds each named control under a root object and writes the row's
 * text, in the asked language, into one property of it. Apply drives the path: FindControl, then
 * SetText, which hands the text to the setter for that property, then SetStyle and FitCaption
 * where the control is a widget. The setters answer false when the control cannot take the text,
 * and that answer decides whether a row counts as applied or skipped. The look goes on before the
 * fitting, because the size a caption needs depends on its font.
 */
#include "ui/texts/WindowTextApplier.h"

#include <QAbstractButton>
#include <QAbstractItemView>
#include <QAction>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLayout>
#include <QLineEdit>
#include <QVariant>
#include <QWidget>

#include <algorithm>

namespace WindowTextApplier {

namespace {

// Marks where the look set here starts in a control's style sheet, so that
// a later login replaces it instead of piling up.
const QString sStyleMark = QStringLiteral("/*window-texts*/");

// findChild looks at descendants only, so the root's own name is compared first; a row can then
// name the window itself.
QObject *FindControl(QObject &root, const QString &sName)
{
    if (root.objectName() == sName)
        return &root;
    return root.findChild<QObject *>(sName);
}

bool SetCaption(QObject &control, const QString &sText)
{
    if (auto *group = qobject_cast<QGroupBox *>(&control)) {
        group->setTitle(sText);
        return true;
    }
    if (auto *action = qobject_cast<QAction *>(&control)) {
        action->setText(sText);
        return true;
    }
    if (qobject_cast<QComboBox *>(&control))
        return false;
    // On an undeclared name setProperty would leave a dynamic property on the object, so the
    // meta-object is asked first.
    return control.metaObject()->indexOfProperty("text") >= 0 && control.setProperty("text", sText);
}

bool SetPrompt(QObject &control, const QString &sText)
{
    // An editable list gets the text as its current edit text, replacing what stood there; one
    // that is not editable shows it only while no item is selected.
    if (auto *list = qobject_cast<QComboBox *>(&control)) {
        if (list->isEditable())
            list->setEditText(sText);
        else
            list->setPlaceholderText(sText);
        return true;
    }
    if (auto *box = qobject_cast<QLineEdit *>(&control)) {
        box->setPlaceholderText(sText);
        return true;
    }
    return false;
}

bool SetItem(QObject &control, int nItem, const QString &sText)
{
    auto *list = qobject_cast<QComboBox *>(&control);
    if (!list || nItem < 0)
        return false;
    // Missing items are added empty up to nItem: on an empty list, nItem 2 makes three items and
    // only the last gets the text.
    while (list->count() <= nItem)
        list->addItem(QString());
    list->setItemText(nItem, sText);
    return true;
}

// A label or button placed by hand grows to show its whole caption in the
// language and type it now has, and a one-line label takes its text's height
// so that its top is its text's top; one a layout places is left to the layout.
void FitCaption(QWidget &control)
{
    auto *label = qobject_cast<QLabel *>(&control);
    if (!label && !qobject_cast<QAbstractButton *>(&control))
        return;
    if (!PlacedByHand(control))
        return;
    // A style sheet's font reaches a control when it is polished, so without this a control not
    // yet shown could give the size hint of its former font.
    control.ensurePolished();
    const QSize hint = control.sizeHint();
    const bool bOneLine = label && !label->wordWrap();
    // The width only grows: at 80 wide, a hint of 120 gives 120 and a hint of 60 leaves 80, so a
    // shorter language does not shrink it again.
    control.resize(std::max(control.width(), hint.width()),
                   bOneLine ? hint.height() : std::max(control.height(), hint.height()));
}

bool SetColumn(QObject &control, int nColumn, const QString &sText)
{
    auto *grid = qobject_cast<QAbstractItemView *>(&control);
    if (!grid || !grid->model() || nColumn < 0 || nColumn >= grid->model()->columnCount())
        return false;
    return grid->model()->setHeaderData(nColumn, Qt::Horizontal, sText);
}

// A style left at its defaults is no look, and Apply then leaves the control's sheet alone. Colour
// 0 is black and does count; only negative values mean unset.
bool HasStyle(const TTextStyle &style)
{
    return style.nSize > 0 || style.tWeight != TTextStyle::Design || style.nColour >= 0 || style.nTone >= 0;
}

} // namespace

// A control without a parent widget gives false, so FitCaption never resizes a top-level window.
bool PlacedByHand(const QWidget &control)
{
    const QWidget *parent = control.parentWidget();
    return parent && !(parent->layout() && parent->layout()->indexOf(&control) >= 0);
}

// Red comes from the low byte: 0x00336699 gives red 0x99, green 0x66 and blue 0x33, which name()
// writes as #996633. Bits above the lowest 24 are ignored.
QColor WindowColour(long nColour)
{
    return QColor(static_cast<int>(nColour & 0xFF), static_cast<int>((nColour >> 8) & 0xFF),
                  static_cast<int>((nColour >> 16) & 0xFF));
}

// nItem matters to Item and Column only; the other properties ignore it.
bool SetText(QObject &control, TTextProperty tProperty, const QString &sText, int nItem)
{
    switch (tProperty) {
    case TTextProperty::Caption: return SetCaption(control, sText);
    case TTextProperty::Hint: return control.setProperty("toolTip", sText);
    case TTextProperty::Prompt: return SetPrompt(control, sText);
    case TTextProperty::Item: return SetItem(control, nItem, sText);
    case TTextProperty::Column: return SetColumn(control, nItem, sText);
    }
    return false;
}

void SetStyle(QWidget &control, const TTextStyle &style)
{
    QString sRule = QStringLiteral("font-family: \"Open Sans\";");
    if (style.nSize > 0)
        sRule += QStringLiteral(" font-size: %1pt;").arg(style.nSize);
    if (style.tWeight != TTextStyle::Design)
        sRule += style.tWeight == TTextStyle::Bold ? QStringLiteral(" font-weight: bold;")
                                                   : QStringLiteral(" font-weight: normal;");
    if (style.nColour >= 0)
        sRule += QStringLiteral(" color: %1;").arg(WindowColour(style.nColour).name());
    if (style.nTone >= 0)
        sRule += QStringLiteral(" background-color: %1; border: 1px solid %2; padding: 3px 12px;")
                     .arg(WindowColour(style.nTone).name(), WindowColour(style.nTone).darker(115).name());

    QString sSheet = control.styleSheet();
    const qsizetype nMark = sSheet.indexOf(sStyleMark);
    // A second call finds "#name { own }", the mark and the old rule, and cuts back to "#name {
    // own }". That holds a brace, so it is not wrapped a second time below.
    if (nMark >= 0)
        sSheet.truncate(nMark);
    sSheet = sSheet.trimmed();
    // Selecting by object name keeps the rule from spreading to child widgets, as bare
    // declarations would. Standing last, it also wins over an earlier rule with the same selector.
    const QString sSelector = QStringLiteral("#") + control.objectName();
    // A sheet of bare declarations is the control's own: keep it as a rule for the control.
    if (!sSheet.isEmpty() && !sSheet.contains(QLatin1Char('{')))
        sSheet = sSelector + QStringLiteral(" { ") + sSheet + QStringLiteral(" }");
    control.setStyleSheet(sSheet + sStyleMark + sSelector + QStringLiteral(" { ") + sRule + QStringLiteral(" }"));
}

TResult Apply(QObject &root, TWindowTextRows rows, int nLanguage)
{
    TResult result;
    for (const TWindowTextRow &row : rows) {
        QObject *control = FindControl(root, QString::fromLatin1(row.sControl));
        if (!control || !SetText(*control, row.tProperty, TextIn(row.text, nLanguage), row.nItem)) {
            ++result.nSkipped;
            continue;
        }
        // A menu action is no widget: it gets its text, but neither look nor fitting.
        if (auto *widget = qobject_cast<QWidget *>(control)) {
            if (HasStyle(row.style))
                SetStyle(*widget, row.style);
            if (row.tProperty == TTextProperty::Caption)
                FitCaption(*widget);
        }
        ++result.nApplied;
    }
    return result;
}

} // namespace WindowTextApplier
