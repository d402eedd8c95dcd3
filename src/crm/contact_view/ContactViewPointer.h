#pragma once

#include <QString>

#include <functional>

class QWidget;

// The pointer events of a contact view's controls. Every handler runs under
// the main window's guard: a failure is logged under "TfrmPrincipal." and the
// handler's name and goes no further.
namespace ContactViewPointer {

// Runs a handler of the main window under its guard.
void Handler(const QString &sName, const std::function<void()> &body);
// A left click on a control without a click signal of its own (labels).
void OnClick(QWidget *control, std::function<void()> onClick);
// A left click on a panel where none of its controls lies.
void OnBareClick(QWidget *control, std::function<void()> onClick);
// The input focus leaving a control.
void OnExit(QWidget *control, const QString &sName, std::function<void()> onExit);
// The pointer entering and leaving a control, each under its own handler name.
void OnHover(QWidget *control, const QString &sEnter, std::function<void()> onEnter, const QString &sLeave,
             std::function<void()> onLeave);

} // namespace ContactViewPointer
