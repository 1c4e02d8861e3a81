// SPDX-FileCopyrightText: 2026 The Verbolandia developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "PdfReader.h"

#include <QFile>
#include <QProcess>
#include <QRegularExpression>
#include <QString>

namespace {

// poppler's tools finish in well under a second on these files; the bound
// only keeps a broken tool from holding the test run.
constexpr int toolTimeoutMs = 30000;

// Leaves output untouched on failure; error then holds the command line followed by whatever the
// tool wrote to stderr. ReadPdf returns at the first false.
bool Run(const QString& program, const QStringList& arguments, QByteArray& output, std::string& error)
{
    // CMake's find_program leaves a value ending in "-NOTFOUND" when it finds nothing, so that
    // ending is treated like an empty path.
    if (program.isEmpty() || program.endsWith("-NOTFOUND")) {
        error = "poppler-utils is not installed (scripts/deps.sh test installs it)";
        return false;
    }
    QProcess process;
    process.start(program, arguments);
    // The wait also fails when the program could not be started. The exit status is tested before
    // the exit code, which means something only after a normal exit.
    if (!process.waitForFinished(toolTimeoutMs) || process.exitStatus() != QProcess::NormalExit ||
        process.exitCode() != 0) {
        // Ends a tool that outlived the wait; the second, short wait lets it go before process is
        // destroyed.
        process.kill();
        process.waitForFinished(1000);
        error = (program + " " + arguments.join(' ') + " failed: ").toStdString() +
            process.readAllStandardError().toStdString();
        return false;
    }
    output = process.readAllStandardOutput();
    return true;
}

// pdftotext -bbox writes the words as XHTML text.
QString Unescape(QString html)
{
    // The ampersand must come last: "&amp;lt;" stands for the text "&lt;", and undoing "&amp;"
    // first would turn it into "<".
    html.replace("&lt;", "<").replace("&gt;", ">").replace("&quot;", "\"").replace("&apos;", "'");
    return html.replace("&amp;", "&");
}

} // namespace

std::vector<std::string> SplitWords(const std::string& text)
{
    std::vector<std::string> words;
    // Leading and trailing blanks would give empty parts; skipping them makes " a  b " two words
    // and a blank text none.
    const QStringList parts = QString::fromUtf8(text).split(QRegularExpression("\\s+"), Qt::SkipEmptyParts);
    for (const QString& part : parts)
        words.push_back(part.toStdString());
    return words;
}

// Each tool pass fills its own part of the result. A failed pass returns early with the earlier
// parts filled and ok still false, so callers check ok first.
PdfContents ReadPdf(const std::string& path)
{
    PdfContents contents;
    const QString file = QString::fromStdString(path);

    QByteArray info;
    if (!Run(PDFINFO_EXECUTABLE, {file}, info, contents.error))
        return contents;
    const auto pages = QRegularExpression("^Pages:\\s+(\\d+)", QRegularExpression::MultilineOption)
                           .match(QString::fromUtf8(info));
    if (!pages.hasMatch()) {
        contents.error = "pdfinfo gave no page count";
        return contents;
    }
    contents.pageCount = pages.captured(1).toInt();

    QByteArray layoutText;
    if (!Run(PDFTOTEXT_EXECUTABLE, {"-layout", "-enc", "UTF-8", file, "-"}, layoutText, contents.error))
        return contents;
    // pdftotext ends every page with a form feed.
    QList<QByteArray> pageTexts = layoutText.split('\f');
    // "a\fb\f" splits into "a", "b" and an empty rest. Only that one piece goes, so a blank last
    // page, as in "a\f\f", still counts as a page.
    if (!pageTexts.isEmpty() && pageTexts.back().trimmed().isEmpty())
        pageTexts.removeLast();
    for (const QByteArray& page : pageTexts)
        contents.pageWords.push_back(SplitWords(page.toStdString()));

    QByteArray boxes;
    if (!Run(PDFTOTEXT_EXECUTABLE, {"-bbox", "-enc", "UTF-8", file, "-"}, boxes, contents.error))
        return contents;
    const QRegularExpression pageStart("<page\\b");
    // The lazy (.*?) stops at the nearest closing tag, so two words on one line stay two matches.
    const QRegularExpression word(
        "<word xMin=\"([0-9.]+)\" yMin=\"([0-9.]+)\" xMax=\"([0-9.]+)\" yMax=\"([0-9.]+)\">(.*?)</word>");
    const QStringList pageParts = QString::fromUtf8(boxes).split(pageStart);
    // Part 0 is what precedes the first page tag, so part p lands at index p - 1. A page without
    // words still gets its empty entry, which keeps the indexes in step with the pages.
    for (qsizetype p = 1; p < pageParts.size(); ++p) {
        std::vector<PdfWord> words;
        auto it = word.globalMatch(pageParts[p]);
        while (it.hasNext()) {
            const auto m = it.next();
            words.push_back(PdfWord{Unescape(m.captured(5)).toStdString(), m.captured(1).toDouble(),
                                    m.captured(2).toDouble(), m.captured(3).toDouble(), m.captured(4).toDouble()});
        }
        contents.pageBoxes.push_back(std::move(words));
    }

    // pdftohtml's coordinates are whole numbers at its zoom: at 3 (its
    // largest) a third of a point, fine enough to see one space of a small
    // font.
    constexpr double zoom = 3;
    QByteArray xml;
    if (!Run(PDFTOHTML_EXECUTABLE, {"-xml", "-stdout", "-i", "-q", "-zoom", QString::number(zoom), file}, xml,
             contents.error))
        return contents;
    // Top comes before left here, while PdfTextRun takes left first; hence capture 2 before
    // capture 1 below.
    const QRegularExpression run(
        "<text top=\"(-?[0-9]+)\" left=\"(-?[0-9]+)\" width=\"([0-9]+)\" height=\"([0-9]+)\"[^>]*>(.*?)</text>");
    const QRegularExpression tag("<[^>]*>");
    const QStringList xmlPages = QString::fromUtf8(xml).split(pageStart);
    for (qsizetype p = 1; p < xmlPages.size(); ++p) {
        std::vector<PdfTextRun> runs;
        auto it = run.globalMatch(xmlPages[p]);
        while (it.hasNext()) {
            const auto m = it.next();
            QString text = m.captured(5);
            // Tags go before the entities are undone, or the "<" from a printed "&lt;" could be
            // taken for the start of a tag.
            text.remove(tag);
            // Dividing by the zoom gives points: a left of 300 becomes 100.
            runs.push_back(PdfTextRun{Unescape(text).toStdString(), m.captured(2).toDouble() / zoom,
                                      m.captured(1).toDouble() / zoom, m.captured(3).toDouble() / zoom,
                                      m.captured(4).toDouble() / zoom});
        }
        contents.pageRuns.push_back(std::move(runs));
    }
    // Reached only when every tool has succeeded.
    contents.ok = true;
    return contents;
}
