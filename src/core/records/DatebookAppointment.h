#pragma once

#include <QString>

// One appointment of the datebook as its insert and update write it; the
// classification of a call fills one for its call-back appointment.
struct TDatebookAppointment {
    QString sData;       // "yyyy-mm-dd"
    QString sHoraInicio; // "hh:nn" or "hh:nn:ss"
    QString sHoraTermino;
    int nTipo = 0;
    QString sDado;
    QString sLocal;
    QString sAssunto;
    QString sAnotacao;
    int nPublicoPrivado = 0;
    int nAvisar = 0;
    int nOrigem = 0;
    bool bAutoExec = false;
    QString sMailingID;
    QString sCriadoPorCod;
    QString sAgenteCod;
    bool bUseContact = false;
    QString sUseContactContactID;
    bool bUseLead = false;
    QString sUseLeadLeadID;
    QString sUseLeadTelID;
    QString sUniqueID;
    int nFilaCod = 0;
};

// The creator's organisation, written with a new appointment.
struct TDatebookOrganisation {
    int nSupervisorCod = 0;
    int nEquipeCod = 0;
    int nOperacaoCod = 0;
    int nDepartamentoCod = 0;
    int nEmpresaCod = 0;
};
