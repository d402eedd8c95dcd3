/*
 * Sends mouse events to shown windows and counts how often the handlers given to ClickWatch run.
 * Each handler only bumps a counter or switches a page, and the counters are compared once the
 * presses and releases are over. Between them the tests cover a control lying on a clickable bar,
 * a page that changes under the pointer in the middle of a double click, and a field that goes on
 * handling its own mouse events.
 */
#include "platform/ui/controls/ClickWatch.h"

#include "support/WindowClicks.h"

#include <QLabel>
#include <QLineEdit>
#include <QStackedWidget>
#include <QTest>

#include <gtest/gtest.h>

#include <functional>

namespace {

struct TCounts {
    int nClicks = 0;
    int nDoubleClicks = 0;
    // Clicks on the bare bar the control lies on.
    int nBarClicks = 0;
    // EXPECT_EQ compares the three counts at once through this, so a stray click on the bar fails
    // a case as surely as a missing one on the control.
    bool operator==(const TCounts &) const = default;
};

// Google Test prints a mismatch with this operator; without it a failed case would show raw bytes.
std::ostream &operator<<(std::ostream &out, const TCounts &counts)
{
    return out << "{" << counts.nClicks << ", " << counts.nDoubleClicks << ", bar " << counts.nBarClicks << "}";
}

// A window whose bar closes its panels on a click of its bare part, as the
// action bars do, with a control on it.
class BarWindow : public QWidget
{
public:
    explicit BarWindow(bool bOwnDoubleClick)
    {
        resize(300, 200);
        bar = new QWidget(this);
        bar->setGeometry(0, 0, 300, 200);
        // The bar fills the window and lies under the control, so BareArea is what keeps a click
        // on the enabled control from counting for the bar too.
        ClickWatch::On(bar, [this] { ++counts.nBarClicks; }, ClickWatch::BareArea);
        control = new QLabel(QStringLiteral("Remover"), bar);
        control->setGeometry(20, 20, 80, 30);
        // OnDoubleClick takes the double click handler first and the click handler second;
        // swapped, they would still compile and the counts would change places.
        if (bOwnDoubleClick)
            ClickWatch::OnDoubleClick(control, [this] { ++counts.nDoubleClicks; }, [this] { ++counts.nClicks; });
        else
            ClickWatch::On(control, [this] { ++counts.nClicks; });
        show();
    }

