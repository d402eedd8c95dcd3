/*
 * Checks the customer history search from both ends. CustomerHistorySearch turns a filled form
 * into the request the read filters by, or returns nothing and writes a refusal that starts with
 * its message code. The panel tests then click through the real page: the list of fields, the rows
 * of conditions added and removed, the period's dates and the classification lists. The language
 * and the classification table are globals shared by the tests, so they are set before a form or
 * panel uses them, and the classification table is emptied again afterwards.
 */
#include "telephony/customer/CustomerHistorySearch.h"

#include "core/records/Translate.h"
#include "core/records/Variables.h"
#include "platform/ui/input/ActionClicks.h"
#include "platform/ui/look/ApplicationStyle.h"
#include "telephony/customer/TelephonyCustomerHistoryPanel.h"
#include "support/DayDigitsClick.h"
#include "support/DroppedListClicks.h"
#include "support/WindowClicks.h"

#include <QComboBox>
#include <QDateEdit>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QScopeGuard>
#include <QTest>

#include <algorithm>

#include <gtest/gtest.h>

namespace {

// Builds a form with one condition and a period of nDays from 1 September 2026, so -1 ends before
// it begins. Its two captions name the first two custom fields, Cidade at index 0 and Portal at
// index 1.
TCustomerHistorySearchForm Form(int nDays, const QString &sField = QStringLiteral("Telefone"),
                                const QString &sValue = QString())
{
    TCustomerHistorySearchForm form;
    form.tBegin = QDate(2026, 9, 1);
    form.tEnd = form.tBegin.addDays(nDays);
    form.vRows.append({sField, sValue});
    form.vCustomCaptions = {QStringLiteral("Cidade"), QStringLiteral("Portal")};
    return form;
}

TEST(CustomerHistorySearchForm, RefusesBadPeriodsAndFilters)
{
    // The field names in these forms are the Portuguese ones, so the shared language is set to
    // match them.
    nLanguage = 0;
    TCustomerHistorySearchForm invalid = Form(0);
    invalid.tEnd = QDate();
    TCustomerHistorySearchForm unchosen = Form(0);
    // A row with text but no field chosen must be refused, not skipped.
    unchosen.vRows.append({QString(), QStringLiteral("x")});
    TCustomerHistorySearchForm twice = Form(0, QStringLiteral("Nome"));
    twice.vRows.append({QStringLiteral("Nome"), QStringLiteral("y")});
    // The periods stand on the limits: one day backwards is refused, and so are 91 days, while 90
    // pass in the next test. "Campo 1" is refused because the first custom field goes by its
    // caption, Cidade, in these forms.
    const struct {
        TCustomerHistorySearchForm form;
        const char *sCode;
    } vCases[] = {
        {invalid, "3149"},
        {Form(-1), "3147"},
        {Form(91), "3148"},
        {unchosen, "3150"},
        {twice, "3151"},
        // A field the read cannot filter by would leave the result
        // unfiltered while it looks filtered.
        {Form(0, QStringLiteral("Campo 101"), QStringLiteral("x")), "3150"},
        {Form(0, QStringLiteral("Campo 1"), QStringLiteral("x")), "3150"},
        {Form(0, QStringLiteral("Tipo da Chamada"), QStringLiteral("Ativo")), "3155"},
    };
    for (const auto &c : vCases) {
        QString sRefusal;
        // The refusal comes back in two parts, an empty optional and the reason in sRefusal, and
        // both are checked.
        EXPECT_FALSE(CustomerHistorySearch(c.form, sRefusal).has_value()) << c.sCode;
        EXPECT_TRUE(sRefusal.startsWith(QLatin1StringView(c.sCode))) << sRefusal.toStdString();
    }
}

TEST(CustomerHistorySearchForm, TurnsTheFormIntoTheReadsFilters)
{
    nLanguage = 0;
    QString sRefusal;
    const struct {
        const char *sType;
        const char *sClasses;
    } vTypes[] = {{"ativa", "2"}, {" RECEPTIVA ", "0, 1, 3, 4, 6, 9"}, {"Discador", "5, 7, 8"}, {"", ""}};
    // The type's name is matched without regard to case or outer spaces and becomes a list of
    // class numbers. An empty type gives an empty list and is no refusal, unlike "Ativo" in the
    // test above.
    for (const auto &t : vTypes) {
        const auto request = CustomerHistorySearch(Form(90, QStringLiteral("Tipo da Chamada"), QString::fromUtf8(t.sType)), sRefusal);
        ASSERT_TRUE(request.has_value()) << t.sType;
        EXPECT_EQ(request->sCallType, QString::fromUtf8(t.sClasses));
        EXPECT_EQ(request->sDateBegin, u"2026-09-01");
        EXPECT_TRUE(request->bUsingFilter);
    }

    // Portal is the second caption and lands at index 1. A field without a caption goes by its
    // number less one, so "Campo 20" fills index 19 and "Campo 100" index 99.
    TCustomerHistorySearchForm form = Form(0, QStringLiteral("Portal"), QStringLiteral("  www.x  "));
    form.vRows.append({QStringLiteral("Campo 20"), QStringLiteral(" last ")});
    form.vRows.append({QStringLiteral("Campo 100"), QStringLiteral("beyond")});
    form.vRows.append({QStringLiteral("Nome"), QStringLiteral(" O'Neil ")});
    form.sModule = QStringLiteral("Chat");
    const auto request = CustomerHistorySearch(form, sRefusal);
    ASSERT_TRUE(request.has_value());
    EXPECT_EQ(request->vCustomField[1], u"www.x");
    EXPECT_EQ(request->vCustomField[19], u"last");
    EXPECT_EQ(request->vCustomField[99], u"beyond");
    EXPECT_EQ(request->sName, u"O'Neil");
    EXPECT_EQ(request->tModule, MODULE_CHAT);
    // Counting the filled entries shows that the three values landed nowhere else among the custom
    // fields.
    int nFilled = 0;
    for (const QString &sValue : request->vCustomField)
        nFilled += sValue.isEmpty() ? 0 : 1;
    EXPECT_EQ(nFilled, 3);
}

// A custom field captioned as a fixed item is a field of its own: the two
// filter apart, and Clear chooses the last item of the caption.
TEST(CustomerHistorySearchForm, ItemsOfOneCaptionAreTwoFields)
{
    nLanguage = 0;
    TCustomerHistorySearchForm form = Form(0, QStringLiteral("Telefone"), QStringLiteral("1133"));
    // nItem is the row's position in the field list and tells two fields of one caption apart: 5
    // is the fixed phone, 11 the custom field of the same name.
    form.vRows[0].nItem = 5;
    form.vCustomCaptions = {QStringLiteral("Telefone")};
    form.vRows.append({QStringLiteral("Telefone"), QStringLiteral("9999"), 11});
    QString sRefusal;
    const auto request = CustomerHistorySearch(form, sRefusal);
    ASSERT_TRUE(request.has_value()) << sRefusal.toStdString();
    EXPECT_EQ(request->sPhoneNumber, u"1133");
    EXPECT_EQ(request->vCustomField[0], u"9999");
    // With both rows on item 5 the same field is asked for twice, which is the duplicate refusal
    // again.
    form.vRows[1].nItem = 5;
    EXPECT_FALSE(CustomerHistorySearch(form, sRefusal).has_value());
    EXPECT_TRUE(sRefusal.startsWith(u"3151")) << sRefusal.toStdString();

    TelephonyCustomerHistoryPanel panel(nullptr);
    panel.FillSearchFields({QStringLiteral("Telefone")});
    auto *fields = panel.findChild<QComboBox *>(QStringLiteral("cboTelephonyCustomerInfoHistorySearchFieldValue"));
    ASSERT_NE(fields, nullptr);
    // The first phone item when the list is filled, the last after Clear.
    EXPECT_EQ(fields->currentIndex(), 5);
    // The choice is moved away first, so that the item found afterwards was chosen by Clear.
    fields->setCurrentIndex(0);
    QTest::mouseClick(panel.findChild<QPushButton *>(QStringLiteral("cmdTelephonyCustomerInfoHistoryClearExec")),
                      Qt::LeftButton);
    EXPECT_EQ(fields->currentIndex(), 11);
}

// Every field offered is one the search turns into a filter, and only those.
TEST(CustomerHistorySearchForm, TheFieldListOffersExactlyTheFieldsTheReadFiltersBy)
{
    nLanguage = 0;
    TelephonyCustomerHistoryPanel panel(nullptr);
    panel.FillSearchFields({QStringLiteral("Cidade"), QStringLiteral("Portal")});
    const auto *fields = panel.findChild<QComboBox *>(QStringLiteral("cboTelephonyCustomerInfoHistorySearchFieldValue"));
    ASSERT_NE(fields, nullptr);
    EXPECT_EQ(fields->currentText(), QStringLiteral("Telefone"));
    EXPECT_EQ(fields->itemText(fields->count() - 1), QStringLiteral("Campo 100"));
    EXPECT_EQ(fields->findText(QStringLiteral("Campo 101")), -1);
    // The rows built here carry only the caption and an empty value, so this checks that each name
    // offered is known to the search, not what it filters.
    for (int n = 0; n < fields->count(); ++n) {
        QString sRefusal;
        EXPECT_TRUE(CustomerHistorySearch(Form(0, fields->itemText(n)), sRefusal).has_value())
            << fields->itemText(n).toStdString() << " " << sRefusal.toStdString();
    }
}

// A row of conditions added by a click speaks the agent's language, as the
// first row does.
TEST(CustomerHistorySearchForm, AnAddedConditionRowIsCaptionedInTheAgentsLanguage)
{
    const struct {
        int nLanguage;
        const char16_t *sField, *sValue, *sRemove;
    } vCases[] = {{0, u"Sel. o Campo", u"Texto p/ Pesquisa", u"- Remover"},
                  {1, u"Select the Field", u"Search Text", u"- Del"},
                  {2, u"Sel. el Campo", u"Texto p/ Búsqueda", u"- Eliminar"}};
    for (const auto &c : vCases) {
        // The language is set before the panel is built, and each case gets a panel of its own.
        nLanguage = c.nLanguage;
        TelephonyCustomerHistoryPanel panel(nullptr);
        panel.resize(672, 545);
        panel.show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&panel));
        auto *add = panel.findChild<QPushButton *>(QStringLiteral("lnkTelephonyCustomerInfoHistorySearchFieldAdd"));
        ASSERT_NE(add, nullptr);
        QTest::mouseClick(add, Qt::LeftButton);
        const auto *value = panel.findChild<QWidget *>(QStringLiteral("txtTelephonyCustomerInfoHistorySearchValueValue"));
        ASSERT_NE(value, nullptr);
        QWidget *fields = value->parentWidget();
        QStringList vCaptions;
        // An added row's controls carry the row's number in their Tag property, starting at 0,
        // while the first row's have none and so do not match. Labels are gathered before buttons,
        // which gives the order field, value, remove that the expected captions follow.
        for (const QLabel *label : fields->findChildren<QLabel *>(Qt::FindDirectChildrenOnly))
            if (label->property("Tag") == QVariant(0))
                vCaptions.append(label->text());
        for (const QPushButton *link : fields->findChildren<QPushButton *>(Qt::FindDirectChildrenOnly))
            if (link->property("Tag") == QVariant(0))
                vCaptions.append(link->text());
        const QStringList vExpected{QString::fromUtf16(c.sField), QString::fromUtf16(c.sValue),
                                    QString::fromUtf16(c.sRemove)};
        EXPECT_EQ(vCaptions.join(u'|').toStdString(), vExpected.join(u'|').toStdString()) << c.nLanguage;
    }
    // The loop ends in language 2; the shared setting goes back for the tests that run after this
    // one.
    nLanguage = 0;
}

