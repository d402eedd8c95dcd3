#pragma once

#include "core/records/Customer360ViewControls.h"

#include <QWidget>

#include <array>
#include <vector>

class CounterBlocks;
class IndexedImage;
class PageControl;
class QFrame;
class QLabel;
class QLineEdit;
class QScrollArea;
class QTextBrowser;

// A strip of menu entries over a page control: the chosen entry is drawn
// black and underlined, the others grey; a click on an entry shows its page.
class ChatPageMenu : public QWidget
{
public:
    ChatPageMenu(QWidget *parent, PageControl *pages, const QString &sSuffix, const std::vector<const char *> &vEntries);

    // Shows page n and marks its entry.
    void Select(int nPage);
    // The entries in their order, one after the other at their captions' widths.
    void LayOutEntries();
    int Selected() const { return nSelected; }
    QLabel *Entry(int nPage) const { return vEntries.at(static_cast<std::size_t>(nPage)); }
    // The base line under the entries: the strip's width less 17 each side
    // unless a width is given.
    void SetBaseLineWidth(int nWidth);
    const QFrame *BaseLine() const { return baseLine; }

private:
    void resizeEvent(QResizeEvent *event) override;
    bool eventFilter(QObject *watched, QEvent *event) override;
    // The chosen entry and the one under the pointer black and underlined, the others grey.
    void Mark(int nHovered);

    PageControl *pages;
    std::vector<QLabel *> vEntries;
    std::vector<QFrame *> vLines;
    QFrame *baseLine = nullptr;
    int nBaseLineWidth = -1;
    int nSelected = 0;
};

// The 360 view page of a chat position: the counters of the customer's
// services, and under a menu the timeline with the data of the chosen
// service (its conversation or its forty fields) and the lists of the
// customer's calls, chats and offline messages. Built empty, its body hidden
// until a history is shown. Controls are named after their role and the
// position, rows after the position and the row, and carry "Tag" as the view's do.
class ChatHistoryPage : public QWidget
{
public:
    static constexpr int nHistoryFields = 40;

    ChatHistoryPage(int nChatPos, QWidget *tabChatViewHistory);

    // The captions in the language.
    void SetWindowLanguage(int nLanguage);
    // The controls the 360 view's builder fills.
    const TCustomer360ViewControls &Controls() const { return controls; }

    QLabel *lblChatViewInfoHistoryTitle = nullptr;
    QScrollArea *pnlChatViewInfoHistoryScroll = nullptr;
    ChatPageMenu *pnlChatViewInfoHistoryActions = nullptr;
    PageControl *pgcChatViewInfoHistory = nullptr;
    ChatPageMenu *pnlChatViewInfoHistoryDataActions = nullptr;
    PageControl *pgcChatViewInfoHistoryDataMain = nullptr;
    QWidget *tabChatViewInfoHistoryDataConversation = nullptr;
    QTextBrowser *rtfChatViewInfoHistoryText = nullptr;
    // The timeline's box and the data panel, each folded by its heading's arrow.
    QWidget *pnlChatViewInfoHistoryData = nullptr;
    IndexedImage *imgChatViewInfoHistoryTimelineCollapsedAction = nullptr;
    IndexedImage *imgChatViewInfoHistoryDataCollapsedAction = nullptr;
    // The timeline's bar whose service the data panel shows; -1 while none is.
    int nChosenBar = -1;

    // A click on a heading folds its section away or unfolds it (the arrow
    // 1 folded, 0 open); neither acts while the heading is disabled, as it is
    // until a service is chosen on the timeline.
    void imgChatViewInfoHistoryTimelineCollapsedActionClick();
    void imgChatViewInfoHistoryDataCollapsedActionClick();

    // The page laid out for its height and content: the timeline's box half
    // the page less the counters, at least 300 high; the data panel down to its
    // last shown field; each list as tall as its rows; then the page's height.
    void ResizeChatHistory();
    // Each list as tall as its header and rows.
    void FitListsToRows();
    // The data panel down to the chosen service's last shown field.
    void FitDataPanel();
    // The sections as tall as the page, or as their content when that is
    // taller, in which case the page scrolls to the content's end.
    void ApplyPageHeight();
    // Both sections open again, as a freed room shows them to its next chat.
    void Unfold();
    // The timeline scrolled so that its latest bar is in view: one day's
    // width for each whole day from its first day to the day before that bar.
    void ScrollTimelineToLatest();
    // The timeline as tall as its box less 42, and as wide as its bars need
    // when the box is narrower, else the box's width less 5.
    void FitTimelineToBox();

private:
    // The orange line under each section's heading.
    static constexpr int nSectionLineHeight = 2;

    QWidget *BuildHeader();
    QWidget *BuildTimelinePage();
    QWidget *BuildDataPanel(QWidget *parent);
    QWidget *BuildListPage(const char *sSheet, const char *sGrid, QTableWidget *&grid);
    QWidget *Section(QWidget *parent, const char *sHeading, const char *sCaption, const char *sArrow,
                     IndexedImage *&arrow);
    QWidget *SectionLine(QWidget *parent, const char *sLine);
    void Fold(IndexedImage *arrow, QWidget *section);
    void FollowListRows();
    void resizeEvent(QResizeEvent *event) override;
    template <typename Control>
    Control *Named(Control *control, const char *sRole, int nTag);
    bool eventFilter(QObject *watched, QEvent *event) override;

    const int nChatPos;
    TCustomer360ViewControls controls;
    CounterBlocks *counters = nullptr;
    std::array<QLabel *, 2> vSectionCaptions{};
    std::array<QWidget *, 2> vSectionHeadings{};
    std::array<QWidget *, 2> vSectionLines{};
    // Stands under the sections so that the page's scroll range reaches their end.
    QLineEdit *txtChatViewInfoHistoryScrollProvideScroll = nullptr;
};
