/*
 * Checks the text that a stored procedure call becomes for each of two database types, with quotes
 * doubled, an empty variant written as NULL and out parameters passed in the way the dialect takes
 * them.
 */
#include "core/db/ProcedureCallText.h"
#include "platform/db/StoredProcedure.h"

#include <gtest/gtest.h>

namespace {

TEST(ProcedureCallText, WritesEveryValueAsALiteralOfTheDialect)
{
    StoredProcedure procedure;
    procedure.SetName(QStringLiteral("spAPIUpdateResponse"));
    procedure.AddParam(7);
    procedure.AddParam(QStringLiteral("it's"));
    procedure.AddParam(QVariant());
    procedure.AddOutParam(QStringLiteral("p_result"), 0);
    // A name that is no plain identifier must not reach the text: type 0 writes @p_result for the
    // parameter above, but the literal 'y' for this one.
    procedure.AddOutParam(QStringLiteral("x); DROP TABLE t; --"), QStringLiteral("y"));
    struct Case {
        int nType;
        const char *sExpected;
    };
    for (const Case &c : {Case{0, "SET @p_result = 0; CALL spAPIUpdateResponse(7, 'it''s', NULL, @p_result, 'y');"},
                          Case{1, "EXEC spAPIUpdateResponse 7, 'it''s', NULL, 0, 'y';"}})
        EXPECT_EQ(ProcedureCallText(procedure, c.nType), QString::fromLatin1(c.sExpected)) << c.nType;
}

} // namespace