// One double click on a row's "- Remover" takes that row only, and one on
// "+ Adicionar" adds one row and keeps the row before it with its typed text:
// Qt hands the second press to the button the first click left under the pointer.
TEST(CustomerHistorySearchForm, ADoubleClickOnARowsButtonsActsOnce)
{
    ActionClicks::Install();
    nLanguage = 0;
    TelephonyCustomerHistoryPanel panel(nullptr);
    panel.resize(672, 545);
    panel.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&panel));
    auto *add = panel.findChild<QPushButton *>(QStringLiteral("lnkTelephonyCustomerInfoHistorySearchFieldAdd"));
    ASSERT_NE(add, nullptr);
    QWidget *fields = panel.findChild<QWidget *>(QStringLiteral("txtTelephonyCustomerInfoHistorySearchValueValue"))
                          ->parentWidget();
    // The added rows' controls of one kind, in their rows' order.
    const auto rowsOf = [fields]<typename T>(T *) {
        // A control given to deleteLater remains a child until its deletion event is delivered.
        // Sending those events first keeps a removed row out of the list.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QList<T *> vRows;
        for (T *control : fields->findChildren<T *>(Qt::FindDirectChildrenOnly))
            if (control->property("Tag").isValid())
                vRows.append(control);
        // The children come in the order they stand under their parent, so they are sorted by Tag
        // to give the order of the rows.
        std::sort(vRows.begin(), vRows.end(),
                  [](T *a, T *b) { return a->property("Tag").toInt() < b->property("Tag").toInt(); });
        return vRows;
    };
    const auto values = [&] {
        QStringList vValues;
        // The null pointer only tells rowsOf which type of control to collect; it is not read.
        for (const QLineEdit *value : rowsOf(static_cast<QLineEdit *>(nullptr)))
            vValues.append(value->text());
        return vValues.join(u'|').toStdString();
    };
    // Each click appends one row, so the row just added is number n and gets a text of its own by
    // which it can be recognised later.
    for (int n = 0; n < 3; ++n) {
        WindowClicks::Click(add);
        rowsOf(static_cast<QLineEdit *>(nullptr)).value(n)->setText(QStringLiteral("valor %1").arg(n));
    }
    ASSERT_EQ(values(), "valor 0|valor 1|valor 2");

    QPushButton *remove = rowsOf(static_cast<QPushButton *>(nullptr)).value(0);
    ASSERT_NE(remove, nullptr);
    // If both presses acted, "valor 1" would go along with "valor 0" and only "valor 2" would
    // remain.
    WindowClicks::DoubleClick(remove);
    EXPECT_EQ(values(), "valor 1|valor 2");

    WindowClicks::DoubleClick(add);
    // The empty part after the last bar is the one new row; a second one would add another bar.
    EXPECT_EQ(values(), "valor 1|valor 2|");
}

