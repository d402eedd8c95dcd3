#pragma once

#include "core/records/Enumerations.h"

#include <functional>

class QWidget;

// The go-back image the trail enables and names, and how a module is
// reopened by its click handler; installed by the main window's navigation.
void SetGoBackButton(QWidget *imgMainHistoryGoBack, std::function<void(TMainModuleType_OPT)> reopenModule);
