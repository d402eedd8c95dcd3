/*
 * Builds, fills and removes a fixed block of captions, edits and buttons inside a scroll area,
 * laid out by pixel arithmetic. A builder walks tables of sections and buttons and stores each
 * control in the caller's array, whose slot order the fill step relies on. The array holds plain
 * pointers to widgets that the scrolled content also owns, so removal must run while that content
 * is alive, and before another build, which overwrites the slots without deleting what they hold.
 */
#include "core/log/Logger.h"
#include "core/records/Translate.h"
#include "core/records/TranslateUtil.h"
#include "core/records/Variables.h"
#include "core/util/Guard.h"
#include "core/util/ThemeColours.h"
#include "core/util/Util.h"
#include "platform/ui/controls/PlainText.h"

#include <QAbstractButton>
#include <QApplication>
#include <QFrame>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QScrollArea>
#include <QScrollBar>

#include <algorithm>
#include <cmath>
#include <stdexcept>

namespace {

constexpr int nLeft = 17;
constexpr int nEditLeft = 120;
constexpr int nFirstRowBelowTitle = 40;
constexpr int nRowStep = 37;
constexpr int nSectionStep = 47;
constexpr int nButtonsBelowLastEdit = 42;
constexpr int nButtonGap = 15;
const QString sFontFamily = QStringLiteral("Open Sans");

enum class FieldPlace { Left, Right, Full };

// One caption and its edit.
struct FieldRow {
    const TTextTriple *caption;
    FieldPlace place;
    bool bNewRow; // false: beside the field before it
};

// The two sections in slot order: a title, then its fields.
struct Section {
    const TTextTriple *title;
    // The list does not own its rows; they last here because the braces initialise a
    // namespace-scope table. A Section assigned from a temporary list would be left dangling.
    std::initializer_list<FieldRow> fields;
};

// Each field takes two slots, caption then edit, after its section's title and line. The first
// section fills slots 0 to 9 and the second 10 to 25, so adding or moving a field shifts the later
// slots, and editSlots, the list of values and the array size must follow. The first field of a
// section needs bNewRow set.
const Section sections[] = {
    {&untTranslate::CAPTION_CUSTOMER_INFO_CHAT_SECTION,
     {{&untTranslate::CAPTION_CUSTOMER_INFO_CHANNEL, FieldPlace::Left, true},
      {&untTranslate::CAPTION_CUSTOMER_INFO_CHAT_TYPE, FieldPlace::Right, false},
      {&untTranslate::CAPTION_CUSTOMER_INFO_CAMPAIGN, FieldPlace::Left, true},
      {&untTranslate::CAPTION_CUSTOMER_INFO_MAILING, FieldPlace::Right, false}}},
    {&untTranslate::CAPTION_CUSTOMER_INFO_CUSTOMER_SECTION,
     {{&untTranslate::CAPTION_CUSTOMER_INFO_CODE, FieldPlace::Left, true},
      {&untTranslate::CAPTION_CUSTOMER_INFO_PHONE, FieldPlace::Right, false},
      {&untTranslate::CAPTION_CUSTOMER_INFO_NAME, FieldPlace::Full, true},
      {&untTranslate::CAPTION_CUSTOMER_INFO_EMAIL, FieldPlace::Full, true},
      {&untTranslate::CAPTION_CUSTOMER_INFO_DOCUMENT, FieldPlace::Left, true},
      {&untTranslate::CAPTION_CUSTOMER_INFO_ORDER, FieldPlace::Right, false},
      {&untTranslate::CAPTION_CUSTOMER_INFO_EXTERNAL_CODE, FieldPlace::Full, true}}},
};

// The buttons of slots 26 to 28, right to left from the last edit's right edge.
struct ButtonSpec {
    const TTextTriple *caption;
    const char *mainWindowButton;
};
const ButtonSpec buttons[] = {
    {&untTranslate::CAPTION_CUSTOMER_INFO_EDIT, "cmdChatViewMainFieldsEdit"},
    {&untTranslate::CAPTION_CUSTOMER_INFO_SAVE, "cmdChatViewMainFieldsSave"},
    {&untTranslate::CAPTION_CUSTOMER_INFO_CANCEL, "cmdChatViewMainFieldsCancel"},
};

// The edits that take the eleven texts, in order.
constexpr int editSlots[] = {3, 5, 7, 9, 13, 15, 17, 19, 21, 23, 25};

QFont Font(int nPointSize, bool bBold)
{
    QFont font(sFontFamily, nPointSize);
    font.setBold(bBold);
    return font;
}

// Labels draw with WindowText, line edits with Text and push buttons with ButtonText, so setting
// all three lets one function serve each kind.
void PaintText(QWidget *control, const QColor &colour)
{
    QPalette palette = control->palette();
    palette.setColor(QPalette::WindowText, colour);
    palette.setColor(QPalette::Text, colour);
    palette.setColor(QPalette::ButtonText, colour);
    control->setPalette(palette);
}

// Takes the first window that has a matching child at any depth; nullptr when none does.
QAbstractButton *MainWindowButton(const char *name)
{
    for (QWidget *window : QApplication::topLevelWidgets())
        if (auto *button = window->findChild<QAbstractButton *>(QString::fromLatin1(name)))
            return button;
    return nullptr;
}

// Builds the block into the array slot by slot, so that what was built
// before a failure stays there.
class BlockBuilder
{
public:
    BlockBuilder(TGenericMainCustomerInfoFields &vSlots, int nControlTag, QWidget *parentContent, int nParentWidth,
                 bool bEditsReadOnly)
        : vFields(vSlots), nTag(nControlTag), content(parentContent), nWidth(nParentWidth),
          nMiddle(static_cast<int>(std::nearbyint(nParentWidth / 2.0))), bReadOnly(bEditsReadOnly)
    {
    }

