#include "VerbolandiaApp.h"
#include "platform/DrawingSurface.h"

#include <cstdlib>

int main(int argc, char** argv)
{
    AllowLargeGlyphCache();
    CVerbolandiaApp app(argc, argv);
    if (!app.InitInstance())
        return EXIT_FAILURE;
    return app.Run();
}
