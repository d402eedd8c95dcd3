#pragma once

#include <QApplication>
#include <QTemporaryDir>

#include <memory>

class Notifier;

// What a database benchmark runs in, for the whole of main: Qt offscreen
// unless QT_QPA_PLATFORM says otherwise, a scratch program folder, the
// development database as master (KYT_DB_PORT, default 53306), the loggers
// running at level 3 as in the field, and boxes answered without being shown.
class BenchSession
{
public:
    BenchSession(int &argc, char **argv);
    ~BenchSession();

    BenchSession(const BenchSession &) = delete;
    BenchSession &operator=(const BenchSession &) = delete;

private:
    static int &OffscreenUnlessSet(int &argc);

    QApplication app;
    QTemporaryDir program;
    std::unique_ptr<Notifier> notifier;
};
