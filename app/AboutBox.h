// SPDX-FileCopyrightText: 2026 The Verbolandia developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QDialog>

class QLabel;
class QPushButton;

namespace verbolandia {

// The About box: the program's icon, its name and version, a credit line and
// OK. It is laid out in dialog units (235 x 55, the controls placed by the
// same units) measured in the dialog's own font, so it keeps its proportions
// in any font.
class CAboutBox : public QDialog {
    Q_OBJECT
public:
    static constexpr const char* caption = "About Verbolandia";
    static constexpr const char* creditText = "(C) 2026 the Verbolandia team";

    explicit CAboutBox(QWidget* parent = nullptr);

    const QLabel& IconLabel() const { return *icon_; }
    const QLabel& VersionLabel() const { return *version_; }
    const QLabel& CreditLabel() const { return *credit_; }
    const QPushButton& OkButton() const { return *ok_; }

private:
    QLabel* icon_;
    QLabel* version_;
    QLabel* credit_;
    QPushButton* ok_;
};

} // namespace verbolandia
