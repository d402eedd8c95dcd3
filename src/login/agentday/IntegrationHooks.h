#pragma once

#include "core/records/Enumerations.h"

#include <QHash>
#include <QString>
#include <QStringList>

#include <functional>
#include <optional>

// What the modules call in the integrations, and what the integrations call
// in the chat and offline-message modules. The start-up installs them; an
// operation not installed is logged as not part of this build and skipped.
struct TIntegrationHooks {
    // Starts the group of a moment for a channel and returns at once; false
    // when the run could not start. Positions as the channel needs them (chat
    // position, classification's integration key, offline list row), else -1.
    std::function<bool(TIntegrator_OPT tChannel, TIntegratorWhen_OPT tWhen, int nPos01, int nPos02)> IntegratorGroup;
    // Points a module's embedded browser at an address, or clears it with
    // "about:blank"; false when the page cannot be shown. nPos01 is the chat
    // position for the chat channel.
    std::function<bool(TIntegrator_OPT tChannel, const QString &sURL, int nPos01)> BrowserNavigate;

    // Filled by the chat: the variables of a chat position by name
    // ("LAST_RESULT", "CALL_FILA_CODIGO" .. "CAMPO20"), as they stand now.
    std::function<QHash<QString, QString>(int nChatPos)> ChatVariables;
    // Filled by the chat: keeps an integration's answer as the position's last result.
    std::function<void(int nChatPos, const QString &sResult)> SetChatLastResult;
    // Filled by the chat: its position's browser shows the address, or is
    // cleared by "about:blank"; false when it cannot.
    std::function<bool(int nChatPos, const QString &sURL)> ChatBrowserNavigate;
    // Filled by the offline messages: the twenty custom fields of row nRow of
    // the list shown (empty texts when no row is selected); nullopt when the
    // list could not be copied.
    std::function<std::optional<QStringList>(int nRow)> OfflineMessageFields;
    // Filled by the offline messages: the customer page's browser; false when
    // it cannot show the address.
    std::function<bool(const QString &sURL)> OfflineMessageBrowserNavigate;
};

void SetIntegrationHooks(TIntegrationHooks hooks);
TIntegrationHooks &CurrentIntegrationHooks();

// Runs a group through the hook. When it cannot start, the moment's message
// (3171 start, 3172 end, 3173 manual, 3183 classification) is logged on the
// APP channel under sSender and false is returned; the caller decides on any
// balloon.
bool RunIntegrationGroup(const QString &sSender, TIntegrator_OPT tChannel, TIntegratorWhen_OPT tWhen, int nPos01,
                         int nPos02);
// The message RunIntegrationGroup logs for a moment.
QString IntegrationRefusedMessage(TIntegratorWhen_OPT tWhen);
