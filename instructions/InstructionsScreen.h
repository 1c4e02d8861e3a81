#pragma once

#include "PageBuffer.h"
#include "platform/Geometry.h"

class CDrawingSurface;
class CBrush;
class CFontObject;

// What the Instructions screen draws with; the view's layout and palette own them.
struct InstructionsScreenResources {
    Rect clientRect;
    const CBrush* paleGreenBrush = nullptr;
    const CFontObject* bodyFont = nullptr;
    const CFontObject* headingFont = nullptr;
    const CFontObject* pageNumberFont = nullptr;
    Rect pageNumberBox;
};

// Draws page currentPage (from 1) of screenPages on a surface of the client area.
void DrawInstructionsPage(CDrawingSurface& surface, const InstructionsScreenResources& resources,
                          const CPageBuffer& screenPages, int currentPage);

// Page Down and Page Up, wrapping around at both ends.
int NextInstructionsPage(int currentPage, int pageCount);
int PreviousInstructionsPage(int currentPage, int pageCount);
