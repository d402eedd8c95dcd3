/*
 * Finds four pairs of labels by composed names and checks their fonts, colours and positions. With
 * the stem "Queue" and no tail, the first description is "lblQueueTotalDesc".
 */
#pragma once

#include <QLabel>
#include <QWidget>

#include <gtest/gtest.h>

// A header's counters: each description (8 pt, #777777) stands above its
// value (16 pt, #7A7A7A), both at the same left. Their names are
// lbl<stem><kind>Desc<tail> and lbl<stem><kind><value suffix><tail>.
inline void ExpectDescriptionsOverValues(const QWidget &root, const QString &sStem, const QString &sValueSuffix,
                                         const QString &sTail = {})
{
    for (const char *sKind : {"Total", "Call", "Chat", "OfflineMessage"}) {
        const QString sName = QStringLiteral("lbl") + sStem + QLatin1String(sKind);
        auto *description = root.findChild<QLabel *>(sName + QStringLiteral("Desc") + sTail);
        auto *value = root.findChild<QLabel *>(sName + sValueSuffix + sTail);
        ASSERT_TRUE(description && value) << sName.toStdString();
        // A style sheet's font and colours reach a widget when it is polished, which may not have
        // happened before it is first shown.
        description->ensurePolished();
        value->ensurePolished();
        EXPECT_EQ(description->font().pointSize(), 8) << sKind;
        EXPECT_EQ(description->palette().color(QPalette::WindowText), QColor(0x777777)) << sKind;
        EXPECT_EQ(value->font().pointSize(), 16) << sKind;
        EXPECT_FALSE(value->font().bold()) << sKind;
        EXPECT_EQ(value->palette().color(QPalette::WindowText), QColor(0x7A7A7A)) << sKind;
        // Both corners are mapped to the window, so labels with different parents compare. A
        // description at y 10 and 12 high needs its value at y 22 or lower.
        const QPoint descriptionAt = description->mapTo(root.window(), QPoint());
        const QPoint valueAt = value->mapTo(root.window(), QPoint());
        EXPECT_EQ(valueAt.x(), descriptionAt.x()) << sKind;
        EXPECT_GE(valueAt.y(), descriptionAt.y() + description->height()) << sKind;
    }
}
