// SPDX-FileCopyrightText: 2026 The Verbolandia developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "ViewHarness.h"

#include <QFile>
#include <QPrinter>
#include <QProcess>
#include <QRegularExpression>
#include <QTemporaryDir>

#include <gtest/gtest.h>

using namespace verbolandia;

namespace {

// Prints to PDF files in temporary folders and checks when a job is refused, what it writes and
// what it leaves untouched in the view. A PdfTarget is handed over as the printer and afterwards
// inspected: a refusal must show both as a false result and as a missing PDF, and a finished job's
// page count is read by an outside program and compared with the view's own record. The last tests
// check which menu commands are enabled, for printing on each screen and for the two sounds after
// each choice.
struct PdfTarget {
    QTemporaryDir dir;
    // Members are initialised in the order they are declared, so dir must stay above path, which
    // is built from it. The folder and the PDF in it are removed along with the target.
    QString path = dir.filePath(QStringLiteral("instructions.pdf"));
    QPrinter printer{QPrinter::HighResolution};
    PdfTarget()
    {
        printer.setOutputFormat(QPrinter::PdfFormat);
        printer.setOutputFileName(path);
    }
    // The page count as poppler reads the file, or -1.
    int Pages() const
    {
        QProcess info;
        info.start(QStringLiteral("pdfinfo"), {path});
        // A missing pdfinfo also ends up here, because waiting for a process that never started
        // returns false. The resulting -1 cannot match a real page count.
        if (!info.waitForFinished(30000) || info.exitCode() != 0)
            return -1;
        // A line such as "Pages:   3" gives 3; the colon keeps "Page size:" from matching.
        const auto match = QRegularExpression(QStringLiteral("Pages:\\s+(\\d+)"))
                               .match(QString::fromUtf8(info.readAllStandardOutput()));
        return match.hasMatch() ? match.captured(1).toInt() : -1;
    }
    bool Written() const
    {
        QFile file(path);
        // Looks for the PDF signature, so a missing, empty or foreign file counts as not written.
        return file.open(QIODevice::ReadOnly) && file.read(5) == "%PDF-";
    }
};

void ChooseCategory(CViewHarness& h, int k)
{
    h.Click(CentreX(h.Layout().categoryOvals[k]), CentreY(h.Layout().categoryOvals[k]));
    ASSERT_EQ(h.Session().mode, ScreenMode::Play);
}

TEST(Printing, IsRefusedOnThePlayScreenBeforeAnyDialog)
{
    CViewHarness h(1000, 700);
    ChooseCategory(h, 0);
    PdfTarget pdf;
    // Asked with true, the call must refuse by itself; a dialog would leave the test waiting for
    // someone to close it.
    EXPECT_FALSE(h.view->OnPreparePrinting(pdf.printer, true)) << "no dialog may open";
    EXPECT_FALSE(RunPrintJob(*h.view, pdf.printer, false));
    EXPECT_FALSE(pdf.Written());
}

struct WidthCase {
    int width;
    bool prints;
};

// GoogleTest finds this through the parameter's namespace and uses it to describe a failing case.
void PrintTo(const WidthCase& c, std::ostream* os) { *os << c.width << " wide"; }

class PrintingWidth : public ::testing::TestWithParam<WidthCase> {};

// Such narrow clients end the run at their first paint; the rule still holds
// for a print asked for before the end.
TEST_P(PrintingWidth, IsRefusedForAClientOf640OrLess)
{
    CViewHarness h(GetParam().width, 600);
    // The limit is judged on the view's width, so the window must really have taken the size asked
    // for.
    ASSERT_EQ(h.view->width(), GetParam().width);
    PdfTarget pdf;
    EXPECT_EQ(h.view->OnPreparePrinting(pdf.printer, false), GetParam().prints);
    // The whole job must give the same answer as the preparation step on its own.
    EXPECT_EQ(RunPrintJob(*h.view, pdf.printer, false), GetParam().prints);
    EXPECT_EQ(pdf.Written(), GetParam().prints);
}

// 640 and 641 sit on either side of the limit; 600 is well below it.
INSTANTIATE_TEST_SUITE_P(Widths, PrintingWidth,
                         ::testing::Values(WidthCase{640, false}, WidthCase{600, false}, WidthCase{641, true}));

TEST(Printing, IsRefusedBeforeTheFirstPaint)
{
    CRecordingHost host;
    CRecordingSoundPlayer sounds;
    // Built by hand and only resized, with no paint asked for. At 1000 wide, the width rule cannot
    // be the cause of the refusal. The host and the sound player are declared first, so they
    // outlive the view.
    CVerbolandiaView view(sounds);
    host.Attach(view);
    view.resize(1000, 700);
    PdfTarget pdf;
    EXPECT_FALSE(RunPrintJob(view, pdf.printer, false));
    EXPECT_FALSE(pdf.Written());
}

TEST(Printing, AJobFromTheInstructionsLeavesTheScreensAsTheyWere)
{
    CViewHarness h(1000, 700);
    h.Key(Qt::Key_F1);
    h.Key(Qt::Key_PageDown);
    const int page = h.View().Readout().CurrentPage();
    // Held by value, so that the comparison after the job is with the old pages and not with the
    // view's current ones.
    const CPageBuffer pages = h.View().Readout().ScreenPages();
    const QImage shown = h.view->Readout().BackBuffer().copy();

    PdfTarget pdf;
    ASSERT_TRUE(RunPrintJob(*h.view, pdf.printer, false));
    EXPECT_TRUE(pdf.Written());
    // Rules out an empty job, for which the comparison of page counts would say little.
    EXPECT_GT(h.View().Readout().LastPrintJob().printPages.pageCount, 0);
    EXPECT_EQ(pdf.Pages(), h.View().Readout().LastPrintJob().printPages.pageCount) << "every page in one job";

    EXPECT_EQ(h.Session().mode, ScreenMode::Instructions);
    EXPECT_EQ(h.View().Readout().CurrentPage(), page);
    EXPECT_EQ(h.View().Readout().ScreenPages().pageCount, pages.pageCount);
    EXPECT_EQ(h.View().Readout().ScreenPages().lineHeight, pages.lineHeight);
    // Must stop the test on a difference, because the loop below uses one size to index both
    // lists.
    ASSERT_EQ(h.View().Readout().ScreenPages().pages.size(), pages.pages.size());
    for (size_t p = 0; p < pages.pages.size(); ++p)
        EXPECT_EQ(h.View().Readout().ScreenPages().pages[p].lines, pages.pages[p].lines) << "page " << p;
    EXPECT_EQ(h.view->Readout().BackBuffer(), shown);
}

TEST(Printing, TwoJobsInARowPrintTheSamePages)
{
    CViewHarness h(1000, 700);
    PdfTarget first, second;
    ASSERT_TRUE(RunPrintJob(*h.view, first.printer, false));
    // A copy, since the second job puts its own record in place of the first.
    const CPageBuffer pages = h.View().Readout().LastPrintJob().printPages;
    ASSERT_TRUE(RunPrintJob(*h.view, second.printer, false));
    EXPECT_EQ(h.View().Readout().LastPrintJob().printPages.pageCount, pages.pageCount);
    EXPECT_EQ(h.Session().mode, ScreenMode::Menu);
}

struct EnableCase {
    ScreenMode screen;
    bool print;
};

void PrintTo(const EnableCase& c, std::ostream* os)
{
    *os << (c.screen == ScreenMode::Menu               ? "Menu"
                : c.screen == ScreenMode::Instructions ? "Instructions"
                                                       : "Play")
        << " screen";
}

class PrintCommand : public ::testing::TestWithParam<EnableCase> {};

TEST_P(PrintCommand, IsEnabledUnlessPlaying)
{
    CViewHarness h(1000, 700);
    if (GetParam().screen == ScreenMode::Instructions)
        h.Key(Qt::Key_F1);
    if (GetParam().screen == ScreenMode::Play)
        ChooseCategory(h, 2);
    // Confirms that the keys or the click led to the intended screen; the Menu needs neither,
    // being where the harness starts.
    ASSERT_EQ(h.Session().mode, GetParam().screen);
    EXPECT_EQ(h.view->OnUpdateFilePrint(), GetParam().print);
}

INSTANTIATE_TEST_SUITE_P(Screens, PrintCommand,
                         ::testing::Values(EnableCase{ScreenMode::Menu, true},
                                           EnableCase{ScreenMode::Instructions, true},
                                           EnableCase{ScreenMode::Play, false}));

TEST(SoundsCommands, ApplauseAndBeepEnableEachOther)
{
    CViewHarness h(1000, 700);
    struct Step {
        void (CVerbolandiaView::*command)();
        // The null command checks the state at the start, before any choice. Applause comes twice
        // to show that choosing it again keeps it on instead of switching it off.
        int applause;
    } steps[] = {{nullptr, 0},
                 {&CVerbolandiaView::OnSoundsApplause, 1},
                 {&CVerbolandiaView::OnSoundsApplause, 1},
                 {&CVerbolandiaView::OnSoundsBeep, 0}};
    for (const Step& step : steps) {
        if (step.command)
            (h.view.get()->*step.command)();
        EXPECT_EQ(h.Session().applause, step.applause);
        // The sound already chosen is the one whose command is disabled: with applause at 1,
        // Applause is disabled and Beep enabled.
        EXPECT_EQ(h.view->OnUpdateSoundsApplause(), !step.applause);
        EXPECT_EQ(h.view->OnUpdateSoundsBeep(), step.applause);
        EXPECT_EQ(h.Session().RightAnswerSound(), step.applause ? 108 : 106);
    }
}

} // namespace
