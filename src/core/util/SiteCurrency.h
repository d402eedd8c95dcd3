#pragma once

#include <QString>

// The currency of the site the program runs at, whatever the agent's
// language: the machine's own locale's; on a machine whose locale is C or
// POSIX, the currency of the agent's country (its dialling code, read at the
// login). Empty when neither tells.
namespace SiteCurrency {

QString Symbol();

// The site names a country whose currency is not known here: amounts then
// carry no sign, rather than the sign of the agent's language.
bool SignUnknown();

} // namespace SiteCurrency
