#pragma once

#include <QString>
#include <QStringList>

#include <functional>

// The level-99 dump of what a read copied, built part by part beside the copy.
// Building it never fails the read: a part that cannot be appended turns the
// text so far into "Too long..." and later parts follow it. Nothing is built
// when level-99 lines are not logged.
class ValueDump
{
public:
    ValueDump();

    // Adds to the dump's one line.
    void Append(const std::function<QString()> &part) noexcept;
    // A dump of several lines, built at once from the filled target.
    void AddLines(const std::function<QStringList()> &lines) noexcept;
    // Each line as "Containers and Values Received(" + its text + ")" at level
    // 99 under "THelperSQL." + sRoutine.
    void Log(const QString &sRoutine) const noexcept;

    const QStringList &Lines() const { return texts; }

private:
    bool wanted;
    QStringList texts;
};

// "Containers and Values Received(" + sEntries + ")".
QString ContainersDump(const QString &sEntries);
