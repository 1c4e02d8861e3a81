// SPDX-FileCopyrightText: 2026 The Verbolandia developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

class QSettings;

namespace verbolandia {

// The one value the program keeps in its settings: the print-preview page
// count under "Settings/PreviewPages". It is read at start-up (0 when absent)
// and written back at a normal end only when it is not 0, so a run that
// found nothing stored leaves nothing stored.
class CProfileSettings {
public:
    static constexpr const char* organisation = "Local AppWizard-Generated Applications";
    static constexpr const char* application = "Verbolandia";
    static constexpr const char* previewPagesKey = "Settings/PreviewPages";

    void Load(QSettings& settings);
    void SaveAtEnd(QSettings& settings) const;
    int PreviewPages() const { return previewPages_; }

private:
    int previewPages_ = 0;
};

} // namespace verbolandia
