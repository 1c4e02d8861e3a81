// SPDX-FileCopyrightText: 2026 The Verbolandia developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "VerbolandiaDoc.h"

namespace verbolandia {

// Every operation here succeeds, so InitInstance gets true from OnNewDocument; New empties the
// name and Open replaces it without checking the path.
CVerbolandiaDoc::CVerbolandiaDoc() = default;

bool CVerbolandiaDoc::OnNewDocument()
{
    pathName_.clear();
    return true;
}

bool CVerbolandiaDoc::OnOpenDocument(const QString& path)
{
    pathName_ = path;
    return true;
}

bool CVerbolandiaDoc::OnSaveDocument() { return true; }

} // namespace verbolandia
