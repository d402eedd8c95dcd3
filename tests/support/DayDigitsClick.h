#pragma once

#include <QCoreApplication>
#include <QDateEdit>
#include <QLineEdit>
#include <QTest>

#include <gtest/gtest.h>

// A real click between the two digits of a date field's day, where an agent
// puts the cursor to type another day, then the digits typed.
inline void ClickInsideTheDayAndType(QDateEdit &date, const QString &sDigits)
{
    auto *box = date.findChild<QLineEdit *>();
    ASSERT_NE(box, nullptr);
    int nX = 0;
    while (nX < box->width() && box->cursorPositionAt(QPoint(nX, box->height() / 2)) != 1)
        ++nX;
    QTest::mouseClick(box, Qt::LeftButton, {}, QPoint(nX, box->height() / 2));
    ASSERT_EQ(box->cursorPosition(), 1) << "the click lands between the day's digits";
    QCoreApplication::processEvents();
    QTest::keyClicks(&date, sDigits);
}
