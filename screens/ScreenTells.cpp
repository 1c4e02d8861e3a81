// SPDX-FileCopyrightText: 2026 The Verbolandia developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "ScreenTells.h"

#include "BackBuffer.h"
#include "MenuScreen.h"
#include "PlayScreen.h"
#include "ScreenLayout.h"
#include "SessionFont.h"
#include "ViewReadout.h"

#include "instructions/InstructionsScreen.h"
#include "instructions/PageBuffer.h"
#include "platform/Cp1252.h"
#include "platform/DrawingSurface.h"

#include <QImage>
#include <QStringList>

#include <algorithm>
#include <string>

namespace verbolandia {

namespace {

// An oval pressed at its centre: the Menu's ovals and the right choice
// count wherever their rectangle is hit.
CToldButton Oval(QString name, const Rect& oval)
{
    CToldButton button;
    button.name = std::move(name);
    button.box = oval;
    button.pressX = (oval.left + oval.right) / 2;
    button.pressY = (oval.top + oval.bottom) / 2;
    return button;
}

// A Play oval. A wrong choice is judged by the colour shown where it is
// clicked, and the word's letters may have any colour: the press goes
// straight below the centre, halfway between the text's cell and the oval's
// bottom, where the ellipse is widest around the vertical axis.
CToldButton PlayOval(const MeasureText& measure, const CFontObject& font, std::string_view word, const Rect& oval)
{
    CToldButton button = Oval(DecodeCp1252(word), oval);
    const int textBottom = button.pressY + (measure(font, word).cy + 1) / 2;
    button.pressY = (textBottom + oval.bottom) / 2;
    return button;
}

} // namespace

CMenuTells MenuTells(const CScreenLayout& layout, const CGameSession& session, const CSessionFont& sessionFont,
                     const CMenuTextBoxes& boxes)
{
    CMenuTells menu;
    menu.title = {DecodeCp1252(menuTitleText), boxes.title};
    for (int k = 0; k < CWordTable::categoryCount; ++k) {
        CToldButton& category = menu.categories[static_cast<std::size_t>(k)];
        category = Oval(DecodeCp1252(CWordTable::CategoryName(k)), layout.categoryOvals[k]);
        category.available = !session.played[k];
    }
    menu.scoreLine = {SpokenText(DecodeCp1252(BuildScoreLine(session))), boxes.scoreLine};
    menu.help = {DecodeCp1252(menuHelpText), boxes.help};
    menu.faceName = {DecodeCp1252(sessionFont.sessionFaceName), layout.faceNameBox};
    return menu;
}

CPlayTells PlayTells(const MeasureText& measure, const CScreenLayout& layout, const CGameSession& session,
                     const CSessionFont& sessionFont)
{
    CPlayTells play;
    play.points = {DecodeCp1252(std::string(pointsHeaderLabel) + " " + std::to_string(session.pointsOnOffer)),
                   layout.pointsTextBox};
    play.category = {DecodeCp1252(CWordTable::CategoryName(session.category)), layout.categoryNameBox};
    const int row = session.CurrentWordRow();
    play.spanishWord =
        PlayOval(measure, sessionFont.font, CWordTable::Word(session.category, row, 0), layout.spanishOval);
    for (int p = 0; p < CGameSession::choiceCount; ++p)
        play.choices[static_cast<std::size_t>(p)] =
            PlayOval(measure, sessionFont.font, CWordTable::Word(session.category, row, session.choiceOrder[p]),
                     layout.choiceOvals[p]);
    return play;
}

CInstructionsTells InstructionsTells(const MeasureText& measure, const CScreenLayout& layout,
                                     const CPageBuffer& pages, int currentPage, const CFontObject& bodyFont)
{
    CInstructionsTells page;
    for (const CPageLine& line : PageLines(pages, currentPage - 1, layout.pageTextLeft, layout.pageTextTop)) {
        if (line.text.find_first_not_of(' ') == std::string_view::npos)
            continue;
        const Extent extent = measure(line.heading ? layout.headingFont : bodyFont, line.text);
        // The words are set each with a space after it; a reader needs none at the end.
        const std::string_view words = line.text.substr(0, line.text.find_last_not_of(' ') + 1);
        page.lines.push_back(
            {{DecodeCp1252(words), {line.x, line.y, line.x + extent.cx, line.y + extent.cy}}, line.heading});
    }
    page.pageNumber = {QString::number(currentPage), layout.pageNumberBox};
    return page;
}

CScreenTells TellsOf(const CViewReadout& readout)
{
    // A reader is told only of a screen that takes input: the Menu shown
    // while the window's size settles is a picture that takes no key and no
    // press, so it is told at the release, when the game begins, and a
    // player who hears the Menu can act on it at once.
    if (!readout.AcceptsInput())
        return {};
    // Text is measured at the pixel ratio the screen is drawn at, whose
    // rounding of the glyphs' advances it shares.
    QImage scratch(1, 1, QImage::Format_RGB32);
    scratch.setDevicePixelRatio(readout.BackBuffer().devicePixelRatio());
    CDrawingSurface surface(scratch);
    const MeasureText measure = [&surface](const CFontObject& font, std::string_view text) {
        surface.SelectFont(&font);
        return surface.GetTextExtent(text);
    };
    const CGameSession& session = readout.Session();
    switch (session.mode) {
    case ScreenMode::Menu:
        return MenuTells(readout.Layout(), session, readout.SessionFont(), readout.MenuFonts().boxes);
    case ScreenMode::Play: return PlayTells(measure, readout.Layout(), session, readout.SessionFont());
    case ScreenMode::Instructions:
        return InstructionsTells(measure, readout.Layout(), readout.ScreenPages(), readout.CurrentPage(),
                                 readout.BodyFont());
    }
    return {};
}

namespace {

struct CNameOf {
    QString operator()(std::monostate) const { return {}; }
    QString operator()(const CMenuTells&) const { return QStringLiteral("Menu"); }
    QString operator()(const CPlayTells&) const { return QStringLiteral("Play"); }
    QString operator()(const CInstructionsTells&) const { return QStringLiteral("Instructions"); }
};

QString Sentence(const QString& text) { return text + QLatin1Char('.'); }

struct CSummaryOf {
    QString operator()(std::monostate) const { return {}; }
    QString operator()(const CMenuTells& menu) const
    {
        QStringList parts{menu.scoreLine.text};
        // The first category a press still plays; after the sixth, none.
        const auto next = std::find_if(menu.categories.begin(), menu.categories.end(),
                                       [](const CToldButton& category) { return category.available; });
        if (next != menu.categories.end())
            parts << Sentence(next->name);
        return parts.join(QLatin1Char(' '));
    }
    QString operator()(const CPlayTells& play) const
    {
        QStringList choices;
        for (const CToldButton& choice : play.choices)
            choices << choice.name;
        return QStringList{Sentence(play.points.text), Sentence(play.category.text),
                           Sentence(play.spanishWord.name), Sentence(choices.join(QStringLiteral(", ")))}
            .join(QLatin1Char(' '));
    }
    QString operator()(const CInstructionsTells& page) const
    {
        QStringList parts{QStringLiteral("Page ") + Sentence(page.pageNumber.text)};
        // A heading is a sentence of its own; a line of the body runs on.
        for (const CInstructionsLine& line : page.lines)
            parts << (line.heading ? Sentence(line.line.text) : line.line.text);
        return parts.join(QLatin1Char(' '));
    }
};

} // namespace

QString ScreenName(const CScreenTells& tells) { return std::visit(CNameOf{}, tells); }

QString ScreenSummary(const CScreenTells& tells) { return std::visit(CSummaryOf{}, tells); }

bool AnsweredRightBetween(const CGameSession& before, const CGameSession& after)
{
    if (before.mode != ScreenMode::Play)
        return false;
    if (after.mode == ScreenMode::Play)
        return after.category == before.category && after.wordStep == before.wordStep + 1;
    return after.mode == ScreenMode::Menu && after.categoriesPlayed == before.categoriesPlayed + 1;
}

QString ArrivalText(const CScreenTells& tells, bool answeredRight)
{
    const QString summary = ScreenSummary(tells);
    return answeredRight ? QStringLiteral("Right. ") + summary : summary;
}

QString SpokenText(const QString& drawn) { return drawn.simplified(); }

} // namespace verbolandia