    // The sections must come first: they set lastEdit, from which the buttons and the last edit
    // are placed.
    void Build()
    {
        int nTitleTop = nLeft;
        int nRowTop = 0;
        for (const Section &section : sections) {
            QLabel *title = Label(*section.title, Font(10, true));
            title->move(nLeft, nTitleTop);
            Separator(title);
            // Starts one step too high, because the first field adds nRowStep: 17 + 40 - 37 is 20,
            // and the row lands at 57. The next row is at 94, which puts the second title at 141.
            nRowTop = nTitleTop + nFirstRowBelowTitle - nRowStep;
            for (const FieldRow &row : section.fields) {
                if (row.bNewRow)
                    nRowTop += nRowStep;
                Field(row, nRowTop);
            }
            nTitleTop = nRowTop + nSectionStep;
        }
        Buttons();
        FocusTaker();
    }

private:
    template <typename Control>
    Control *Add(Control *control)
    {
        if (nSlot >= static_cast<int>(vFields.size()))
            throw std::logic_error("more controls than slots");
        control->setProperty("tag", nTag);
        vFields[static_cast<std::size_t>(nSlot++)] = control;
        return control;
    }

    QLabel *Label(const TTextTriple &caption, const QFont &font)
    {
        auto *label = Add(PlainText::Label(content, Tr(caption)));
        label->setFont(font);
        PaintText(label, Qt::black);
        label->adjustSize();
        label->show();
        return label;
    }

    // Draws a line two pixels high under a title. The title must already be sized and moved,
    // because its position and bottom edge are read here. Starting at 17 with a width of nWidth -
    // 51, the line ends at nWidth - 34, level with the right-hand edits.
    void Separator(const QLabel *title)
    {
        auto *panel = new QFrame(content);
        vFields[static_cast<std::size_t>(nSlot++)] = panel;
        panel->setAutoFillBackground(true);
        QPalette palette = panel->palette();
        palette.setColor(QPalette::Window, ThemeColour(MyThemeColors.nButtonNormal));
        panel->setPalette(palette);
        panel->setGeometry(title->x(), title->geometry().bottom() + 2, nWidth - 51, 2);
        panel->show();
    }

    QLineEdit *Edit()
    {
        auto *edit = Add(new QLineEdit(content));
        edit->setFont(Font(9, true));
        PaintText(edit, Qt::black);
        edit->setReadOnly(bReadOnly);
        edit->show();
        return edit;
    }

    // Adds the caption before the edit, the order that editSlots counts on. For a width of 600 the
    // left edit spans 120 to 283, the right one 420 to 566 and the full one 120 to 566; each
    // starts 5 pixels above its caption.
    void Field(const FieldRow &row, int nTop)
    {
        QLabel *label = Label(*row.caption, Font(9, false));
        QLineEdit *edit = Edit();
        const int nEditHeight = edit->sizeHint().height();
        switch (row.place) {
        case FieldPlace::Left:
            label->move(nLeft, nTop);
            edit->setGeometry(nEditLeft, nTop - 5, nMiddle - 137, nEditHeight);
            break;
        case FieldPlace::Right:
            label->move(nMiddle + nLeft, nTop);
            edit->setGeometry(nMiddle + nEditLeft, nTop - 5, nWidth - (nMiddle + nEditLeft) - 34, nEditHeight);
            break;
        case FieldPlace::Full:
            label->move(nLeft, nTop);
            edit->setGeometry(nEditLeft, nTop - 5, nWidth - 154, nEditHeight);
            break;
        }
        lastEdit = edit;
    }

