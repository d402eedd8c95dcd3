#include "platform/ui/input/ActionClicks.h"

#include "platform/ui/controls/MaskedFieldClick.h"

#include "platform/ui/look/IndexedImage.h"
#include "support/WindowClicks.h"

#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QScrollArea>
#include <QScrollBar>
#include <QTest>
#include <QTextBrowser>
#include <QToolButton>
#include <QVBoxLayout>

#include <gtest/gtest.h>

#include <functional>

namespace action_clicks_test {

// A column of rows, each with an action control that removes its own row, as
// the search rows' "- Remover" do: the row below slides up under the pointer.
class RowsWindow : public QWidget
{
public:
    using TMake = std::function<QWidget *(QWidget *row, std::function<void()> act)>;

    explicit RowsWindow(const TMake &make)
    {
        resize(300, 300);
        auto *column = new QVBoxLayout(this);
        column->setSpacing(0);
        for (int n = 0; n < 4; ++n) {
            auto *row = new QWidget(this);
            row->setFixedHeight(40);
            auto *line = new QHBoxLayout(row);
            line->setContentsMargins(0, 0, 0, 0);
            QWidget *control = make(row, [this, row] {
                ++nActed;
                row->hide();
            });
            control->setFixedSize(120, 30);
            line->addWidget(control);
            line->addStretch();
            vControls.append(control);
            column->addWidget(row);
        }
        column->addStretch();
        show();
    }

    int RowsLeft() const
    {
        int nLeft = 0;
        for (const QWidget *control : vControls)
            nLeft += control->parentWidget()->isVisible() ? 1 : 0;
        return nLeft;
    }

