#include "platform/ui/controls/MaskedFieldClick.h"

#include "support/WindowClicks.h"

#include <QApplication>
#include <QLineEdit>
#include <QTest>
#include <QVBoxLayout>

#include <gtest/gtest.h>

namespace {

// Where the cursor stands, to aim a click between two digits.
struct Field : QLineEdit {
    using QLineEdit::QLineEdit;
    using QLineEdit::cursorRect;
};

// A window with a field to come from and a masked field, shown and active.
struct TwoFields {
    QWidget window;
    QLineEdit *other = new QLineEdit(&window);
    Field *field = new Field(&window);

    TwoFields(const QString &sMask, const QString &sText)
    {
        auto *column = new QVBoxLayout(&window);
        column->addWidget(other);
        column->addWidget(field);
        field->setInputMask(sMask);
        field->setText(sText);
        window.show();
    }
};

// A click into a masked field, then digits typed: into a field the click
// entered, filled or empty, or one the program put the focus in, the digits
// go in from its start; in the field the agent is editing (she has typed in
// it), the click places the cursor, here at a digit she then types over, as
// the field does by itself.
TEST(MaskedFieldClick, DigitsTypedAfterAClickReplaceAFilledFieldTheClickEntered)
{
    MaskedFieldClick::Install();
    enum class Before { Elsewhere, PutThereByTheProgram, Editing };
    struct Case {
        const char *sName;
        QString sMask;
        QString sFilled;
        Before tBefore;
        QString sTyped;
        QString sShown;
    };
    const Case vCases[] = {
        {"a filled date", QStringLiteral("99/99/9999; "), QStringLiteral("18/12/2026"), Before::Elsewhere, QStringLiteral("24122026"),
         QStringLiteral("24/12/2026")},
        {"a filled hour", QStringLiteral("90:00; "), QStringLiteral("05:30"), Before::Elsewhere, QStringLiteral("1030"),
         QStringLiteral("10:30")},
        {"a filled CPF", QStringLiteral("999.999.999-99;_"), QStringLiteral("12345678909"), Before::Elsewhere,
         QStringLiteral("98765432100"), QStringLiteral("987.654.321-00")},
        {"an empty hour", QStringLiteral("90:00; "), QString(), Before::Elsewhere, QStringLiteral("0915"), QStringLiteral("09:15")},
        {"an hour the program put her in", QStringLiteral("90:00; "), QStringLiteral("05:30"),
         Before::PutThereByTheProgram, QStringLiteral("1030"), QStringLiteral("10:30")},
        {"an hour being edited", QStringLiteral("90:00; "), QStringLiteral("05:30"), Before::Editing, QStringLiteral("4"),
         QStringLiteral("05:34")},
    };
    for (const Case &c : vCases) {
        SCOPED_TRACE(c.sName);
        TwoFields shown(c.sMask, c.sFilled);
        QLineEdit *other = shown.other;
        Field *field = shown.field;
        ASSERT_TRUE(QTest::qWaitForWindowActive(&shown.window));
        if (c.tBefore == Before::Elsewhere) {
            other->setFocus();
        } else {
            field->setFocus();
            if (c.tBefore == Before::Editing)
                QTest::keyClick(field, Qt::Key_Left);
        }
        // Just before the last digit.
        field->setCursorPosition(field->displayText().size() - 1);
        const QPoint lastDigit(field->cursorRect().center().x() - 1, field->height() / 2);
        WindowClicks::Click(field, lastDigit);
        ASSERT_TRUE(field->hasFocus());
        QTest::keyClicks(field, c.sTyped);
        EXPECT_EQ(field->displayText(), c.sShown);
    }
}

// A save the program refused puts the agent in the empty masked field it
// names, after the field's text was set (which leaves the cursor past the
// last place): the digits she types go in from the field's start.
TEST(MaskedFieldClick, DigitsFillAnEmptyFieldTheProgramPutTheAgentIn)
{
    MaskedFieldClick::Install();
    TwoFields shown(QStringLiteral("999.999.999-99;_"), QString());
    QLineEdit *field = shown.field;
    ASSERT_TRUE(QTest::qWaitForWindowActive(&shown.window));
    shown.other->setFocus();
    field->setCursorPosition(field->displayText().size());
    field->setFocus();
    QTest::keyClicks(field, QStringLiteral("52998224725"));
    EXPECT_EQ(field->displayText(), QStringLiteral("529.982.247-25"));
}

} // namespace
