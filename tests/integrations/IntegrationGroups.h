/*
 * Describes integrations and their variable slots as values a test can write in nested braces, and
 * declares the function that lays them out as a group.
 */
#pragma once

#include "core/records/ConfigListsIntegrations.h"

#include <QList>
#include <QString>

// Integration groups written as the configuration loader leaves them.
struct TestSlot {
    // Not explicit, so a lone variable name in braces makes an unnamed slot that is active by "Y".
    TestSlot(QString sVar, bool bIsNamed = false, QString sItemName = {}, QString sIsActive = QStringLiteral("Y"))
        : sVariable(std::move(sVar)), bNamed(bIsNamed), sName(std::move(sItemName)), sActive(std::move(sIsActive))
    {
    }
    QString sVariable;
    bool bNamed = false;
    QString sName;
    QString sActive;
};

struct TestIntegration {
    // Passing QString() as the separator leaves it null, which is how tests write an integration
    // that must not run.
    TestIntegration(int nType, QString sDestination, QList<TestSlot> vItems = {},
                    QString sSep = QStringLiteral("&"))
        : nKind(nType), sDest(std::move(sDestination)), vSlots(std::move(vItems)), sSeparator(std::move(sSep))
    {
    }
    int nKind = 3;
    QString sDest;
    QList<TestSlot> vSlots;
    QString sSeparator;
    QString sAuthType;
    QString sUser;
    QString sPassword;
    QString sToken;
    QString sSubject;
    QString sBody;
};

TIntegradorConf MakeGroup(const QList<TestIntegration> &vIntegrations);