    QList<QWidget *> vControls;
    int nActed = 0;
};

QWidget *PushButton(QWidget *row, std::function<void()> act)
{
    auto *button = new QPushButton(QStringLiteral("- Remover"), row);
    QObject::connect(button, &QPushButton::clicked, row, act);
    return button;
}

QWidget *ToolButton(QWidget *row, std::function<void()> act)
{
    auto *button = new QToolButton(row);
    QObject::connect(button, &QToolButton::clicked, row, act);
    return button;
}

// A fold arrow: a checkable button whose toggles are counted.
QWidget *FoldArrow(QWidget *row, std::function<void()> act)
{
    auto *arrow = new QToolButton(row);
    arrow->setCheckable(true);
    QObject::connect(arrow, &QToolButton::toggled, row, [act] { act(); });
    return arrow;
}

QWidget *CheckBox(QWidget *row, std::function<void()> act)
{
    auto *box = new QCheckBox(QStringLiteral("Lidas"), row);
    QObject::connect(box, &QCheckBox::toggled, row, [act] { act(); });
    return box;
}

QWidget *LinkLabel(QWidget *row, std::function<void()> act)
{
    auto *link = new QLabel(QStringLiteral("<a href=\"#\">- Remover</a>"), row);
    link->setTextFormat(Qt::RichText);
    QObject::connect(link, &QLabel::linkActivated, row, act);
    return link;
}

QWidget *TextBrowserLink(QWidget *row, std::function<void()> act)
{
    auto *page = new QTextBrowser(row);
    page->setOpenLinks(false);
    page->setHtml(QStringLiteral("<a href=\"#\">- Remover</a>"));
    QObject::connect(page, &QTextBrowser::anchorClicked, row, act);
    return page;
}

QWidget *Image(QWidget *row, std::function<void()> act)
{
    auto *image = new IndexedImage(row);
    QObject::connect(image, &IndexedImage::clicked, row, act);
    return image;
}

// A point on the control's action: a link is its text's first letters.
QPoint OnTheAction(const QWidget *control)
{
    if (const auto *page = qobject_cast<const QTextBrowser *>(control)) {
        QTextCursor second(page->document());
        second.setPosition(2);
        return page->viewport()->mapTo(page, page->cursorRect(second).center());
    }
    // A label's link and a check box's square stand at its left.
    if (qobject_cast<const QLabel *>(control) || qobject_cast<const QCheckBox *>(control))
        return QPoint(8, control->height() / 2);
    return control->rect().center();
}

const struct TKind {
    const char *sKind;
    RowsWindow::TMake make;
} vKinds[] = {
    {"push button", PushButton}, {"tool button", ToolButton}, {"fold arrow", FoldArrow},
    {"check box", CheckBox},     {"link", LinkLabel},         {"text browser link", TextBrowserLink},
    {"image", Image},
};

// Each way a hand can press an action control, with the actions it must give.
const struct TCase {
    const char *sCase;
    std::function<void(RowsWindow &, QWidget *)> act;
    int nActions;
} vCases[] = {
    {"a click", [](RowsWindow &, QWidget *c) { WindowClicks::Click(c, OnTheAction(c)); }, 1},
    {"a double click", [](RowsWindow &, QWidget *c) { WindowClicks::DoubleClick(c, OnTheAction(c)); }, 1},
    {"a press slid off", [](RowsWindow &, QWidget *c) { WindowClicks::SlideOff(c, QPoint(250, 280)); }, 0},
    {"a disabled control",
     [](RowsWindow &, QWidget *c) {
         c->setEnabled(false);
         WindowClicks::Click(c, OnTheAction(c));
         WindowClicks::DoubleClick(c, OnTheAction(c));
     },
     0},
    {"a control hidden while pressed",
     [](RowsWindow &w, QWidget *c) {
         WindowClicks::Send(&w, WindowClicks::InWindow(c, OnTheAction(c)), QEvent::MouseButtonPress);
         c->hide();
         WindowClicks::Send(&w, WindowClicks::InWindow(c, OnTheAction(c)), QEvent::MouseButtonRelease);
         QTest::lastMouseTimestamp += QTest::mouseDoubleClickInterval;
     },
     0},
};

// Every kind of action control acts once per double click, never on a press
// slid off, and not at all disabled or hidden: the row below that slides under
// the pointer keeps its place.
TEST(ActionClicks, EachKindOfActionControlActsOncePerClickOrDoubleClick)
{
    ActionClicks::Install();
    for (const TKind &kind : vKinds)
        for (const TCase &c : vCases) {
            SCOPED_TRACE(std::string(kind.sKind) + ", " + c.sCase);
            RowsWindow window(kind.make);
            ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
            c.act(window, window.vControls.first());
            EXPECT_EQ(window.nActed, c.nActions);
            EXPECT_EQ(window.RowsLeft(), 4 - c.nActions);
            if (auto *button = qobject_cast<QAbstractButton *>(window.vControls.first()))
                EXPECT_FALSE(button->isDown()) << "the button is left pressed";
        }
}

// A link fires only for a press and release on it: a press beside it, or a
// second press of a double click that began elsewhere, slid onto the link is
// no click.
TEST(ActionClicks, ALinkFiresOnlyForAPressAndReleaseOnIt)
{
    ActionClicks::Install();
    RowsWindow window(LinkLabel);
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
    auto *link = qobject_cast<QLabel *>(window.vControls.first());
    const QPoint beside = WindowClicks::InWindow(link, QPoint(link->width() - 4, link->height() / 2));
    const QPoint onIt = WindowClicks::InWindow(link, OnTheAction(link));

    WindowClicks::Send(&window, beside, QEvent::MouseButtonPress);
    WindowClicks::Send(&window, onIt, QEvent::MouseMove);
    WindowClicks::Send(&window, onIt, QEvent::MouseButtonRelease);
    QTest::lastMouseTimestamp += QTest::mouseDoubleClickInterval;
    EXPECT_EQ(window.nActed, 0) << "pressed beside the link";

    WindowClicks::DoubleClickAt(&window, beside);
    EXPECT_EQ(window.nActed, 0) << "double clicked beside the link";

    WindowClicks::Click(link, OnTheAction(link));
    EXPECT_EQ(window.nActed, 1) << "a click on the link";
}

// Keys whose every press is meant count each quick tap: four taps 240 ms
// apart are four digits, though Qt calls every second one a double click.
TEST(ActionClicks, AKeyThatCountsEveryPressTakesEachQuickTap)
{
    ActionClicks::Install();
    for (const bool bPushButton : {false, true}) {
        SCOPED_TRACE(bPushButton ? "push button" : "image");
        QWidget window;
        window.resize(200, 100);
        int nDigits = 0;
        QWidget *key = bPushButton ? PushButton(&window, [&] { ++nDigits; }) : Image(&window, [&] { ++nDigits; });
        key->setGeometry(20, 20, 72, 47);
        ActionClicks::CountEveryPress(key);
        window.show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
        const QPoint at = WindowClicks::InWindow(key);
        for (int n = 0; n < 4; ++n) {
            WindowClicks::Send(&window, at, QEvent::MouseButtonPress, Qt::LeftButton, 150);
            WindowClicks::Send(&window, at, QEvent::MouseButtonRelease, Qt::LeftButton, 90);
        }
        QTest::lastMouseTimestamp += QTest::mouseDoubleClickInterval;
        EXPECT_EQ(nDigits, 4);
    }
}

// A double click on a row of a list whose click moves its rows acts on the
// clicked row only: the row that slid under the pointer is neither clicked
// nor double clicked. A row left in place keeps its own double click.
TEST(ActionClicks, ADoubleClickOnARowActsOnlyOnTheRowClicked)
{
    ActionClicks::Install();
    const struct {
        const char *sCase;
        std::function<void(QListWidget &, QListWidgetItem *)> click;
        int nClicks, nDoubleClicks, nRowsLeft;
    } vRowCases[] = {
        {"a click removes its row", [](QListWidget &, QListWidgetItem *item) { delete item; }, 1, 0, 3},
        {"a click refills the list",
         [](QListWidget &list, QListWidgetItem *) {
             list.clear();
             list.addItems({QStringLiteral("e"), QStringLiteral("f"), QStringLiteral("g"), QStringLiteral("h")});
         },
         1, 0, 4},
        {"a click leaves the rows", [](QListWidget &, QListWidgetItem *) {}, 1, 1, 4},
    };
    for (const auto &c : vRowCases) {
        SCOPED_TRACE(c.sCase);
        QListWidget list;
        list.resize(200, 200);
        list.addItems({QStringLiteral("a"), QStringLiteral("b"), QStringLiteral("c"), QStringLiteral("d")});
        int nClicks = 0;
        int nDoubleClicks = 0;
        QObject::connect(&list, &QListWidget::itemClicked, &list, [&](QListWidgetItem *item) {
            ++nClicks;
            c.click(list, item);
        });
        QObject::connect(&list, &QListWidget::itemDoubleClicked, &list, [&] { ++nDoubleClicks; });
        list.show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&list));
        const QPoint row = list.viewport()->mapTo(&list, list.visualItemRect(list.item(1)).center());
        WindowClicks::DoubleClickAt(&list, row);
        EXPECT_EQ(nClicks, c.nClicks);
        EXPECT_EQ(nDoubleClicks, c.nDoubleClicks);
        EXPECT_EQ(list.count(), c.nRowsLeft);
    }
}