// A click inside a full part of the period's dates (between the day's
// digits) selects that part, so the digits typed replace it.
TEST(CustomerHistorySearchForm, DigitsTypedAfterAClickInThePeriodReplaceThePartClicked)
{
    nLanguage = 0;
    TelephonyCustomerHistoryPanel panel(nullptr);
    panel.resize(672, 545);
    panel.show();
    panel.activateWindow();
    // Typed keys need an active window, not just a visible one, so the test waits for activation
    // here.
    ASSERT_TRUE(QTest::qWaitForWindowActive(&panel));
    for (const char *sName : {"txtTelephonyCustomerInfoHistorySearchDateBeginValue",
                              "txtTelephonyCustomerInfoHistorySearchDateEndValue"}) {
        SCOPED_TRACE(sName);
        auto *date = panel.findChild<QDateEdit *>(QString::fromLatin1(sName));
        ASSERT_NE(date, nullptr);
        ASSERT_TRUE(date->isVisible());
        // The day starts at 17 and "16" is typed, so the date changes to the 16th only if the
        // digits replace the day and leave month and year alone.
        date->setDate(QDate(2026, 12, 17));
        ClickInsideTheDayAndType(*date, QStringLiteral("16"));
        EXPECT_EQ(date->date(), QDate(2026, 12, 16));
    }
}

