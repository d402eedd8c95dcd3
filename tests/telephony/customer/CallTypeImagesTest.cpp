// The call-type images of the customer page: the one the call's type names is
// lit, and a cleared page lights none.
#include "ScreenPopFixture.h"

#include "telephony/customer/TelephonyCustomerInfoPanel.h"

#include <QToolButton>

namespace {

using CallTypeImages = ScreenPopFixture;

// The order matters twice: Lit reports the lit images in it, and the cases below pick their
// expected image by index, 0 for Outgoing up to 3 for Dialer.
const char *const callTypeImages[] = {"imgTelephonyCustomerInfoCallTypeOutgoing", "imgTelephonyCustomerInfoCallTypePreview",
                                      "imgTelephonyCustomerInfoCallTypeIncoming", "imgTelephonyCustomerInfoCallTypeDialer"};

// The images lit, in their order.
QStringList Lit(const QWidget &area)
{
    QStringList vLit;
    for (const char *sName : callTypeImages)
        if (area.findChild<QToolButton *>(QString::fromLatin1(sName))->isChecked())
            vLit << QString::fromLatin1(sName);
    return vLit;
}

TEST_F(CallTypeImages, TheCallsTypeLightsItsImageAndAClearedPageNone)
{
    PopIncomingCall(QStringLiteral("520001"));
    EXPECT_EQ(Control("txtTelephonyCustomerInfoCallType")->text(), QStringLiteral("Receptiva"));
    EXPECT_EQ(Lit(*area), QStringList{QStringLiteral("imgTelephonyCustomerInfoCallTypeIncoming")});

    // The type is matched without its outer spaces, so " Preview " still lights image 1. A type
    // with no image of its own, as "Interna", has a null name here and must light nothing.
    const std::pair<const char *, const char *> types[] = {
        {"Ativa", callTypeImages[0]}, {" Preview ", callTypeImages[1]}, {"Receptiva", callTypeImages[2]},
        {"Discador", callTypeImages[3]}, {"Interna", nullptr}};
    for (const auto &[sType, sImage] : types) {
        // Clearing before each case shows that the image lit by the case before goes out, so the
        // later check cannot pass on a leftover.
        info->Clear();
        EXPECT_TRUE(Lit(*area).isEmpty()) << sType;
        QStringList vInfo(25);
        vInfo[2] = QString::fromUtf8(sType);
        info->ShowMainValues(vInfo, false);
        EXPECT_EQ(Lit(*area), sImage ? QStringList{QString::fromLatin1(sImage)} : QStringList()) << sType;
    }
}

} // namespace
