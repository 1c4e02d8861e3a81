// SPDX-FileCopyrightText: 2026 The Verbolandia developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "ViewAccessibility.h"

#include "ScreenTells.h"
#include "VerbolandiaView.h"

#include <QAccessible>
#include <QAccessibleWidget>
#include <QApplication>
#include <QCoreApplication>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPointer>
#include <QWindow>

#include <memory>
#include <optional>
#include <utility>
#include <vector>

namespace verbolandia {

namespace {

// One thing the screen shows, as the toolkit's interfaces list it: the
// screens' tells flattened into reading order, where nothing but the kind
// and the availability of an element is asked of its place in the list.
struct CScreenElement {
    enum class Kind { Text, Button };
    Kind kind = Kind::Text;
    QString name;
    Rect box;
    // What the element is, where its name alone does not say it.
    QString description;
    bool available = true;
    int pressX = 0;
    int pressY = 0;
};

CScreenElement Text(const CToldText& text, QString description = {})
{
    return {CScreenElement::Kind::Text, text.text, text.box, std::move(description)};
}

CScreenElement Button(const CToldButton& button)
{
    return {
        CScreenElement::Kind::Button, button.name, button.box, {}, button.available, button.pressX, button.pressY};
}

struct CFlattened {
    std::vector<CScreenElement> operator()(std::monostate) const { return {}; }
    std::vector<CScreenElement> operator()(const CMenuTells& menu) const
    {
        std::vector<CScreenElement> elements{Text(menu.title)};
        for (const CToldButton& category : menu.categories)
            elements.push_back(Button(category));
        elements.push_back(Text(menu.scoreLine));
        elements.push_back(Text(menu.help));
        elements.push_back(Text(menu.faceName, QStringLiteral("The font of the game's words")));
        return elements;
    }
    std::vector<CScreenElement> operator()(const CPlayTells& play) const
    {
        std::vector<CScreenElement> elements{Text(play.points), Text(play.category), Button(play.spanishWord)};
        for (const CToldButton& choice : play.choices)
            elements.push_back(Button(choice));
        return elements;
    }
    std::vector<CScreenElement> operator()(const CInstructionsTells& page) const
    {
        std::vector<CScreenElement> elements;
        for (const CInstructionsLine& line : page.lines)
            elements.push_back(Text(line.line));
        elements.push_back(Text(page.pageNumber));
        return elements;
    }
};

// Whether a modal box keeps input from the view's window: one modal to the
// whole application, or one modal to a window that holds the view.
bool BlockedByModalBox(const QWidget& view)
{
    const QWidget* modal = QApplication::activeModalWidget();
    if (!modal)
        return false;
    const QWidget* window = view.window();
    if (modal == window || modal->isAncestorOf(&view))
        return false;
    if (modal->windowModality() == Qt::ApplicationModal)
        return true;
    for (const QWidget* parent = modal->parentWidget(); parent; parent = parent->parentWidget())
        if (parent->window() == window)
            return true;
    return false;
}

CAccessibilityOutlet outlet{&QAccessible::isActive, &QAccessible::updateAccessibility};

void Send(QAccessibleEvent&& event) { outlet.send(&event); }

class CViewAccessible;

// One element of the shown screen. It lives as long as its screen: a new
// screen gets new children, so a reader never keeps an old word's name.
class CElementAccessible final : public QAccessibleInterface, public QAccessibleActionInterface {
public:
    CElementAccessible(const CViewAccessible& owner, QPointer<CVerbolandiaView> view, CScreenElement element)
        : owner_(owner), view_(std::move(view)), element_(std::move(element))
    {
    }

    const CScreenElement& Element() const { return element_; }

    bool isValid() const override { return !view_.isNull(); }
    QObject* object() const override { return nullptr; }
    QWindow* window() const override { return view_ ? view_->window()->windowHandle() : nullptr; }
    QAccessibleInterface* parent() const override;
    QAccessibleInterface* child(int) const override { return nullptr; }
    int childCount() const override { return 0; }
    int indexOfChild(const QAccessibleInterface*) const override { return -1; }
    QAccessibleInterface* childAt(int, int) const override { return nullptr; }

