#include "crm/contact_view/ContactViewPointer.h"

#include <QCoreApplication>
#include <QEvent>
#include <QFocusEvent>
#include <QLabel>

#include <gtest/gtest.h>

namespace {

// A control whose own part records when it is gone; like the view's images,
// it is a label underneath.
class Control : public QLabel
{
public:
    explicit Control(bool &bAlive) : alive(bAlive) { alive = true; }
    ~Control() override { alive = false; }

private:
    bool &alive;
};

// An event of the type as Qt sends it: a focus change carries its reason.
void Send(QObject *receiver, QEvent::Type type)
{
    if (type == QEvent::FocusOut) {
        QFocusEvent event(type, Qt::OtherFocusReason);
        QCoreApplication::sendEvent(receiver, &event);
        return;
    }
    QEvent event(type);
    QCoreApplication::sendEvent(receiver, &event);
}

// A child that sends one event to its parent while the parent is being
// destroyed, as a widget under the pointer or holding the focus does.
class LastEvent : public QObject
{
public:
    LastEvent(QWidget *parent, QEvent::Type type) : QObject(parent), eventType(type) {}
    ~LastEvent() override { Send(parent(), eventType); }

private:
    QEvent::Type eventType;
};

struct LateEventCase
{
    const char *sName;
    QEvent::Type type;
    void (*watch)(QWidget *, std::function<void()>);
};

class ContactViewPointerTest : public ::testing::TestWithParam<LateEventCase>
{
};

TEST_P(ContactViewPointerTest, AControlBeingDestroyedNoLongerRunsItsHandlers)
{
    bool bAlive = false;
    int nRunWhole = 0;
    int nRunDestroyed = 0;
    auto *control = new Control(bAlive);
    new LastEvent(control, GetParam().type);
    GetParam().watch(control, [&] { ++(bAlive ? nRunWhole : nRunDestroyed); });

    Send(control, GetParam().type);
    EXPECT_EQ(nRunWhole, 1);

    delete control;
    EXPECT_EQ(nRunDestroyed, 0);
}

INSTANTIATE_TEST_SUITE_P(
        LateEvents, ContactViewPointerTest,
        ::testing::Values(
                LateEventCase{"Leave", QEvent::Leave,
                              [](QWidget *w, std::function<void()> f) {
                                  ContactViewPointer::OnHover(w, QStringLiteral("enter"), [] {},
                                                              QStringLiteral("leave"), std::move(f));
                              }},
                LateEventCase{"FocusOut", QEvent::FocusOut,
                              [](QWidget *w, std::function<void()> f) {
                                  ContactViewPointer::OnExit(w, QStringLiteral("exit"), std::move(f));
                              }}),
        [](const ::testing::TestParamInfo<LateEventCase> &tested) { return std::string(tested.param.sName); });

} // namespace
