/*
 * Builds the side bar of the call classification: ten rows of lead phones, each with a radio
 * button, a masked number field, a save picture and a remove picture, sharing their space with a
 * schedule caption and combo box. The constructor places the controls at fixed pixels, derives the
 * bar's size from the last row and leaves the bar hidden. SetWindowLanguage supplies the texts,
 * ShowPhoneRows switches the phone rows, and SetHeight resizes the bar with its four border
 * strips. No Qt layout is involved, so moving one control means adjusting its neighbours by hand.
 */
#include "telephony/classification/CallClassificationPanel.h"
#include "telephony/classification/CallClassificationState.h"

#include "core/records/Variables.h"
#include "platform/ui/look/IndexedImage.h"
#include "telephony/classification/ClassificationImages.h"
#include "telephony/classification/ClassificationTexts.h"
#include "platform/ui/controls/PlainText.h"

#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QRadioButton>

using namespace untClassificationTexts;

namespace {

// The fill needs both settings: autoFillBackground makes Qt paint the background, and the
// palette's Window colour says with what. The parent owns the widget.
QWidget *Filled(QWidget *parent, const char *sName, const QColor &colour)
{
    auto *widget = new QWidget(parent);
    widget->setObjectName(QString::fromLatin1(sName));
    widget->setAutoFillBackground(true);
    QPalette palette = widget->palette();
    palette.setColor(QPalette::Window, colour);
    widget->setPalette(palette);
    return widget;
}

QString RowName(const char *sName, int nRow)
{
    return QString::fromLatin1(sName) + QString::number(nRow);
}

} // namespace

CallClassificationSlideBar::CallClassificationSlideBar(QWidget *parent) : QWidget(parent)
{
    setObjectName(QStringLiteral("pnlTelephonyCallClassificationSlideBar"));
    setAutoFillBackground(true);
    QPalette palette = this->palette();
    palette.setColor(QPalette::Window, QColor(0xF3, 0xF3, 0xF3));
    setPalette(palette);

    QFont bold = font();
    bold.setBold(true);
    bold.setPointSize(10);
    lblTelephonyCallClassificationPhone = PlainText::Label(this);
    lblTelephonyCallClassificationPhone->setObjectName(QStringLiteral("lblTelephonyCallClassificationPhone"));
    lblTelephonyCallClassificationPhone->setFont(bold);
    lblTelephonyCallClassificationPhone->move(10, 10);
    // Sits at the same point as the phone caption, so the two must not be visible together; this
    // one and its combo box start hidden.
    lblTelephonyCallClassificationSchedule = PlainText::Label(this);
    lblTelephonyCallClassificationSchedule->setObjectName(QStringLiteral("lblTelephonyCallClassificationSchedule"));
    lblTelephonyCallClassificationSchedule->setFont(bold);
    lblTelephonyCallClassificationSchedule->move(10, 10);
    lblTelephonyCallClassificationSchedule->hide();
    cboTelephonyCallClassificationSchedule = new QComboBox(this);
    cboTelephonyCallClassificationSchedule->setObjectName(QStringLiteral("cboTelephonyCallClassificationSchedule"));
    cboTelephonyCallClassificationSchedule->hide();

    // One map serves the save, remove and close pictures; the indices 13, 15 and 12 set below are
    // its keys.
    const QMap<int, QPixmap> images = ClassificationSmallImages();
    for (int nRow = 0; nRow < 10; ++nRow) {
        const auto n = static_cast<std::size_t>(nRow);
        // Rows are 37 pixels apart and begin below the caption: row 0 lies at 10 + 37 * 1 = 47,
        // row 9 at 10 + 37 * 10 = 380.
        const int nTop = 10 + 37 * (nRow + 1);
        // Radio buttons under one parent exclude each other by Qt's default, so choosing a row
        // clears the others without a button group.
        optLeadsPhone[n] = new QRadioButton(this);
        optLeadsPhone[n]->setObjectName(RowName("optLeadsPhone_", nRow));
        optLeadsPhone[n]->setGeometry(17, nTop, 20, 20);
        optLeadsPhone[n]->setFocusPolicy(Qt::NoFocus);
        txtLeadsInfoPhoneValue[n] = new QLineEdit(this);
        txtLeadsInfoPhoneValue[n]->setObjectName(RowName("txtLeadsInfoPhoneValue_", nRow));
        // In the mask a 9 demands a digit, a 0 lets the place stay blank, and the escaped
        // parentheses are literal. The part after the semicolon makes the underscore the sign for
        // a blank place.
        txtLeadsInfoPhoneValue[n]->setInputMask(QStringLiteral("\\(99\\)90000-0009;_"));
        // A little wider than the original 110 pixels: the bold number must fit this font.
        txtLeadsInfoPhoneValue[n]->setGeometry(42, nTop - 3, 126, 23);
        QFont phone = txtLeadsInfoPhoneValue[n]->font();
        phone.setBold(true);
        txtLeadsInfoPhoneValue[n]->setFont(phone);
        imgLeadsInfoPhoneSave[n] = new IndexedImage(this);
        imgLeadsInfoPhoneSave[n]->setObjectName(RowName("imgLeadsInfoPhoneSave_", nRow));
        imgLeadsInfoPhoneSave[n]->SetImages(images);
        imgLeadsInfoPhoneSave[n]->SetImageIndex(13);
        imgLeadsInfoPhoneSave[n]->setGeometry(173, nTop, 16, 16);
        imgLeadsInfoPhoneRemove[n] = new IndexedImage(this);
        imgLeadsInfoPhoneRemove[n]->setObjectName(RowName("imgLeadsInfoPhoneRemove_", nRow));
        imgLeadsInfoPhoneRemove[n]->SetImages(images);
        imgLeadsInfoPhoneRemove[n]->SetImageIndex(15);
        imgLeadsInfoPhoneRemove[n]->setGeometry(194, nTop, 16, 16);
        WireLeadPhoneRow(nRow);
    }
    // QRect::right() and bottom() name the last pixel inside, hence the + 1. The width is 194 + 16
    // + 17 = 227 and the height 377 + 23 + 10 = 410.
    const int nWidth = imgLeadsInfoPhoneRemove[9]->geometry().right() + 1 + 17;
    resize(nWidth, txtLeadsInfoPhoneValue[9]->geometry().bottom() + 1 + 10);
    cboTelephonyCallClassificationSchedule->resize(nWidth - 34, 23);

    imgTelephonyCallClassificationPhoneClose = new IndexedImage(this);
    imgTelephonyCallClassificationPhoneClose->setObjectName(QStringLiteral("imgTelephonyCallClassificationPhoneClose"));
    imgTelephonyCallClassificationPhoneClose->SetImages(images);
    imgTelephonyCallClassificationPhoneClose->SetImageIndex(12);
    imgTelephonyCallClassificationPhoneClose->setGeometry(nWidth - 16 - 10, 10, 16, 16);

    // The order top, right, left, bottom is the one SetHeight relies on when it addresses the
    // strips by index. The loop runs over vBorders, so this list must have a name for each of its
    // entries.
    const char *vBorderNames[] = {"pnlTelephonyCallClassificationPhoneBorderTop",
                                  "pnlTelephonyCallClassificationPhoneBorderRight",
                                  "pnlTelephonyCallClassificationPhoneBorderLeft",
                                  "pnlTelephonyCallClassificationPhoneBorderBottom"};
    for (std::size_t n = 0; n < vBorders.size(); ++n)
        vBorders[n] = Filled(this, vBorderNames[n], QColor(0xEE, 0xEE, 0xEE));
    // The strips have no geometry of their own until SetHeight places them, which is why it runs
    // even though the height stays the same.
    SetHeight(height());
    hide();
}

