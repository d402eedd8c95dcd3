#pragma once

#include "offline_messages/lists/ListBuild.h"

#include <QWidget>

#include <functional>

class IndexedImage;
class MessageEntry;
class QLabel;
class QToolButton;

// One day group of a list: a header with the expand indicator, the caption
// "<name> (<count>)", the page label and the arrows, and below it the list
// panel with the entries of the page shown. A click on the header, its
// indicator or its caption collapses or expands it. A group starts folded
// and only the agent opens or folds it; a rebuild keeps it as it was.
class MessageGroupPanel : public QWidget
{
public:
    struct Callbacks {
        std::function<void(int nRow)> select;
        std::function<void(int nPage)> changePage;
        // A double click on an entry's contact (bLead false) or lead icon.
        std::function<void(int nRow, bool bLead)> openLinked;
    };

    static constexpr int nHeaderHeight = 24;
    // The caption's left, 5 right of the 11-wide indicator at 17; the entries'
    // sender and subject line up under it.
    static constexpr int nCaptionLeft = 17 + 11 + 5;
    // The grey of a group's header, shared by the list's floating header.
    static void DressHeader(QWidget &header);

    MessageGroupPanel(QWidget *parent, const QString &sListName, const QString &sGroupName, Callbacks callbacks);

    void SetCaption(const QString &sName);
    void Show(const TOfflineMessageGroupPage &page, const QList<TOfflineMessageEntry> &vEntries);
    void SetExpanded(bool bExpanded);
    bool Expanded() const;
    // A click on the header: opens a folded group, folds an open one.
    void Toggle();
    // Called each time a click folds the group.
    void SetFolded(std::function<void()> folded);
    QString Caption() const;
    // The expand indicator's picture: 1 open, 0 folded.
    int IndicatorIndex() const;
    MessageEntry *Entry(int nRow) const;
    QList<MessageEntry *> Entries() const { return vEntries; }

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    // Indicator and caption from the left, the arrows at the right with the page label before them.
    void PlaceHeader();

    QString sName;
    Callbacks callbacks;
    std::function<void()> folded;
    TOfflineMessageGroupPage page;
    QWidget *pnlHeader = nullptr;
    IndexedImage *imgGroup = nullptr;
    QLabel *lblCaption = nullptr;
    QLabel *lblPage = nullptr;
    QToolButton *imgPrevious = nullptr;
    QToolButton *imgNext = nullptr;
    QWidget *pnlList = nullptr;
    QList<MessageEntry *> vEntries;
};