    QString text(QAccessible::Text t) const override
    {
        switch (t) {
        case QAccessible::Name: return element_.name;
        case QAccessible::Description: return element_.description;
        default: return {};
        }
    }
    void setText(QAccessible::Text, const QString&) override {}

    QRect rect() const override
    {
        if (!view_)
            return {};
        const Rect& b = element_.box;
        return {view_->mapToGlobal(QPoint(b.left, b.top)), QSize(b.right - b.left, b.bottom - b.top)};
    }

    QAccessible::Role role() const override
    {
        return element_.kind == CScreenElement::Kind::Button ? QAccessible::Button : QAccessible::StaticText;
    }

    QAccessible::State state() const override;

    void* interface_cast(QAccessible::InterfaceType type) override
    {
        if (type == QAccessible::ActionInterface && element_.kind == CScreenElement::Kind::Button)
            return static_cast<QAccessibleActionInterface*>(this);
        return nullptr;
    }

    QStringList actionNames() const override { return {pressAction()}; }
    void doAction(const QString& actionName) override;
    QStringList keyBindingsForAction(const QString&) const override { return {}; }

private:
    const CViewAccessible& owner_;
    QPointer<CVerbolandiaView> view_;
    CScreenElement element_;
};

// The screen shown, as one pane holding its elements: named after the
// screen, described by what a reader is told when it comes. Every change of
// what the screen tells (a new screen, word or page, the points after a
// wrong answer) makes a new one, and the accessibility focus moves to it:
// a screen reader presents the focus coming to an element, but not again
// to the element it is on, and the toolkit's bridge tells a description's
// change without its text.
class CScreenAccessible final : public QAccessibleInterface {
public:
    CScreenAccessible(const CViewAccessible& owner, QPointer<CVerbolandiaView> view, QString name,
                      QString description)
        : owner_(owner), view_(std::move(view)), name_(std::move(name)), description_(std::move(description))
    {
    }

    bool isValid() const override { return !view_.isNull(); }
    QObject* object() const override { return nullptr; }
    QWindow* window() const override { return view_ ? view_->window()->windowHandle() : nullptr; }
    QAccessibleInterface* parent() const override { return QAccessible::queryAccessibleInterface(view_.data()); }
    QAccessibleInterface* child(int index) const override;
    int childCount() const override;
    int indexOfChild(const QAccessibleInterface* child) const override;
    QAccessibleInterface* childAt(int x, int y) const override;

    QString text(QAccessible::Text t) const override
    {
        switch (t) {
        case QAccessible::Name: return name_;
        case QAccessible::Description: return description_;
        default: return {};
        }
    }
    void setText(QAccessible::Text, const QString&) override {}
    QRect rect() const override
    {
        return view_ ? QRect(view_->mapToGlobal(QPoint(0, 0)), view_->size()) : QRect();
    }
    QAccessible::Role role() const override { return QAccessible::Client; }
    QAccessible::State state() const override;

private:
    const CViewAccessible& owner_;
    QPointer<CVerbolandiaView> view_;
    QString name_;
    QString description_;
};

// Watches the view for the changes of screen it signals, for the focus it gets back
// from the window system, and, while an assistive technology listens, for
// the keys that move the accessibility focus and press the focused button.
class CViewWatch final : public QObject {
public:
    CViewWatch(CVerbolandiaView& view, CViewAccessible& owner);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    CVerbolandiaView& view_;
    CViewAccessible& owner_;
};

class CViewAccessible final : public QAccessibleWidget {
public:
    explicit CViewAccessible(CVerbolandiaView* view)
        : QAccessibleWidget(view, QAccessible::Client),
          view_(view),
          watch_(std::make_unique<CViewWatch>(*view, *this))
    {
        // Made when first asked for, which may be long after the screen
        // came: its elements are read now, and told of no change.
        ScreenChanged(false);
    }