// The constructor sets no texts itself, so this has to run before the bar is shown and again after
// a change of language. The captions are placed without a layout, so adjustSize must follow
// setText or a longer text would be cut off.
void CallClassificationSlideBar::SetWindowLanguage()
{
    lblTelephonyCallClassificationPhone->setText(TextIn(CAPTION_LEAD_PHONES, nLanguage));
    lblTelephonyCallClassificationPhone->adjustSize();
    lblTelephonyCallClassificationSchedule->setText(TextIn(CAPTION_SCHEDULE_FOR, nLanguage));
    lblTelephonyCallClassificationSchedule->adjustSize();
    for (std::size_t n = 0; n < 10; ++n) {
        imgLeadsInfoPhoneSave[n]->setToolTip(TextIn(HINT_SAVE_PHONE, nLanguage));
        imgLeadsInfoPhoneRemove[n]->setToolTip(TextIn(HINT_REMOVE_PHONE, nLanguage));
    }
}

// Measures to the end of the last number field and repeats the caption's top offset as the lower
// margin: 400 + 10 = 410, the height the constructor chose.
int CallClassificationSlideBar::PhoneLayoutHeight() const
{
    return txtLeadsInfoPhoneValue[9]->geometry().bottom() + 1 + lblTelephonyCallClassificationPhone->y();
}

// Keeps the width and moves the strips along; a plain resize() would leave the right, left and
// bottom strips at the old height.
void CallClassificationSlideBar::SetHeight(int nHeight)
{
    resize(width(), nHeight);
    vBorders[0]->setGeometry(0, 0, width(), 2);
    vBorders[1]->setGeometry(width() - 2, 0, 2, nHeight);
    vBorders[2]->setGeometry(0, 0, 2, nHeight);
    vBorders[3]->setGeometry(0, nHeight - 2, width(), 2);
}

// Leaves the schedule caption, its combo box and the height alone, so a caller that swaps the two
// contents must handle those separately.
void CallClassificationSlideBar::ShowPhoneRows(bool bShow)
{
    lblTelephonyCallClassificationPhone->setVisible(bShow);
    for (std::size_t n = 0; n < 10; ++n)
        for (QWidget *control : std::initializer_list<QWidget *>{optLeadsPhone[n], txtLeadsInfoPhoneValue[n],
                                                                 imgLeadsInfoPhoneSave[n], imgLeadsInfoPhoneRemove[n]})
            control->setVisible(bShow);
}
