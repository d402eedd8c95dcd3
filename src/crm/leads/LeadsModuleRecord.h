#pragma once

#include "core/records/ContactsRecords.h"
#include "core/records/ModuleRecords.h"
#include "crm/leads/data/LeadDatebook.h"
#include "crm/leads/data/LeadHistory.h"
#include "crm/leads/view/LeadViewState.h"
#include "crm/leads/view/LeadViewValues.h"

#include <QList>
#include <QSet>
#include <QStringList>

#include <array>
#include <vector>

inline constexpr int nLeadsListRows = 1000;
inline constexpr int nLeadsListColumns = 35;
inline constexpr int nLeadsGoalRows = 6;
// The lead view's id while no lead is open.
inline const QString sNoOpenLeadID = QStringLiteral("-99");

// The columns of a row of the leads list table.
enum TLeadsListColumn {
    LEADS_LIST_COD = 0,
    LEADS_LIST_ACTIVE = 1,
    LEADS_LIST_NOME = 2,
    LEADS_LIST_CPF = 3,
    LEADS_LIST_CADASTRADO = 4,
    LEADS_LIST_ORIGEM = 5,
    LEADS_LIST_AGENDAMENTO_ACT = 6,
    LEADS_LIST_AGENDAMENTO_DATA = 7,
    LEADS_LIST_AGENDAMENTO_HORA = 8,
    LEADS_LIST_VISUALIZADO = 9,
    LEADS_LIST_CONTATADO = 10,
    LEADS_LIST_MAILING_COD = 11,
    LEADS_LIST_MAILING_DESC = 12,
    LEADS_LIST_CAMPANHA_COD = 13,
    LEADS_LIST_CAMPANHA_DESC = 14,
    LEADS_LIST_STATUS_1 = 15,
    LEADS_LIST_IMPORTADO_EM = 20,
    LEADS_LIST_EXPIRED = 21,
    LEADS_LIST_SLA_ACT = 22,
    LEADS_LIST_SLA_TMP = 23,
    LEADS_LIST_AUTODIAL_ACT = 24,
    LEADS_LIST_AUTODIAL_TMP = 25,
    LEADS_LIST_RETRY = 26,
    LEADS_LIST_CLASS_COD = 27,
    LEADS_LIST_CLASS_DESC = 28,
    LEADS_LIST_SUBCLASS_COD = 29,
    LEADS_LIST_SUBCLASS_DESC = 30,
    LEADS_LIST_PINNED = 31,
    LEADS_LIST_PEDIDO_STATUS = 32,
    LEADS_LIST_TELEFONES = 33,
    LEADS_LIST_FILA = 34,
};

// The lead goals: the agent's and the team's leads contacted today.
struct TLeadsListGoalValues {
    int nTotalLeadGoalValue = 0;
    // Per row: agent id, agent name, total.
    std::array<std::array<QString, 3>, nLeadsGoalRows> vLeadGoalValue{};
};

// What the list's layout records besides the entries' controls, which the
// leads tab owns: per slot, its lead id (sNoOpenLeadID for a hole) and the
// page it is presented on (-1 when it is not), and the counters of the last
// layout. The not-contacted counter lives beside the auto-open countdown
// (MyAppControl.MyCRMInfo.MyLeads.MyLeadsListDynamic), which the timers read.
struct TLeadsListSlots {
    int nTotal = 0;
    std::vector<QString> sLeadID = std::vector<QString>(nLeadsListRows + 1, sNoOpenLeadID);
    std::vector<int> nPagePos = std::vector<int>(nLeadsListRows + 1, -1);
    int nTotalListPresented = 0;
    int nTotalListTotal = 0;
    int nTotalListNotViewed = 0;
};

// The leads module's list state beside the read flags the shell's timers read
// (MyAppControl.MyCRMInfo.MyLeads). The list table, its row count and its
// flags are written by the list's read thread under the CRM controller's
// leads lock; the goal values by the goal thread before its ready flag; the
// rest only on the user-interface thread.
struct TLeadsModule {
    int nTotalLeadsList = 0;
    // [slot, column]; sized at login when the module is switched on.
    QList<QStringList> vLeadsList;
    TUnidimensionalLeadsDBInfoArray MyLeadsDBInfo;
    TLeadsListGoalValues MyLeadsListGoal;
    TCRMListPageInfo MyLeadsListPageInfo;
    TLeadsListSlots MyLeadsListDynamic;
    bool bUsingSearchArray = false;
    // The main data of the lead the view opened last.
    TLeadsViewValues MyLeadsViewValues;
    // The lead open in the lead view, sNoOpenLeadID when none.
    QString sLeadID = sNoOpenLeadID;
    // What the view shows of the open lead: its phones and custom fields.
    TLeadsViewDynamic MyLeadsViewDynamic;
    // The open lead's events and notes as its History and Events pages show them.
    TLeadsViewEvents MyLeadsViewEvents;
    TLeadsViewHistory MyLeadsViewHistory;
    // The open lead's appointments as its Appointments page read them last.
    TLeadsViewDatebook MyLeadsViewDatebook;
    // The leads the SLA scan reported blocked: a read flags a lead past its
    // deadline at once, and the scan still reports it, once for each read
    // that brings it back from the database not marked expired.
    QSet<QString> vReportedExpired;
};

extern TLeadsModule MyLeadsModule;
