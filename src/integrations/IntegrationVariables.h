#pragma once

#include "core/records/ConfigListsIntegrations.h"

#include <QHash>
#include <QList>
#include <QString>
#include <QStringList>

// The values an integration may send, by variable name. Each context (call,
// chat position, offline message) holds only the variables it knows; a slot
// naming another one adds its separator and nothing else.
using TVariableValues = QHash<QString, QString>;

// One item of the parameter text: sName is the administrator's name, "p" and
// the item's number, or empty when the value goes out bare.
struct TIntegrationItem {
    QString sName;
    QString sValue;
    // The value is a login token: it is sent, never logged.
    bool bSecret = false;
    bool Bare() const { return sName.isEmpty(); }
};

// One integration of a group, ready to run: its configuration row and the
// parameter text built from its ten slots, kept both as the text and as the
// (name, value) pairs it was built from.
struct TIntegrationCall {
    int nIntegratorType = -1;
    QString sDest;
    QString sAuthType;
    QString sAuthUser;
    QString sAuthPass;
    QString sAuthToken;
    QString sSubject;
    QString sBody;
    QString sSeparator;
    QString sText;
    // The same text with every name and value percent-encoded, for addresses.
    QString sEncodedText;
    QList<TIntegrationItem> vItems;
};

// Builds integration nInd of the group with the values given.
TIntegrationCall BuildIntegrationCall(const TIntegradorConf &group, int nInd, const TVariableValues &values);

// The variables of the agent, known to every context.
TVariableValues AgentVariableValues();
// The variables of the current call, read from the telephony record now.
TVariableValues PhoneVariableValues();
// The variables of a chat position, given the chat's own values.
TVariableValues ChatVariableValues(const TVariableValues &chatValues);
// The variables of an offline message with its twenty custom fields.
TVariableValues OfflineMessageVariableValues(const QStringList &vFields);
