#pragma once

#include "support/RecordingNotifier.h"
#include "support/ScratchProgramFolder.h"

#include <QWidget>

#include <gtest/gtest.h>

#include <memory>

class ContactsTab;

// The demo team's contacts switch and age thresholds (1 h, 4 h, 24 h, 72 h,
// 168 h) on the login row, and the contacts records as a new login leaves them.
void SetContactsLoginRow();

// A contacts tab on a page of its own, the CRM controller and a login row
// with the demo team's age thresholds; the list table holds nRows contacts
// when FillList is called.
class ContactsTabFixture : public ::testing::Test
{
protected:
    void SetUp() override;
    void TearDown() override;

    // nRows contacts, ids 1 to nRows, the newest (highest id) last in the table.
    static void FillList(int nRows);
    // The list's second step, as the one-second timer runs it.
    static bool ShowList();
    // Entries that exist now.
    int EntryCount() const;

    std::unique_ptr<ScratchProgramFolder> folder;
    std::unique_ptr<RecordingNotifier> notifier;
    std::unique_ptr<QWidget> page;
    ContactsTab *tab = nullptr;
};
