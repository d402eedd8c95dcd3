#include "platform/ui/controls/ClosedListWheel.h"

#include <QApplication>
#include <QComboBox>
#include <QDateEdit>
#include <QAbstractItemView>
#include <QLineEdit>
#include <QScrollArea>
#include <QScrollBar>
#include <QSpinBox>
#include <QTest>
#include <QVBoxLayout>
#include <QWheelEvent>
#include <QWindow>
#include <QtTest/qtestspontaneevent.h>

#include <gtest/gtest.h>

#include "support/WindowClicks.h"

namespace {

// One notch of the wheel, down, over the middle of a widget, as the window
// system delivers it: to the window, which hands it to the widget under the
// pointer after Qt has given the focus to a widget that takes it by the wheel.
void TurnWheel(QWidget *widget)
{
    const QPointF at(widget->width() / 2.0, widget->height() / 2.0);
    QWindow *window = widget->window()->windowHandle();
    const QPointF global = widget->mapToGlobal(at);
    QWheelEvent wheel(window->mapFromGlobal(global), global, QPoint(), QPoint(0, -120), Qt::NoButton, Qt::NoModifier,
                      Qt::NoScrollPhase, false);
    QSpontaneKeyEvent::setSpontaneous(&wheel);
    QApplication::sendEvent(window, &wheel);
}

// A tall form in a scroll box: a field at the top, then half-way down a list,
// a spin box and a date, each far from the next.
struct TallForm {
    QScrollArea scroll;
    QLineEdit *field = nullptr;
    QComboBox *combo = nullptr;
    QSpinBox *spin = nullptr;
    QDateEdit *date = nullptr;

    TallForm()
    {
        auto *form = new QWidget;
        auto *column = new QVBoxLayout(form);
        field = new QLineEdit(form);
        column->addWidget(field);
        column->addSpacing(600);
        combo = new QComboBox(form);
        combo->addItems({QStringLiteral("um"), QStringLiteral("dois"), QStringLiteral("três")});
        combo->setCurrentIndex(0);
        spin = new QSpinBox(form);
        spin->setValue(5);
        date = new QDateEdit(QDate(2026, 12, 18), form);
        for (QWidget *control : std::initializer_list<QWidget *>{combo, spin, date}) {
            column->addWidget(control);
            column->addSpacing(600);
        }
        scroll.setWidget(form);
        scroll.resize(300, 400);
        scroll.show();
    }

    QString Values() const
    {
        return QStringLiteral("%1 %2 %3").arg(combo->currentText()).arg(spin->value()).arg(date->date().toString(Qt::ISODate));
    }
};

// Whatever holds the focus, the agent scrolling the form over a closed list or
// a spin box scrolls the form and changes nothing: a list or box she clicked
// into and left closed, one the program put the focus in (a new contact's
// first list), one Qt moved the focus to when the field that had it was hidden.
TEST(ClosedListWheel, TheWheelOverAClosedListOrSpinBoxScrollsTheFormAndChangesNothing)
{
    ClosedListWheel::Install();
    enum class Focus { None, ClickedInto, ByTheProgram, ByHiding };
    const std::pair<const char *, Focus> vFocuses[] = {{"no focus", Focus::None},
                                                       {"clicked into", Focus::ClickedInto},
                                                       {"focused by the program", Focus::ByTheProgram},
                                                       {"focused as a field was hidden", Focus::ByHiding}};
    for (const auto &[sFocus, tFocus] : vFocuses) {
        for (const int nControl : {0, 1, 2}) {
            TallForm f;
            QWidget *const vControls[] = {f.combo, f.spin, f.date};
            QWidget *control = vControls[nControl];
            SCOPED_TRACE(std::string(sFocus) + " " + control->metaObject()->className());
            ASSERT_TRUE(QTest::qWaitForWindowActive(&f.scroll));
            // The focus leaves a hidden field for the next control in its chain: the list.
            if (tFocus == Focus::ByHiding) {
                if (control != f.combo)
                    continue;
                WindowClicks::Click(f.field);
                ASSERT_TRUE(f.field->hasFocus());
                f.field->hide();
            }
            f.scroll.ensureWidgetVisible(control);
            if (tFocus == Focus::ClickedInto) {
                WindowClicks::Click(control);
                if (f.combo->view()->isVisible())
                    QTest::keyClick(f.combo->view(), Qt::Key_Escape);
            } else if (tFocus == Focus::ByTheProgram) {
                control->setFocus();
            }
            if (tFocus != Focus::None)
                ASSERT_TRUE(control->hasFocus() || control->isAncestorOf(QApplication::focusWidget()));
            const QString sBefore = f.Values();
            const int nScrolled = f.scroll.verticalScrollBar()->value();

            TurnWheel(control);
            EXPECT_EQ(f.Values(), sBefore) << "the choice stays";
            EXPECT_GT(f.scroll.verticalScrollBar()->value(), nScrolled) << "the form scrolls";
        }
    }
}

} // namespace
