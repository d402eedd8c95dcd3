#pragma once

#include <QWidget>

class IndexedImage;
class QComboBox;

// The dial pad's slide-in panel: twelve keys that send their character
// through the controller, and the hidden clear image whose "Tag" property
// chooses Backspace (0) or Delete (1) for its next click.
class TelephonyDialPad : public QWidget
{
public:
    TelephonyDialPad(QWidget *parent, QComboBox *cboTelephonyNumber);

    // A key's pressed or normal look, as the pointer gives it ("0" to "9", "*", "#").
    void ShowKey(QChar cKey, bool bPressed);
    // The clear image's click with its Tag: 0 erases backwards, 1 forwards.
    void Clear(int nTag);

    IndexedImage *imgTelephonyDPClear = nullptr;

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void ClearClick();
    void ShowLook(IndexedImage *key, bool bPressed);

    QComboBox *cboTelephonyNumber;
};
