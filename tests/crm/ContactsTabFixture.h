#pragma once

#include "support/RecordingNotifier.h"
#include "support/ScratchProgramFolder.h"

#include <QWidget>

#include <gtest/gtest.h>

#include <memory>

class ContactsTab;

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
