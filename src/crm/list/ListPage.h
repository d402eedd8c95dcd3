#pragma once

#include "core/records/Enumerations.h"

#include <QPointer>
#include <QWidget>

#include <initializer_list>
#include <vector>

class IndexedImage;
class ListPageBar;
class QLabel;
class QLayout;
class QScrollArea;

// What the contacts, leads and proposals list pages have in common: the
// scroll box of entries with the spacer below the lowest one, the counters,
// the page bar and the busy bar over the action bar's bottom edge. A list
// names these controls after its own word (sList: "Contacts", "Leads",
// "Proposals"), places them in its layout, and gives its entries, columns
// and actions.
class ListPage : public QWidget
{
public:
    // A row's entry panel while its page is shown, or null.
    virtual QWidget *EntryPanel(int nRow) const = 0;
    virtual void DestroyEntry(int nRow) = 0;

    QScrollArea *ScrollBox() const { return pnlList; }
    // The spacer below the lowest entry of the page, and the entries' widths.
    void PlaceSpacer(const std::vector<int> &vRowsOnPage);
    void FreeSpacer();
    // The counters in the order the list built them.
    void ShowCounters(const std::vector<int> &vValues);
    // The page label with its Tag, and the arrows' image indexes.
    void ShowPageBar(bool bVisible, const QString &sLabel, int nPreviousIndex, int nNextIndex);
    void SetPreviousIndex(int nIndex);
    // The scroll box hidden (and to its top) while entries change, and the
    // page enabled or not while a read runs.
    void BeginUpdate(bool bDisablePage);
    void EndUpdate(bool bEnablePage);

protected:
    ListPage(QWidget *parent, const QString &sList, int nRows);

    // The scroll box (parent holds it) over an entries panel of the background colour.
    QScrollArea *BuildEntries(QWidget *parent, const char *sBackground);
    // The title and counters panel; each counter is a caption over a value.
    QWidget *BuildInfo(QWidget *title, std::initializer_list<const char *> vCounters);
    QLabel *TitleLabel(QWidget *parent) const;
    QWidget *BuildPageBar();
    // Built last, so that it lies over the controls below the action bar.
    void BuildBusyBar(QWidget &actionBar);

    void LayOutPageBar();
    // The entries of the shown page laid out again, for the page's width.
    void LayOutEntries();
    bool PageBarShown() const;
    int EntryWidth() const;
    QWidget *Entries() const { return pnlEntries; }

    // Lays a shown entry out to the width.
    virtual void LayOutEntry(int nRow, int nWidth) = 0;
    // The mouse came over one of the page's images that have the page as
    // their filter, or left it: the page lights it or puts it out. Not pure:
    // the images still report while the page is taken down.
    virtual void Hover(IndexedImage &image, bool bEnter);
    bool eventFilter(QObject *watched, QEvent *event) override;
    // The list turned a page; an unlit arrow turns nothing.
    virtual void TurnPage(TPagination_Page_OPT tPage) = 0;
    void PageArrowClick(TPagination_Page_OPT tPage);

    const QString sList;

private:
    QString Name(const char *sPrefix, const char *sSuffix) const;
    int EntriesWidth() const;

    const int nRows;
    QScrollArea *pnlList = nullptr;
    QWidget *pnlEntries = nullptr;
    QPointer<QWidget> pnlProvideScroll;
    std::vector<QLabel *> vCounters;
    ListPageBar *pnlPage = nullptr;
};
