#pragma once

// Qt WebEngine as the embedded browsers' modern engine, in a library of its
// own so that only the programs that install it load the engine.
namespace WebEngineBrowser {

// Installs the engine; before the application object exists. A build without
// Qt WebEngine installs nothing and its browsers stay text browsers.
void Install();

} // namespace WebEngineBrowser
