/*
 * Overwrites the global MyProposalsConf with fixed tables, so code that reads it finds the same
 * data without loading anything. Rows are written out one by one and a local helper turns them
 * into the column-first lists the configuration holds. Each table has a separate total that is
 * typed by hand, so adding or removing a row means changing its total too. Ids tie the tables
 * together, and the former contents are not put back afterwards.
 */
#pragma once

#include "core/records/ConfigLists.h"
#include "core/records/ConfigListsCRM.h"

#include <QStringList>

#include <initializer_list>

// A sales configuration for proposal views without a database: campaign 1
// with every section, three products (one priced in ten-thousandths), two
// product states, one delivery form, a card and a bank payment form, and one
// contact form with two situations; campaign 2 bare.
inline void UseProposalsSalesConf()
{
    // Lists are indexed [column][row].
    const auto table = [](std::initializer_list<QStringList> vRows, int nColumns) {
        // Turns rows into columns: the two category rows below give v[1] = {"10", "20"} and v[2] =
        // {"Planos", "Acessórios"}. A row shorter than nColumns yields empty strings through
        // value(), so every column keeps one item per row.
        QList<QStringList> v(nColumns);
        for (const QStringList &row : vRows)
            for (int c = 0; c < nColumns; ++c)
                v[c].append(row.value(c));
        return v;
    };
    TProposalsConf &conf = MyProposalsConf;
    // Starting from a fresh value drops whatever an earlier test left in members that are not
    // filled below.
    conf = TProposalsConf{};
    // Both rows get all 44 columns at once, empty, so single columns can be assigned by index;
    // those not named below stay empty.
    QStringList full(44), bare(44);
    full[0] = QStringLiteral("1");
    full[1] = QStringLiteral("Vendas Demo");
    for (int c : {2, 3, 4, 5, 9, 33})
        full[c] = QStringLiteral("Y");
    full[6] = QStringLiteral("1");
    full[8] = QStringLiteral("INSERT");
    full[10] = QStringLiteral("N");
    full[11] = QStringLiteral("Pedido interno");
    full[13] = QStringLiteral("Loja");
    // Campaign 2 sets just three columns, so the ones campaign 1 has at "Y" are empty here, not
    // "N".
    bare[0] = QStringLiteral("2");
    bare[1] = QStringLiteral("Renovação");
    bare[8] = QStringLiteral("N");
    conf.MyProposalsGeneralConf.vProposalsGeneral = table({full, bare}, 44);
    conf.MyProposalsGeneralConf.nTotalProposalsGeneral = 2;
    conf.MyProposalsProductsCategoriesConf.vProposalsProductsCategories =
        table({{"1", "10", "Planos"}, {"2", "20", "Acessórios"}}, 3);
    conf.MyProposalsProductsCategoriesConf.nTotalProposalsProductsCategories = 2;
    // The first column repeats a category id from the table above, 10 or 20. The id in the second
    // column is not the row position: row 2 holds product 4. Prices are text with a decimal point,
    // and "1.0150" carries four decimals where the others have two.
    conf.MyProposalsProductsConf.vProposalsProducts = table({{"10", "1", "PL-100", "Plano 100 & mais", "99.90"},
                                                             {"10", "2", "AC-01", "Fone de ouvido", "49.50"},
                                                             {"10", "4", "CH-01", "Chip pré-pago", "1.0150"},
                                                             {"20", "5", "AC-02", "Capa", "10.00"}},
                                                            5);
    conf.MyProposalsProductsConf.nTotalProposalsProducts = 4;
    conf.MyProposalsProductsStateConf.vProposalsProductsStates = table({{"1", "1", "Novo"}, {"1", "2", "Usado"}}, 3);
    conf.MyProposalsProductsStateConf.nTotalProposalsProductsStates = 2;
    conf.MyProposalsDeliveryConf.vProposalsDelivery = table({{"1", "1", "Transportadora", "1"}}, 4);
    conf.MyProposalsDeliveryConf.nTotalProposalsDelivery = 1;
    // The two rows differ in form as well as in values: the first has "CALENDARIO" and an empty
    // fifth column, the second "COMBOBOX" and the choices "5;10;15". That list is split by
    // semicolons, while the fourth column uses commas.
    conf.MyProposalsPaymentConf.vProposalsPayment =
        table({{"1", "1", "Cartão de crédito", "1,2,3", "", "CALENDARIO", "1", "2", "Y", "Y", "Y", "Y", "Y"},
               {"1", "2", "Débito em conta", "1", "5;10;15", "COMBOBOX", "1", "5", "N", "N", "N", "N", "N"}},
              13);
    conf.MyProposalsPaymentConf.nTotalProposalsPayment = 2;
    // The last column holds the payment form's id: 1 for both cards, 2 for the bank further down.
    conf.MyProposalsPaymentConf.vProposalsPaymentCards = table({{"1", "Visa", "1"}, {"2", "Mastercard", "1"}}, 3);
    conf.MyProposalsPaymentConf.nTotalProposalsPaymentCards = 2;
    conf.MyProposalsPaymentConf.vProposalsPaymentBanks = table({{"1", "Banco Demo", "2"}}, 3);
    conf.MyProposalsPaymentConf.nTotalProposalsPaymentBanks = 1;
    // One contact form takes two rows that differ only in the situation, so the total counts rows,
    // not forms.
    conf.MyProposalsContactFormConf.vProposalsContactForm =
        table({{"1", "1", "Telefone", "1", "Atendeu"}, {"1", "1", "Telefone", "2", "Não atendeu"}}, 5);
    conf.MyProposalsContactFormConf.nTotalProposalsContactForm = 2;
}
