#pragma once

#include <QPixmap>

// The pictures of the preview's own actions and marks, drawn in grey.
namespace ActionPictures {

QPixmap Reply();
QPixmap Forward();
QPixmap Delete();
// The integration button: bright when the agent's manual integrations are on, dimmed otherwise.
QPixmap Integration(bool bOn);
// The preview's state marks: coloured while the message holds the state,
// light grey while it does not.
enum class TStateMark { Attachment, Important, Deleted };
QPixmap StateMark(TStateMark tMark, bool bHolds);
// The thin upright rule between the state marks and the linked-record marks.
QPixmap Separator();

} // namespace ActionPictures
