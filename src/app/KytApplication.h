#pragma once

#include <QApplication>

// The program's application object. An exception that escapes an event
// handler (a click, a timer, a window message) is logged and dropped: the
// agent's working day goes on instead of the program ending.
class KytApplication : public QApplication
{
public:
    KytApplication(int &argc, char **argv);

    bool notify(QObject *receiver, QEvent *event) override;

    // Logs one exception that no handler caught, with the object whose event was handled.
    static void TrataExceptionGeral(const QObject *sender, const QString &sMessage);
};
