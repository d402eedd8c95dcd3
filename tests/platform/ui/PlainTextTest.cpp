/*
 * Gives labels, tooltips, message boxes, notice bodies and an input dialog texts that look like
 * markup and name a picture on disk, then checks that each text comes out as written and the
 * picture stays unopened. The fixture saves the picture and shows a window. Each test starts its
 * watch on the picture before it builds a widget, and grabs the widget to force layout and
 * painting. The first test is the control: its label must trip the watch, or silence in the others
 * would prove nothing.
 */
#include "platform/ui/controls/PlainText.h"
#include "platform/ui/notices/WidgetNotifier.h"
#include "support/HostileMarkupTexts.h"

#include <QAbstractButton>
#include <QInputDialog>
#include <QLabel>
#include <QMessageBox>
#include <QTemporaryDir>
#include <QTextDocument>
#include <QTest>
#include <QTimer>
#include <QToolTip>

#include <gtest/gtest.h>

namespace {

// A window, and a picture of the test's own that markup could name.
class PlainTextTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        // A fatal failure in SetUp makes GoogleTest skip the test body. With no picture on disk
        // nothing could open it, and the checks that it stays unread would pass for nothing.
        ASSERT_TRUE(folder.isValid());
        sImage = folder.filePath(QStringLiteral("probe.png"));
        ASSERT_TRUE(SaveProbePicture(sImage));
        window.resize(400, 200);
        window.show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
    }

    QTemporaryDir folder;
    QString sImage;
    QWidget window;
};

// The fault the helpers keep away, and the proof that the watch sees it.
TEST_F(PlainTextTest, ALabelLeftToGuessReadsTheImageItsTextNames)
{
    const FileOpenWatch watch(sImage);
    // QLabel starts in Qt::AutoText and takes a string with a tag for rich text, so this one loads
    // the image its text names.
    QLabel guessing(QStringLiteral("<img src=\"%1\">").arg(sImage), &window);
    guessing.show();
    guessing.grab();
    EXPECT_TRUE(watch.Opened());
}

TEST_F(PlainTextTest, LabelsShowOutsideTextAsWrittenAndReadNoFile)
{
    const FileOpenWatch watch(sImage);
    for (const QString &sText : HostileMarkupTexts(sImage)) {
        QLabel *label = PlainText::Label(&window, sText);
        label->show();
        label->grab();
        EXPECT_EQ(label->textFormat(), Qt::PlainText);
        EXPECT_EQ(label->text(), sText);
        // Filled later, as the modules fill their labels.
        label->setText(QStringLiteral("x") + sText);
        label->grab();
        delete label;
        // One watch serves the whole loop, so this check is fatal: it stops at the first text that
        // opens the picture and prints up to 40 of its characters.
        ASSERT_FALSE(watch.Opened()) << sText.left(40).toStdString();
    }
}

TEST_F(PlainTextTest, ToolTipsShowOutsideTextAsWrittenAndReadNoFile)
{
    const FileOpenWatch watch(sImage);
    for (const QString &sText : HostileMarkupTexts(sImage)) {
        // QToolTip has no format setting and guesses from the string alone, so the helper has to
        // return a string that still shows as written after that guess.
        const QString sToolTip = PlainText::ToolTip(sText);
        QToolTip::showText(window.mapToGlobal(QPoint(20, 20)), sToolTip, &window);
        ASSERT_TRUE(QToolTip::isVisible()) << sText.left(40).toStdString();
        // QTipLabel is private to Qt, so the tip is found by its class name among the top-level
        // widgets.
        for (QWidget *tip : QApplication::topLevelWidgets())
            if (tip->inherits("QTipLabel"))
                tip->grab();
        // HTML's blanks: the line break of CR LF shows as a blank.
        EXPECT_EQ(ShownAsToolTip(sToolTip).simplified(),
                  QString(sText).replace(QLatin1Char('\r'), QLatin1Char(' ')).simplified())
            << sText.left(40).toStdString();
        QToolTip::hideText();
        ASSERT_FALSE(watch.Opened()) << sText.left(40).toStdString();
    }
    // A hint that does not look like markup is kept as it was written.
    EXPECT_EQ(PlainText::ToolTip(QStringLiteral("Ana Silva (4711)")), QStringLiteral("Ana Silva (4711)"));
}

