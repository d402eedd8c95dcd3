#pragma once

#include <QLocale>

// The agent's language for what Qt itself writes: the buttons of message
// boxes, the file dialog, the month and day names of every calendar and date
// box, and the numbers and money the program formats with the default locale.
namespace AgentLanguage {

// The locale of a language index (BR, US, ES); any other index is BR.
QLocale LocaleOf(int nLanguageIndex);

// Makes the language's locale the default and loads Qt's own translations
// for it (Debian's qt6-translations-l10n), then tells every window, so that
// widgets already built take the new locale. Called wherever the program's
// language is chosen: at start-up and at each login.
void Apply(int nLanguageIndex);

} // namespace AgentLanguage
