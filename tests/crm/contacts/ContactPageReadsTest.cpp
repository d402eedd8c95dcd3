// A contact view's side-page read on its thread, held until the test lets it
// go: it hands its rows over only to the login and view that started it.
#include "core/records/LoginGeneration.h"
#include "core/records/Variables.h"
#include "core/util/BackgroundThreads.h"
#include "crm/contacts/records/ContactPageReads.h"

#include <QCoreApplication>

#include <gtest/gtest.h>

#include <future>

namespace {

using ContactPageReads::TPageRead;

TEST(ContactPageReadsTest, AReadHeldAcrossANewLoginFillsNothingAndOneOfThisLoginFillsOnce)
{
    MyAppControl.MyCRMInfo.MyContactsViewDynamic[0].bUsed = true;
    ContactPageReads::DropSlot(0);
    struct Case {
        const char *sName;
        bool bNewLogin;
        int nExpected;
    };
    for (const Case &c : {Case{"held across a new login", true, 0}, Case{"within its login", false, 1}}) {
        std::promise<void> release;
        std::shared_future<void> held = release.get_future().share();
        int nDelivered = 0;
        ContactPageReads::Run(TPageRead::Orders, 0, [held] { held.wait(); }, [&nDelivered] { ++nDelivered; });
        if (c.bNewLogin)
            LoginGeneration::Begin();
        release.set_value();
        ASSERT_TRUE(BackgroundThreads::WaitForAll(10000));
        for (int n = 0; n < 3; ++n)
            QCoreApplication::processEvents();
        EXPECT_EQ(nDelivered, c.nExpected) << c.sName;
        // The next login's view takes the slot over.
        ContactPageReads::DropSlot(0);
        EXPECT_FALSE(ContactPageReads::Busy(0)) << c.sName;
    }
    MyAppControl.MyCRMInfo.MyContactsViewDynamic[0].bUsed = false;
}

} // namespace
