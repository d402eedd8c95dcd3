#pragma once

#include "core/records/LoginConf.h"

#include <QString>
#include <QVariant>

#include <functional>
#include <vector>

// One expression of the configuration row's select list and the field it fills.
struct LoginConfColumn {
    QString sExpression;
    // Empty: the expression is a bare column, read by the name after its table alias.
    QString sAlias;
    // Empty: selected but read by no module.
    std::function<void(TLoginConf &, const QVariant &)> read;

    QString ResultName() const;
};

// The select list in statement order, in the dialect of the current
// connection; the password key goes in as a quoted literal.
std::vector<LoginConfColumn> LoginConfColumns(const QString &sPasswordKey);
