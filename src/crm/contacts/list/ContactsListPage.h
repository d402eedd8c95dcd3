#pragma once

#include "crm/contacts/list/ContactRowAttributes.h"
#include "crm/contacts/list/ContactsListStatement.h"
#include "crm/list/ListPage.h"

#include <QPointer>

#include <vector>

class IndexedImage;
class ListSearchArea;
class QFrame;
class QLabel;
class QLineEdit;

// The controls of one list entry, which exist only while its page is shown.
struct TContactsListEntry {
    QPointer<QFrame> pnlContact;
    QPointer<QLabel> lblFullName;
    QPointer<QLabel> lblDoc01;
    QPointer<IndexedImage> imgEdit;
    QPointer<IndexedImage> imgContact;
    QPointer<IndexedImage> imgOrigin;
    QPointer<IndexedImage> imgVisualized;
    QPointer<IndexedImage> imgContacted;
    QPointer<IndexedImage> imgIndication;
    QPointer<IndexedImage> imgDivider;
};

// The list page of the contacts tab: the action bar with the add, filter and
// refresh images, the busy bar, the counters, the folding search panel, the
// scroll box of entries and the page bar. It holds layout and handlers; each
// handler calls the CRM controller.
class ContactsListPage : public ListPage
{
public:
    explicit ContactsListPage(QWidget *parent);

    TContactsListFilters Filters() const;
    TContactsListSearch SearchTexts() const;

    // The four toggles (0 hot lead, 1 not viewed, 2 not contacted, 3 indicated).
    IndexedImage *Toggle(int n) const { return vToggles[static_cast<std::size_t>(n)]; }
    QWidget *ActionBar() const { return pnlContactsContactsListActions; }
    IndexedImage *RefreshImage() const { return imgContactsContactsListRefresh; }
    const TContactsListEntry &Entry(int nRow) const { return vEntries[static_cast<std::size_t>(nRow)]; }

    // Builds the entry of a list row at the top given; bOpen paints it as open in a view.
    void BuildEntry(int nRow, const TContactRowAttributes &row, const QString &sDoc01, bool bOpen, int nTop);
    QWidget *EntryPanel(int nRow) const override;
    void DestroyEntry(int nRow) override;

    // Paints a row's entry as viewed and open in a view.
    void MarkVisualized(int nRow);

    void SetWindowLanguage();
    void imgContactsContactsListRefreshClick();
    void cmdContactsContactsListSearchExecClick();
    void cmdContactsContactsListClearExecClick();
    void imgContactsContactsListSearchCollapsedActionClick();
    void imgContactsListPageNextClick();
    void imgContactsListPagePreviousClick();
    // The filter toggle n (0 to 3) clicked.
    void ToggleClick(int n);

protected:
    void Hover(IndexedImage &image, bool bEnter) override;
    void resizeEvent(QResizeEvent *event) override;
    void LayOutEntry(int nRow, int nWidth) override;
    void TurnPage(TPagination_Page_OPT tPage) override;

private:
    void BuildActionBar();
    void BuildSearch();
    IndexedImage *EntryImage(QWidget *parent, int nRow, int nLeft, int nIndex, const QString &sHint);

    QWidget *pnlContactsContactsListActions = nullptr;
    IndexedImage *imgContactsContactsListAddContact = nullptr;
    IndexedImage *imgContactsContactsListRefresh = nullptr;
    std::vector<IndexedImage *> vToggles;
    ListSearchArea *pnlContactsContactsListSearch = nullptr;
    std::vector<QLineEdit *> vSearchFields;
    std::vector<TContactsListEntry> vEntries;
};
