// SPDX-FileCopyrightText: 2026 The Verbolandia developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QString>

namespace verbolandia {

// The document of the program's one window. It holds no data: the game lives
// in the view. New and Open only give it a name; nothing is ever read from or
// written to a file, so it is never modified and no close asks to save.
class CVerbolandiaDoc {
public:
    CVerbolandiaDoc();

    bool OnNewDocument();
    // Takes the file's name and nothing else: the file is not opened, so it is
    // neither read nor changed.
    bool OnOpenDocument(const QString& path);
    // Writes nothing anywhere. An empty document saved over the file it was
    // "opened" from would destroy the user's file, so Save leaves every file
    // as it is.
    bool OnSaveDocument();

    const QString& PathName() const { return pathName_; }
    bool IsModified() const { return false; }

private:
    QString pathName_;
};

} // namespace verbolandia
