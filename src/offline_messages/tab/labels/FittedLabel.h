#pragma once

#include <QLabel>
#include <QPointer>

// A one-line plain-text label of a message header: its text is shortened
// with "..." to the header block's width less a margin of its own, and never
// beyond the room the layout gives it, so a long address never widens the
// page. It is shortened again whenever its room changes or it comes into sight.
class FittedLabel : public QLabel
{
public:
    // The label measures against block's width.
    FittedLabel(QWidget *parent, const QString &sName, QWidget *block);

    // sText in full; nLess is taken from the header block's width.
    void SetFitted(const QString &sText, int nLess);
    QString FullText() const { return sFull; }

protected:
    void resizeEvent(QResizeEvent *event) override;
    void showEvent(QShowEvent *event) override;

private:
    void Refit();

    QPointer<QWidget> block;
    QString sFull;
    int nLess = 0;
};
