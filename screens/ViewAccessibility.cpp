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
#include "instructions/PageBuffer.h"
#include "platform/Cp1252.h"
#include "platform/DrawingSurface.h"

#include <QAccessible>
#include <QAccessibleWidget>
#include <QCoreApplication>
#include <QImage>
#include <QMouseEvent>
#include <QPointer>
#include <QWindow>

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

std::vector<CScreenElement> MenuElements(CDrawingSurface& measure, const CScreenLayout& layout,
                                         const CGameSession& session, const CSessionFont& sessionFont,
                                         const CMenuFonts& menuFonts)
{
    const int W = layout.clientRect.right;
    const int H = layout.clientRect.bottom;
    const CMenuTextBoxes boxes = MenuTextBoxes(W, H, TextExtent(measure, menuFonts.menuTitleFont, "W"),
                                               TextExtent(measure, menuFonts.helpFont, "W"),
                                               TextExtent(measure, menuFonts.scoreLineFont, "W"));

    std::vector<CScreenElement> elements;
    elements.push_back(Text(DecodeCp1252(menuTitleText), boxes.title));
    for (int k = 0; k < CWordTable::categoryCount; ++k) {
        CScreenElement category = Button(DecodeCp1252(CWordTable::CategoryName(k)), layout.categoryOvals[k]);
        category.available = session.played[k] == 0;
        elements.push_back(std::move(category));
    }
    elements.push_back(Text(DecodeCp1252(BuildScoreLine(session)), boxes.scoreLine));
    elements.push_back(Text(DecodeCp1252(menuHelpText), boxes.help));
    const Extent face = TextExtent(measure, layout.faceNameFont, sessionFont.sessionFaceName);
    const int faceLeft = (11 * W) / 12;
    elements.push_back(
        Text(DecodeCp1252(sessionFont.sessionFaceName), {faceLeft, 1, faceLeft + face.cx, 1 + face.cy}));
    return elements;
}

std::vector<CScreenElement> PlayElements(CDrawingSurface& measure, const CScreenLayout& layout,
                                         const CGameSession& session, const CSessionFont& sessionFont)
{
    std::vector<CScreenElement> elements;
    const Rect points{layout.pointsLabelBox.left, layout.pointsLabelBox.top, layout.pointsValueBox.right,
                      layout.pointsLabelBox.bottom};
    elements.push_back(
        Text(DecodeCp1252(std::string(pointsHeaderLabel) + " " + std::to_string(session.pointsOnOffer)), points));
    elements.push_back(Text(DecodeCp1252(CWordTable::CategoryName(session.category)), layout.categoryNameBox));

    const int row = session.CurrentWordRow();
    CScreenElement spanish =
        PlayButton(measure, sessionFont.font, CWordTable::Word(session.category, row, 0), layout.spanishOval);
    spanish.focused = true;
    elements.push_back(std::move(spanish));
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
    const int W = layout.clientRect.right;
    const int H = layout.clientRect.bottom;
    std::vector<CScreenElement> elements;
    const int page = currentPage - 1;
    if (page >= 0 && static_cast<std::size_t>(page) < pages.pages.size()) {
        // Where DrawPageLines puts each line; a heading drops its marker.
        const int x = W / 34;
        const int top = H / 34;
        const int lastLine = pages.pages[static_cast<std::size_t>(page)].lastLine;
        for (int i = 0; i <= lastLine; ++i) {
            std::string_view line = pages.Line(page, i);
            const bool heading = !line.empty() && line.front() == '[';
            if (heading)
                line.remove_prefix(1);
            if (line.find_first_not_of(' ') == std::string_view::npos)
                continue;
            const Extent extent = TextExtent(measure, heading ? layout.headingFont : bodyFont, line);
            const int y = top + i * pages.lineHeight;
            // The words are set each with a space after it; a reader needs none at the end.
            std::string_view words = line.substr(0, line.find_last_not_of(' ') + 1);
            elements.push_back(Text(DecodeCp1252(words), {x, y, x + extent.cx, y + extent.cy}));
        }
    }
    elements.push_back(Text(QString::number(currentPage), layout.pageNumberBox));
    return elements;
}

