#pragma once

#include "integrations/IntegrationVariables.h"

#include <QByteArray>
#include <QString>

// The help-desk ticket of an integration, read from its items: "requester",
// "body:<caption>", "custom_fields:<id>" and "tags:<tags>" in an item's name
// give those parts of the ticket; any other named item is a further field of
// the ticket. A bare item, or a body or custom-field name without its ":"
// part, ends the reading. The items' values only ever become JSON values.
namespace IntegrationTicket {

QByteArray Build(const QList<TIntegrationItem> &vItems, const QString &sSubject, const QString &sBody);

// The ticket id of the service's answer: its "id", at the top or inside
// "ticket"; for an answer that is not JSON, the first of its comma-separated
// pieces that names "id", after its ":"; empty when none does.
QString IdOf(const QByteArray &answer);

} // namespace IntegrationTicket
