#pragma once

#include "platform/ui/browser/PageView.h"

#include <QString>

class QWidget;

// The modern page engine of the embedded browsers. A program that wants one
// installs it before its application object exists (the program installs Qt
// WebEngine, see platform/browser); until then every browser is a text browser.
namespace BrowserEngine {

struct Backend {
    void (*prepareApplication)();
    bool (*isAvailable)();
    QString (*description)();
    PageView *(*createPage)(QWidget *parent, const PageView::Events &events);
};

// Makes backend the modern engine of every browser made from now on.
void Install(const Backend *backend);

// Before the application object exists: what the engine needs of it.
void PrepareApplication();

// Whether pages can be shown by the modern engine: installed, and its page
// process too.
bool IsAvailable();

// The engine's name and version for the log.
QString Description();

// A page of the modern engine inside parent, or nullptr when it is not available.
PageView *CreatePage(QWidget *parent, const PageView::Events &events);

} // namespace BrowserEngine