    ~CViewAccessible() override { DropScreen(); }

    // The view holds the screen; the screen names itself.
    QString text(QAccessible::Text t) const override
    {
        return t == QAccessible::Name ? QString() : QAccessibleWidget::text(t);
    }

    QAccessible::State state() const override
    {
        QAccessible::State s = QAccessibleWidget::state();
        // The focus is on the screen in it, or on one of the screen's buttons.
        s.focused = false;
        return s;
    }

    QAccessibleInterface* focusChild() const override
    {
        if (!FocusIsOn() || !screen_)
            return nullptr;
        if (focus_ >= 0)
            return children_[static_cast<std::size_t>(focus_)];
        return screen_;
    }

    int childCount() const override { return screen_ ? 1 : 0; }
    QAccessibleInterface* child(int index) const override { return index == 0 ? screen_ : nullptr; }
    int indexOfChild(const QAccessibleInterface* child) const override
    {
        return child && child == screen_ ? 0 : -1;
    }
    QAccessibleInterface* childAt(int x, int y) const override
    {
        return screen_ && screen_->rect().contains(x, y) ? screen_ : nullptr;
    }

    // The screen's elements, for the screen's pane.
    const std::vector<CElementAccessible*>& Elements() const { return children_; }
    QAccessibleInterface* Screen() const { return screen_; }

    bool Focused(const CElementAccessible* child) const
    {
        return FocusIsOn() && focus_ >= 0 && children_[static_cast<std::size_t>(focus_)] == child;
    }
    bool Focused(const CScreenAccessible* screen) const { return FocusIsOn() && focus_ < 0 && screen == screen_; }

    // The view says its screen changed: what it tells is read again, and if
    // it is not what the elements tell, new ones are made. With announce, the
    // bus is told: the old screen and its elements gone, the new ones made,
    // and the focus on the new screen, whose description is its summary
    // (after a right answer, with that it was right).
    void ScreenChanged(bool announce)
    {
        if (!view_)
            return;
        CScreenTells tells = TellsOf(view_->Readout());
        if (toldSession_ && tells == told_)
            return;
        const CGameSession& session = view_->Readout().Session();
        const bool right = toldSession_ && AnsweredRightBetween(*toldSession_, session);
        toldSession_ = session;
        told_ = std::move(tells);
        Tell(ArrivalText(told_, right), right, announce && outlet.listening());
    }

    // Tab (step 1) and Shift+Tab (step -1): the next or previous button a
    // press acts on, round the screen; from the screen's pane, the first or
    // the last.
    void MoveFocus(int step)
    {
        const int n = static_cast<int>(children_.size());
        int at = focus_ < 0 ? (step > 0 ? -1 : n) : focus_;
        for (int tried = 0; tried < n; ++tried) {
            at = ((at + step) % n + n) % n;
            const CScreenElement& e = children_[static_cast<std::size_t>(at)]->Element();
            if (e.kind == CScreenElement::Kind::Button && e.available) {
                if (at != focus_) {
                    focus_ = at;
                    SendFocus(children_[static_cast<std::size_t>(at)]);
                }
                return;
            }
        }
    }

    // Space and Return: the focused button, as its press action presses it.
    void PressFocused() const
    {
        if (focus_ >= 0 && children_[static_cast<std::size_t>(focus_)]->Element().available)
            Press(children_[static_cast<std::size_t>(focus_)]->Element());
    }

    // The window system gave the view the focus (the window was activated, a
    // dialog closed): the toolkit tells the bus the view has it, and then
    // the screen is told again as it is, which holds the focus inside it.
    // "Right." was the answer's news: a pane that began with it is made
    // again from the screen alone.
    void FocusCame()
    {
        focus_ = -1;
        QMetaObject::invokeMethod(
            watch_.get(),
            [this] {
                const bool listening = outlet.listening();
                if (!screen_)
                    return;
                // A new pane takes the focus as it comes.
                if (newsInPane_)
                    Tell(ScreenSummary(told_), false, listening);
                else if (FocusIsOn() && listening)
                    SendFocus(screen_);
            },
            Qt::QueuedConnection);
    }

