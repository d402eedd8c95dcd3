#include "offline_messages/tab/MessagePreviewPanel.h"

#include "core/records/Variables.h"
#include "offline_messages/state/OfflineMessageTexts.h"
#include "offline_messages/views/ViewTexts.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTableWidget>
#include <QVBoxLayout>

namespace {

QLabel *PlainLabel(QWidget *parent, const QString &sName)
{
    auto *label = new QLabel(parent);
    label->setObjectName(sName);
    label->setTextFormat(Qt::PlainText);
    label->setTextInteractionFlags(Qt::TextSelectableByMouse);
    return label;
}

const char *const sChannelNames[] = {"", "Email", "SMS", "Formulário", "WS", "PBX", "Facebook", "Twitter", "Instagram"};

} // namespace

MessagePreviewPanel::MessagePreviewPanel(QWidget *parent) : QWidget(parent)
{
    setObjectName(QStringLiteral("pnlOfflineMessageListMessageInfo"));
    setAutoFillBackground(true);
    QPalette colours = palette();
    colours.setColor(QPalette::Window, Qt::white);
    setPalette(colours);
    auto *column = new QVBoxLayout(this);
    lblOfflineMessageListNone = PlainLabel(this, QStringLiteral("lblOfflineMessageListNone"));
    lblOfflineMessageListNone->setAlignment(Qt::AlignCenter);
    column->addWidget(lblOfflineMessageListNone, 1);

    pnlOfflineMessageListMessageDisplay = new QWidget(this);
    pnlOfflineMessageListMessageDisplay->setObjectName(QStringLiteral("pnlOfflineMessageListMessageDisplay"));
    auto *grid = new QGridLayout(pnlOfflineMessageListMessageDisplay);
    grid->setContentsMargins(0, 0, 0, 0);
    lblSubject = PlainLabel(pnlOfflineMessageListMessageDisplay, QStringLiteral("lblOfflineMessageListMessageInfoSubject"));
    QFont big = lblSubject->font();
    big.setPointSize(big.pointSize() + 3);
    big.setBold(true);
    lblSubject->setFont(big);
    lblSubject->setWordWrap(true);
    grid->addWidget(lblSubject, 0, 0, 1, 3);
    auto *actions = new QHBoxLayout;
    imgOfflineMessageListMessageReply = new QPushButton(pnlOfflineMessageListMessageDisplay);
    imgOfflineMessageListMessageReply->setObjectName(QStringLiteral("imgOfflineMessageListMessageReply"));
    imgOfflineMessageListMessageForward = new QPushButton(pnlOfflineMessageListMessageDisplay);
    imgOfflineMessageListMessageForward->setObjectName(QStringLiteral("imgOfflineMessageListMessageForward"));
    QObject::connect(imgOfflineMessageListMessageReply, &QPushButton::clicked, this, [this] {
        if (replyOrForward)
            replyOrForward(OFFLINEMESSAGE_ACTION_REPLY, bDeletedShown);
    });
    QObject::connect(imgOfflineMessageListMessageForward, &QPushButton::clicked, this, [this] {
        if (replyOrForward)
            replyOrForward(OFFLINEMESSAGE_ACTION_FORWARD, bDeletedShown);
    });
    actions->addWidget(imgOfflineMessageListMessageReply);
    actions->addWidget(imgOfflineMessageListMessageForward);
    actions->addStretch(1);
    grid->addLayout(actions, 7, 0, 1, 3);
    lblFromCaption = PlainLabel(pnlOfflineMessageListMessageDisplay, QStringLiteral("lblOfflineMessageListMessageInfoFromCaption"));
    lblFrom = PlainLabel(pnlOfflineMessageListMessageDisplay, QStringLiteral("lblOfflineMessageListMessageInfoFrom"));
    lblToCaption = PlainLabel(pnlOfflineMessageListMessageDisplay, QStringLiteral("lblOfflineMessageListMessageInfoToCaption"));
    lblTo = PlainLabel(pnlOfflineMessageListMessageDisplay, QStringLiteral("lblOfflineMessageListMessageInfoTo"));
    lblDateCaption = PlainLabel(pnlOfflineMessageListMessageDisplay, QStringLiteral("lblOfflineMessageListMessageInfoDateCaption"));
    lblDate = PlainLabel(pnlOfflineMessageListMessageDisplay, QStringLiteral("lblOfflineMessageListMessageInfoDate"));
    lblChannel = PlainLabel(pnlOfflineMessageListMessageDisplay, QStringLiteral("lblOfflineMessageListMessageInfoChannel"));
    grid->addWidget(lblFromCaption, 1, 0);
    grid->addWidget(lblFrom, 1, 1);
    grid->addWidget(lblChannel, 1, 2, Qt::AlignRight);
    grid->addWidget(lblToCaption, 2, 0);
    grid->addWidget(lblTo, 2, 1);
    grid->addWidget(lblDateCaption, 3, 0);
    grid->addWidget(lblDate, 3, 1);
    grid->setColumnStretch(1, 1);
    memOfflineMessageListMessage = new QPlainTextEdit(pnlOfflineMessageListMessageDisplay);
    memOfflineMessageListMessage->setObjectName(QStringLiteral("memOfflineMessageListMessage"));
    memOfflineMessageListMessage->setReadOnly(true);
    grid->addWidget(memOfflineMessageListMessage, 4, 0, 1, 3);
    grid->setRowStretch(4, 1);
    lblAttachments = PlainLabel(pnlOfflineMessageListMessageDisplay, QStringLiteral("lblOfflineMessageListAttachmentCount"));
    grid->addWidget(lblAttachments, 5, 0, 1, 3);
    grdOfflineMessageListMessageInfoAttachment = new QTableWidget(0, 2, pnlOfflineMessageListMessageDisplay);
    grdOfflineMessageListMessageInfoAttachment->setObjectName(QStringLiteral("grdOfflineMessageListMessageInfoAttachment"));
    grdOfflineMessageListMessageInfoAttachment->horizontalHeader()->setSectionResizeMode(0, QHeaderView::Stretch);
    grdOfflineMessageListMessageInfoAttachment->verticalHeader()->hide();
    grdOfflineMessageListMessageInfoAttachment->setEditTriggers(QAbstractItemView::NoEditTriggers);
    grdOfflineMessageListMessageInfoAttachment->setSelectionMode(QAbstractItemView::NoSelection);
    grdOfflineMessageListMessageInfoAttachment->setFixedHeight(120);
    grid->addWidget(grdOfflineMessageListMessageInfoAttachment, 6, 0, 1, 3);
    column->addWidget(pnlOfflineMessageListMessageDisplay, 1);
    Clear();
}

