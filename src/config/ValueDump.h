#pragma once

#include <QString>

#include <functional>

// The level-99 dump of what a read copied, built part by part beside the copy.
// Building it never fails the read: a part that cannot be appended turns the
// text so far into "Too long..." and later parts follow it. Nothing is built
// when level-99 lines are not logged.
class ValueDump
{
public:
    ValueDump();

    void Append(const std::function<QString()> &part) noexcept;
    // "Containers and Values Received(" + the text + ")" at level 99 under "THelperSQL." + sRoutine.
    void Log(const QString &sRoutine) const noexcept;

    const QString &Text() const { return text; }

private:
    bool wanted;
    QString text;
};

// "Containers and Values Received(" + sEntries + ")".
QString ContainersDump(const QString &sEntries);
