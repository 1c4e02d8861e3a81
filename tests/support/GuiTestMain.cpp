// SPDX-FileCopyrightText: 2026 The Verbolandia developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include <gtest/gtest.h>

#include <QApplication>

#include <clocale>
#include <cstdio>
#include <cstring>

int main(int argc, char** argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    // A run under another locale says which one it expects: the toolkit has
    // set the program's locale from the environment by now, and a locale
    // that is not installed would leave the C locale in place unnoticed.
    const QByteArray expected = qgetenv("VERBOLANDIA_EXPECTED_LOCALE");
    if (!expected.isEmpty()) {
        const char* actual = std::setlocale(LC_ALL, nullptr);
        if (!actual || std::strcmp(actual, expected.constData()) != 0) {
            std::fprintf(stderr, "the locale is %s, not %s\n", actual ? actual : "(none)", expected.constData());
            return 1;
        }
    }
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
