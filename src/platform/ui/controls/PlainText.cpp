#include "platform/ui/controls/PlainText.h"
#include "platform/os/NestedLoop.h"

#include <QInputDialog>
#include <QLabel>
#include <QTextDocument>

namespace PlainText {

QLabel *Label(QWidget *parent, const QString &sText)
{
    auto *label = new QLabel(parent);
    label->setTextFormat(Qt::PlainText);
    label->setText(sText);
    return label;
}

QString ToolTip(const QString &sText)
{
    // A tool tip has no text format of its own: what Qt would take for markup
    // goes as escaped rich text, which wraps long lines; the rest as it is.
    if (!Qt::mightBeRichText(sText))
        return sText;
    return Qt::convertFromPlainText(sText, Qt::WhiteSpaceNormal);
}

QString NoticeBody(const QString &sText)
{
    // The three entities every notification service knows.
    QString sBody;
    sBody.reserve(sText.size());
    for (const QChar ch : sText) {
        if (ch == u'&')
            sBody += QStringLiteral("&amp;");
        else if (ch == u'<')
            sBody += QStringLiteral("&lt;");
        else if (ch == u'>')
            sBody += QStringLiteral("&gt;");
        else
            sBody += ch;
    }
    return sBody;
}

QString AskText(const QString &sCaption, const QString &sPrompt, bool &bAccepted, Qt::WindowFlags flags)
{
    QInputDialog dialog(nullptr, flags);
    dialog.setWindowTitle(sCaption);
    dialog.setInputMode(QInputDialog::TextInput);
    // The dialog makes its prompt's label on the first text it is given.
    dialog.setLabelText(QString());
    for (QLabel *label : dialog.findChildren<QLabel *>())
        label->setTextFormat(Qt::PlainText);
    dialog.setLabelText(sPrompt);
    const NestedLoop loop([&dialog] { dialog.hide(); });
    bAccepted = dialog.exec() == QDialog::Accepted;
    return bAccepted ? dialog.textValue() : QString();
}

} // namespace PlainText