    // Creates the buttons in slot order, then places them from the right, since each position
    // depends on the width of the button after it. They are created and placed even when the login
    // setting hides them, so their slots are filled either way.
    void Buttons()
    {
        const bool bVisible = MyLoginConf.bChatAtualizarAtendimento;
        const int nTop = lastEdit->y() + nButtonsBelowLastEdit;
        QPushButton *created[std::size(buttons)] = {};
        for (std::size_t n = 0; n < std::size(buttons); ++n) {
            auto *button = Add(new QPushButton(Tr(*buttons[n].caption), content));
            button->setFont(QFont(sFontFamily));
            button->setFlat(true);
            button->setCursor(Qt::PointingHandCursor);
            PaintText(button, QColor(119, 119, 119));
            button->resize(button->sizeHint());
            // The lookup happens once, here; if it finds no button, this one stays unconnected.
            // Signal is tied to signal, so the other button's clicked is emitted without that
            // button being pressed.
            if (QAbstractButton *handler = MainWindowButton(buttons[n].mainWindowButton))
                QObject::connect(button, &QAbstractButton::clicked, handler, &QAbstractButton::clicked);
            button->setVisible(bVisible);
            created[n] = button;
        }
        // Cancel on the last edit's right edge; Save and Edit each to the left of the one after it.
        int nRight = lastEdit->geometry().right() + 1;
        // The test comes before the decrement, so the unsigned index runs 2, 1, 0 and stops. With
        // a right edge at 566 and a Cancel 80 wide, Cancel sits at 486 and Save ends at 471.
        for (std::size_t n = std::size(buttons); n-- > 0;) {
            created[n]->move(nRight - created[n]->width(), nTop);
            nRight = created[n]->x() - nButtonGap;
        }
    }

    // Places an edit one pixel wide off the left side of the content, at x -20. ClickFocus keeps
    // it out of the tab order, and being read-only it ignores typing.
    void FocusTaker()
    {
        auto *edit = new QLineEdit(content);
        vFields[static_cast<std::size_t>(nSlot++)] = edit;
        edit->setReadOnly(true);
        edit->setFocusPolicy(Qt::ClickFocus);
        edit->setGeometry(-20, lastEdit->geometry().bottom() + 1, 1, edit->sizeHint().height());
        edit->show();
    }

    TGenericMainCustomerInfoFields &vFields;
    const int nTag;
    QWidget *const content;
    const int nWidth;
    const int nMiddle;
    const bool bReadOnly;
    int nSlot = 0;
    QLineEdit *lastEdit = nullptr;
};

} // namespace

bool TUtil::CreateGenericMainCustomerInfoFields(TGenericMainCustomerInfoFields &vFields, int nTag,
                                                QScrollArea *parent, bool bReadOnly)
{
    return guarded(QStringLiteral("TUtil.CreateGenericMainCustomerInfoFields"), LOG_TYPE_SIP,
                   duringProcess(QStringLiteral("CreateGenericMainCustomerInfoFields")), false, [&] {
                       if (parent == nullptr)
                           throw std::invalid_argument("no parent");
                       parent->verticalScrollBar()->setValue(0);
                       // Existing content is reused along with whatever it already holds; new
                       // content passes into the scroll area's ownership.
                       if (parent->widget() == nullptr) {
                           auto *content = new QWidget;
                           content->resize(parent->width(), parent->height());
                           parent->setWidget(content);
                       }
                       BlockBuilder(vFields, nTag, parent->widget(), parent->width(), bReadOnly).Build();
                       // Also false when the array has null slots beyond the 30 that the builder
                       // fills.
                       return std::all_of(vFields.cbegin(), vFields.cend(),
                                          [](const QWidget *control) { return control != nullptr; });
                   });
}

// Expects a block that is already built. Entry n of values goes to the edit in slot editSlots[n],
// so both lists must keep the same order and length. A missing edit throws and ends the loop, with
// the earlier edits already changed.
void TUtil::SetGenericMainCustomerInfoFields(const TGenericMainCustomerInfoFields &vFields,
                                             const TCustomerInfoTexts &texts)
{
    guarded(QStringLiteral("TUtil.SetGenericMainCustomerInfoFields"), LOG_TYPE_SIP,
            duringProcess(QStringLiteral("SetGenericMainCustomerInfoFields")), false, [&] {
                const QString *values[] = {&texts.sChannel, &texts.sChatType, &texts.sCampaign, &texts.sMailing,
                                           &texts.sCode,    &texts.sPhone,    &texts.sName,     &texts.sEmail,
                                           &texts.sDocument, &texts.sOrder,   &texts.sExternalCode};
                for (std::size_t n = 0; n < std::size(editSlots); ++n) {
                    auto *edit = qobject_cast<QLineEdit *>(vFields[static_cast<std::size_t>(editSlots[n])]);
                    if (edit == nullptr)
                        throw std::runtime_error("edit " + std::to_string(editSlots[n]) + " does not exist");
                    edit->setText(*values[n]);
                }
                return true;
            });
}

// Empties each slot before deleting its control, so a second call finds only null pointers, whose
// deletion does nothing. A partly built block can be removed too, provided that the slots not
// reached were null.
void TUtil::DestroyGenericMainCustomerInfoFields(TGenericMainCustomerInfoFields &vFields)
{
    guarded(QStringLiteral("TUtil.DestroyGenericMainCustomerInfoFields"), LOG_TYPE_SIP,
            duringProcess(QStringLiteral("DestroyGenericMainCustomerInfoFields")), false, [&] {
                for (QWidget *&control : vFields)
                    delete std::exchange(control, nullptr);
                return true;
            });
}