// A button whose click opens a page with a scroll bar under the pointer (a
// record opened from its list): a double click opens it once and leaves it
// scrolled where it opened, the second press being no press of the bar.
TEST(ActionClicks, TheSecondPressOfADoubleClickIsNoPressOfAScrollBarThatSlidUnder)
{
    ActionClicks::Install();
    QWidget window;
    window.resize(300, 300);
    auto *area = new QScrollArea(&window);
    area->setGeometry(0, 0, 300, 300);
    auto *page = new QWidget;
    page->resize(280, 3000);
    area->setWidget(page);
    area->hide();
    auto *open = new QPushButton(QStringLiteral("✎"), &window);
    QScrollBar *bar = area->verticalScrollBar();
    int nOpened = 0;
    QObject::connect(open, &QPushButton::clicked, open, [&] {
        ++nOpened;
        open->hide();
        area->show();
    });
    window.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
    for (int n = 1; n <= 2; ++n) {
        area->hide();
        bar->setValue(0);
        open->show();
        QCoreApplication::processEvents();
        // The button stands where the bar's lower part comes.
        open->setGeometry(300 - bar->sizeHint().width(), 200, bar->sizeHint().width(), 30);
        WindowClicks::DoubleClick(open);
        EXPECT_EQ(nOpened, n);
        EXPECT_EQ(bar->value(), 0) << "the second press paged the bar down";
        EXPECT_FALSE(bar->isSliderDown());
    }
    // A double click the bar takes from its first press pages it twice, as it does.
    const QPoint trough = WindowClicks::InWindow(bar, QPoint(bar->width() / 2, bar->height() - 40));
    const int nBefore = bar->value();
    WindowClicks::DoubleClickAt(&window, trough);
    EXPECT_EQ(bar->value(), nBefore + 2 * bar->pageStep());
}

// A confirm button that gives way to the field beside it, as a row's kind
// confirmed by its image: the field slides under the pointer, and Qt gives
// it the focus with the second press of the double click. That press selects
// nothing there: the agent's typing goes where a click of the field puts it,
// twice in a row.
TEST(ActionClicks, TheSecondPressOfADoubleClickIsNoPressOfAFieldThatSlidUnder)
{
    MaskedFieldClick::Install();
    ActionClicks::Install();
    struct TCase {
        const char *sField;
        QString sMask, sText, sTyped, sExpected;
    };
    const TCase vCases[] = {
        {"an empty masked phone", QStringLiteral("(99)99999-9999;_"), QString(), QStringLiteral("11988887777"),
         QStringLiteral("(11)98888-7777")},
        {"a filled note", QString(), QStringLiteral("Ligar amanhã de manhã sem falta"), QStringLiteral("!"),
         QStringLiteral("Ligar amanhã de manhã sem falta!")},
    };
    for (const TCase &c : vCases) {
        SCOPED_TRACE(c.sField);
        QWidget window;
        window.resize(300, 100);
        auto *confirm = new QPushButton(QStringLiteral("✓"), &window);
        auto *field = new QLineEdit(&window);
        field->setInputMask(c.sMask);
        int nConfirmed = 0;
        QObject::connect(confirm, &QPushButton::clicked, confirm, [&] {
            ++nConfirmed;
            confirm->hide();
            field->show();
        });
        window.show();
        ASSERT_TRUE(QTest::qWaitForWindowActive(&window));
        for (int n = 1; n <= 2; ++n) {
            window.setFocus();
            field->hide();
            field->setText(c.sText);
            field->setGeometry(10, 10, 200, 30);
            confirm->setGeometry(100, 10, 30, 30);
            confirm->show();
            WindowClicks::DoubleClick(confirm);
            EXPECT_EQ(nConfirmed, n);
            ASSERT_TRUE(field->hasFocus());
            EXPECT_FALSE(field->hasSelectedText()) << field->selectedText().toStdString();
            QTest::keyClicks(field, c.sTyped);
            EXPECT_EQ(field->text(), c.sExpected);
        }
    }
}

} // namespace action_clicks_test
