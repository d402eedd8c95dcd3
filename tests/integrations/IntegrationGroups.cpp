/*
 * Turns a list of test integrations into a TIntegradorConf, giving each one a ten-field row and a
 * forty-entry slot list at the same index.
 */
#include "IntegrationGroups.h"

TIntegradorConf MakeGroup(const QList<TestIntegration> &vIntegrations)
{
    TIntegradorConf group;
    group.nTotalIntegrador = static_cast<int>(vIntegrations.size());
    for (const TestIntegration &integration : vIntegrations) {
        group.vIntegrador.append({QStringLiteral("True"), QString::number(integration.nKind), integration.sDest,
                                  integration.sAuthType, integration.sUser, integration.sPassword, integration.sToken,
                                  integration.sSubject, integration.sBody, integration.sSeparator});
        QStringList vParams(40);
        // The forty entries are four blocks of ten: slot 2 fills entries 2, 12, 22 and 32. Slots
        // past the tenth are dropped, and unused entries stay null.
        for (int nSlot = 0; nSlot < integration.vSlots.size() && nSlot < 10; ++nSlot) {
            const TestSlot &slot = integration.vSlots.at(nSlot);
            vParams[nSlot] = slot.sActive;
            vParams[nSlot + 10] = slot.sVariable;
            vParams[nSlot + 20] = slot.bNamed ? QStringLiteral("Y") : QStringLiteral("N");
            vParams[nSlot + 30] = slot.sName;
        }
        group.vIntegradorParams.append(vParams);
    }
    return group;
}
