#pragma once

#include <QAbstractItemView>
#include <QApplication>
#include <QComboBox>
#include <QTest>
#include <QWindow>

#include <gtest/gtest.h>

// A hand on a combo box and its list: clicks at the box's arrow on its
// top-level window, and an item picked on the list's own window.
namespace DroppedListClicks {

// At the arrow (the right end): a list kept open may cover the rest of the box.
inline void ClickTheBox(QWidget *box)
{
    const QPoint arrow(box->width() - 8, box->height() / 2);
    QTest::mouseClick(box->window()->windowHandle(), Qt::LeftButton, {}, box->mapTo(box->window(), arrow));
}

// The pointer moves onto the row, then a press and release on the list's window.
inline void PickRow(QComboBox *box, int nRow)
{
    QAbstractItemView *list = box->view();
    QWidget *popup = list->window();
    const QPoint item = list->viewport()->mapTo(popup, list->visualRect(box->model()->index(nRow, 0)).center());
    QTest::mouseMove(popup->windowHandle(), item);
    QTest::mouseClick(popup->windowHandle(), Qt::LeftButton, {}, item);
}

// The list the program dropped down stays open at the agent's first click on
// its box and takes the item she picks; the next list she opens herself
// closes at a click on its box, as any list does.
inline void ExpectTheFirstClickShowsTheDroppedList(QComboBox *box)
{
    ASSERT_TRUE(box->view()->isVisible()) << "the program dropped the list down";
    ClickTheBox(box);
    EXPECT_TRUE(box->view()->isVisible()) << "the first click on the box closed the list";
    EXPECT_EQ(QApplication::activePopupWidget(), box->view()->window());
    PickRow(box, 1);
    EXPECT_EQ(box->currentIndex(), 1);
    EXPECT_FALSE(box->view()->isVisible());
    // A list the pick dropped down next is put away with Escape first.
    if (QWidget *next = QApplication::activePopupWidget())
        QTest::keyClick(next, Qt::Key_Escape);
    for (const bool bOpen : {true, false}) {
        QTest::qWait(QApplication::doubleClickInterval() + 50);
        ClickTheBox(box);
        EXPECT_EQ(box->view()->isVisible(), bOpen);
    }
}

} // namespace DroppedListClicks
