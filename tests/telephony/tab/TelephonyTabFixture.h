#pragma once

#include "support/DevDatabaseFixture.h"

#include "core/records/Variables.h"

#include <QWidget>

#include <memory>

class IndexedImage;
class TelephonyTab;

// The telephony tab on a page of its own with a toolbar button, painted by
// the controller, over the development database; a fresh line and an agent
// of the test's own.
class TelephonyTabFixture : public DevDatabaseFixture
{
protected:
    void SetUp() override;
    void TearDown() override;

    // The SIP state records of this test, oldest first, as the procedure
    // joined its fifteen arguments with "|".
    QStringList SipStateRecords();
    template <typename Widget = QWidget>
    Widget *Control(const char *name) const
    {
        return page->findChild<Widget *>(QString::fromLatin1(name));
    }

    static TTelephonyInfo &Tel() { return MyAppControl.MyTelephonyInfo; }

    std::unique_ptr<QWidget> page;
    IndexedImage *toolbarImage = nullptr;
    TelephonyTab *tab = nullptr;
    QString sFirstRecord;
};
