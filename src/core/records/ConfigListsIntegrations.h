#pragma once

#include "core/records/ConfigLists.h"

#include <QMap>
#include <QString>

#include <array>

// One group of integrations, run one after another at its moment: one row per
// integration in priority order. Both tables are indexed [row, column].
struct TIntegradorConf {
    int nTotalIntegrador = 0;
    TBidimensionalStringArray vIntegrador;       // 10 columns
    TBidimensionalStringArray vIntegradorParams; // 40 columns: the ten parameters of each integration
};

// The SIP-state web hook: active flag, description, base address.
struct TWebhookConf {
    std::array<QString, 3> vWebhook;
};

// The company's custom forms, opened after a call classification that names
// one: 0 id, 1 descricao, 2 url.
struct TCustomFormConf {
    int nTotalCustomForm = 0;
    TBidimensionalStringArray vCustomForm;
};

// The agent's queue memberships.
struct TFilaUsuarioConf {
    int nTotalFilaUsuario = 0;
    TBidimensionalStringArray vFilaUsuarioConf;
};

// The queues linked to the teams of the company.
struct TFilaEquipeConf {
    int nTotalFilaEquipe = 0;
    TBidimensionalStringArray vFilaEquipeConf;
};

extern TIntegradorConf MyIntegradorPhoneStartConf;
extern TIntegradorConf MyIntegradorPhoneEndConf;
extern TIntegradorConf MyIntegradorPhoneManualConf;
extern TIntegradorConf MyIntegradorChatStartConf;
extern TIntegradorConf MyIntegradorChatEndConf;
extern TIntegradorConf MyIntegradorChatManualConf;
extern TIntegradorConf MyIntegradorOfflineMessageManualConf;
// The integration group of each classification row, keyed by the row's
// HasClassificacaoCod (a database id, so any value has its own entry); a
// classification without an integration has no entry, and value() gives an
// empty group.
extern QMap<int, TIntegradorConf> MyIntegradorClassificationConf;
extern TWebhookConf MyWebhookConf;
extern TCustomFormConf MyCustomFormConf;

extern TFilaUsuarioConf MyFilaPorUsuarioConf;
extern TFilaEquipeConf MyFilaPorEquipeConf;
// Active classifications and subclassifications of every queue of the company.
extern TClassificacaoConf MyClassificacaoConf;
