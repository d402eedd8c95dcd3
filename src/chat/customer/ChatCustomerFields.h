#pragma once

#include <QString>

#include <cstdint>

struct TChatControl;

// A chat's custom field as the position keeps it: flag "#" name "#" value.
struct TChatCustomField {
    bool bActive = false;
    QString sName;
    QString sValue;
};

// The flag is the text before the first "#" (read as a truth value), the
// name the text up to the second, the value all that follows, "#" included.
TChatCustomField SplitChatCustomField(const QString &sStored);

// The customer's code: the contact, else the lead (neither blank nor
// "0000000000"), else the chat's protocol.
QString ChatCustomerCode(const TChatControl &chat);

// The channel as the customer data name it, the same in every language.
QString ChatChannelText(std::uint8_t tChannelType);
