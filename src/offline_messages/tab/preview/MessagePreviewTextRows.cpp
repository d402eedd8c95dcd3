/*
 * Pairs control names of the message preview with the property to set and its wording in
 * Portuguese, English and Spanish. The rows sit in one constant table, which the single function
 * at the end hands out without building or changing anything. Wording shared with other code comes
 * from named constants, and the rest is written in the row itself.
 */
#include "offline_messages/tab/preview/MessagePreviewTextRows.h"

#include "offline_messages/state/OfflineMessageTexts.h"
#include "offline_messages/views/ViewTexts.h"

namespace {

using P = TTextProperty;
using namespace untOfflineMessageTexts;

// A row is tied to its control by name alone, so renaming a control means changing its row too. An
// action has two rows: for delete, the label's caption is "Delete" and the picture's hint "Delete
// Message". Date, sender, subject and recipient get only hints, since their text is the message's
// own data. The two Collapsed rows fit a MessageTimelinePage of stem "List", as another stem
// renames its headers; that page's SetWindowLanguage sets the same two constants, so change both
// places together.
constexpr TWindowTextRow previewRows[] = {
    {"imgOfflineMessageListMain", P::Hint, untOfflineMessageViewTexts::VIEW_MESSAGE},
    {"imgOfflineMessageListAttachment", P::Hint, untOfflineMessageViewTexts::VIEW_ATTACHMENTS},
    {"imgOfflineMessageListTimeline", P::Hint, PREVIEW_TIMELINE},
    {"imgOfflineMessageListHistory", P::Hint, PREVIEW_HISTORY},
    {"imgOfflineMessageListEvents", P::Hint, PREVIEW_EVENTS},
    {"imgOfflineMessageListCustomerInfoHistory", P::Hint, PREVIEW_CUSTOMER_HISTORY},
    {"imgOfflineMessageListCustomerInfoBrowser", P::Hint, PREVIEW_CUSTOMER_BROWSER},
    {"lblOfflineMessageListMessageReply", P::Caption, untOfflineMessageViewTexts::HINT_REPLY},
    {"imgOfflineMessageListMessageReply", P::Hint, {{u"Responder Mensagem", u"Reply to Message", u"Responder Mensaje"}}},
    {"lblOfflineMessageListMessageForward", P::Caption, untOfflineMessageViewTexts::HINT_FORWARD},
    {"imgOfflineMessageListMessageForward", P::Hint, {{u"Encaminhar Mensagem", u"Forward Message", u"Reenviar Mensaje"}}},
    {"lblOfflineMessageListMessageDelete", P::Caption, {{u"Excluir", u"Delete", u"Eliminar"}}},
    {"imgOfflineMessageListMessageDelete", P::Hint, {{u"Excluir Mensagem", u"Delete Message", u"Eliminar Mensaje"}}},
    {"imgOfflineMessageListHasAttachment", P::Hint, HINT_ATTACHMENT},
    {"imgOfflineMessageListImportant", P::Hint, HINT_IMPORTANT},
    {"imgOfflineMessageListDeleted", P::Hint, HINT_DELETED},
    {"lblOfflineMessageListMessageInfoDate", P::Hint,
     {{u"Data e Hora da Mensagem", u"Message Date and Time", u"Fecha y Hora del Mensaje"}}},
    {"lblOfflineMessageListMessageInfoFrom", P::Hint, {{u"Remetente da Mensagem", u"Message Sender", u"Remitente del Mensaje"}}},
    {"lblOfflineMessageListMessageInfoSubject", P::Hint, {{u"Assunto da Mensagem", u"Message Subject", u"Asunto del Mensaje"}}},
    {"lblOfflineMessageListMessageInfoTo", P::Hint,
     {{u"Destinatário da Mensagem", u"Message Recipient", u"Destinatario del Mensaje"}}},
    {"lblOfflineMessageListAttachmentTitle", P::Caption, untOfflineMessageViewTexts::TITLE_ATTACHMENTS},
    {"lblOfflineMessageListAttachmentInfo1Desc", P::Caption, KIND},
    {"lblOfflineMessageListTimelineTitle", P::Caption, untOfflineMessageViewTexts::TITLE_TIMELINE},
    {"lblOfflineMessageListTimelineInfo1Desc", P::Caption, KIND},
    {"pnlOfflineMessageListTimelineCollapsed", P::Caption, TIMELINE_NAVIGATION},
    {"pnlOfflineMessageListMessageCollapsed", P::Caption, TIMELINE_MESSAGE},
    {"lblOfflineMessageListHistoryTitle", P::Caption, untOfflineMessageViewTexts::TITLE_HISTORY},
    {"lblOfflineMessageListHistoryInfo1Desc", P::Caption, KIND},
    {"lblOfflineMessageListEventsTitle", P::Caption, untOfflineMessageViewTexts::TITLE_EVENTS},
    {"lblOfflineMessageListEventsInfo1Desc", P::Caption, KIND},
    {"lblOfflineMessageListCustomerInfoHistoryTitle", P::Caption, TITLE_CUSTOMER_HISTORY},
};

} // namespace

TWindowTextRows MessagePreviewTextRows()
{
    // The table has static storage, so a result that only points into it stays valid after the
    // return.
    return previewRows;
}
