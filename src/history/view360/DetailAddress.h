#pragma once

#include <QString>
#include <QUrl>

// A value of the 360 view's detail panel that reads as a web address, and the
// address its click opens: only a page over http or https ("www." is taken as
// http). A value that merely mentions "http://" inside another kind of address
// (javascript:, file:, smb:, ...) is marked as no address at all.
namespace DetailAddress {

QUrl ToOpen(const QString &sValue);

} // namespace DetailAddress

class QLineEdit;

namespace DetailAddress {

// A click on the field opens the address it was last given (its "sAddress"
// property) when it holds one.
void OpenOnClick(QLineEdit &edit);

} // namespace DetailAddress
