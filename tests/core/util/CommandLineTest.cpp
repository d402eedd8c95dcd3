#include "core/util/Util.h"
#include "core/records/Variables.h"

#include <gtest/gtest.h>

namespace {

TEST(CommandLine, ArmsAnAutomaticLoginOnlyInItsOrder)
{
    struct Case {
        QStringList params;
        bool bArmed;
        QString sUser;
        QString sPassword;
        int nProxy;
    };
    const std::vector<Case> cases{
        {{"--startapp", "username=ana", "password=s3cr=t", "proxy=2"}, true, "ana", "s3cr=t", 2},
        {{"--startapp", "username=ana", "password=x", "proxy=abc"}, true, "ana", "x", 0},
        // A parameter out of turn is passed over.
        {{"--startapp", "password=x", "username=ana", "proxy=1", "password=y", "proxy=3"}, true, "ana", "y", 3},
        // A blank user name does not move on.
        {{"--startapp", "username=  ", "password=x", "proxy=1"}, false, "  ", "", 0},
        {{"username=ana", "password=x", "proxy=1"}, false, "", "", 0},
    };
    for (const Case &c : cases) {
        MyAppStartByParams = TAppStartByParams{};
        for (const QString &sParam : c.params)
            EXPECT_TRUE(TUtil::ProcessParam(sParam));
        EXPECT_EQ(MyAppStartByParams.bStartByParams, c.bArmed) << c.params.join(' ').toStdString();
        EXPECT_EQ(MyAppStartByParams.sUsernameParam, c.sUser);
        EXPECT_EQ(MyAppStartByParams.sPasswordParam, c.sPassword);
        EXPECT_EQ(MyAppStartByParams.nProxyParam, c.nProxy);
    }
}

} // namespace