void MessagePreviewPanel::SetWindowLanguage()
{
    using namespace untOfflineMessageTexts;
    lblOfflineMessageListNone->setText(TextIn(PREVIEW_NONE, nLanguage));
    lblFromCaption->setText(TextIn(PREVIEW_FROM, nLanguage));
    lblToCaption->setText(TextIn(PREVIEW_TO, nLanguage));
    lblDateCaption->setText(TextIn(PREVIEW_DATE, nLanguage));
    grdOfflineMessageListMessageInfoAttachment->setHorizontalHeaderLabels(
        {TextIn(PREVIEW_ATTACHMENTS, nLanguage), QString()});
    imgOfflineMessageListMessageReply->setText(TextIn(untOfflineMessageViewTexts::HINT_REPLY, nLanguage));
    imgOfflineMessageListMessageForward->setText(TextIn(untOfflineMessageViewTexts::HINT_FORWARD, nLanguage));
}

void MessagePreviewPanel::ShowPreview(const TOfflineMessagePreview &preview)
{
    bDeletedShown = preview.bDeleted;
    lblDate->setText(preview.sDate);
    lblFrom->setText(preview.sFrom);
    lblSubject->setText(preview.sSubject);
    lblTo->setText(preview.sTo);
    lblChannel->setText(preview.nChannel >= 0 ? QString::fromUtf8(sChannelNames[preview.nChannel]) : QString());
    memOfflineMessageListMessage->setPlainText(preview.sBody);
    grdOfflineMessageListMessageInfoAttachment->setRowCount(static_cast<int>(preview.vAttachments.size()));
    for (int i = 0; i < preview.vAttachments.size(); ++i) {
        auto *name = new QTableWidgetItem(preview.vAttachments.at(i).value(1));
        name->setData(Qt::UserRole, preview.vAttachments.at(i).value(0));
        grdOfflineMessageListMessageInfoAttachment->setItem(i, 0, name);
        auto *open = new QPushButton(TextIn(untOfflineMessageTexts::PREVIEW_OPEN, nLanguage));
        open->setObjectName(QStringLiteral("cmdOfflineMessageListAttachmentOpen"));
        const qint64 nFileCod = preview.vAttachments.at(i).value(0).toLongLong();
        const QString sStored = preview.vAttachments.at(i).value(1);
        QObject::connect(open, &QPushButton::clicked, this, [this, nFileCod, sStored] {
            if (openAttachment)
                openAttachment(nFileCod, sStored);
        });
        grdOfflineMessageListMessageInfoAttachment->setCellWidget(i, 1, open);
    }
    lblAttachments->setText(QString::number(preview.vAttachments.size()) + QLatin1Char(' ') +
                            TextIn(untOfflineMessageTexts::PREVIEW_ATTACHMENTS, nLanguage));
    lblOfflineMessageListNone->hide();
    pnlOfflineMessageListMessageDisplay->show();
}

void MessagePreviewPanel::Clear()
{
    for (QLabel *label : {lblDate, lblFrom, lblSubject, lblTo, lblChannel, lblAttachments})
        label->clear();
    memOfflineMessageListMessage->clear();
    grdOfflineMessageListMessageInfoAttachment->setRowCount(0);
    pnlOfflineMessageListMessageDisplay->hide();
    lblOfflineMessageListNone->show();
}
