#pragma once

class QLineEdit;
struct TContactsViewDynamic;

// What the contact view does with typed values besides marking the view
// changed: money fields rewritten as money on leaving them, a masked field
// left unfinished sending the caret home, and the switch between a person and
// a company that relabels, re-masks and re-flows the personal data.
namespace ContactViewInputRules {

void Bind(int nSlot, TContactsViewDynamic &c);
// The caret's return on leaving a masked field, for a row added after the build.
void BindMasked(QLineEdit *edit);

// Leaving a money field (income, patrimony, monthly revenue): the view is
// marked changed, and the text becomes money with two decimals in the
// system's locale, or empty when it is not an amount.
void MoneyExit(int nSlot, QLineEdit &edit);

// Leaving a masked field whose text does not fill its mask: the caret goes to
// the start so that the agent sees what is missing.
void MaskExit(QLineEdit &edit);

// The contact type box's choice applied to the slot's view: person (0) or
// company (1); any other choice becomes a person.
void SwitchKind(int nSlot);

} // namespace ContactViewInputRules
