/*
 * Checks CallStatement, which runs a function that returns a code and turns the code into a bool,
 * log lines and, for an error, a notice to the agent. The functions passed in are lambdas with
 * fixed codes, so an outcome doesn't depend on a real statement. One test body runs over a table
 * of codes and notice kinds; a separate test covers the line for an empty read and the text of an
 * exception.
 */
#include "ConfigFixture.h"

#include "config/statements/ControllerStatementCall.h"
#include "core/records/Variables.h"

#include <stdexcept>

namespace {

// One text for each language: nLanguage 1 picks the second, and the code is appended at its end,
// as in "ErrCod.: -2".
constexpr TTextTriple MSG_PROBE{{u"9999 - Falha na leitura. ErrCod.: ", u"9999 - Read failed. ErrCod.: ",
                                 u"9999 - Fallo de lectura. ErrCod.: "}};

// One row of the table: the code to return and the notice asked for, then the result and the
// message expected.
struct Outcome {
    const char *sName;
    int nCode;
    FailureNotice tNotice;
    bool bResult;
    const char *sLoggedMessage; // empty: no message
};

class ControllerStatementCallTest : public ConfigFixture, public ::testing::WithParamInterface<Outcome>
{};

TEST_P(ControllerStatementCallTest, LogsAroundTheExecutorAndReportsFailuresWithTheCode)
{
    const Outcome &c = GetParam();
    nLanguage = 1;
    // A value that no case returns, so an output left unwritten shows up in the comparison.
    int nCode = 12345;
    EXPECT_EQ(CallStatement({QStringLiteral("Login"), QStringLiteral("GetProbeConf"), &MSG_PROBE, c.tNotice},
                            [&] { return c.nCode; }, &nCode),
              c.bResult);
    // The code goes out through the pointer on success as well as on failure.
    EXPECT_EQ(nCode, c.nCode);
    EXPECT_EQ(LogLinesWith(QStringLiteral("VERBOSE[003] TValidate.Login: Before calling GetProbeConf process.")).size(), 1);
    EXPECT_EQ(LogLinesWith(QStringLiteral("TValidate.Login: After calling GetProbeConf process. (Returned: %1)")
                               .arg(c.nCode))
                  .size(),
              1);
    // The message is empty in two cases: success, and -3, which gives false but is no error and so
    // brings no warning.
    const QString sMessage = QString::fromUtf8(c.sLoggedMessage);
    if (sMessage.isEmpty()) {
        EXPECT_TRUE(LogLinesWith(QStringLiteral("WARNING[001] TValidate.Login")).isEmpty());
    } else {
        EXPECT_EQ(LogLinesWith(QStringLiteral("WARNING[001] TValidate.Login: ") + sMessage).size(), 1);
    }
    // The notice may appear only in the place the case asked for. The other places are checked to
    // be empty, so a message shown twice fails as well.
    const bool bBox = c.tNotice == FailureNotice::MessageBox && !sMessage.isEmpty();
    // This has to stop the test on a mismatch, because the message is read by index below.
    ASSERT_EQ(notifier->messages.size(), bBox ? 1 : 0);
    if (bBox) {
        EXPECT_EQ(notifier->messages[0].sText, sMessage);
    }
    EXPECT_EQ(notifier->trayMessages.size(), c.tNotice == FailureNotice::TrayBalloon && !sMessage.isEmpty() ? 1 : 0);
    const bool bComposed = c.tNotice == FailureNotice::ComposedMessage && !sMessage.isEmpty();
    ASSERT_EQ(MyComposedMessage.nMsgPos, bComposed ? 1 : 0);
    if (bComposed) {
        EXPECT_EQ(MyComposedMessage.sMsgs.value(0), sMessage);
    }
}

// The last argument names each instance after its sName, so these names must be unique and made of
// letters and digits.
INSTANTIATE_TEST_SUITE_P(
    Codes, ControllerStatementCallTest,
    ::testing::Values(Outcome{"Success", 0, FailureNotice::MessageBox, true, ""},
                      Outcome{"NoRows", -3, FailureNotice::MessageBox, false, ""},
                      Outcome{"EmptyText", -1, FailureNotice::LogOnly, false, "9999 - Read failed. ErrCod.: -1"},
                      Outcome{"FailedStatement", -2, FailureNotice::MessageBox, false, "9999 - Read failed. ErrCod.: -2"},
                      Outcome{"FailedInTray", -2, FailureNotice::TrayBalloon, false, "9999 - Read failed. ErrCod.: -2"},
                      Outcome{"Exception", -99, FailureNotice::ComposedMessage, false,
                              "9999 - Read failed. ErrCod.: -99"}),
    [](const auto &param) { return std::string(param.param.sName); });

using ControllerStatementGuardTest = ConfigFixture;

TEST_F(ControllerStatementGuardTest, ReadsLogNoFieldsFoundAndExceptionsStayInside)
{
    EXPECT_FALSE(CallStatement({QStringLiteral("Login"), QStringLiteral("GetUsersConf"), &MSG_PROBE}, [] { return -3; }));
    EXPECT_EQ(LogLinesWith(QStringLiteral("TValidate.Login: No fields found.")).size(), 1);
    // The false at the end turns off the line about no fields found; the result is false all the
    // same.
    EXPECT_FALSE(CallStatement({QStringLiteral("UpdateProbe"), QStringLiteral("UpdateProbe"), &MSG_PROBE,
                                FailureNotice::LogOnly, false},
                               [] { return -3; }));
    EXPECT_TRUE(LogLinesWith(QStringLiteral("TValidate.UpdateProbe: No fields found.")).isEmpty());

    // The exception must not get out of CallStatement: its text goes into an error line and the
    // call returns false.
    EXPECT_FALSE(CallStatement({QStringLiteral("Login"), QStringLiteral("GetUsersConf"), &MSG_PROBE},
                               []() -> int { throw std::runtime_error("lost"); }));
    EXPECT_EQ(LogLinesWith(QStringLiteral("ERROR[000] TValidate.Login: Error: lost during Login Process.")).size(), 1);
}

} // namespace
