// The server's transfer to the secure-payment IVR that comes while a pause
// change of the agent's is under way (its box open): carried out once the
// change has ended, from the pause it names, instead of refused midway after
// the PBX was told 200.
#include "PauseFixture.h"

#include "core/records/Variables.h"
#include "core/validate/Validate.h"
#include "login/pause/PauseTransition.h"
#include "telephony/commands/ServerCommandBodies.h"
#include "telephony/commands/ServerCommandTable.h"

namespace {

using ServerCommandPCIPauseTest = PauseFixture;

TEST_F(ServerCommandPCIPauseTest, APCITransferDuringAPauseChangeTakesItsPauseOnceTheChangeHasEnded)
{
    SetPauses({{QStringLiteral("101"), QStringLiteral("Almoço")},
               {QStringLiteral("104"), QStringLiteral("URA PCI"), QStringLiteral("M"), QStringLiteral("N"),
                QStringLiteral("N"), QStringLiteral("N"), {}, QStringLiteral("N"), {}, QStringLiteral("N"),
                QStringLiteral("0"), QStringLiteral("Y")}});
    ASSERT_TRUE(TValidate::SetWindowPause());
    MyAppControl.MyTelephonyInfo.tSIPState = STATE_INCALL;
    MyLoginConf.bFoneClassificacaoAutoAct = true;
    const TServerCommand pci{QStringLiteral("PCI_SERVER"), QStringLiteral("61"), QStringLiteral("4000"),
                             QStringLiteral("#GenericID#7#PauseID#104#ClassID#52#ClassSubID#53#ClassObs#Pago")};
    QString sAnswer = QStringLiteral("not run");
    bool bDuringTheChange = false;
    notifier->whileOpen = [&] {
        bDuringTheChange = PauseTransitionRunning();
        sAnswer = ServerCommandBodies::ExecutaURAPCI(pci);
    };
    cboPause->setCurrentIndex(cboPause->findText(QStringLiteral("-- Selecione --")));
    EXPECT_TRUE(Click(PAUSE_ACTION_PAUSEUNPAUSE));

    ASSERT_TRUE(bDuringTheChange);
    EXPECT_EQ(sAnswer, QString());
    EXPECT_EQ(notifier->messages.size(), 1);
    // Taken during the call: it begins once the IVR has the customer.
    EXPECT_EQ(MyAppControl.MyPauseControl.tState, PAUSE_SCHEDULED);
    EXPECT_EQ(MyAppControl.MyPauseControl.sPauseID, QStringLiteral("104"));
    for (const auto &tray : notifier->trayMessages)
        EXPECT_FALSE(tray.sText.startsWith(QStringLiteral("6046 - "))) << tray.sText.toStdString();
}

} // namespace
