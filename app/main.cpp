// SPDX-FileCopyrightText: 2026 The Verbolandia developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "VerbolandiaApp.h"

#include <cstdlib>

int main(int argc, char** argv)
{
    CVerbolandiaApp app(argc, argv);
    if (!app.InitInstance())
        return EXIT_FAILURE;
    return app.Run();
}
