// SPDX-FileCopyrightText: 2026 The Verbolandia developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "ChoiceItemAccessible.h"

#include <QAccessible>
#include <QAction>
#include <QMenu>
#include <QPointer>

#include <utility>

namespace {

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

// The toolkit's own menu item, with the checked state of the choice; the
// toolkit asks for the item's interface through the factories first.
class CChoiceItemAccessible final : public QAccessibleInterface, public QAccessibleActionInterface {
public:
    explicit CChoiceItemAccessible(QAction* action) : action_(action) {}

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
        if (!action_ || t != QAccessible::Name)
            return {};
        QString name = action_->text();
        // The mnemonic's marker is no part of the name.
        name.remove(QLatin1Char('&'));
        return name.section(QLatin1Char('\t'), 0, 0);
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
        s.checkable = true;
        if (const CChoiceMark* mark = MarkOf(action_))
            s.checked = mark->InUse();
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
    QStringList keyBindingsForAction(const QString&) const override { return {}; }

private:
    QPointer<QAction> action_;
};

QAccessibleInterface* ChoiceItemFactory(const QString&, QObject* object)
{
    auto* action = qobject_cast<QAction*>(object);
    if (!MarkOf(action))
        return nullptr;
    return new CChoiceItemAccessible(action);
}

} // namespace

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
    if (!QAccessible::isActive())
        return;
    QAccessible::State changed;
    changed.checked = true;
    QAccessibleStateChangeEvent event(&action, changed);
    QAccessible::updateAccessibility(&event);
}

void InstallChoiceItemAccessibility() { QAccessible::installFactory(ChoiceItemFactory); }
