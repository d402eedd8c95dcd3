#pragma once

// The contacts part of the CRM's start at login: the last login's entries
// and views go, and with the module switched on the list table is sized.
bool StartContacts();
