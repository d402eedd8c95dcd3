/*
 * Sets up the global state, controller and widgets that contact view tests need, and takes them
 * down again. A test usually fills a slot with Stored, opens the view with Build, waits with
 * ReadsEnd when pages are read, and then inspects widgets through Find and Cell. The slots, rules
 * and controller live in globals, so SetUp starts them afresh and TearDown clears them for the
 * next test.
 */
#pragma once

#include "core/db/DatabaseWaitLimit.h"
#include "core/records/ConfigListsCRM.h"
#include "core/records/Variables.h"
#include "core/util/ThemeColours.h"
#include "crm/ValidateCRM.h"
#include "crm/contact_view/build/ContactViewBuild.h"
#include "crm/contact_view/ContactViewRecord.h"
#include "crm/contacts/records/ContactPageReads.h"
#include "crm/contacts/list/ContactsListTable.h"
#include "crm/contacts/ContactsModuleRecord.h"
#include "crm/contacts/ContactsTab.h"
#include "support/RecordingNotifier.h"
#include "support/ScratchProgramFolder.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QTableWidget>
#include <QThread>
#include <QWidget>

#include <gtest/gtest.h>

#include <memory>

// ReadsEnd and Find look at this slot only, while Stored and Build accept another one.
constexpr int nSlot = 3;

// A contacts tab on a page of its own, the CRM controller, and company 1's
// rules: nickname shown, income hidden, external code read-only. There is no
// database: a page that reads gives up at its first failed attempt.
class ContactViewFixture : public ::testing::Test
{
protected:
    // Being a member, it is in place before SetUp runs and lasts until after TearDown.
    DatabaseWaitLimit noDatabaseWaits{0};

    void SetUp() override
    {
        nLanguage = LANGUAGE_BR;
        MyThemeColors = ComposeThemeColours({});
        MyLoginConf.bContactsAct = true;
        MyLoginConf.bFoneXFerContatoAct = false;
        MyAppControl.MyCRMInfo = TCRMInfo{};
        MyContactsModule = TContactsModule{};
        // Must follow the assignment above, which replaces the whole module and would discard the
        // sizing.
        ContactsListTable::Size(MyContactsModule);
        // In each row the second value is Y for a shown field and the last is Y for a read-only
        // one.
        SetRules({{"1", "Y", "apelido", "", "N"}, {"2", "N", "pf_renda", "", ""}, {"3", "Y", "codigoext", "", "Y"}});
        ValidateCRM = new TValidateCRM();
        page = std::make_unique<QWidget>();
        page->resize(1024, 708);
        tab = new ContactsTab(*page);
        SetCurrentContactsTab(tab);
        tab->ShowViewPage();
        // Qt reports a child as visible only while its ancestors are shown, so visibility checks
        // need the page on show.
        page->show();
    }

    void TearDown() override
    {
        // Cleared before the page goes, so nothing run during its destruction finds the tab
        // through the global.
        SetCurrentContactsTab(nullptr);
        page.reset();
        // The global becomes null before the delete starts, so it never holds a dangling pointer.
        delete std::exchange(ValidateCRM, nullptr);
        MyContactsConf = TContactsConf{};
        MyAppControl.MyCRMInfo = TCRMInfo{};
        MyContactsModule = TContactsModule{};
    }

    static void SetRules(const QList<QStringList> &vRows)
    {
        TContactsFieldsConf &conf = MyContactsConf.MyContactsFieldsConf;
        conf.nTotalContactsFields = static_cast<int>(vRows.size());
        // Rows are turned into columns: with the rules from SetUp, column 2 holds apelido,
        // pf_renda, codigoext. Starting from five empty lists makes a second call replace the
        // rules rather than add to them.
        conf.vContactsFields = QList<QStringList>(5);
        for (const QStringList &row : vRows)
            for (int c = 0; c < 5; ++c)
                conf.vContactsFields[c] << row.value(c);
    }

    // A stored contact in the slot: a person unless bCompany.
    static TContactsViewValues &Stored(bool bCompany, int nAt = nSlot)
    {
        MyAppControl.MyCRMInfo.MyContactsViewDynamic[nAt] = {true, false};
        MyContactsModule.MyContactsViewSlots[nAt].sContactID = QStringLiteral("0000000042");
        // A reference into the module, so a test can change values before Build; it must not be
        // used after TearDown replaces the module.
        TContactsViewValues &values = MyContactsModule.MyContactsViewValues[nAt];
        values.nTotalContactPersonalValue = 1;
        auto &v = values.vContactPersonalValue;
        v[0] = QStringLiteral("0000000042");
        // Markup, a line break and an invisible direction mark make it noticeable if the name is
        // shown raw.
        v[2] = QStringLiteral("<b>Ana</b>\r\n\u200F");
        v[3] = QStringLiteral("Souza");
        v[5] = bCompany ? QStringLiteral("1") : QStringLiteral("0");
        // The document length follows the kind: 14 digits for a company, 11 for a person.
        v[6] = bCompany ? QStringLiteral("12345678000199") : QStringLiteral("12345678901");
        v[9] = QStringLiteral("EXT-9");
        v[10] = QStringLiteral("Aninha");
        v[19] = QStringLiteral("1000");
        v[50] = QStringLiteral("<b>A & \"B\"</b>");
        v[52] = QStringLiteral("0000000007");
        return values;
    }

    static bool Build(TCRM_Contact_View_OPT tType, int nAt = nSlot)
    {
        TContactViewOpening opening;
        opening.tType = tType;
        opening.nControlID = nAt;
        return ValidateCRM->BuildTab_ContactsViewDynamic(opening);
    }

    // Waits, bounded, until the view's page reads have handed over their rows.
    static bool ReadsEnd()
    {
        QElapsedTimer timer;
        timer.start();
        while (ContactPageReads::Busy(nSlot) && timer.elapsed() < 10000) {
            // Lets events queued for this thread run while waiting; the short sleep keeps the loop
            // from spinning.
            QCoreApplication::processEvents();
            QThread::msleep(5);
        }
        // False means the reads were still busy after ten seconds, so callers need to check the
        // result.
        return !ContactPageReads::Busy(nSlot);
    }

    static QString Cell(QTableWidget *grid, int nRow, int nColumn)
    {
        // A cell never given an item is null in Qt and reads as empty text here, the same as a
        // blank one.
        const QTableWidgetItem *item = grid->item(nRow, nColumn);
        return item ? item->text() : QString();
    }

    template <typename T>
    T *Find(const QString &sName) const
    {
        // Searches all descendants for a name such as "x_3" and returns null when none has that
        // name and type.
        return page->findChild<T *>(sName + QStringLiteral("_") + QString::number(nSlot));
    }

    ScratchProgramFolder folder;
    RecordingNotifier notifier;
    std::unique_ptr<QWidget> page;
    ContactsTab *tab = nullptr;
};
