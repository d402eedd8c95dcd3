#pragma once

#include <QFrame>

#include <array>

class IndexedImage;
class QLabel;
class QLineEdit;
class QRadioButton;

// The slide-out panel of the lead's phones beside a position's classification:
// a title, ten rows of a choice, the phone, save and remove, and a close image.
// It lies on the chat tab, not on the position's frame, and stands ten pixels
// above the tab's bottom; it is built hidden with empty rows. Every row control
// carries position x 100 + row as its "Tag".
class ChatLeadPhonePanel : public QFrame
{
public:
    static constexpr int nRows = 10;

    ChatLeadPhonePanel(int nChatPos, QWidget *tabChat, int nLeft);

    // The title and hints in the language.
    void SetWindowLanguage(int nLanguage);

    QLabel *lblChatViewClassClassificationPhone = nullptr;
    IndexedImage *imgChatViewClassClassificationPhoneClose = nullptr;
    std::array<QRadioButton *, nRows> optLeadsPhone{};
    std::array<QLineEdit *, nRows> txtLeadsInfoPhoneValue{};
    std::array<IndexedImage *, nRows> imgLeadsInfoPhoneSave{};
    std::array<IndexedImage *, nRows> imgLeadsInfoPhoneRemove{};
};
