/*
 * Turns a procedure call into one line of SQL with its values written in. Literal renders each
 * parameter; the result then stands in the argument list itself or, for a MySQL output parameter,
 * moves into a SET ahead of the CALL while its variable takes the place. Values and output
 * variables are paired by position, so both lists must keep the same order.
 */
#include "core/db/ProcedureCallText.h"

#include "core/util/sql/SqlQuote.h"
#include "platform/db/StoredProcedure.h"

#include <QDateTime>
#include <QRegularExpression>
#include <QStringList>

namespace {

QString Literal(const QVariant &value, int nType)
{
    // Tested before the type, because a null that carries a type would otherwise read as that
    // type's default, such as 0 for an int.
    if (value.isNull())
        return QStringLiteral("NULL");
    switch (value.typeId()) {
    case QMetaType::Bool:
        return value.toBool() ? QStringLiteral("1") : QStringLiteral("0");
    case QMetaType::Int:
    case QMetaType::UInt:
    case QMetaType::Long:
    case QMetaType::ULong:
    case QMetaType::LongLong:
    case QMetaType::ULongLong:
    case QMetaType::Short:
    case QMetaType::UShort:
    case QMetaType::Double:
    case QMetaType::Float:
        return value.toString();
    case QMetaType::QDateTime:
        return SqlQuote::text(value.toDateTime().toString(QStringLiteral("yyyy-MM-dd HH:mm:ss")), nType);
    case QMetaType::QDate:
        return SqlQuote::text(value.toDate().toString(QStringLiteral("yyyy-MM-dd")), nType);
    default:
        return SqlQuote::text(value.toString(), nType);
    }
}

} // namespace

QString ProcedureCallText(const StoredProcedure &procedure, int nType)
{
    const QList<QVariant> &vValues = procedure.Params();
    const QList<QString> &vOutVariables = procedure.OutVariables();
    QStringList vArguments;
    QStringList vAssignments;
    for (qsizetype n = 0; n < vValues.size(); ++n) {
        const QString sLiteral = Literal(vValues[n], nType);
        // A variable with any other name is refused by the call itself.
        static const QRegularExpression plainName(QStringLiteral("^[A-Za-z_][A-Za-z0-9_]*$"));
        // Past the end of the list value() answers an empty name, which fails the pattern, so that
        // parameter is written as a plain literal.
        const QString sVariable = vOutVariables.value(n);
        if (nType == 1 || !plainName.match(sVariable).hasMatch()) {
            vArguments.append(sLiteral);
            continue;
        }
        vAssignments.append(QLatin1Char('@') + sVariable + QStringLiteral(" = ") + sLiteral);
        vArguments.append(QLatin1Char('@') + sVariable);
    }
    if (nType == 1)
        return QStringLiteral("EXEC ") + procedure.Name() +
               (vArguments.isEmpty() ? QString() : QLatin1Char(' ') + vArguments.join(QStringLiteral(", "))) +
               QLatin1Char(';');
    // With 5 as a plain value and a null whose variable is r, the text becomes "SET @r = NULL;
    // CALL name(5, @r);".
    const QString sSet = vAssignments.isEmpty() ? QString()
                                                : QStringLiteral("SET ") + vAssignments.join(QStringLiteral(", ")) +
                                                      QStringLiteral("; ");
    return sSet + QStringLiteral("CALL ") + procedure.Name() + QLatin1Char('(') + vArguments.join(QStringLiteral(", ")) +
           QStringLiteral(");");
}
