#pragma once

#include <QChar>
#include <QString>

// The one way a value typed or read from outside enters a statement. Texts
// become complete literals that no content can end early; integers are
// written from integers. Nothing here swallows an error: a failure leaves as
// an exception, so a builder can never send a value unquoted.
class SqlQuote {
public:
    // A quoted literal for the database type of the current connection.
    static QString text(const QString &sValue);

    // A quoted literal for the given database type: MySQL doubles the single
    // quote and escapes backslash, double quote, NUL, CR, LF and ^Z as its
    // client library does; Microsoft SQL Server doubles the single quote.
    static QString text(const QString &sValue, int nType);

    // An integer written as decimal text.
    static QString integer(qint64 nValue);

    // A text that must hold a decimal integer, written back from the integer;
    // throws std::invalid_argument for anything else.
    static QString integer(const QString &sValue);

    // Appends one character of a literal's body, escaped for the database type.
    static void appendEscaped(QString &sOut, QChar ch, int nType);
};
