// SPDX-FileCopyrightText: 2026 The Verbolandia developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "AboutBox.h"

#include "AppIcon.h"

#include "version/Version.h"

#include <QFontMetrics>
#include <QLabel>
#include <QPushButton>

#include <algorithm>

namespace verbolandia {

namespace {

// Dialog units, the units the About box's layout is given in: a horizontal
// unit is a quarter of the font's average character width, a vertical unit
// an eighth of its height, so the box grows and shrinks with its font.
class CDialogUnits {
public:
    explicit CDialogUnits(const QFont& font)
    {
        const QFontMetrics metrics(font);
        const int alphabetWidth =
            metrics.horizontalAdvance(QStringLiteral("ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz"));
        baseX_ = (alphabetWidth / 26 + 1) / 2;
        baseY_ = metrics.height();
    }
    int X(int units) const { return (units * baseX_ + 2) / 4; }
    int Y(int units) const { return (units * baseY_ + 4) / 8; }
    QRect Box(int x, int y, int w, int h) const { return QRect(X(x), Y(y), X(w), Y(h)); }

private:
    int baseX_ = 0;
    int baseY_ = 0;
};

}

CAboutBox::CAboutBox(QWidget* parent) : QDialog(parent)
{
    setWindowTitle(QString::fromLatin1(caption));
    setModal(true);
    const CDialogUnits units(font());

    // The icon is shown at its own 32 pixels, as an icon control draws it,
    // in the 20 x 20 units reserved for it.
    icon_ = new QLabel(this);
    icon_->setPixmap(AppIcon().pixmap(32, 32));
    icon_->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    icon_->setGeometry(QRect(units.X(11), units.Y(17), 32, 32));

    const auto textLabel = [&](const QString& text, int y) {
        auto* label = new QLabel(text, this);
        // Plain text: an ampersand is shown as it is, never read as markup.
        label->setTextFormat(Qt::PlainText);
        label->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
        QRect box = units.Box(40, y, 119, 8);
        // A font wider than the one the units assume must not cut the text.
        box.setWidth(std::max(box.width(), label->sizeHint().width()));
        box.setHeight(std::max(box.height(), label->sizeHint().height()));
        label->setGeometry(box);
        return label;
    };
    version_ =
        textLabel(QStringLiteral("Verbolandia Version ") + QLatin1String(VERBOLANDIA_DISPLAYED_VERSION), 10);
    credit_ = textLabel(QString::fromLatin1(creditText), 25);

    ok_ = new QPushButton(QStringLiteral("OK"), this);
    ok_->setDefault(true);
    // Texts widened by their font push the button right rather than under it.
    const int textsRight = std::max(version_->geometry().right(), credit_->geometry().right());
    const QRect okBox(std::max(units.X(178), textsRight + units.X(6)), units.Y(7),
                      std::max(units.X(50), ok_->sizeHint().width()),
                      std::max(units.Y(14), ok_->sizeHint().height()));
    ok_->setGeometry(okBox);
    connect(ok_, &QPushButton::clicked, this, &QDialog::accept);

    setFixedSize(std::max(units.X(235), okBox.right() + units.X(7)),
                 std::max(units.Y(55), credit_->geometry().bottom() + units.Y(10)));
}

} // namespace verbolandia
