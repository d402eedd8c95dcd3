#pragma once

#include <functional>

class QWidget;

// Calls place once now and again each time the control is resized.
void OnResized(QWidget *control, std::function<void()> place);
