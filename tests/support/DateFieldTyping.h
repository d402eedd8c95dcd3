#pragma once

#include <QCoreApplication>
#include <QDateEdit>
#include <QLineEdit>
#include <QTest>

#include <gtest/gtest.h>

// As the agent corrects a date: a real click between the two digits of the
// day (dd/MM/yyyy), then the digits typed. The field must be shown.
inline void ClickInsideTheDayAndType(QDateEdit *date, const QString &sDigits)
{
    ASSERT_NE(date, nullptr);
    QWidget *window = date->window();
    window->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(window));
    auto *box = date->findChild<QLineEdit *>();
    ASSERT_NE(box, nullptr);
    int nX = 0;
    while (nX < box->width() && box->cursorPositionAt(QPoint(nX, box->height() / 2)) != 1)
        ++nX;
    QTest::mouseClick(box, Qt::LeftButton, {}, QPoint(nX, box->height() / 2));
    ASSERT_EQ(box->cursorPosition(), 1) << "the click lands between the day's digits";
    QCoreApplication::processEvents();
    QTest::keyClicks(date, sDigits);
}
