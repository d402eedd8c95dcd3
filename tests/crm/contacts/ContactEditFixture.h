/*
 * Gives contact tests a real contacts tab with contact 81001 open for editing, and helpers to
 * type, save and look at the result. SetUp logs an agent in, registers the restoring of the
 * columns the tests change, builds the page and opens the contact through ValidateCRM. A test then
 * edits the controls of View(), calls Save and compares the database through Value or the notices
 * through Shown. The state lives in globals, so TearDown resets them for the next test.
 */
#pragma once

#include "ContactsTabFixture.h"
#include "support/DevDatabaseFixture.h"

#include "core/records/Variables.h"
#include "crm/ValidateCRM.h"
#include "crm/contact_view/ContactViewRecord.h"
#include "crm/contacts/ContactsModuleRecord.h"
#include "crm/contacts/ContactsTab.h"
#include "platform/ui/look/IndexedImage.h"
#include "support/RecordingNotifier.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QLineEdit>
#include <QMap>
#include <QPlainTextEdit>
#include <QPointer>

#include <memory>

// The demo person opened into slot 0 of a contacts tab, edited and saved
// against the test's copy of the development database.
class ContactEditFixture : public DevDatabaseFixture
{
protected:
    void SetUp() override
    {
        DevDatabaseFixture::SetUp();
        SetContactsLoginRow();
        MyLoginConf.sAgenteCod = QStringLiteral("4901");
        MyLoginConf.nEmpresaCod = 1;
        MyLoginConf.nEquipeCod = 1;
        // The three columns are read before any edit, because the cleanup statement below is built
        // from these values.
        for (const char *sColumn : {"apelido", "pf_local_nascimento", "pf_nacionalidade"})
            stored[QString::fromLatin1(sColumn)] = QueryValue(
                QStringLiteral("SELECT %1 FROM tovi_vcrm_cliente_conf WHERE id = 81001").arg(QString::fromLatin1(sColumn)));
        // SELECT 1 changes nothing; the call is made for its cleanup, which writes the saved
        // values back.
        ExecWithCleanup(QStringLiteral("SELECT 1"),
                        QStringLiteral("UPDATE tovi_vcrm_cliente_conf SET apelido = '%1', pf_local_nascimento = '%2', "
                                       "pf_nacionalidade = '%3' WHERE id = 81001")
                            .arg(stored[QStringLiteral("apelido")], stored[QStringLiteral("pf_local_nascimento")],
                                 stored[QStringLiteral("pf_nacionalidade")]));
        ValidateCRM = new TValidateCRM();
        page = std::make_unique<QWidget>();
        page->resize(1024, 708);
        tab = new ContactsTab(*page);
        SetCurrentContactsTab(tab);
        page->show();
        tab->ShowViewPage();
        // Without an open view in slot 0 the controls the helpers use are not ready, so a failure
        // here ends the set-up.
        ASSERT_TRUE(ValidateCRM->ContactsViewAtIndicationsList(QStringLiteral("81001"), 2, 1, true, false, true));
        ASSERT_TRUE(MyAppControl.MyCRMInfo.MyContactsViewDynamic[0].bUsed);
    }

    void TearDown() override
    {
        // Background work stops first, while the page and the globals it may use still exist.
        StopBackgroundWork();
        SetCurrentContactsTab(nullptr);
        page.reset();
        delete std::exchange(ValidateCRM, nullptr);
        MyAppControl.MyCRMInfo = TCRMInfo{};
        MyContactsModule = TContactsModule{};
        DevDatabaseFixture::TearDown();
    }

    static TContactsViewDynamic &View()
    {
        return MyContactsViewControls[0];
    }

    // setText does not emit textEdited, which Qt keeps for edits by the user, so the signal is
    // sent by hand.
    static void Type(QLineEdit *edit, const QString &sText)
    {
        edit->setText(sText);
        emit edit->textEdited(sText);
    }

    // Clicks save and waits for the database's answer: the view closed or enabled again.
    static void Save(int nSlot = 0)
    {
        TContactsViewDynamic &c = MyContactsViewControls[static_cast<std::size_t>(nSlot)];
        // The QPointer turns null when a successful save destroys the view, so the loop below
        // never touches a deleted widget.
        QPointer<QWidget> view = c.pnlContactsContactsViewControl;
        if (c.memContactsContactsViewMainHistoryValue && c.memContactsContactsViewMainHistoryValue->toPlainText().isEmpty())
            c.memContactsContactsViewMainHistoryValue->setPlainText(QStringLiteral("Ligou pedindo ajuste"));
        // A click signal is emitted directly, without a mouse event.
        c.imgActions[0]->setEnabled(true);
        emit c.imgActions[0]->clicked();
        QElapsedTimer timer;
        timer.start();
        // Ends when the view is gone or enabled again, or after 20 seconds. A save refused at once
        // leaves the view enabled and skips the loop.
        while (view && !view->isEnabled() && timer.elapsed() < 20000)
            QApplication::processEvents(QEventLoop::AllEvents, 50);
        QApplication::processEvents();
    }

    static QString Value(const QString &sSQL)
    {
        return QueryValue(sSQL);
    }

    // How many tray notices began with the message code.
    int Shown(const char *sCode) const
    {
        // The code must be followed by " - ", so "311" does not count a notice that starts with
        // "3116 - ".
        int n = 0;
        for (const RecordingNotifier::Shown &shown : notifier->trayMessages)
            n += shown.sText.trimmed().startsWith(QString::fromLatin1(sCode) + QStringLiteral(" - ")) ? 1 : 0;
        return n;
    }

    static bool Open(int nSlot)
    {
        return MyAppControl.MyCRMInfo.MyContactsViewDynamic[static_cast<std::size_t>(nSlot)].bUsed;
    }

    // Column name to the value it had before the test.
    QMap<QString, QString> stored;
    std::unique_ptr<QWidget> page;
    ContactsTab *tab = nullptr;
};
