#pragma once

#include <QComboBox>
#include <QStringList>

// An editable combo box whose drop-down list shows only the stored items that
// contain the typed text, without regard to case. The typed text, the caret
// and the selection stay as the agent left them; the filter selects nothing.
// While the list is dropped the typing keys still reach the edit, so the
// agent goes on typing into the filter, and Tab closes the list and moves on;
// the list keeps its own keys (arrows, page keys, Enter, Escape).
class TsComboBoxFiltered : public QComboBox
{
    Q_OBJECT
public:
    explicit TsComboBoxFiltered(QWidget *parent = nullptr);

    // Every item the box can offer; the visible list is a filtered copy.
    const QStringList &StoredItems() const;
    // Copies the list's items (the caller keeps its list).
    void SetStoredItems(const QStringList &vItems);
    void AddStoredItem(const QString &sItem);
    void DeleteStoredItem(int nIndex);
    void ClearStoredItems();

    // Fills the visible list from the stored items that hold the edit text.
    void ApplyFilter();
    void hidePopup() override;

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

signals:
    // The drop-down list closed, whether an item was chosen or not.
    void CloseUp();

private:
    void StoredItemsChange();

    QStringList vStoredItems;
};
