/*
 * Builds the phone panel of one chat position in a single pass: each control is placed from the
 * edges of the one before it, and the panel then takes its size from the last row. The controls
 * are kept in arrays indexed by row, and the signal handlers capture that same index, so a click
 * or an edit always finds the data of its own row. Title and hints stay without text until
 * SetWindowLanguage runs. What the rows allow and store is decided by the other methods of the
 * class.
 */
#include "chat/view/panels/ChatLeadPhonePanel.h"

#include "chat/view/pages/ChatViewControls.h"
#include "chat/view/tab/ChatViewImages.h"
#include "core/records/TextTriple.h"
#include "platform/ui/look/IndexedImage.h"

#include <QLabel>
#include <QLineEdit>
#include <QRadioButton>

using namespace ChatViewControls;

namespace {

constexpr int nTitleLeft = 10;
constexpr int nTitleTop = 10;
// The pitch is added before a row is placed, so row 0 stands at 10 + 37 = 47 and row 9 at 10 + 370
// = 380.
constexpr int nPhoneRowPitch = 37;
constexpr int nChoiceLeft = 17;
constexpr int nChoiceWidth = 20;
constexpr int nPhoneWidth = 110;
constexpr int nBottomGap = 10;
const QColor clPanel(0xF3, 0xF3, 0xF3);
const QColor clBorder(0xEE, 0xEE, 0xEE);
const QColor clTitle(0x77, 0x77, 0x77);

constexpr TTextTriple TITLE{{u"Telefones do Lead", u"Lead Phones", u"Teléfonos del Lead"}};
constexpr TTextTriple SAVE{{u"Salvar", u"Save", u"Guardar"}};
constexpr TTextTriple REMOVE{{u"Excluir", u"Delete", u"Eliminar"}};

// An image of the panel's pictures, the size of its picture.
IndexedImage *Picture(QWidget *parent, const QMap<int, QPixmap> &images, int nIndex)
{
    // The rows and the close image are laid out from width(), so a picture needs its final size
    // before anything is placed beside it.
    IndexedImage *image = Image(parent, images, nIndex);
    image->adjustSize();
    return image;
}

// Hands back the same pointer with its own type, so a control can be made, named and tagged in one
// expression.
template <typename Control>
Control *Tagged(Control *control, const QString &sName, int nTag)
{
    control->setObjectName(sName);
    control->setProperty("Tag", nTag);
    return control;
}

} // namespace