// The add link ends at the value field's right edge under the last row of
// conditions; an added row's delete link ends there too, or stands 15 left of
// the add link on the add link's line. Search is the rightmost button.
TEST(CustomerHistorySearchForm, LinksAndButtonsLineUpWithTheValueFields)
{
    nLanguage = 0;
    TelephonyCustomerHistoryPanel panel(nullptr);
    panel.resize(672, 545);
    panel.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&panel));
    auto *add = panel.findChild<QPushButton *>(QStringLiteral("lnkTelephonyCustomerInfoHistorySearchFieldAdd"));
    auto *value = panel.findChild<QWidget *>(QStringLiteral("txtTelephonyCustomerInfoHistorySearchValueValue"));
    ASSERT_TRUE(add && value);
    QWidget *fields = value->parentWidget();
    // Positions are compared in the coordinates of the conditions area, because the buttons and
    // fields need not share a parent.
    const auto rect = [fields](const QWidget *w) { return QRect(w->mapTo(fields, QPoint()), w->size()); };
    // Finds a row's delete link by its Tag. Null means there is no such row, which is also how
    // valueOf shows below that a row is gone.
    const auto link = [fields](int nRow) -> QPushButton * {
        for (QPushButton *button : fields->findChildren<QPushButton *>(Qt::FindDirectChildrenOnly))
            if (button->property("Tag") == QVariant(nRow))
                return button;
        return nullptr;
    };
    const auto valueOf = [fields](int nRow) -> QWidget * {
        for (QLineEdit *edit : fields->findChildren<QLineEdit *>(Qt::FindDirectChildrenOnly))
            if (edit->property("Tag") == QVariant(nRow))
                return edit;
        return nullptr;
    };

    EXPECT_EQ(rect(add).right(), rect(value).right());
    EXPECT_GE(rect(add).top(), rect(value).bottom());
    const QRect exec = rect(panel.findChild<QWidget *>(QStringLiteral("cmdTelephonyCustomerInfoHistorySearchExec")));
    const QRect clear = rect(panel.findChild<QWidget *>(QStringLiteral("cmdTelephonyCustomerInfoHistoryClearExec")));
    EXPECT_EQ(exec.right(), rect(value).right());
    // QRect::right() is the last pixel inside, so the 1 steps past the edge and 17 is the free
    // gap: with Clear ending at pixel 300, Search starts at 318.
    EXPECT_EQ(clear.right() + 1 + 17, exec.left());
    EXPECT_GT(exec.top(), rect(add).bottom());

    // The two clicks make rows 0 and 1, enough to tell a row in the middle from the last one,
    // whose delete link shares a line with the add link.
    QTest::mouseClick(add, Qt::LeftButton);
    QTest::mouseClick(add, Qt::LeftButton);
    // The pending layout events must run before any position is read.
    QCoreApplication::processEvents();
    ASSERT_TRUE(link(0) && link(1) && valueOf(0) && valueOf(1));
    // Row 0's delete link alone under its field; row 1's beside the add link.
    EXPECT_EQ(rect(link(0)).right(), rect(valueOf(0)).right());
    EXPECT_GE(rect(link(0)).top(), rect(valueOf(0)).bottom());
    EXPECT_LT(rect(link(0)).bottom(), rect(valueOf(1)).top());
    EXPECT_EQ(rect(add).right(), rect(valueOf(1)).right());
    EXPECT_GE(rect(add).top(), rect(valueOf(1)).bottom());
    // Only the last row's link stands here: same top as the add link, with 15 free pixels between
    // the two.
    EXPECT_EQ(rect(link(1)).top(), rect(add).top());
    EXPECT_EQ(rect(link(1)).right() + 1 + 15, rect(add).left());
    EXPECT_EQ(rect(valueOf(1)).left(), rect(value).left());
    EXPECT_EQ(rect(valueOf(1)).width(), rect(value).width());

    // Removing the last row by its link takes the add link back up.
    QTest::mouseClick(link(1), Qt::LeftButton);
    QCoreApplication::processEvents();
    // Calling processEvents here does not carry out a deleteLater, so the deletion events are sent
    // by hand. The second processEvents then handles what the deletion posted, such as a new
    // layout.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QCoreApplication::processEvents();
    ASSERT_EQ(valueOf(1), nullptr);
    // Row 0 is now the last row, so its link must have moved from under its own field to the line
    // of the add link.
    EXPECT_EQ(rect(link(0)).top(), rect(add).top());
    EXPECT_EQ(rect(link(0)).right() + 1 + 15, rect(add).left());
    EXPECT_EQ(rect(add).right(), rect(valueOf(0)).right());
}

