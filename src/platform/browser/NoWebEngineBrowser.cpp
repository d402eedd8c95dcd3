/*
 * Stands in for the engine's installer and registers no engine.
 */
#include "platform/browser/WebEngineBrowser.h"

void WebEngineBrowser::Install() {}