ChatLeadPhonePanel::ChatLeadPhonePanel(int nPos, QWidget *tabChat, int nLeft) : QFrame(tabChat), nChatPos(nPos)
{
    const QString sPos = QString::number(nChatPos);
    Tagged(this, QStringLiteral("pnlChatViewClassClassificationPhone") + sPos, nChatPos);
    // Without this a child frame shows its parent's background and the palette colour below has no
    // effect.
    setAutoFillBackground(true);
    QPalette palette = this->palette();
    palette.setColor(QPalette::Window, clPanel);
    setPalette(palette);
    // An explicit hide keeps the panel closed when the tab itself is shown; otherwise Qt would
    // show it along with its parent.
    hide();

    lblChatViewClassClassificationPhone =
        Tagged(Label(this, 10, clTitle, true), QStringLiteral("lblChatViewClassClassificationPhone") + sPos, nChatPos);
    lblChatViewClassClassificationPhone->move(nTitleLeft, nTitleTop);

    const QMap<int, QPixmap> images = ChatLeadPhoneImages();
    int nTop = nTitleTop;
    int nRight = 0;
    int nBottom = 0;
    for (int nRow = 0; nRow < nRows; ++nRow) {
        // Position 3, row 7 gives the tag 307 and the name ending "3_7".
        const int nTag = nChatPos * 100 + nRow;
        const QString sRow = sPos + QLatin1Char('_') + QString::number(nRow);
        nTop += nPhoneRowPitch;
        QRadioButton *choice = Tagged(new QRadioButton(QStringLiteral(" "), this), QStringLiteral("optLeadsPhone") + sRow, nTag);
        choice->setGeometry(nChoiceLeft, nTop, nChoiceWidth, 20);
        // A choice starts closed; AllowRows opens it for a valid phone of the lead, and a
        // completed save opens it too.
        choice->setEnabled(false);
        choice->setFocusPolicy(Qt::NoFocus);
        QLineEdit *phone = Tagged(new QLineEdit(this), QStringLiteral("txtLeadsInfoPhoneValue") + sRow, nTag);
        phone->setGeometry(choice->x() + choice->width() + 5, nTop - 3, nPhoneWidth, 24);
        // In the mask 9 is a required digit and 0 an optional one. Even an empty edit returns the
        // separators as its text, so the number is read through RowNumber and not from text()
        // directly.
        phone->setInputMask(QStringLiteral("(99)90000-0009;_"));
        phone->clear();
        QFont font = phone->font();
        font.setPointSize(9);
        font.setBold(true);
        phone->setFont(font);
        IndexedImage *save = Tagged(Picture(this, images, 13), QStringLiteral("imgLeadsInfoPhoneSave") + sRow, nTag);
        save->move(phone->x() + phone->width() + 5, phone->y() + 3);
        IndexedImage *remove = Tagged(Picture(this, images, 15), QStringLiteral("imgLeadsInfoPhoneRemove") + sRow, nTag);
        remove->move(save->x() + save->width() + 5, save->y());
        // textEdited fires for the agent's typing but not for setText or clear, so showing or
        // blanking a phone from code does not mark the row as changed.
        connect(phone, &QLineEdit::textEdited, this, [this, nRow] { txtChatLeadsInfoPhoneValueChange(nRow); });
        // A key the mask refuses puts the caret back at the start.
        connect(phone, &QLineEdit::inputRejected, phone, [phone] { phone->setCursorPosition(0); });
        connect(save, &IndexedImage::clicked, this, [this, nRow] { imgChatLeadsInfoPhoneSaveClick(nRow); });
        connect(remove, &IndexedImage::clicked, this, [this, nRow] { imgChatLeadsInfoPhoneRemoveClick(nRow); });
        for (QWidget *control : std::initializer_list<QWidget *>{phone, save, remove})
            control->installEventFilter(this);
        optLeadsPhone[nRow] = choice;
        txtLeadsInfoPhoneValue[nRow] = phone;
        imgLeadsInfoPhoneSave[nRow] = save;
        imgLeadsInfoPhoneRemove[nRow] = remove;
        // Each row overwrites these, so the last one decides: its edit runs from 377 to 401, which
        // makes the panel 411 high.
        nRight = remove->x() + remove->width();
        nBottom = phone->y() + phone->height();
    }
    resize(nRight + 17, nBottom + nTitleTop);
    // The height must be final here: on a tab 700 high the panel lands at 700 - 411 - 10 = 279.
    move(nLeft, tabChat->height() - height() - nBottomGap);

    imgChatViewClassClassificationPhoneClose =
        Tagged(Picture(this, images, 12), QStringLiteral("imgChatViewClassClassificationPhoneClose") + sPos, nChatPos);
    imgChatViewClassClassificationPhoneClose->move(width() - imgChatViewClassClassificationPhoneClose->width() - nTitleLeft,
                                                   nTitleTop);
    const char *const vBorders[] = {"pnlChatViewClassClassificationPhoneBorderTop",
                                    "pnlChatViewClassClassificationPhoneBorderBottom",
                                    "pnlChatViewClassClassificationPhoneBorderLeft",
                                    "pnlChatViewClassClassificationPhoneBorderRight"};
    const QRect vPlaces[] = {{0, 0, width(), 2}, {0, height() - 2, width(), 2}, {0, 0, 2, height()},
                             {width() - 2, 0, 2, height()}};
    // Made after the resize because the strips take their lengths from the panel's final width and
    // height.
    for (int n = 0; n < 4; ++n)
        Tagged(ColourPanel(this, clBorder), QString::fromLatin1(vBorders[n]) + sPos, nChatPos)->setGeometry(vPlaces[n]);
}

void ChatLeadPhonePanel::SetWindowLanguage(int nWindowLanguage)
{
    lblChatViewClassClassificationPhone->setText(TextIn(TITLE, nWindowLanguage));
    // The label has no fixed size, so it is fitted again to the length of each language's title.
    lblChatViewClassClassificationPhone->adjustSize();
    for (int nRow = 0; nRow < nRows; ++nRow) {
        imgLeadsInfoPhoneSave[nRow]->setToolTip(TextIn(SAVE, nWindowLanguage));
        imgLeadsInfoPhoneRemove[nRow]->setToolTip(TextIn(REMOVE, nWindowLanguage));
    }
}
