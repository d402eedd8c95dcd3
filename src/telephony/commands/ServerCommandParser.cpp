/*
 * Reads a NOTIFY text line by line into a TServerCommandMessage and converts its variables to and
 * from the "#" form. Markers are looked for in a capitalised copy of each line, while values are
 * cut from the line as received and keep their letter case. For the command, the request id and
 * the destination the first matching line counts; variable lines add up.
 */
#include "telephony/commands/ServerCommandParser.h"

#include <QRegularExpression>

namespace ServerCommandParser {

namespace {

// The platform names itself "Kyt" in quotes; these spacings and no others.
const QStringList FromForms = {QStringLiteral("FROM: \"KYT\" <SIP:"), QStringLiteral("FROM: \"KYT\"<SIP:"),
                               QStringLiteral("FROM:\"KYT\"<SIP:")};

// The second colon-separated piece of the line, trimmed (empty when none).
QString SecondPiece(const QString &sLine)
{
    // Whatever follows a second colon is cut: "KytDest: a:b" gives "a".
    return sLine.section(QLatin1Char(':'), 1, 1).trimmed();
}

}

QString AsciiUpper(const QString &sText)
{
    // Accented letters stay as they are and the length never changes, whatever the system's
    // language.
    QString sUpper = sText;
    for (QChar &c : sUpper)
        if (c >= QLatin1Char('a') && c <= QLatin1Char('z'))
            c = QChar(c.unicode() - 'a' + 'A');
    return sUpper;
}

QStringList VariablePieces(const QString &sVariables)
{
    // Splitting an empty text would give one empty piece, not an empty list.
    if (sVariables.isEmpty())
        return {};
    return sVariables.split(QLatin1Char('#'));
}

TServerCommandMessage Parse(const QString &sText, const QString &sSipUser)
{
    // "\r\n" stands first so that the pair counts as one break and leaves no empty line between.
    static const QRegularExpression LineBreak(QStringLiteral("\r\n|\r|\n"));
    // The closing "@" makes the user match in full: user 100 is found in "To: <sip:100@" but not
    // in "To: <sip:1001@".
    const QString sToForm = QStringLiteral("TO: <SIP:") + AsciiUpper(sSipUser) + QLatin1Char('@');
    TServerCommandMessage msg;
    for (const QString &sLine : sText.split(LineBreak)) {
        const QString sUpper = AsciiUpper(sLine);
        if (!msg.bFromFound)
            for (const QString &sForm : FromForms)
                msg.bFromFound = msg.bFromFound || sUpper.contains(sForm);
        if (!msg.bToFound)
            msg.bToFound = sUpper.contains(sToForm);
        if (!msg.bCommandFound && sUpper.contains(QStringLiteral("KYTCMND:"))) {
            msg.bCommandFound = true;
            msg.sCommand = SecondPiece(sLine);
        }
        if (!msg.bRequestIDFound && sUpper.contains(QStringLiteral("KYTREQUESTID:"))) {
            msg.bRequestIDFound = true;
            msg.sRequestID = SecondPiece(sLine);
        }
        if (!msg.bDestFound && sUpper.contains(QStringLiteral("KYTDEST:"))) {
            msg.bDestFound = true;
            msg.sDest = SecondPiece(sLine);
        }
        if (sUpper.contains(QStringLiteral("KYTVAR"))) {
            // Checked before the line is split, so a malformed line past the limit counts as extra
            // and not as malformed.
            if (static_cast<int>(msg.vVariables.size()) == TServerCommandMessage::nMaxVariables) {
                ++msg.nExtraVariables;
                continue;
            }
            // "KytVar: COD:123" gives the name "COD" and the value "123"; pieces after the third
            // are ignored.
            const QStringList vPieces = sLine.split(QLatin1Char(':'));
            if (vPieces.size() < 3) {
                ++msg.nMalformedVariables;
                // Stored with an empty value, so the variable keeps its place in the order, but it
                // does not set bHasVariables.
                msg.vVariables.emplace_back(vPieces.size() > 1 ? vPieces[1].trimmed() : QString(), QString());
                continue;
            }
            msg.vVariables.emplace_back(vPieces[1].trimmed(), vPieces[2].trimmed());
            msg.bHasVariables = true;
        }
    }
    return msg;
}

}

QString TServerCommandMessage::VariableText() const
{
    if (!bRequestIDFound || !bDestFound || !bHasVariables)
        return {};
    QString sText;
    // An empty value still gets its "#", so names and values stay in step: A without a value and B
    // with 2 give "#A##B#2".
    for (const auto &[sName, sValue] : vVariables)
        sText += QLatin1Char('#') + sName + QLatin1Char('#') + sValue;
    return sText;
}
