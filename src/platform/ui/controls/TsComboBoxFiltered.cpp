#include "platform/ui/controls/TsComboBoxFiltered.h"

#include <QAbstractItemView>
#include <QCoreApplication>
#include <QKeyEvent>
#include <QLineEdit>
#include <QLocale>
#include <QSignalBlocker>

TsComboBoxFiltered::TsComboBoxFiltered(QWidget *parent) : QComboBox(parent)
{
    setEditable(true);
    // Its own completion would write into the text the agent is typing.
    setCompleter(nullptr);
    setInsertPolicy(QComboBox::NoInsert);
    connect(lineEdit(), &QLineEdit::textEdited, this, &TsComboBoxFiltered::ApplyFilter);
    view()->installEventFilter(this);
}

namespace {

// Keys that edit the typed text, as opposed to the keys that move through a dropped list.
bool EditsTheText(const QKeyEvent &key)
{
    switch (key.key()) {
    case Qt::Key_Backspace:
    case Qt::Key_Delete:
    case Qt::Key_Left:
    case Qt::Key_Right:
    case Qt::Key_Home:
    case Qt::Key_End:
        return true;
    default:
        return !key.text().isEmpty() && key.text().at(0).isPrint();
    }
}

} // namespace

bool TsComboBoxFiltered::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == view() && event->type() == QEvent::KeyPress) {
        const auto *key = static_cast<QKeyEvent *>(event);
        // Tab leaves the box as it does while the list is closed.
        const bool bLeaves = key->key() == Qt::Key_Tab || key->key() == Qt::Key_Backtab;
        if (bLeaves)
            hidePopup();
        if (bLeaves || EditsTheText(*key)) {
            QCoreApplication::sendEvent(lineEdit(), event);
            return true;
        }
    }
    return QComboBox::eventFilter(watched, event);
}

const QStringList &TsComboBoxFiltered::StoredItems() const
{
    return vStoredItems;
}

void TsComboBoxFiltered::SetStoredItems(const QStringList &vItems)
{
    vStoredItems = vItems;
    StoredItemsChange();
}

void TsComboBoxFiltered::AddStoredItem(const QString &sItem)
{
    vStoredItems.append(sItem);
    StoredItemsChange();
}

void TsComboBoxFiltered::DeleteStoredItem(int nIndex)
{
    if (nIndex < 0 || nIndex >= vStoredItems.size())
        return;
    vStoredItems.removeAt(nIndex);
    StoredItemsChange();
}

void TsComboBoxFiltered::ClearStoredItems()
{
    vStoredItems.clear();
    StoredItemsChange();
}

void TsComboBoxFiltered::hidePopup()
{
    QComboBox::hidePopup();
    emit CloseUp();
}

void TsComboBoxFiltered::StoredItemsChange()
{
    ApplyFilter();
}

void TsComboBoxFiltered::ApplyFilter()
{
    QLineEdit *edit = lineEdit();
    const QString sText = edit->text();
    const int nCursor = edit->cursorPosition();
    const int nSelectionStart = edit->selectionStart();
    const int nSelectionLength = edit->selectionLength();

    QStringList vVisible;
    if (sText.isEmpty()) {
        vVisible = vStoredItems;
    } else {
        // Upper case by the system's locale, so that accented letters match
        // as the agent's language has them.
        const QLocale locale = QLocale::system();
        const QString sWanted = locale.toUpper(sText);
        for (const QString &sItem : vStoredItems)
            if (locale.toUpper(sItem).contains(sWanted))
                vVisible.append(sItem);
    }

    {
        const QSignalBlocker blockBox(this);
        const QSignalBlocker blockEdit(edit);
        setUpdatesEnabled(false);
        clear();
        addItems(vVisible);
        // Filling an empty list would select its first item and write it into the edit.
        setCurrentIndex(-1);
        edit->setText(sText);
        if (nSelectionStart >= 0 && nSelectionLength > 0) {
            // Selected leftwards, the caret sits at the start of the selection.
            if (nCursor == nSelectionStart)
                edit->setSelection(nSelectionStart + nSelectionLength, -nSelectionLength);
            else
                edit->setSelection(nSelectionStart, nSelectionLength);
        } else {
            edit->setCursorPosition(nCursor);
        }
        setUpdatesEnabled(true);
    }
    // A dropped list takes the height of what it now offers.
    if (view()->isVisible() && count() > 0)
        QComboBox::showPopup();
}

#include "moc_TsComboBoxFiltered.cpp"
