/*
 * Works the call's wrap-up panel as an agent would, with clicks and typed keys, and reports what
 * it sees as FACT lines. The script functions build lists of steps, each a name, a condition to
 * wait for and an action; an action usually brings about the next step's condition, so their order
 * matters. Controls are looked up by name at each use, and the small state helpers turn
 * visibility, focus and geometry into 1 and 0 flags for those lines.
 */
#include "WrapUpHand.h"

#include "DriverTools.h"
#include "WorkingAgent.h"

#include <QAbstractItemView>
#include <QApplication>
#include <QComboBox>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QScreen>
#include <QTest>

namespace WrapUpHand {

using DriverTools::Say;
using WorkingAgent::Control;
using WorkingAgent::InState;

namespace {

// Keys go where the keyboard sends them: to an open list first, else to the focus.
void Type(const QString &sKeys)
{
    // keyClicks delivers straight to the widget it is given, so the precedence of an open popup
    // over the focus has to be chosen here.
    QWidget *target = QApplication::activePopupWidget();
    QTest::keyClicks(target ? target : QApplication::focusWidget(), sKeys);
}

// "<focus in the control> <a list down>".
QString FocusAndPopup(const char *name)
{
    const QWidget *control = Control<QWidget>(name);
    // A control that is not found reads as unfocused. "1 0" means the control has the focus and no
    // popup is up.
    return QStringLiteral("%1 %2").arg(control && control->hasFocus()).arg(QApplication::activePopupWidget() != nullptr);
}

QRect OnScreen(const QWidget *widget)
{
    // Global coordinates let widgets with different parents, or in different windows, be compared.
    return QRect(widget->mapToGlobal(QPoint(0, 0)), widget->size());
}

} // namespace

QComboBox *List(const char *name)
{
    return Control<QComboBox>(name);
}

bool ListOpen(const char *name)
{
    const QComboBox *list = List(name);
    return list && list->view()->isVisible();
}

QString ListState(const char *name)
{
    const QComboBox *list = List(name);
    // An empty choice becomes "-" so that the first field is never blank: nothing chosen in an
    // open list gives "- 1". The list must exist here, while ListOpen takes a missing one as
    // closed.
    return QStringLiteral("%1 %2").arg(list->currentText().isEmpty() ? QStringLiteral("-") : list->currentText()).arg(ListOpen(name));
}

void ClickItem(const char *name, const QString &sItem)
{
    QComboBox *list = List(name);
    const int nItem = list->findText(sItem);
    // findText gives -1 when no item matches. A closed list counts as missing too, since there is
    // no item on the screen to click.
    if (nItem < 0 || !list->view()->isVisible()) {
        Say(QStringLiteral("FACT missing %1 %2").arg(QString::fromLatin1(name), sItem));
        return;
    }
    QAbstractItemView *view = list->view();
    // visualRect is in the viewport's coordinates, so the click must go to the viewport and not to
    // the view.
    DriverTools::ClickAtTheWindow(view->viewport(), view->visualRect(list->model()->index(nItem, 0)).center());
}

QWidget *Calendar()
{
    return Control<QWidget>("calTelephonyCallClassDate");
}

QString CalendarState()
{
    const QWidget *calendar = Calendar();
    const QWidget *bar = Control<QWidget>("pnlTelephonyCallClassificationSlideBar");
    const QRect place = calendar->frameGeometry();
    const QRect screen = calendar->screen()->availableGeometry();
    // A bar that is absent or hidden cannot cover the calendar, so it counts as clear.
    const bool bClear = !bar || !bar->isVisible() || !OnScreen(bar).intersects(place);
    return QStringLiteral("%1 %2 %3").arg(calendar->isVisible()).arg(screen.contains(place)).arg(bClear);
}

void AnswerAndPickTheQueue(std::vector<Step> &vSteps, const QString &sQueue)
{
    // The steps run after this function has returned, so the queue's name is captured by value.
    vSteps.insert(vSteps.end(), {
        {"ringing", [] { return InState(STATE_RINGING); }, [] { WorkingAgent::Click("imgTelephonyCallRingingAnswer"); }},
        {"wrap-up", WorkingAgent::ClassificationPanelReady,
         [] { DriverTools::ClickAtTheWindow(List("cboTelephonyCallClassQueue")); }},
        {"queues-open", [] { return ListOpen("cboTelephonyCallClassQueue"); },
         [sQueue] { ClickItem("cboTelephonyCallClassQueue", sQueue); }},
    });
}

std::vector<Step> NoteScript(std::function<void()> customerCalls)
{
    std::vector<Step> vSteps = WorkingAgent::StartTheDay(std::move(customerCalls));
    AnswerAndPickTheQueue(vSteps, QStringLiteral("Fila Vendas"));
    // The three "dropped" steps wait for lists that no earlier step here clicks open; each pick
    // must be followed by the next list dropping down by itself.
    vSteps.insert(vSteps.end(), {
        {"classifications-dropped", [] { return ListOpen("cboTelephonyCallClassClassification"); },
         [] { ClickItem("cboTelephonyCallClassClassification", QStringLiteral("Venda")); }},
        {"subclassifications-dropped", [] { return ListOpen("cboTelephonyCallClassSubClassification"); },
         [] { ClickItem("cboTelephonyCallClassSubClassification", QStringLiteral("Retornar")); }},
        {"kinds-dropped", [] { return ListOpen("cboTelephonyCallClassSchedule"); },
         [] {
             DriverTools::ClickAtTheWindow(Control<QWidget>("memTelephonyCallClassObservation"));
             // Lets the event loop handle the click before focus and popup are read.
             QTest::qWait(100);
             Say(QStringLiteral("FACT note-clicked ") + FocusAndPopup("memTelephonyCallClassObservation"));
             Type(QStringLiteral("Cliente pede retorno amanha"));
             Say(QStringLiteral("FACT note ") + Control<QPlainTextEdit>("memTelephonyCallClassObservation")->toPlainText());
             Say(QStringLiteral("FACT kind ") + ListState("cboTelephonyCallClassSchedule"));
             // Outlasts the double-click interval so the next click counts as a new single one; an
             // interval of 400 ms gives a wait of 450.
             QTest::qWait(QApplication::doubleClickInterval() + 50);
             DriverTools::ClickAtTheWindow(List("cboTelephonyCallClassSchedule"));
         }},
        {"kinds-open", [] { return ListOpen("cboTelephonyCallClassSchedule"); },
         [] { ClickItem("cboTelephonyCallClassSchedule", QStringLiteral("Grupo")); }},
        {"calendar", [] { return Calendar() && Calendar()->isVisible(); },
         [] {
             auto *hour = Control<QLineEdit>("txtTelephonyCallClassHour");
             Say(QStringLiteral("FACT calendar-over-hour %1").arg(Calendar()->frameGeometry().intersects(OnScreen(hour))));
             WorkingAgent::Shot("KYT_CLASSIFY_SHOTS", QStringLiteral("ClassifyCallGroupCalendar.png"));
             // The calendar has a window of its own, so Escape goes to that window, and before the
             // click on the hour, which it may cover.
             QTest::keyClick(Calendar()->windowHandle(), Qt::Key_Escape);
             // Four pixels inside the right edge at mid-height: a field of 60 by 24 is clicked at
             // 56, 12.
             DriverTools::ClickAtTheWindow(hour, QPoint(hour->width() - 4, hour->height() / 2));
             Type(QStringLiteral("1730"));
             Say(QStringLiteral("FACT hour ") + hour->displayText());
             DriverTools::ClickAtTheWindow(Control<QWidget>("cmdTelephonyCallClassSave"));
         }},
        {"classified", [] { return InState(STATE_ONLINE) && !WorkingAgent::Classifying(); }, [] {}},
    });
    // The last step has an empty action: it only waits for the agent to be online with the
    // classifying over.
    return vSteps;
}

}
