#pragma once

#include <QString>

#include <array>

// The customer values the agent stores on a chat's control row.
struct TChatCustomerInfoUpdate {
    QString sTelefone;
    QString sNome;
    QString sEMail;
    QString sDocumento;
    QString sPedido;
    QString sCodigoExterno;
    std::array<QString, 20> vCampos{};
};

namespace THelperSQL {

// Every text is stored Base64-encoded; the row is the chat's within the company.
QString SetSQLUpdateChatCustomerInfo(const TChatCustomerInfoUpdate &update, qint64 nCustomerID, int nEmpresaCod);
// Runs it on the master and waits for the answer: 0 stored, -3 no such chat of
// the company, -1, -2, -99.
int UpdateChatCustomerInfo(const TChatCustomerInfoUpdate &update, qint64 nCustomerID, int nEmpresaCod);

} // namespace THelperSQL

// Stores the values on the position's chat row (nCustomerID) and, once the
// database took them, copies them into the position's record: the main
// values, and the values of the active, named custom fields.
bool UpdateChatCustomerInfo(int nChatPos, qint64 nCustomerID, const TChatCustomerInfoUpdate &update);
