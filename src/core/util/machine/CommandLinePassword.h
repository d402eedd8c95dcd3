#pragma once

#include <QStringList>

#include <iosfwd>

// A command line is readable by every user of the machine, so the password
// of an automatic login may come from elsewhere: "--password-env=NAME" takes
// it from the environment variable NAME, "--password-stdin" from the first
// line of standard input. Only the program's own command line is read this
// way, never a second start's hand-off (the running instance's input and
// environment are not that start's).
namespace CommandLinePassword {

// The parameters with each password source replaced by "password=" and the
// password it gave (empty when it gave none). A variable that was read is
// removed from the environment, so that programs started later do not
// inherit it.
QStringList Resolve(const QStringList &params, std::istream &input);

// Resolve on standard input.
QStringList Resolve(const QStringList &params);

} // namespace CommandLinePassword
