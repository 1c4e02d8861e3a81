// SPDX-FileCopyrightText: 2026 The Verbolandia developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "print/PrintInstructions.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QPrintDialog>
#include <QPrinter>
#include <QTemporaryDir>
#include <QTimer>
#include <QWidget>

#include <functional>

using namespace verbolandia;

namespace {

// Acts on the print dialog once it is up. Should the dialog never come, or
// leave another modal box open, every modal window is closed after a while so
// that the test fails instead of waiting forever.
class DialogDriver {
public:
    explicit DialogDriver(std::function<void(QPrintDialog&)> act) : act_(std::move(act))
    {
        poll_.setInterval(20);
        QObject::connect(&poll_, &QTimer::timeout, [this] {
            auto* dialog = qobject_cast<QPrintDialog*>(QApplication::activeModalWidget());
            if (!dialog || acted_)
                return;
            acted_ = true;
            act_(*dialog);
        });
        poll_.start();
        QTimer::singleShot(20000, &poll_, [this] {
            timedOut_ = true;
            while (QWidget* modal = QApplication::activeModalWidget())
                modal->close();
        });
    }

    bool Acted() const { return acted_; }
    bool TimedOut() const { return timedOut_; }

private:
    std::function<void(QPrintDialog&)> act_;
    QTimer poll_;
    bool acted_ = false;
    bool timedOut_ = false;
};

} // namespace

TEST(PrintDialog, OffersOnlyPageOneAndReportsACancelAsNoJob)
{
    QPrinter printer;
    int minPage = 0, maxPage = 0, fromPage = 0, toPage = 0;
    bool rangeOffered = false;
    DialogDriver driver([&](QPrintDialog& dialog) {
        minPage = dialog.minPage();
        maxPage = dialog.maxPage();
        fromPage = dialog.fromPage();
        toPage = dialog.toPage();
        rangeOffered = dialog.testOption(QAbstractPrintDialog::PrintPageRange);
        dialog.reject();
    });
    EXPECT_FALSE(ShowPrintDialog(printer, nullptr));
    EXPECT_TRUE(driver.Acted());
    EXPECT_FALSE(driver.TimedOut());
    EXPECT_EQ(minPage, 1);
    EXPECT_EQ(maxPage, 1);
    EXPECT_EQ(fromPage, 1);
    EXPECT_EQ(toPage, 1);
    EXPECT_TRUE(rangeOffered);
}

TEST(PrintDialog, ReportsAConfirmedDialogAsAJobToRun)
{
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    QPrinter printer;
    printer.setOutputFormat(QPrinter::PdfFormat);
    printer.setOutputFileName(dir.filePath("confirmed.pdf"));
    DialogDriver driver([](QPrintDialog& dialog) { dialog.accept(); });
    EXPECT_TRUE(ShowPrintDialog(printer, nullptr));
    EXPECT_TRUE(driver.Acted());
    EXPECT_FALSE(driver.TimedOut());
}

TEST(PrintJob, ReportsAPrinterThatCannotBeOpenedAndPrintsNothing)
{
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    QPrinter printer(QPrinter::HighResolution);
    printer.setOutputFormat(QPrinter::PdfFormat);
    // A file in a folder that does not exist cannot be written.
    printer.setOutputFileName(dir.filePath("missing/folder/out.pdf"));
    bool called = false;
    EXPECT_FALSE(RunPrintJob(printer, [&](CDrawingSurface&, const Rect&) { called = true; }));
    EXPECT_FALSE(called);
}
