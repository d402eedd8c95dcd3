#pragma once

#include "DriverScript.h"

#include <QString>

#include <functional>
#include <vector>

class QComboBox;
class QWidget;

// The wrap-up's lists, calendar and fields worked with the mouse and the keys
// as the agent works them, and what the driver says of them.
namespace WrapUpHand {

QComboBox *List(const char *name);
bool ListOpen(const char *name);
// "<chosen item> <list open>" of one of the panel's lists.
QString ListState(const char *name);
// A click on the item of the open list, where the agent sees it.
void ClickItem(const char *name, const QString &sItem);
QWidget *Calendar();
// "<shown> <whole on the screen> <clear of the slide bar>" of the date's calendar.
QString CalendarState();
// The call answered, and at its wrap-up the queue picked from its list with the mouse.
void AnswerAndPickTheQueue(std::vector<Step> &vSteps, const QString &sQueue);
// Venda › Retornar picked with the mouse; with the call-back's kind dropped
// down, a click into the note and the note typed; the group kind picked, its
// calendar put away, a click into the hour the program filled and an hour
// typed; then the save clicked.
std::vector<Step> NoteScript(std::function<void()> customerCalls);

}