std::vector<CScreenElement> ScreenElements(const CVerbolandiaView& view)
{
    if (!view.LaidOut())
        return {};
    // Text is measured at the pixel ratio the screen is drawn at, whose
    // rounding of the glyphs' advances it shares.
    QImage scratch(1, 1, QImage::Format_RGB32);
    scratch.setDevicePixelRatio(view.BackBuffer().devicePixelRatio());
    CDrawingSurface measure(scratch);
    const CGameSession& session = view.Session();
    switch (session.mode) {
    case Menu: return MenuElements(measure, view.Layout(), session, view.SessionFont(), view.MenuFonts());
    case Play: return PlayElements(measure, view.Layout(), session, view.SessionFont());
    case Instructions:
        return InstructionsElements(measure, view.Layout(), view.ScreenPages(), view.CurrentPage(),
                                    view.BodyFont());
    default: return {};
    }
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
    QAccessibleInterface* parent() const override { return QAccessible::queryAccessibleInterface(view_.data()); }
    QAccessibleInterface* child(int) const override { return nullptr; }
    int childCount() const override { return 0; }
    int indexOfChild(const QAccessibleInterface*) const override { return -1; }
    QAccessibleInterface* childAt(int, int) const override { return nullptr; }

    QString text(QAccessible::Text t) const override { return t == QAccessible::Name ? element_.name : QString(); }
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

    QAccessible::State state() const override
    {
        QAccessible::State s;
        if (!view_ || !view_->isVisible())
            s.invisible = true;
        if (element_.kind == CScreenElement::Kind::Button) {
            s.focusable = true;
            s.disabled = !element_.available;
            s.focused = element_.focused;
        } else {
            s.readOnly = true;
        }
        return s;
    }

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

// Watches the view for its whole-screen draws, and serves left presses one at
// a time. A press that arrives while one is handled (a press posted for a
// button during a sound the game waits for) waits, as the window system
// holds the pointer's, and is handled after it, in order.
class CViewWatch final : public QObject {
public:
    CViewWatch(CVerbolandiaView& view, CViewAccessible& owner);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    CVerbolandiaView& view_;
    bool handling_ = false;
    std::deque<std::unique_ptr<QEvent>> waiting_;
};

class CViewAccessible final : public QAccessibleWidget {
public:
    explicit CViewAccessible(CVerbolandiaView* view)
        : QAccessibleWidget(view, QAccessible::Client),
          view_(view),
          watch_(std::make_unique<CViewWatch>(*view, *this))
    {
    }

    ~CViewAccessible() override { DropChildren(); }

    QString text(QAccessible::Text t) const override
    {
        if (t != QAccessible::Name || !view_)
            return QAccessibleWidget::text(t);
        switch (view_->Session().mode) {
        case Menu: return QStringLiteral("Menu");
        case Play: return QStringLiteral("Play");
        case Instructions: return QStringLiteral("Instructions");
        default: return {};
        }
    }

    int childCount() const override
    {
        Refresh(false);
        return static_cast<int>(children_.size());
    }

    QAccessibleInterface* child(int index) const override
    {
        Refresh(false);
        if (index < 0 || static_cast<std::size_t>(index) >= children_.size())
            return nullptr;
        return children_[static_cast<std::size_t>(index)];
    }

    int indexOfChild(const QAccessibleInterface* child) const override
    {
        for (std::size_t i = 0; i < children_.size(); ++i)
            if (children_[i] == child)
                return static_cast<int>(i);
        return -1;
    }

    QAccessibleInterface* childAt(int x, int y) const override
    {
        Refresh(false);
        for (CElementAccessible* c : children_)
            if (c->rect().contains(x, y))
                return c;
        return nullptr;
    }

    // Reads the shown screen again; with announce, tells the bus what changed:
    // a new screen as its old children gone and its new ones made (and, on
    // a new word, the focus on the Spanish word), a change on the same screen (the points
    // after a wrong answer) as a name change of what changed.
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
        const bool sameScreen = key == shown_ && elements.size() == children_.size();
        shown_ = key;
        stale_ = false;
        if (sameScreen) {
            for (std::size_t i = 0; i < elements.size(); ++i) {
                if (children_[i]->Element() == elements[i])
                    continue;
                const bool renamed = children_[i]->Element().name != elements[i].name;
                children_[i]->Update(std::move(elements[i]));
                if (announce && renamed)
                    Send(QAccessibleEvent(children_[i], QAccessible::NameChanged));
            }
            return;
        }
        // The bridge turns a child's destruction and creation into the bus's
        // children-changed; its form of a reorder is one readers refuse.
        if (announce)
            for (CElementAccessible* c : children_)
                Send(QAccessibleEvent(c, QAccessible::ObjectDestroyed));
        DropChildren();
        for (CScreenElement& e : elements) {
            auto* c = new CElementAccessible(*this, view_, std::move(e));
            QAccessible::registerAccessibleInterface(c);
            children_.push_back(c);
        }
        if (!announce)
            return;
        for (CElementAccessible* c : children_)
            Send(QAccessibleEvent(c, QAccessible::ObjectCreated));
        Send(QAccessibleEvent(view_.data(), QAccessible::NameChanged));
        for (CElementAccessible* c : children_)
            if (c->Element().focused)
                Send(QAccessibleEvent(c, QAccessible::Focus));
    }

    // A left press and its release at the button's point, posted to the
    // view as the pointer's would arrive: the handler runs from the event
    // loop, never from inside the bus call that asked for it.
    void Press(const CScreenElement& element) const
    {
        if (!view_ || element.kind != CScreenElement::Kind::Button)
            return;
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
    // What makes a screen another one to a reader: the screen, the word, the
    // page, and the categories played (Home after the sixth).
    struct ScreenKey {
        int mode = -1;
        int category = 0;
        int wordStep = 0;
        int page = 0;
        int categoriesPlayed = 0;
        friend bool operator==(const ScreenKey&, const ScreenKey&) = default;
    };
    static ScreenKey KeyOf(const CVerbolandiaView& view)
    {
        const CGameSession& s = view.Session();
        if (!view.LaidOut())
            return {};
        return {s.mode, s.category, s.wordStep, s.mode == Instructions ? view.CurrentPage() : 0,
                s.categoriesPlayed};
    }

    void DropChildren() const
    {
        for (CElementAccessible* c : children_)
            QAccessible::deleteAccessibleInterface(QAccessible::uniqueId(c));
        children_.clear();
    }

    QPointer<CVerbolandiaView> view_;
    std::unique_ptr<CViewWatch> watch_;
    mutable std::vector<CElementAccessible*> children_;
    // The screen the children tell, unless stale: a screen of an unknown key
    // before the first reading.
    mutable ScreenKey shown_{-2};
    mutable bool stale_ = true;
};

void CElementAccessible::doAction(const QString& actionName)
{
    if (actionName == pressAction() && element_.available)
        owner_.Press(element_);
}

CViewWatch::CViewWatch(CVerbolandiaView& view, CViewAccessible& owner) : view_(view)
{
    view.installEventFilter(this);
    connect(&view, &CVerbolandiaView::ScreenChanged, this, [&owner] { owner.Refresh(true); });
}

bool CViewWatch::eventFilter(QObject* watched, QEvent* event)
{
    if (watched != &view_ || event->type() != QEvent::MouseButtonPress ||
        static_cast<QMouseEvent*>(event)->button() != Qt::LeftButton)
        return false;
    if (handling_) {
        waiting_.emplace_back(event->clone());
        return true;
    }
    handling_ = true;
    // The view's own handler, as the toolkit would call it next.
    static_cast<QObject&>(view_).event(event);
    handling_ = false;
    while (!waiting_.empty()) {
        QCoreApplication::postEvent(&view_, waiting_.front().release());
        waiting_.pop_front();
    }
    return true;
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
