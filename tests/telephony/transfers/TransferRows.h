#pragma once

#include <QRegularExpression>
#include <QStringList>

// The transfer steps among agent-history records ("TEL_XFER_BLIND|START",
// "PABX|HANGUP"), oldest first.
inline QStringList TransferSteps(const QStringList &vHistory)
{
    QStringList vSteps;
    static const QRegularExpression step(QStringLiteral("\\|(TEL_XFER_\\w+\\|\\w+|PABX\\|HANGUP)\\|"));
    for (const QString &sRow : vHistory)
        if (const auto match = step.match(sRow); match.hasMatch())
            vSteps.append(match.captured(1));
    return vSteps;
}
