#pragma once

#include "core/records/ModuleRecords.h"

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

    // The read phones' numbers in their rows, the other rows empty; nothing counts as changed.
    void PresentPhones(const TGenericLeadsPhoneList &phones);
    // Every row control disabled and the choices hidden, as before a sub-classification allows anything.
    void DisableRows();
    // What a sub-classification allows on a lead of nPhones phones: typing new
    // phones in the free rows, changing or removing the lead's, choosing the
    // next phone to dial. True when anything is allowed.
    bool AllowRows(int nPhones, bool bAdd, bool bChange, bool bRemove, bool bChooseNext);
    // The row's phone as the dial takes it: its digits, "*" and "#".
    QString RowNumber(int nRow) const;

    // The row's edit was changed since the row was shown, saved or removed.
    std::array<bool, nRows> bPhoneChanged{};

    QLabel *lblChatViewClassClassificationPhone = nullptr;
    IndexedImage *imgChatViewClassClassificationPhoneClose = nullptr;
    std::array<QRadioButton *, nRows> optLeadsPhone{};
    std::array<QLineEdit *, nRows> txtLeadsInfoPhoneValue{};
    std::array<IndexedImage *, nRows> imgLeadsInfoPhoneSave{};
    std::array<IndexedImage *, nRows> imgLeadsInfoPhoneRemove{};

private:
    // An edit changed by the agent: its save offered once it holds three dial characters.
    void txtChatLeadsInfoPhoneValueChange(int nRow);
    // A changed row is stored after a question: a free row as a new phone of the lead, a row with an id as a change.
    void imgChatLeadsInfoPhoneSaveClick(int nRow);
    // A row's phone is deactivated and blanked after a question; the row keeps its id.
    void imgChatLeadsInfoPhoneRemoveClick(int nRow);
    // Only digits and backspace reach an edit; the images light up under the pointer.
    bool eventFilter(QObject *watched, QEvent *event) override;

    const int nChatPos;
};
