#pragma once

#include "core/records/TextTriple.h"

#include <QString>

#include <functional>

// Where a failed statement's message reaches the agent besides the log.
enum class FailureNotice { LogOnly, MessageBox, TrayBalloon, ComposedMessage };

// What a controller method (TValidate.<Method>) does around one executor:
// the database-wait cursor, "Before calling <Executor> process." and "After
// calling <Executor> process. (Returned: <code>)", and the statement's message
// with the code appended for -1, -2 and -99. -3 logs "No fields found." for
// reads. True when the executor returned 0; the code is handed back in pnCode.
struct ControllerStatement {
    QString sMethod;   // the controller method, e.g. "Login"
    QString sExecutor; // the executor, e.g. "GetUsersConf"
    const TTextTriple *pMessage = nullptr;
    FailureNotice tNotice = FailureNotice::LogOnly;
    bool bRead = true;
    // A statement that records the current call: skipped, and successful,
    // while the call is one without records.
    bool bCallRecord = false;
};

bool CallStatement(const ControllerStatement &call, const std::function<int()> &executor, int *pnCode = nullptr);