    QWidget *bar = nullptr;
    QLabel *control = nullptr;
    TCounts counts;
};

// The expected counts are in the order of TCounts: clicks, double clicks, bar clicks.
struct TCase {
    const char *sCase;
    bool bOwnDoubleClick;
    std::function<void(BarWindow &)> act;
    TCounts expected;
};

// The control covers x 20 to 99 and y 20 to 49, so this point is on the bar alone. The bar starts
// at the window's corner, so the point is the same in both.
const QPoint bareSpot(200, 150);

TEST(ClickWatchTest, OnePressAndReleaseOnTheSameEnabledControlIsOneClick)
{
    const TCase vCases[] = {
        {"a click", false, [](BarWindow &w) { WindowClicks::Click(w.control); }, {1, 0, 0}},
        {"two clicks in a row", false,
         [](BarWindow &w) {
             WindowClicks::Click(w.control);
             WindowClicks::Click(w.control);
         },
         {2, 0, 0}},
        {"a press slid off", false, [](BarWindow &w) { WindowClicks::SlideOff(w.control, bareSpot); }, {0, 0, 0}},
        {"a press slid off and back", true,
         [](BarWindow &w) {
             WindowClicks::Send(&w, WindowClicks::InWindow(w.control), QEvent::MouseButtonPress);
             WindowClicks::Send(&w, bareSpot, QEvent::MouseMove);
             WindowClicks::Send(&w, WindowClicks::InWindow(w.control), QEvent::MouseButtonRelease);
         },
         {1, 0, 0}},
        {"a double click on a control without one of its own", false,
         [](BarWindow &w) { WindowClicks::DoubleClick(w.control); }, {1, 0, 0}},
        {"a double click on a control with one of its own", true,
         [](BarWindow &w) { WindowClicks::DoubleClick(w.control); }, {1, 1, 0}},
        {"a double click slid off at its second release", true,
         [](BarWindow &w) {
             // The first press and release already count as the click. The double click waits for
             // its second release, and as that one falls on the bar it is not counted: {1, 0, 0}.
             const QPoint at = WindowClicks::InWindow(w.control);
             WindowClicks::Send(&w, at, QEvent::MouseButtonPress);
             WindowClicks::Send(&w, at, QEvent::MouseButtonRelease);
             WindowClicks::Send(&w, at, QEvent::MouseButtonPress, Qt::LeftButton, 80);
             WindowClicks::Send(&w, bareSpot, QEvent::MouseMove);
             WindowClicks::Send(&w, bareSpot, QEvent::MouseButtonRelease);
             // QTest keeps this clock from one case to the next. Moving it on by the double click
             // interval keeps the next press from pairing with the last one here.
             QTest::lastMouseTimestamp += QTest::mouseDoubleClickInterval;
         },
         {1, 0, 0}},
        {"clicks on a disabled control fall to the bar under it", true,
         [](BarWindow &w) {
             // The single click gives the bar one click and the double click one more, since the
             // bar has no double click handler: 2 in all.
             w.control->setEnabled(false);
             WindowClicks::Click(w.control);
             WindowClicks::DoubleClick(w.control);
         },
         {0, 0, 2}},
        {"a click on a control whose bar is disabled", false,
         [](BarWindow &w) {
             // Disabling a widget in Qt disables its children too, so the control goes quiet along
             // with the bar.
             w.bar->setEnabled(false);
             WindowClicks::Click(w.control);
             WindowClicks::Click(&w, bareSpot);
         },
         {0, 0, 0}},
        {"a control disabled between press and release", false,
         [](BarWindow &w) {
             WindowClicks::Send(&w, WindowClicks::InWindow(w.control), QEvent::MouseButtonPress);
             // The bar counts nothing either: the press went to the control, so the release
             // completes no click of the bar.
             w.control->setEnabled(false);
             WindowClicks::Send(&w, WindowClicks::InWindow(w.control), QEvent::MouseButtonRelease);
         },
         {0, 0, 0}},
        {"a right click", true,
         [](BarWindow &w) { WindowClicks::Click(w.control, {}, Qt::RightButton); }, {0, 0, 0}},
        {"a click on the bare bar", false, [](BarWindow &w) { WindowClicks::ClickAt(&w, bareSpot); }, {0, 0, 1}},
        {"a press on the bar released on the control", false,
         [](BarWindow &w) {
             // Qt sends the release to the widget that took the press. That is the bar, and the
             // point is still inside it, so the bar counts the click and the control does not.
             WindowClicks::Send(&w, bareSpot, QEvent::MouseButtonPress);
             WindowClicks::Send(&w, WindowClicks::InWindow(w.control), QEvent::MouseButtonRelease);
         },
         {0, 0, 1}},
    };
    for (const TCase &c : vCases) {
        // A new window for each case starts the counts at zero and undoes any disabling by the
        // case before.
        BarWindow window(c.bOwnDoubleClick);
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
        c.act(window);
        EXPECT_EQ(window.counts, c.expected) << c.sCase;
    }
}

// The first click opens a page whose controls stand where the pressed one
// stood: a list row that opens on a double click, a filter that switches on a
// click. The second press of the agent's double click is theirs by place
// only, and neither acts.
TEST(ClickWatchTest, APageTheFirstClickOpenedTakesNoSecondClick)
{
    QStackedWidget pages;
    pages.resize(300, 200);
    auto *list = new QWidget;
    auto *view = new QWidget;
    pages.addWidget(list);
    pages.addWidget(view);
    // The centre of this label, (60, 35), falls inside the row on the other page, and that of the
    // cancel label, (60, 95), inside the filter. If the places change, they must still overlap, or
    // the second press would land on nothing and prove nothing.
    auto *back = new QLabel(QStringLiteral("<"), view);
    back->setGeometry(20, 20, 80, 30);
    auto *row = new QLabel(QStringLiteral("Mariana"), list);
    row->setGeometry(0, 0, 300, 60);
    auto *filter = new QLabel(QStringLiteral("V"), list);
    filter->setGeometry(0, 60, 300, 60);
    auto *cancel = new QLabel(QStringLiteral("x"), view);
    cancel->setGeometry(20, 80, 80, 30);
    TCounts rowCounts;
    int nFilterClicks = 0;
    int nBacks = 0;
    ClickWatch::OnDoubleClick(row, [&] { ++rowCounts.nDoubleClicks; }, [&] { ++rowCounts.nClicks; });
    ClickWatch::On(filter, [&] { ++nFilterClicks; });
    for (QLabel *toList : {back, cancel})
        ClickWatch::On(toList, [&] {
            ++nBacks;
            pages.setCurrentWidget(list);
        });
    pages.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&pages));

    for (QLabel *toList : {back, cancel}) {
        // The double click before this one left the list in front, so the view has to be brought
        // back.
        pages.setCurrentWidget(view);
        WindowClicks::DoubleClick(toList);
    }
    // One for each double click: the first click switches the page and the second press adds
    // nothing.
    EXPECT_EQ(nBacks, 2);
    EXPECT_EQ(rowCounts, TCounts{});
    EXPECT_EQ(nFilterClicks, 0);

    // The row itself still opens on a double click, and the filter takes its click.
    WindowClicks::DoubleClick(row);
    WindowClicks::Click(filter);
    EXPECT_EQ(rowCounts, (TCounts{1, 1, 0}));
    EXPECT_EQ(nFilterClicks, 1);
}

// A field that opens its link on a click keeps its own pointer handling: the
// press still places its cursor, and a double click opens the link once.
TEST(ClickWatchTest, AFieldThatLeavesItsEventsStillTakesThemAndOpensOnce)
{
    QWidget window;
    window.resize(300, 100);
    auto *link = new QLineEdit(QStringLiteral("https://example.com/a/long/address"), &window);
    link->setGeometry(10, 10, 280, 30);
    // Starting at 0 makes the move visible: the click near the right edge, past the end of the
    // text, must put the cursor at the text's end.
    link->setCursorPosition(0);
    int nOpened = 0;
    ClickWatch::On(link, [&] { ++nOpened; }, ClickWatch::LeaveEvents);
    window.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));

    WindowClicks::Click(link, QPoint(link->width() - 5, link->height() / 2));
    EXPECT_EQ(nOpened, 1);
    EXPECT_EQ(link->cursorPosition(), link->text().size());
    WindowClicks::DoubleClick(link);
    // One from the click and one from the whole double click; a handler run on each release would
    // give 3.
    EXPECT_EQ(nOpened, 2);
}

} // namespace
