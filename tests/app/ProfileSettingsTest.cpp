// SPDX-FileCopyrightText: 2026 The Verbolandia developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "app/ProfileSettings.h"

#include <QFile>
#include <QSettings>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <optional>

using namespace verbolandia;

namespace {

// Takes a profile through one start and one end of the program for each row of a table. The stored
// value, if the row has one, is seeded into one settings file and loaded from there, then the
// profile saves to a second file that does not exist yet. An empty writtenBack means that the
// second file must still not exist afterwards.
struct Case {
    const char* what;
    std::optional<QVariant> stored;
    int read;
    std::optional<int> writtenBack;
};

}

// Start-up reads the stored value into a fresh profile, and the normal end
// writes into an empty one: what lands there is what the program writes.
TEST(ProfileSettings, PreviewPagesIsReadAndWrittenBackOnlyWhenNotZero)
{
    const Case cases[] = {
        {"nothing stored", std::nullopt, 0, std::nullopt},
        {"zero stored", QVariant(0), 0, std::nullopt},
        {"three stored", QVariant(3), 3, 3},
        {"not a number", QVariant("many"), 0, std::nullopt},
    };
    for (const Case& c : cases) {
        // A new directory for each row, so no file of an earlier row is read or found.
        QTemporaryDir dir;
        ASSERT_TRUE(dir.isValid());
        const QString start = dir.filePath("start.ini");
        const QString end = dir.filePath("end.ini");
        if (c.stored) {
            QSettings seed(start, QSettings::IniFormat);
            seed.setValue(CProfileSettings::previewPagesKey, *c.stored);
        }

        CProfileSettings profile;
        QSettings atStart(start, QSettings::IniFormat);
        profile.Load(atStart);
        EXPECT_EQ(profile.PreviewPages(), c.read) << c.what;

        {
            // The block ends before the checks because QSettings writes pending changes when
            // destroyed; while it lived, the file could be missing despite a value set.
            QSettings atEnd(end, QSettings::IniFormat);
            profile.SaveAtEnd(atEnd);
        }
        QSettings written(end, QSettings::IniFormat);
        if (c.writtenBack) {
            EXPECT_EQ(written.value(CProfileSettings::previewPagesKey).toInt(), *c.writtenBack) << c.what;
        } else {
            EXPECT_TRUE(written.allKeys().isEmpty()) << c.what;
            EXPECT_FALSE(QFile::exists(end)) << c.what;
        }
    }
}
