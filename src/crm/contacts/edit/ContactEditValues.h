#pragma once

#include <QList>
#include <QPair>
#include <QString>
#include <QStringList>

class QLineEdit;
struct TContactsViewDynamic;

// One phone, internet or address row of a contact as a view holds it: its id
// ("-1" for a row not stored yet) and its column values written as the
// statements write them, in the column order of its table.
struct TContactEditRow {
    QString sID;
    QStringList vValues;
    bool operator==(const TContactEditRow &) const = default;
};

// Everything of a contact a view lets the agent change, written as the
// contact tables store it. Taken once when the view is built and again at the
// save, so that the save writes only what the agent changed.
struct TContactEditValues {
    // Main-row column and its written value; a control the view lacks adds no column.
    QList<QPair<QString, QString>> vMain;
    QList<TContactEditRow> vPhones;
    // The web site, Facebook and LinkedIn entries first, then the e-mails.
    QList<TContactEditRow> vInternet;
    QList<TContactEditRow> vAddresses;
};

// A text box of a view and the column that stores what it holds.
struct TContactTextBox {
    QString sTable;
    QString sColumn;
    QLineEdit *edit = nullptr;
};

namespace ContactEditValues {

inline const QString sMainTable = QStringLiteral("tovi_vcrm_cliente_conf");
inline const QString sPhoneTable = QStringLiteral("tovi_vcrm_cliente_telefone_conf");
inline const QString sInternetTable = QStringLiteral("tovi_vcrm_cliente_email_conf");
inline const QString sAddressTable = QStringLiteral("tovi_vcrm_cliente_endereco_conf");

inline const QStringList vPhoneColumns{QStringLiteral("tovi_vcrm_param_telefone_conf_id"), QStringLiteral("telefone"),
                                       QStringLiteral("prioridade")};
inline const QStringList vInternetColumns{QStringLiteral("tovi_vcrm_param_eletronico_conf_id"),
                                          QStringLiteral("email"), QStringLiteral("prioridade")};
inline const QStringList vAddressColumns{
    QStringLiteral("tovi_vcrm_param_endereco_conf_id"), QStringLiteral("logradouro"), QStringLiteral("numero"),
    QStringLiteral("complemento"), QStringLiteral("bairro"), QStringLiteral("cidade"), QStringLiteral("estado"),
    QStringLiteral("pais"), QStringLiteral("cep"), QStringLiteral("prioridade")};

TContactEditValues Collect(const TContactsViewDynamic &c);

// Every text box of the view with its table and column, hidden and locked ones too.
QList<TContactTextBox> TextBoxes(const TContactsViewDynamic &c);

} // namespace ContactEditValues