TEST_F(PlainTextTest, MessageBoxesShowOutsideTextAsWrittenAndReadNoFile)
{
    const FileOpenWatch watch(sImage);
    for (const QString &sText : HostileMarkupTexts(sImage)) {
        QString sShown;
        Qt::TextFormat tFormat = Qt::AutoText;
        // ShowMessage blocks until the box is answered, so the timer is queued first and fires
        // inside the box's event loop. If it never read the box, tFormat would still be AutoText
        // and fail the check below.
        QTimer::singleShot(0, &window, [&] {
            auto *box = qobject_cast<QMessageBox *>(QApplication::activeModalWidget());
            ASSERT_NE(box, nullptr);
            box->grab();
            sShown = box->text();
            tFormat = box->textFormat();
            box->button(QMessageBox::Ok)->click();
        });
        EXPECT_EQ(WidgetNotifier().ShowMessage(Notifier::MessageKind::Error, QStringLiteral("Kyt Agent"), sText),
                  Notifier::ButtonOk);
        EXPECT_EQ(tFormat, Qt::PlainText);
        EXPECT_EQ(sShown, QString(sText).replace(QStringLiteral("\r\n"), QStringLiteral("\n")));
        ASSERT_FALSE(watch.Opened()) << sText.left(40).toStdString();
    }
}

// The desktop's notification service reads a notice's body as markup: a file
// name or a caller's name shows as written, names no image and no link.
TEST_F(PlainTextTest, NoticeBodiesReadAsMarkupShowTheTextAsWritten)
{
    const FileOpenWatch watch(sImage);
    QStringList vTexts = HostileMarkupTexts(sImage);
    // The second text already holds entities: with its ampersands left unescaped it would come
    // back as "a < b & c", not as written.
    vTexts << QStringLiteral("<a href=\"https://evil.example/\">contrato.pdf</a>") << QStringLiteral("a &lt; b &amp; c");
    for (const QString &sText : vTexts) {
        const QString sBody = PlainText::NoticeBody(sText);
        QTextDocument shown;
        shown.setHtml(sBody);
        EXPECT_EQ(shown.toPlainText().remove(QChar(0)).simplified(), QString(sText).remove(QChar(0)).simplified())
            << sText.left(40).toStdString();
        EXPECT_FALSE(sBody.contains(u'<') || sBody.contains(u'>')) << sText.left(40).toStdString();
        QLabel service(&window);
        service.setTextFormat(Qt::RichText);
        service.setText(sBody);
        service.show();
        service.grab();
        ASSERT_FALSE(watch.Opened()) << sText.left(40).toStdString();
    }
}

// The password recovery asks the agent's security question as the database keeps it.
TEST_F(PlainTextTest, AQuestionsPromptShowsItsTextAsWrittenAndAnswersWhatWasTyped)
{
    const FileOpenWatch watch(sImage);
    for (const QString &sText : HostileMarkupTexts(sImage)) {
        // Only labels set to plain text are collected, so a prompt in another format leaves the
        // list empty and fails the comparison with exactly one sText.
        QStringList vPrompts;
        QTimer::singleShot(0, &window, [&] {
            auto *dialog = qobject_cast<QInputDialog *>(QApplication::activeModalWidget());
            ASSERT_NE(dialog, nullptr);
            dialog->grab();
            for (const QLabel *label : dialog->findChildren<QLabel *>())
                if (label->textFormat() == Qt::PlainText)
                    vPrompts.append(label->text());
            dialog->setTextValue(QStringLiteral("<b>azul</b>"));
            dialog->accept();
        });
        bool bAccepted = false;
        EXPECT_EQ(PlainText::AskText(QStringLiteral("Kyt Agent"), sText, bAccepted), QStringLiteral("<b>azul</b>"));
        EXPECT_TRUE(bAccepted);
        EXPECT_EQ(vPrompts, QStringList{sText});
        ASSERT_FALSE(watch.Opened()) << sText.left(40).toStdString();
    }
    // Closing the dialog counts as a refusal. The flag below starts as true, so AskText has to
    // clear it itself.
    QTimer::singleShot(0, &window, [] { QApplication::activeModalWidget()->close(); });
    bool bAccepted = true;
    EXPECT_TRUE(PlainText::AskText(QStringLiteral("Kyt Agent"), QStringLiteral("Cor favorita?"), bAccepted).isEmpty());
    EXPECT_FALSE(bAccepted);
}

} // namespace
