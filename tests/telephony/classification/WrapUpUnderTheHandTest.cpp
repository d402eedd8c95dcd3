// The wrap-up worked with the mouse and the keyboard as the agent works it:
// the lists the program drops down, the note, the call-back's calendar and
// its hour, read back from what the save recorded.
#include "ClassificationFixture.h"
#include "PanelWindow.h"

#include "core/records/Variables.h"
#include "platform/ui/controls/MaskedFieldClick.h"
#include "platform/ui/look/ApplicationStyle.h"
#include "support/DroppedListClicks.h"
#include "support/WindowClicks.h"
#include "telephony/calls/ValidateTelephony.h"

#include <QAbstractItemView>
#include <QApplication>
#include <QCalendarWidget>
#include <QComboBox>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QScopeGuard>
#include <QTest>

namespace {

class WrapUpUnderTheHandTest : public ClassificationFixture
{
protected:
    void SetUp() override
    {
        ClassificationFixture::SetUp();
        ApplicationStyle::Install();
        MaskedFieldClick::Install();
        ValidateTelephony = controller.get();
        window = std::make_unique<QWidget>();
        panel = ShowPanelIn(*window);
        window->activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(window.get()));
        MyAppControl.MyTelephonyInfo.bInCallClassification = true;
    }

    void TearDown() override
    {
        while (QWidget *popup = QApplication::activePopupWidget())
            popup->close();
        window.reset();
        ValidateTelephony = nullptr;
        ClassificationFixture::TearDown();
    }

    // Keys go where the keyboard sends them: to an open list first, else to the focus.
    static void Type(const QString &sKeys)
    {
        QWidget *target = QApplication::activePopupWidget();
        QTest::keyClicks(target ? target : QApplication::focusWidget(), sKeys);
    }

    // The box clicked, unless its list is down already, and the item picked on the list.
    static void Pick(QComboBox *list, const QString &sItem)
    {
        if (!list->view()->isVisible()) {
            QTest::qWait(QApplication::doubleClickInterval() + 50);
            DroppedListClicks::ClickTheBox(list);
        }
        ASSERT_TRUE(QTest::qWaitFor([list] { return list->view()->isVisible(); })) << list->objectName().toStdString();
        DroppedListClicks::PickRow(list, list->findText(sItem));
        ASSERT_EQ(list->currentText(), sItem);
    }

    std::unique_ptr<QWidget> window;
    CallClassificationPanel *panel = nullptr;
};

} // namespace

// Venda › Retornar drops the call-back's kind down. The agent clicks into the
// note instead: the click reaches the note, no list drops again, and what she
// types is the note. She then picks the group call-back, whose calendar leaves
// the hour in sight, clicks into the hour the program filled while the
// calendar is still up and types hers, and saves: the stored row holds her
// note and her hour.
TEST_F(WrapUpUnderTheHandTest, AClickIntoTheNoteWhileAListIsDownTakesTheNoteAndTheHourTypedIsStored)
{
    const auto done = qScopeGuard([] { MyAppControl.MyTelephonyInfo.bInCallClassification = false; });
    panel->SetWindowLanguage();
    panel->StartClassification({QStringLiteral("Fila Vendas")}, QStringLiteral("Fila Vendas"));
    Pick(panel->cboTelephonyCallClassClassification, QStringLiteral("Venda"));
    Pick(panel->cboTelephonyCallClassSubClassification, QStringLiteral("Retornar"));
    QComboBox *kind = panel->cboTelephonyCallClassSchedule;
    ASSERT_TRUE(kind->view()->isVisible()) << "the call-back's kind dropped down";

    QPlainTextEdit *note = panel->memTelephonyCallClassObservation;
    WindowClicks::Click(note);
    QTest::qWait(50);
    EXPECT_EQ(QApplication::activePopupWidget(), nullptr) << "no list is down";
    EXPECT_TRUE(note->hasFocus());
    const QString sNote = QStringLiteral("Cliente pede retorno amanha.");
    Type(sNote);
    EXPECT_EQ(note->toPlainText(), sNote);
    EXPECT_EQ(kind->currentIndex(), -1) << "nothing picked unseen";

    Pick(kind, QStringLiteral("Grupo"));
    auto *calendar = panel->findChild<QCalendarWidget *>(QStringLiteral("calTelephonyCallClassDate"));
    ASSERT_TRUE(QTest::qWaitFor([calendar] { return calendar->isVisible(); }));
    QLineEdit *hour = panel->txtTelephonyCallClassHour;
    EXPECT_FALSE(calendar->frameGeometry().intersects(QRect(hour->mapToGlobal(QPoint(0, 0)), hour->size())))
        << "the calendar covers the hour";
    ASSERT_EQ(hour->displayText(), QStringLiteral("10:15")) << "the program filled the hour";
    // The calendar the program opened is still up: her click into the hour
    // puts it away and the hour takes what she types.
    const QWindow *calendarWindow = calendar->windowHandle();
    ASSERT_TRUE(QTest::qWaitFor([calendarWindow] { return QGuiApplication::focusWindow() == calendarWindow; }));
    const QString sTyped = QStringLiteral("1730");
    WindowClicks::Click(hour, QPoint(hour->width() - 4, hour->height() / 2));
    EXPECT_FALSE(calendar->isVisible());
    EXPECT_TRUE(hour->hasFocus());
    Type(sTyped);
    EXPECT_EQ(hour->displayText(), sTyped.left(2) + u':' + sTyped.mid(2));
    WindowClicks::Click(panel->cmdTelephonyCallClassSave);

    EXPECT_TRUE(Boxes().isEmpty()) << Boxes().join(u'|').toStdString();
    const QList<QStringList> vStored = StoredClassifications();
    ASSERT_EQ(vStored.size(), 1);
    EXPECT_EQ(vStored.first().value(Stored::Obs), sNote);
    EXPECT_EQ(vStored.first().value(Stored::AgendaTipo), QStringLiteral("G"));
    EXPECT_EQ(vStored.first().value(Stored::AgendaHora), sTyped.left(2) + u':' + sTyped.mid(2));
}
