// SPDX-FileCopyrightText: 2026 The Verbolandia developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "ViewAccessibility.h"

#include "MenuScreen.h"
#include "PlayScreen.h"
#include "ScreenLayout.h"
#include "SessionFont.h"
#include "VerbolandiaView.h"

#include "game/GameSession.h"
#include "game/WordTable.h"
#include "instructions/InstructionsScreen.h"
#include "instructions/PageBuffer.h"
#include "platform/Cp1252.h"
#include "platform/DrawingSurface.h"

#include <QAccessible>
#include <QAccessibleWidget>
#include <QCoreApplication>
#include <QImage>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPointer>
#include <QWindow>

#include <algorithm>
#include <deque>
#include <memory>
#include <string>
#include <string_view>
#include <utility>

namespace {

Extent TextExtent(CDrawingSurface& measure, const CFontObject& font, std::string_view text)
{
    measure.SelectFont(&font);
    return measure.GetTextExtent(text);
}

CScreenElement Text(QString name, const Rect& box)
{
    CScreenElement element;
    element.name = std::move(name);
    element.box = box;
    return element;
}

// An oval's button, pressed at its centre: the Menu's ovals and the right
// choice count wherever their rectangle is hit.
CScreenElement Button(QString name, const Rect& oval)
{
    CScreenElement element = Text(std::move(name), oval);
    element.kind = CScreenElement::Kind::Button;
    element.pressX = (oval.left + oval.right) / 2;
    element.pressY = (oval.top + oval.bottom) / 2;
    return element;
}

// A Play oval's button. A wrong choice is judged by the colour shown where
// it is clicked, and the word's letters may have any colour: the press goes
// straight below the centre, halfway between the text's cell and the oval's
// bottom, where the ellipse is widest around the vertical axis.
CScreenElement PlayButton(CDrawingSurface& measure, const CFontObject& font, std::string_view word,
                          const Rect& oval)
{
    CScreenElement element = Button(DecodeCp1252(word), oval);
    const int textBottom = element.pressY + (TextExtent(measure, font, word).cy + 1) / 2;
    element.pressY = (textBottom + oval.bottom) / 2;
    return element;
}

} // namespace

std::vector<CScreenElement> MenuElements(const CScreenLayout& layout, const CGameSession& session,
                                         const CSessionFont& sessionFont, const CMenuFonts& menuFonts)
{
    const CMenuTextBoxes& boxes = menuFonts.boxes;

    std::vector<CScreenElement> elements;
    elements.push_back(Text(DecodeCp1252(menuTitleText), boxes.title));
    for (int k = 0; k < CWordTable::categoryCount; ++k) {
        CScreenElement category = Button(DecodeCp1252(CWordTable::CategoryName(k)), layout.categoryOvals[k]);
        category.available = session.played[k] == 0;
        elements.push_back(std::move(category));
    }
    // The drawn line is set out with "%6i" fields; a reader reads the words.
    elements.push_back(Text(SpokenText(DecodeCp1252(BuildScoreLine(session))), boxes.scoreLine));
    elements.push_back(Text(DecodeCp1252(menuHelpText), boxes.help));
    CScreenElement faceName = Text(DecodeCp1252(sessionFont.sessionFaceName), layout.faceNameBox);
    faceName.description = QStringLiteral("The font of the game's words");
    elements.push_back(std::move(faceName));
    return elements;
}

std::vector<CScreenElement> PlayElements(CDrawingSurface& measure, const CScreenLayout& layout,
                                         const CGameSession& session, const CSessionFont& sessionFont)
{
    std::vector<CScreenElement> elements;
    elements.push_back(
        Text(DecodeCp1252(std::string(pointsHeaderLabel) + " " + std::to_string(session.pointsOnOffer)),
             layout.pointsTextBox));
    elements.push_back(Text(DecodeCp1252(CWordTable::CategoryName(session.category)), layout.categoryNameBox));

    const int row = session.CurrentWordRow();
    elements.push_back(
        PlayButton(measure, sessionFont.font, CWordTable::Word(session.category, row, 0), layout.spanishOval));
    for (int p = 0; p < CGameSession::choiceCount; ++p)
        elements.push_back(PlayButton(measure, sessionFont.font,
                                      CWordTable::Word(session.category, row, session.choiceOrder[p]),
                                      layout.choiceOvals[p]));
    return elements;
}

