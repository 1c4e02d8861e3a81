// SPDX-FileCopyrightText: 2026 The Verbolandia developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "MenuItemAccessible.h"

#include <QAccessible>
#include <QAction>
#include <QKeySequence>
#include <QMenu>
#include <QPointer>
#include <QTimer>
#include <QWidget>
#include <QWindow>

#include <utility>

namespace verbolandia {

namespace {

CMenuAccessibilityOutlet outlet{&QAccessible::isActive, &QAccessible::updateAccessibility};

// Kept as a child of the action it marks, so it lives as long as the action.
class CChoiceMark final : public QObject {
public:
    CChoiceMark(QAction& action, std::function<bool()> inUse) : QObject(&action), inUse_(std::move(inUse)) {}
    bool InUse() const { return inUse_(); }
    // What a reader was last told, so that only a change is sent.
    bool told = false;

private:
    std::function<bool()> inUse_;
};

// The mark has no meta-object of its own, so the toolkit's typed search
// cannot tell it from the action's other children; a dynamic cast can.
CChoiceMark* MarkOf(QAction* action)
{
    if (!action)
        return nullptr;
    for (QObject* child : action->children())
        if (auto* mark = dynamic_cast<CChoiceMark*>(child))
            return mark;
    return nullptr;
}

QMenu* MenuOf(QAction* action)
{
    for (QObject* o : action->associatedObjects())
        if (auto* menu = qobject_cast<QMenu*>(o))
            return menu;
    return nullptr;
}

// The character after the mnemonic's marker, or none ("&&" is an ampersand).
QChar MnemonicOf(const QString& text)
{
    for (qsizetype i = 0; i + 1 < text.size(); ++i) {
        if (text[i] != QLatin1Char('&'))
            continue;
        if (text[i + 1] != QLatin1Char('&'))
            return text[i + 1];
        ++i;
    }
    return {};
}

// One key of a shortcut in the desktop's notation: modifiers in angle
// brackets, then the key, a letter in lower case ("<Control>p").
QString DesktopNotation(const QKeyCombination& combination)
{
    QString s;
    const Qt::KeyboardModifiers mods = combination.keyboardModifiers();
    if (mods & Qt::ControlModifier)
        s += QStringLiteral("<Control>");
    if (mods & Qt::ShiftModifier)
        s += QStringLiteral("<Shift>");
    if (mods & Qt::AltModifier)
        s += QStringLiteral("<Alt>");
    if (mods & Qt::MetaModifier)
        s += QStringLiteral("<Super>");
    s += QKeySequence(combination.key()).toString(QKeySequence::PortableText).toLower();
    return s;
}

// The toolkit's own menu item, with the name as drawn, the shortcut as the
// accelerator and, for a choice, the checked state; the toolkit asks for
// the item's interface through the factories first.
class CMenuItemAccessible final : public QAccessibleInterface, public QAccessibleActionInterface {
public:
    explicit CMenuItemAccessible(QAction* action) : action_(action) {}

    bool isValid() const override { return !action_.isNull() && MenuOf(action_) != nullptr; }
    QObject* object() const override { return action_.data(); }
    QWindow* window() const override
    {
        QMenu* menu = action_ ? MenuOf(action_) : nullptr;
        return menu ? menu->windowHandle() : nullptr;
    }
    QAccessibleInterface* parent() const override
    {
        return action_ ? QAccessible::queryAccessibleInterface(MenuOf(action_)) : nullptr;
    }
    QAccessibleInterface* child(int) const override { return nullptr; }
    int childCount() const override { return 0; }
    int indexOfChild(const QAccessibleInterface*) const override { return -1; }
    QAccessibleInterface* childAt(int, int) const override { return nullptr; }

    QString text(QAccessible::Text t) const override
    {
        if (!action_)
            return {};
        switch (t) {
        case QAccessible::Name: return MenuItemName(action_->text());
        case QAccessible::Accelerator: return action_->shortcut().toString(QKeySequence::NativeText);
        default: return {};
        }
    }
    void setText(QAccessible::Text, const QString&) override {}

    QRect rect() const override
    {
        QMenu* menu = action_ ? MenuOf(action_) : nullptr;
        if (!menu)
            return {};
        const QRect r = menu->actionGeometry(action_);
        return {menu->mapToGlobal(r.topLeft()), r.size()};
    }

    QAccessible::Role role() const override { return QAccessible::MenuItem; }

    QAccessible::State state() const override
    {
        QAccessible::State s;
        QMenu* menu = action_ ? MenuOf(action_) : nullptr;
        if (!menu || !menu->isVisible())
            s.invisible = true;
        if (!action_)
            return s;
        s.disabled = !action_->isEnabled();
        s.focusable = true;
        s.focused = menu && menu->activeAction() == action_;
        if (const CChoiceMark* mark = MarkOf(action_)) {
            s.checkable = true;
            s.checked = mark->InUse();
        }
        return s;
    }

