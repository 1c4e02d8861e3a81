#pragma once

#include <QIcon>

// The program's icon, from the images built into it: the window's icon and
// the About box's.
QIcon AppIcon();
