#pragma once

#include <QString>

// Records the agent-day statements take from their callers.

// What the agent's wrap-up of a call stores, in the order of the platform's
// classification procedure from the class on (the agent's organisation and
// the channel come first and are added by the controller).
struct TCallClassification {
    int nClasse = 0;
    QString sCodigo;
    int nSIPCode = 0;
    QString sTelefone;
    int nFila = 0;
    QString sClassAutoAct;
    int nClassAutoTipo = 0;
    QString sClassiFinalizadora;
    QString sClassiFinalizadoraFone;
    int nClassiSucesso = 0;
    int nClassiAbordado = 0;
    int nClassiContatado = 0;
    QString sClassAddLeadAct;
    QString sClassAddMailingCod;
    int nClassif = 0;
    int nSubClassif = 0;
    // Typed by the agent: stored with the free-text escaping.
    QString sObs;
    QString sTso;
    int nGrav = 0;
    QString sMailingCod;
    QString sLeadCod;
    QString sAgenda_tipo;
    QString sAgenda_data;
    QString sAgenda_hora;
    QString sAgenda_dst;
    QString sAgenda_LeadPhoneCod;
    QString sTransf_serv;
    QString sTransf_dest;
    QString sTmpPos;
    QString sTmpHold;
    QString sDialPause;
    QString sCoaching;
    int nDialQuality = 0;
    QString sEvent;
};

// The agent's membership of one phone queue, as the platform's queue procedure takes it.
struct TQueueMember {
    QString sMemberName;
    QString sQueueName;
    QString sInterface;
    QString sStateInterface;
    int nPenalty = 0;
    int nPaused = 0;
    int nPausedAct = 0;
    int nPauseId = 0;
    int nWrapupAct = 0;
    int nIsTipo = 0;
    QString sActive;
};