    void* interface_cast(QAccessible::InterfaceType type) override
    {
        return type == QAccessible::ActionInterface ? static_cast<QAccessibleActionInterface*>(this) : nullptr;
    }
    QStringList actionNames() const override { return {pressAction()}; }
    void doAction(const QString& actionName) override
    {
        if (action_ && actionName == pressAction() && action_->isEnabled())
            action_->trigger();
    }
    QStringList keyBindingsForAction(const QString& actionName) const override
    {
        if (!action_ || actionName != pressAction())
            return {};
        // The toolkit's bridge joins the list with ';': one string of the
        // three parts.
        return {MenuItemKeyBinding(*action_)};
    }

private:
    QPointer<QAction> action_;
};

QAccessibleInterface* MenuItemFactory(const QString&, QObject* object)
{
    auto* action = qobject_cast<QAction*>(object);
    // A menu bar's title and a separator keep the toolkit's own interfaces.
    if (!action || action->menu() || action->isSeparator() || !MenuOf(action))
        return nullptr;
    return new CMenuItemAccessible(action);
}

// A choice told in words: a notification of the window, with the words as
// its name. It stays readable until the next one replaces it.
class CChoiceNotice final : public QAccessibleInterface {
public:
    CChoiceNotice(QWidget& window, QString words) : window_(&window), words_(std::move(words)) {}

    bool isValid() const override { return !window_.isNull(); }
    QObject* object() const override { return nullptr; }
    QWindow* window() const override { return window_ ? window_->windowHandle() : nullptr; }
    QAccessibleInterface* parent() const override { return QAccessible::queryAccessibleInterface(window_.data()); }
    QAccessibleInterface* child(int) const override { return nullptr; }
    int childCount() const override { return 0; }
    int indexOfChild(const QAccessibleInterface*) const override { return -1; }
    QAccessibleInterface* childAt(int, int) const override { return nullptr; }
    QString text(QAccessible::Text t) const override { return t == QAccessible::Name ? words_ : QString(); }
    void setText(QAccessible::Text, const QString&) override {}
    QRect rect() const override { return window_ ? QRect(window_->mapToGlobal(QPoint(0, 0)), QSize()) : QRect(); }
    QAccessible::Role role() const override { return QAccessible::Notification; }
    QAccessible::State state() const override
    {
        QAccessible::State s;
        s.readOnly = true;
        return s;
    }

private:
    QPointer<QWidget> window_;
    QString words_;
};

// The window's last notice, kept as the window's child: a reader may read
// it after it was told.
class CNoticeKeeper final : public QObject {
public:
    explicit CNoticeKeeper(QWidget& window) : QObject(&window) {}
    ~CNoticeKeeper() override { Drop(); }

    void Keep(QAccessibleInterface* notice)
    {
        Drop();
        id_ = QAccessible::registerAccessibleInterface(notice);
    }

private:
    void Drop()
    {
        if (id_)
            QAccessible::deleteAccessibleInterface(id_);
        id_ = 0;
    }
    QAccessible::Id id_ = 0;
};

CNoticeKeeper& KeeperOf(QWidget& window)
{
    for (QObject* child : window.children())
        if (auto* keeper = dynamic_cast<CNoticeKeeper*>(child))
            return *keeper;
    return *new CNoticeKeeper(window);
}

} // namespace

QString MenuItemName(const QString& text)
{
    // What the menu draws left of the shortcut's column.
    const QString drawn = text.section(QLatin1Char('\t'), 0, 0);
    QString name;
    name.reserve(drawn.size());
    for (qsizetype i = 0; i < drawn.size(); ++i) {
        if (drawn[i] == QLatin1Char('&')) {
            // "&&" draws one ampersand; a single one only marks the mnemonic.
            if (i + 1 < drawn.size() && drawn[i + 1] == QLatin1Char('&'))
                name += drawn[++i];
            continue;
        }
        name += drawn[i];
    }
    return name;
}

QString MenuItemKeyBinding(const QAction& action)
{
    const QChar mnemonic = MnemonicOf(action.text().section(QLatin1Char('\t'), 0, 0));
    const QKeySequence shortcut = action.shortcut();
    const QString accelerator = shortcut.isEmpty() ? QString() : DesktopNotation(shortcut[0]);
    return (mnemonic.isNull() ? QString() : QString(mnemonic.toLower())) + QStringLiteral(";;") + accelerator;
}

void MarkAsChoice(QAction& action, std::function<bool()> inUse)
{
    auto* mark = new CChoiceMark(action, std::move(inUse));
    mark->told = mark->InUse();
}

void TellChoiceState(QAction& action)
{
    CChoiceMark* mark = MarkOf(&action);
    if (!mark || mark->InUse() == mark->told)
        return;
    mark->told = mark->InUse();
    if (!outlet.listening())
        return;
    QAccessible::State changed;
    changed.checked = true;
    QAccessibleStateChangeEvent event(&action, changed);
    outlet.send(&event);
}

void TellChoiceMade(QWidget& window, const QString& words)
{
    if (!outlet.listening())
        return;
    // The menu hands the focus back before it carries out the command, and
    // the window tells the focus's new place from the event loop: queued
    // behind that, the words come after it.
    QTimer::singleShot(0, &window, [w = QPointer<QWidget>(&window), words] {
        if (!w || !outlet.listening())
            return;
        auto* notice = new CChoiceNotice(*w, words);
        KeeperOf(*w).Keep(notice);
        QAccessibleEvent shown(notice, QAccessible::ObjectShow);
        outlet.send(&shown);
    });
}

void InstallMenuItemAccessibility() { QAccessible::installFactory(MenuItemFactory); }

CMenuAccessibilityOutlet ReplaceMenuAccessibilityOutlet(CMenuAccessibilityOutlet replacement)
{
    return std::exchange(outlet, replacement);
}

} // namespace verbolandia
