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

    IndexedImage *imgTelephonyDPClear = nullptr;

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void ClearClick();

    QComboBox *cboTelephonyNumber;
};
