#pragma once

#include "platform/ui/PageView.h"

#include <QString>

class QWidget;

// The modern page engine (Qt WebEngine) when the program was built with it.
namespace BrowserEngine {

// Before the application object exists: what the engine needs of it.
void PrepareApplication();

// Whether pages can be shown by the modern engine: built in, and its page
// process installed.
bool IsAvailable();

// The engine's name and version for the log.
QString Description();

// A page of the modern engine inside parent, or nullptr when it is not available.
PageView *CreatePage(QWidget *parent, const PageView::Events &events);

} // namespace BrowserEngine
