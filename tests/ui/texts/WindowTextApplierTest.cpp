/*
 * Checks how a table of control names and three-language texts is written onto live Qt widgets,
 * and what happens to text, style and size on the way. Controls are given object names that match
 * the rows, Apply runs over a root widget with a language, and the results are read back from the
 * widgets and from the applied and skipped counts. The first three tests share one table and build
 * a fresh Window each, so no widget state passes between them.
 */
#include "core/records/Variables.h"
#include "ui/texts/TypeScale.h"
#include "ui/texts/WindowTextApplier.h"

#include <QAction>
#include <QComboBox>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QMenu>
#include <QPushButton>
#include <QTableWidget>

#include <gtest/gtest.h>

namespace {

using P = TTextProperty;

// Texts stand in the order Portuguese, English, Spanish. An empty middle entry is a real value:
// applying English must blank the control, not fall back to another language.
constexpr TTextTriple RED_OFF{{u"Off", u"", u"Off"}};
constexpr TTextTriple NUMBER{{u"Digite o número de destino", u"", u"Escriba el numero de destino"}};
constexpr TTextTriple SAVE{{u"Finalizar", u"Finish", u"Finalizar"}};
constexpr TTextTriple HINT{{u"Gravar", u"Record", u"Grabar"}};
constexpr TTextTriple CHOOSE{{u"-- Selecione --", u"-- Select --", u"-- Seleccione --"}};
constexpr TTextTriple CHANNEL{{u"Chat", u"Chat", u"Chat"}};
constexpr TTextTriple LINE{{u"Falar com a Linha:", u"Talk to Line:", u"Hablar con la Línea:"}};
constexpr TTextTriple CONTACTS{{u"Contatos", u"Contacts", u"Contactos"}};

// The fourth field is a style and the fifth an index, so a row that needs only an index still
// passes an empty TTextStyle to reach it. The second cboChannel row names item 2 and nothing names
// item 1. No control in Window bears the name lblNotBuiltYet, so that row gives the one skip.
constexpr TWindowTextRow rows[] = {
    {"pnlAppRedButton", P::Caption, RED_OFF},
    {"cboTelephonyNumber", P::Prompt, NUMBER},
    {"cmdTelephonyCallClassSave", P::Caption, SAVE, TypeScale::ClearButton},
    {"imgTelephonyRecord", P::Hint, HINT},
    {"cboChannel", P::Item, CHOOSE},
    {"cboChannel", P::Item, CHANNEL, TTextStyle{}, 2},
    {"optTelephonySwappedTransfer", P::Caption, LINE},
    {"mniContacts", P::Caption, CONTACTS},
    {"lblNotBuiltYet", P::Caption, SAVE},
};

// A small window holding one control of each kind the tables name.
struct Window {
    Window()
    {
        red = Named(new QLabel(&root), "pnlAppRedButton");
        number = Named(new QComboBox(&root), "cboTelephonyNumber");
        // An editable combo reports its edit text through currentText(), which lets the tests read
        // the prompt although the list has no items.
        number->setEditable(true);
        save = Named(new QPushButton(&root), "cmdTelephonyCallClassSave");
        record = Named(new QLabel(&root), "imgTelephonyRecord");
        channel = Named(new QComboBox(&root), "cboChannel");
        lines = Named(new QGroupBox(&root), "optTelephonySwappedTransfer");
        // The action belongs to the menu, not directly to root, so its row is met only if the
        // lookup goes below root's direct children.
        auto *menu = new QMenu(&root);
        contacts = menu->addAction(QString());
        contacts->setObjectName(QStringLiteral("mniContacts"));
    }
    // Returns the pointer with its own type, so creating, naming and storing a control fit in one
    // statement.
    template <typename W>
    static W *Named(W *widget, const char *name)
    {
        widget->setObjectName(QString::fromLatin1(name));
        return widget;
    }
    // Owns the controls below through Qt parenting; the raw pointers are valid only while this
    // Window lives and must not be deleted.
    QWidget root;
    QLabel *red;
    QComboBox *number;
    QPushButton *save;
    QLabel *record;
    QComboBox *channel;
    QGroupBox *lines;
    QAction *contacts;
};

TEST(WindowTextApplier, PutsEachTextOnItsControlAndSkipsTheControlsNotBuilt)
{
    Window window;
    const WindowTextApplier::TResult result = WindowTextApplier::Apply(window.root, rows, LANGUAGE_ES);
    // Nine rows: eight find their control, counting cboChannel twice, and one does not.
    EXPECT_EQ(result.nApplied, 8);
    EXPECT_EQ(result.nSkipped, 1);
    EXPECT_EQ(window.red->text(), QStringLiteral("Off"));
    EXPECT_EQ(window.number->currentText(), QStringLiteral("Escriba el numero de destino"));
    EXPECT_EQ(window.save->text(), QStringLiteral("Finalizar"));
    EXPECT_EQ(window.record->toolTip(), QStringLiteral("Grabar"));
    EXPECT_EQ(window.lines->title(), QStringLiteral("Hablar con la Línea:"));
    EXPECT_EQ(window.contacts->text(), QStringLiteral("Contactos"));
    // Items 0 and 2 were written to an empty combo, so the list must have grown to three entries,
    // with item 1 filling the gap.
    ASSERT_EQ(window.channel->count(), 3);
    EXPECT_EQ(window.channel->itemText(0), QStringLiteral("-- Seleccione --"));
    EXPECT_EQ(window.channel->itemText(2), QStringLiteral("Chat"));
}

// English keeps its gaps: no Portuguese shows through.
TEST(WindowTextApplier, EnglishWithAnEmptyTextLeavesTheControlEmpty)
{
    Window window;
    // Portuguese goes in first so that the controls hold text; otherwise the empty checks would
    // pass even if English wrote nothing.
    WindowTextApplier::Apply(window.root, rows, LANGUAGE_BR);
    WindowTextApplier::Apply(window.root, rows, LANGUAGE_US);
    EXPECT_TRUE(window.red->text().isEmpty());
    EXPECT_TRUE(window.number->currentText().isEmpty());
    EXPECT_EQ(window.save->text(), QStringLiteral("Finish"));
    EXPECT_EQ(window.channel->itemText(0), QStringLiteral("-- Select --"));
}

TEST(WindowTextApplier, StyleReplacesItsOwnPartAtEachLoginAndKeepsTheControlsSheet)
{
    Window window;
    window.save->setStyleSheet(QStringLiteral("background: #ffffff;"));
    // Three passes stand for three logins. A style that was appended each time would leave three
    // font-family entries instead of one.
    for (int nLogin = 0; nLogin < 3; ++nLogin)
        WindowTextApplier::Apply(window.root, rows, LANGUAGE_BR);
    const QString sSheet = window.save->styleSheet();
    EXPECT_EQ(sSheet.count(QStringLiteral("font-family")), 1) << sSheet.toStdString();
    EXPECT_TRUE(sSheet.contains(QStringLiteral("background: #ffffff;")));
    EXPECT_TRUE(sSheet.contains(QStringLiteral("color: #777777;")));
    // Style sheet colours reach the palette when the widget is polished, and this window is never
    // shown, so polishing is forced before the palette is read.
    window.save->ensurePolished();
    EXPECT_EQ(window.save->palette().color(QPalette::ButtonText), QColor(0x77, 0x77, 0x77));
}

TEST(WindowTextApplier, WindowColoursHoldRedInTheLowByte)
{
    // 0x2A74E7 splits into blue 2A, green 74 and red E7. The grey below reads the same in either
    // byte order, so only this value proves the order.
    EXPECT_EQ(WindowTextApplier::WindowColour(0x2A74E7), QColor(0xE7, 0x74, 0x2A));
    EXPECT_EQ(WindowTextApplier::WindowColour(0xC9C9C9), QColor(0xC9, 0xC9, 0xC9));
}

TEST(WindowTextApplier, TypeScaleSizesTheFontOverTheSkinsSheet)
{
    QWidget root;
    // The parent's sheet asks for 9pt on every QWidget, so reading 16 afterwards shows that the
    // label's own style wins.
    root.setStyleSheet(QStringLiteral("QWidget { font-family: \"Open Sans\"; font-size: 9pt; }"));
    auto *title = new QLabel(QStringLiteral("VISÃO 360"), &root);
    title->setObjectName(QStringLiteral("lblTitle"));
    WindowTextApplier::SetStyle(*title, TypeScale::Title);
    title->ensurePolished();
    EXPECT_EQ(title->font().pointSize(), 16);
    EXPECT_EQ(title->palette().color(QPalette::WindowText), QColor(0x7A, 0x7A, 0x7A));
}

// A caption longer in another language or a larger type is read whole on a
// label placed by hand, whose top is its text's top; a label a layout places
// keeps the layout's width.
TEST(WindowTextApplier, AHandPlacedCaptionGrowsToItsTextAndALaidOutOneIsLeftToItsLayout)
{
    constexpr TTextTriple NOTES{{u"Obs.", u"Notes", u"Observaciones"}};
    constexpr TWindowTextRow notes[] = {{"lblPlaced", P::Caption, NOTES, TypeScale::SectionHeader},
                                        {"lblLaidOut", P::Caption, NOTES, TypeScale::SectionHeader}};
    QWidget root;
    auto *placed = Window::Named(new QLabel(QStringLiteral("Obs."), &root), "lblPlaced");
    // Starts narrow and tall, so the width has to grow for the longer Spanish text while the
    // height comes down to the size hint.
    placed->setGeometry(5, 5, 30, 60);
    // Declared after root so that it is destroyed first and leaves its parent; in the reverse
    // order root would delete a stack object.
    QWidget row(&root);
    auto *layout = new QHBoxLayout(&row);
    auto *laidOut = Window::Named(new QLabel(&row), "lblLaidOut");
    layout->addWidget(laidOut);
    // Root is never shown, so the 30 checked below is this width left untouched by Apply.
    laidOut->resize(30, 15);

    WindowTextApplier::Apply(root, notes, LANGUAGE_ES);

    EXPECT_GE(placed->width(), placed->sizeHint().width());
    EXPECT_EQ(placed->height(), placed->sizeHint().height());
    EXPECT_EQ(placed->pos(), QPoint(5, 5));
    EXPECT_EQ(laidOut->width(), 30);
}

// A grid's column headers follow the language; a column the grid does not
// have is skipped, not added.
TEST(WindowTextApplier, GridColumnHeadersTakeTheirTextsAndAMissingColumnIsSkipped)
{
    constexpr TTextTriple PHONE{{u"Telefone", u"Phone", u"Teléfono"}};
    // The grid has two columns, so index 1 is the last one and index 2 is just past the end.
    // Unlike combo items, columns are not created to fit.
    constexpr TWindowTextRow columns[] = {{"grdCalls", P::Column, PHONE, TTextStyle{}, 1},
                                          {"grdCalls", P::Column, PHONE, TTextStyle{}, 2}};
    QWidget root;
    auto *grid = Window::Named(new QTableWidget(0, 2, &root), "grdCalls");
    grid->setHorizontalHeaderLabels({QStringLiteral("Data"), QStringLiteral("Telefone")});

    const WindowTextApplier::TResult result = WindowTextApplier::Apply(root, columns, LANGUAGE_ES);

    EXPECT_EQ(grid->horizontalHeaderItem(1)->text(), QStringLiteral("Teléfono"));
    EXPECT_EQ(grid->horizontalHeaderItem(0)->text(), QStringLiteral("Data"));
    EXPECT_EQ(grid->columnCount(), 2);
    EXPECT_EQ(result.nApplied, 1);
    EXPECT_EQ(result.nSkipped, 1);
}

} // namespace