std::vector<CScreenElement> InstructionsElements(CDrawingSurface& measure, const CScreenLayout& layout,
                                                 const CPageBuffer& pages, int currentPage,
                                                 const CFontObject& bodyFont)
{
    std::vector<CScreenElement> elements;
    for (const CPageLine& line : PageLines(pages, currentPage - 1, layout.pageTextLeft, layout.pageTextTop)) {
        if (line.text.find_first_not_of(' ') == std::string_view::npos)
            continue;
        const Extent extent = TextExtent(measure, line.heading ? layout.headingFont : bodyFont, line.text);
        // The words are set each with a space after it; a reader needs none at the end.
        std::string_view words = line.text.substr(0, line.text.find_last_not_of(' ') + 1);
        CScreenElement text = Text(DecodeCp1252(words), {line.x, line.y, line.x + extent.cx, line.y + extent.cy});
        text.heading = line.heading;
        elements.push_back(std::move(text));
    }
    elements.push_back(Text(QString::number(currentPage), layout.pageNumberBox));
    return elements;
}

std::vector<CScreenElement> ScreenElements(const CVerbolandiaView& view)
{
    if (!view.Readout().LayoutDone())
        return {};
    // Text is measured at the pixel ratio the screen is drawn at, whose
    // rounding of the glyphs' advances it shares.
    QImage scratch(1, 1, QImage::Format_RGB32);
    scratch.setDevicePixelRatio(view.Readout().BackBuffer().devicePixelRatio());
    CDrawingSurface measure(scratch);
    const CGameSession& session = view.Readout().Session();
    switch (session.mode) {
    case Menu:
        return MenuElements(view.Readout().Layout(), session, view.Readout().SessionFont(),
                            view.Readout().MenuFonts());
    case Play: return PlayElements(measure, view.Readout().Layout(), session, view.Readout().SessionFont());
    case Instructions:
        return InstructionsElements(measure, view.Readout().Layout(), view.Readout().ScreenPages(),
                                    view.Readout().CurrentPage(), view.Readout().BodyFont());
    default: return {};
    }
}

QString SpokenText(const QString& drawn) { return drawn.simplified(); }

QString ScreenSummary(int mode, const std::vector<CScreenElement>& elements)
{
    QStringList parts;
    switch (mode) {
    case Menu: {
        // The title, the six categories, the score line, the help and the face name.
        if (elements.size() != 10)
            break;
        parts << elements[7].name;
        // The first category a press still plays.
        const auto next = std::find_if(elements.begin() + 1, elements.begin() + 7,
                                       [](const CScreenElement& e) { return e.available; });
        if (next != elements.begin() + 7)
            parts << next->name + QLatin1Char('.');
        break;
    }
    case Play: {
        // Points, category, the Spanish word, then the choices as one list.
        if (elements.size() != 6)
            break;
        for (std::size_t i = 0; i < 3; ++i)
            parts << elements[i].name + QLatin1Char('.');
        parts << elements[3].name + QStringLiteral(", ") + elements[4].name + QStringLiteral(", ") +
                elements[5].name + QLatin1Char('.');
        break;
    }
    case Instructions: {
        if (elements.empty())
            break;
        parts << QStringLiteral("Page ") + elements.back().name + QLatin1Char('.');
        for (std::size_t i = 0; i + 1 < elements.size(); ++i)
            parts << (elements[i].heading ? elements[i].name + QLatin1Char('.') : elements[i].name);
        break;
    }
    default: break;
    }
    return parts.join(QLatin1Char(' '));
}