    // A left press and its release at the button's point, posted to the
    // view as the pointer's would arrive: the handler runs from the event
    // loop, never from inside the bus call that asked for it. While the view
    // waits for a sound, the press is received at once, so that it keeps its
    // place among the presses and commands received meanwhile. While a modal
    // box keeps the window's clicks from the view, the press is refused as
    // they are, and not kept for later.
    void Press(const CScreenElement& element) const
    {
        if (!view_ || element.kind != CScreenElement::Kind::Button || BlockedByModalBox(*view_))
            return;
        if (view_->Readout().WaitingForSound()) {
            view_->Receive(CPressInput{element.pressX, element.pressY});
            return;
        }
        const QPointF local(element.pressX, element.pressY);
        const QPointF scene = view_->mapTo(view_->window(), local);
        const QPointF global = view_->mapToGlobal(local);
        QCoreApplication::postEvent(view_.data(),
                                    new QMouseEvent(QEvent::MouseButtonPress, local, scene, global, Qt::LeftButton,
                                                    Qt::LeftButton, Qt::NoModifier));
        QCoreApplication::postEvent(view_.data(),
                                    new QMouseEvent(QEvent::MouseButtonRelease, local, scene, global,
                                                    Qt::LeftButton, Qt::NoButton, Qt::NoModifier));
    }

private:
    // Makes the pane of told_, described so, and its elements, in place of
    // the ones there; with send, tells the bus of both and puts the focus
    // on the new pane. news: the description begins with the answer's word.
    void Tell(QString description, bool news, bool send)
    {
        // The bridge turns a child's destruction and creation into the bus's
        // children-changed; its form of a reorder is one readers refuse.
        if (send && screen_) {
            for (CElementAccessible* c : children_)
                Send(QAccessibleEvent(c, QAccessible::ObjectDestroyed));
            Send(QAccessibleEvent(screen_, QAccessible::ObjectDestroyed));
        }
        DropScreen();
        newsInPane_ = false;
        focus_ = -1;
        if (std::holds_alternative<std::monostate>(told_))
            return;
        screen_ = new CScreenAccessible(*this, view_, ScreenName(told_), std::move(description));
        newsInPane_ = news;
        QAccessible::registerAccessibleInterface(screen_);
        for (CScreenElement& e : std::visit(CFlattened{}, told_)) {
            auto* c = new CElementAccessible(*this, view_, std::move(e));
            QAccessible::registerAccessibleInterface(c);
            children_.push_back(c);
        }
        if (!send)
            return;
        Send(QAccessibleEvent(screen_, QAccessible::ObjectCreated));
        for (CElementAccessible* c : children_)
            Send(QAccessibleEvent(c, QAccessible::ObjectCreated));
        if (FocusIsOn())
            SendFocus(screen_);
    }

    // Whether the view has the window system's focus, which the
    // accessibility focus follows into the screen.
    bool FocusIsOn() const { return view_ && view_->hasFocus(); }

    static void SendFocus(QAccessibleInterface* iface)
    {
        QAccessibleEvent event(iface, QAccessible::Focus);
        outlet.send(&event);
    }

    void DropScreen()
    {
        for (CElementAccessible* c : children_)
            QAccessible::deleteAccessibleInterface(QAccessible::uniqueId(c));
        children_.clear();
        if (screen_)
            QAccessible::deleteAccessibleInterface(QAccessible::uniqueId(screen_));
        screen_ = nullptr;
    }

