#pragma once

#include "support/DevDatabaseFixture.h"

#include "core/records/Variables.h"

#include <QDeadlineTimer>
#include <QLineEdit>
#include <QPushButton>
#include <QSqlDatabase>

#include <functional>
#include <memory>

class TelephonyCustomerInfoPanel;
class TelephonyCustomerHistoryPanel;

// The customer pages, the telephony controller and a screen pop configured
// for both directions with the history on, over the development database's
// demo customer (control 520001, contact 7) and its earlier services.
class ScreenPopFixture : public DevDatabaseFixture
{
protected:
    void SetUp() override;
    void TearDown() override;

    static TTelephonyInfo &Tel() { return MyAppControl.MyTelephonyInfo; }
    // Processes events until the condition holds; false after the time out.
    static bool WaitFor(const std::function<bool()> &condition, int nMilliseconds = 10000);
    // An incoming call with the control id, its customer read and presented
    // as the one-second timer does.
    void PopIncomingCall(const QString &sCtrlID);
    // A connection of its own, to hold a table lock while the program works.
    QSqlDatabase Connection(const QString &sName) const;

    template <typename Widget = QLineEdit>
    Widget *Control(const char *name) const
    {
        return area->findChild<Widget *>(QString::fromLatin1(name));
    }

    std::unique_ptr<QWidget> area;
    TelephonyCustomerInfoPanel *info = nullptr;
    TelephonyCustomerHistoryPanel *history = nullptr;
};