namespace {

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

    void Update(CScreenElement element) { element_ = std::move(element); }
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

// Watches the view for its whole-screen draws, for the focus it gets back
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
        Refresh(false);
        if (!FocusIsOn() || !screen_)
            return nullptr;
        if (focus_ >= 0)
            return children_[static_cast<std::size_t>(focus_)];
        return screen_;
    }

    int childCount() const override
    {
        Refresh(false);
        return screen_ ? 1 : 0;
    }

    QAccessibleInterface* child(int index) const override
    {
        Refresh(false);
        return index == 0 ? screen_ : nullptr;
    }

    int indexOfChild(const QAccessibleInterface* child) const override
    {
        return child && child == screen_ ? 0 : -1;
    }

    QAccessibleInterface* childAt(int x, int y) const override
    {
        Refresh(false);
        return screen_ && screen_->rect().contains(x, y) ? screen_ : nullptr;
    }

    // The screen's elements, for the screen's pane.
    const std::vector<CElementAccessible*>& Elements() const
    {
        Refresh(false);
        return children_;
    }
    QAccessibleInterface* Screen() const
    {
        Refresh(false);
        return screen_;
    }

    bool Focused(const CElementAccessible* child) const
    {
        return FocusIsOn() && focus_ >= 0 && children_[static_cast<std::size_t>(focus_)] == child;
    }
    bool Focused(const CScreenAccessible* screen) const { return FocusIsOn() && focus_ < 0 && screen == screen_; }

    // Reads the shown screen again; with announce, tells the bus what changed:
    // the old screen and its elements gone, the new ones made, and the focus
    // on the new screen, whose description is its summary (after a right
    // answer, with that it was right).
    void Refresh(bool announce) const
    {
        if (!view_)
            return;
        const ScreenKey key = KeyOf(*view_);
        // With nobody listening, the elements are read when next asked for.
        if (announce && !outlet.listening()) {
            stale_ = true;
            return;
        }
        if (!announce && !stale_ && key == shown_)
            return;
        std::vector<CScreenElement> elements = ScreenElements(*view_);
        if (key == shown_ && screen_ && elements.size() == children_.size()) {
            // Nothing a reader is told has changed; what it reads is kept right.
            for (std::size_t i = 0; i < elements.size(); ++i)
                children_[i]->Update(std::move(elements[i]));
            stale_ = false;
            return;
        }
        const bool right = RightAnswerBetween(shown_, key);
        shown_ = key;
        stale_ = false;
        // The bridge turns a child's destruction and creation into the bus's
        // children-changed; its form of a reorder is one readers refuse.
        if (announce && screen_) {
            for (CElementAccessible* c : children_)
                Send(QAccessibleEvent(c, QAccessible::ObjectDestroyed));
            Send(QAccessibleEvent(screen_, QAccessible::ObjectDestroyed));
        }
        DropScreen();
        // A reader is told only of a screen that takes input: the Menu shown
        // while the window's size settles is a picture that takes no key and
        // no press, so it is told at the release, when the game begins, and a
        // player who hears the Menu can act on it at once.
        if (!view_->Readout().AcceptsInput())
            return;
        QString description = ScreenSummary(view_->Readout().Session().mode, elements);
        if (right)
            description.prepend(QStringLiteral("Right. "));
        screen_ = new CScreenAccessible(*this, view_, ScreenName(view_->Readout().Session().mode),
                                        std::move(description));
        QAccessible::registerAccessibleInterface(screen_);
        for (CScreenElement& e : elements) {
            auto* c = new CElementAccessible(*this, view_, std::move(e));
            QAccessible::registerAccessibleInterface(c);
            children_.push_back(c);
        }
        focus_ = -1;
        if (!announce)
            return;
        Send(QAccessibleEvent(screen_, QAccessible::ObjectCreated));
        for (CElementAccessible* c : children_)
            Send(QAccessibleEvent(c, QAccessible::ObjectCreated));
        if (FocusIsOn())
            SendFocus(screen_);
    }

    // Tab (step 1) and Shift+Tab (step -1): the next or previous button a
    // press acts on, round the screen; from the screen's pane, the first or
    // the last.
    void MoveFocus(int step)
    {
        Refresh(false);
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
        Refresh(false);
        if (focus_ >= 0 && children_[static_cast<std::size_t>(focus_)]->Element().available)
            Press(children_[static_cast<std::size_t>(focus_)]->Element());
    }

    // The window system gave the view the focus (the window was activated, a
    // dialog closed): the toolkit tells the bus the view has it, and then
    // the screen is told again, which holds the focus inside it.
    void FocusCame()
    {
        focus_ = -1;
        QMetaObject::invokeMethod(
            watch_.get(),
            [this] {
                Refresh(false);
                if (screen_ && FocusIsOn() && outlet.listening())
                    SendFocus(screen_);
            },
            Qt::QueuedConnection);
    }

    // A left press and its release at the button's point, posted to the
    // view as the pointer's would arrive: the handler runs from the event
    // loop, never from inside the bus call that asked for it. While the view
    // waits for a sound, the press is received at once, so that it keeps its
    // place among the presses and commands received meanwhile.
    void Press(const CScreenElement& element) const
    {
        if (!view_ || element.kind != CScreenElement::Kind::Button)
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
    // What makes a screen another one to a reader: the screen, the word and
    // its points, the page, and the categories played (Home after the sixth).
    struct ScreenKey {
        int mode = -1;
        int category = 0;
        int wordStep = 0;
        int points = 0;
        int page = 0;
        int categoriesPlayed = 0;
        friend bool operator==(const ScreenKey&, const ScreenKey&) = default;
    };
    static ScreenKey KeyOf(const CVerbolandiaView& view)
    {
        const CGameSession& s = view.Readout().Session();
        if (!view.Readout().AcceptsInput())
            return {};
        return {s.mode,
                s.category,
                s.wordStep,
                s.mode == Play ? s.pointsOnOffer : 0,
                s.mode == Instructions ? view.Readout().CurrentPage() : 0,
                s.categoriesPlayed};
    }
    // A right answer moves to the category's next word, or after its fifth
    // to the Menu with one more category played.
    static bool RightAnswerBetween(const ScreenKey& before, const ScreenKey& after)
    {
        if (before.mode != Play)
            return false;
        if (after.mode == Play)
            return after.category == before.category && after.wordStep == before.wordStep + 1;
        return after.mode == Menu && after.categoriesPlayed == before.categoriesPlayed + 1;
    }
    static QString ScreenName(int mode)
    {
        switch (mode) {
        case Menu: return QStringLiteral("Menu");
        case Play: return QStringLiteral("Play");
        case Instructions: return QStringLiteral("Instructions");
        default: return {};
        }
    }

    // Whether the view has the window system's focus, which the
    // accessibility focus follows into the screen.
    bool FocusIsOn() const { return view_ && view_->hasFocus(); }

    static void SendFocus(QAccessibleInterface* iface)
    {
        QAccessibleEvent event(iface, QAccessible::Focus);
        outlet.send(&event);
    }

    void DropScreen() const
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
    mutable CScreenAccessible* screen_ = nullptr;
    mutable std::vector<CElementAccessible*> children_;
    // The screen the children tell, unless stale: a screen of an unknown key
    // before the first reading.
    mutable ScreenKey shown_{-2};
    mutable bool stale_ = true;
    // The button of children_ that has the accessibility focus, or -1 for
    // the screen's pane.
    mutable int focus_ = -1;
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
    connect(&view, &CVerbolandiaView::ScreenChanged, this, [&owner] { owner.Refresh(true); });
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
