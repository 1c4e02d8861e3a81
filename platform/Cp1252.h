#pragma once

#include <QString>

#include <string>

// Unicode to Windows-1252, for text the toolkit hands back to the drawing
// code (face names). A character the code page lacks becomes '?', as the
// system's own conversion writes it.
std::string EncodeCp1252(const QString& text);