// Two classifications may name a sub-classification alike: the code is the
// chosen classification's own.
TEST(CustomerHistorySearchForm, SubClassificationCodeBelongsToTheChosenClassification)
{
    nLanguage = 0;
    // Columns: -, class code, class name, -, sub code, sub name.
    MyClassificacaoConfForHistory = TClassificacaoConf{
        3, {{"", "", ""}, {"1", "2", "2"}, {"Venda", "Retorno", "Retorno"}, {"", "", ""}, {"11", "21", "22"},
            {"Outros", "Outros", "Agendado"}}};
    TCustomerHistorySearchForm form = Form(0);
    // The table's rows read 1 Venda with 11 Outros, 2 Retorno with 21 Outros, and 2 Retorno with
    // 22 Agendado. Looking for "Outros" by name alone would stop at 11; within Retorno it is 21.
    form.sClass = QStringLiteral("Retorno");
    form.sSubClass = QStringLiteral("Outros");
    QString sRefusal;
    const auto request = CustomerHistorySearch(form, sRefusal);
    // The shared table is emptied before the first ASSERT, since a failing one leaves the test at
    // once and would hand the table on to later tests.
    MyClassificacaoConfForHistory = {};
    ASSERT_TRUE(request.has_value()) << sRefusal.toStdString();
    EXPECT_EQ(request->sClassID, QStringLiteral("2"));
    EXPECT_EQ(request->sSubClassID, QStringLiteral("21"));
}

