#pragma once

class QDateTimeEdit;

// A click in a date or time field selects the part under the pointer (day,
// month, year, hour...), so the digits typed next replace it; left alone, a
// click inside a full part places the cursor there and the field refuses
// every digit typed.
namespace DateSectionClick {

void Install(QDateTimeEdit *edit);

}
