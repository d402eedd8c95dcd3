/*
 * Builds a history tab with a new controller and empty history data before each test, then resets
 * the globals they share, so one test's figures don't reach the next.
 */
#pragma once

#include "core/records/Variables.h"
#include "history/controllers/ValidateHistory.h"
#include "history/pages/HistoryTab.h"
#include "platform/ui/look/IndexedImage.h"

#include <QLabel>
#include <QWidget>

#include <gtest/gtest.h>

// The history tab on a stand-in tabHistory, in Portuguese, with its controller.
class HistoryTabFixture : public ::testing::Test
{
protected:
    void SetUp() override
    {
        nLanguage = 0;
        MyAppControl.MyHistoryInfo = THistoryInfo{};
        ValidateHistory = new TValidateHistory();
        tabHistory.resize(1024, 600);
        tab = new HistoryTab(tabHistory);
        SetCurrentHistoryTab(tab);
        tab->SetWindowLanguage();
    }
    void TearDown() override
    {
        // The global is already null when the destructor runs, so code reached from there can't
        // find a half-destroyed controller through it.
        delete std::exchange(ValidateHistory, nullptr);
        MyAppControl.MyHistoryInfo = THistoryInfo{};
        nLanguage = 0;
    }

    IndexedImage *Image(const char *sName) const { return tab->findChild<IndexedImage *>(QString::fromLatin1(sName)); }
    // Dereferences the found label unchecked, so the name must exist; Image returns null instead.
    QString Label(const char *sName) const { return tab->findChild<QLabel *>(QString::fromLatin1(sName))->text(); }

    QWidget tabHistory;
    HistoryTab *tab = nullptr;
};