// The agent picks a classification from the search's list with the mouse and
// its sub-classifications drop down: her first click on their box shows them.
TEST(CustomerHistorySearchForm, AClickOnTheSubClassificationsAfterAPickShowsTheirList)
{
    // The program's own style: its lists drop down below their box.
    ApplicationStyle::Install();
    nLanguage = 0;
    MyClassificacaoConfForHistory = TClassificacaoConf{
        3, {{"", "", ""}, {"1", "2", "2"}, {"Venda", "Retorno", "Retorno"}, {"", "", ""}, {"11", "21", "22"},
            {"Outros", "Outros", "Agendado"}}};
    // The guard empties the shared table on each way out, including a failed ASSERT; the panel,
    // declared after it, is destroyed first.
    const auto restore = qScopeGuard([] { MyClassificacaoConfForHistory = {}; });
    TelephonyCustomerHistoryPanel panel(nullptr);
    panel.resize(672, 545);
    panel.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&panel));
    panel.FillSearchFields({});
    auto *classes = panel.findChild<QComboBox *>(QStringLiteral("cboTelephonyCustomerInfoHistorySearchClassValue"));
    auto *subClasses = panel.findChild<QComboBox *>(QStringLiteral("cboTelephonyCustomerInfoHistorySearchSubClassValue"));
    ASSERT_TRUE(classes && subClasses);
    DroppedListClicks::ClickTheBox(classes);
    // The list opens through events, so its rows can be picked only once it is visible.
    ASSERT_TRUE(QTest::qWaitFor([classes] { return classes->view()->isVisible(); }));
    DroppedListClicks::PickRow(classes, classes->findText(QStringLiteral("Retorno")));
    // Confirms that the pick took effect, so that a failure in the next step concerns the
    // sub-classification box and not this one.
    ASSERT_EQ(classes->currentText(), QStringLiteral("Retorno"));
    DroppedListClicks::ExpectTheFirstClickShowsTheDroppedList(subClasses);
}

} // namespace
