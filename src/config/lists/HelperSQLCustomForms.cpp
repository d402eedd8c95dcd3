/*
 * Reads a company's active custom forms into MyCustomFormConf, with one method for the statement
 * text and one that runs it through ReadList.
 */
#include "config/lists/HelperSQLCustomForms.h"

#include "config/statements/StatementBuilder.h"
#include "config/statements/StatementExecutor.h"
#include "core/records/ConfigListsIntegrations.h"
#include "core/util/sql/SqlQuote.h"

namespace THelperSQL {

QString SetSQLGetCustomFormConf(int nEmpresaCod)
{
    return BuildStatement(QStringLiteral("SetSQLGetCustomFormConf"),
                          {{QStringLiteral("nEmpresaCod"), QString::number(nEmpresaCod)}}, [&] {
                              // Only active forms are selected, so a form that was switched off is
                              // missing from the list just like one that never existed. The order
                              // by id keeps the rows in the same order from one read to the next.
                              return QStringLiteral("select id, descricao, url from tovi_form_conf where active = ") +
                                  QuotedYes() + QStringLiteral(" and tovi_call_empresa_conf_id = ") +
                                  SqlQuote::integer(nEmpresaCod) + QStringLiteral(" order by id;");
                          });
}

int GetCustomFormConf(int nEmpresaCod)
{
    // These names have to match the selected columns; their order sets the first index of the
    // list: 0 id, 1 descricao, 2 url.
    const ListTarget target{QStringLiteral("MyCustomFormConf"),
                            QStringLiteral("vCustomForm"),
                            ListColumns({QStringLiteral("id"), QStringLiteral("descricao"), QStringLiteral("url")}),
                            ListLayout::ColumnRow,
                            &MyCustomFormConf.nTotalCustomForm,
                            &MyCustomFormConf.vCustomForm};
    return ReadList({QStringLiteral("GetCustomFormConf"), [=] { return SetSQLGetCustomFormConf(nEmpresaCod); }},
                    target);
}

} // namespace THelperSQL