    QPointer<CVerbolandiaView> view_;
    std::unique_ptr<CViewWatch> watch_;
    // What the elements tell, and the session they were made from; none
    // before the first reading.
    CScreenTells told_;
    std::optional<CGameSession> toldSession_;
    CScreenAccessible* screen_ = nullptr;
    std::vector<CElementAccessible*> children_;
    // The pane's description begins with "Right.", which is told once.
    bool newsInPane_ = false;
    // The button of children_ that has the accessibility focus, or -1 for
    // the screen's pane.
    int focus_ = -1;
};

QAccessibleInterface* CElementAccessible::parent() const { return owner_.Screen(); }

QAccessible::State CElementAccessible::state() const
{
    QAccessible::State s;
    if (!view_ || !view_->isVisible())
        s.invisible = true;
    if (element_.kind == CScreenElement::Kind::Button) {
        s.focusable = true;
        s.disabled = !element_.available;
        s.focused = owner_.Focused(this);
    } else {
        s.readOnly = true;
    }
    return s;
}

void CElementAccessible::doAction(const QString& actionName)
{
    if (actionName == pressAction() && element_.available)
        owner_.Press(element_);
}

QAccessibleInterface* CScreenAccessible::child(int index) const
{
    const std::vector<CElementAccessible*>& elements = owner_.Elements();
    if (owner_.Screen() != this || index < 0 || static_cast<std::size_t>(index) >= elements.size())
        return nullptr;
    return elements[static_cast<std::size_t>(index)];
}

int CScreenAccessible::childCount() const
{
    return owner_.Screen() == this ? static_cast<int>(owner_.Elements().size()) : 0;
}

int CScreenAccessible::indexOfChild(const QAccessibleInterface* child) const
{
    const std::vector<CElementAccessible*>& elements = owner_.Elements();
    for (std::size_t i = 0; i < elements.size(); ++i)
        if (elements[i] == child)
            return static_cast<int>(i);
    return -1;
}

QAccessibleInterface* CScreenAccessible::childAt(int x, int y) const
{
    for (CElementAccessible* c : owner_.Elements())
        if (c->rect().contains(x, y))
            return c;
    return nullptr;
}

QAccessible::State CScreenAccessible::state() const
{
    QAccessible::State s;
    if (!view_ || !view_->isVisible())
        s.invisible = true;
    s.focusable = true;
    s.focused = owner_.Focused(this);
    return s;
}

CViewWatch::CViewWatch(CVerbolandiaView& view, CViewAccessible& owner) : view_(view), owner_(owner)
{
    view.installEventFilter(this);
    connect(&view, &CVerbolandiaView::ScreenChanged, this, [&owner] { owner.ScreenChanged(true); });
}

bool CViewWatch::eventFilter(QObject* watched, QEvent* event)
{
    if (watched != &view_)
        return false;
    if (event->type() == QEvent::FocusIn) {
        owner_.FocusCame();
        return false;
    }
    // Without an assistive technology every key reaches the view as before.
    if (event->type() != QEvent::KeyPress || !outlet.listening())
        return false;
    const auto* key = static_cast<QKeyEvent*>(event);
    const Qt::KeyboardModifiers held = key->modifiers() & ~(Qt::KeypadModifier | Qt::ShiftModifier);
    if (held != Qt::NoModifier)
        return false;
    switch (key->key()) {
    case Qt::Key_Tab: owner_.MoveFocus(key->modifiers() & Qt::ShiftModifier ? -1 : 1); return true;
    case Qt::Key_Backtab: owner_.MoveFocus(-1); return true;
    case Qt::Key_Space:
    case Qt::Key_Return:
    case Qt::Key_Enter: owner_.PressFocused(); return true;
    default: return false;
    }
}

} // namespace

QAccessibleInterface* ViewAccessibleFactory(const QString&, QObject* object)
{
    if (auto* view = qobject_cast<CVerbolandiaView*>(object))
        return new CViewAccessible(view);
    return nullptr;
}

void InstallViewAccessibility() { QAccessible::installFactory(ViewAccessibleFactory); }

CAccessibilityOutlet ReplaceAccessibilityOutlet(CAccessibilityOutlet replacement)
{
    return std::exchange(outlet, replacement);
}

} // namespace verbolandia
