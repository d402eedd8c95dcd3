#pragma once

#include <QObject>

#include <functional>

class QKeyEvent;
class QWidget;

// The main window sees every key pressed or released in it before the
// control that has the focus: OnKey gets the event first and, by answering
// true, keeps it from that control.
class KeyPreview : public QObject
{
public:
    explicit KeyPreview(QWidget &window);

    std::function<bool(QKeyEvent *event)> OnKey;

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    QWidget &window;
};
