// SPDX-FileCopyrightText: 2026 The Verbolandia developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "VerbolandiaApp.h"

#include "CaptionChoice.h"
#include "ChoiceItemAccessible.h"
#include "MainFrame.h"
#include "StartUpTrace.h"
#include "VerbolandiaDoc.h"

#include "platform/FontResolver.h"
#include "platform/FrameImage.h"
#include "platform/QtSoundPlayer.h"
#include "screens/ScreenLayout.h"
#include "screens/SessionFont.h"
#include "screens/VerbolandiaView.h"
#include "screens/ViewAccessibility.h"

#include <QDBusConnection>
#include <QScreen>
#include <QSettings>

#include <algorithm>
#include <cstddef>
#include <cstdio>
#include <iterator>
#include <string>
#include <vector>

CVerbolandiaApp::CVerbolandiaApp(int& argc, char** argv)
    : facesAhead_((TraceStartUpStep("main"), std::make_unique<CFaceNamesResolvedAhead>())),
      application_(argc, argv)
{
    TraceStartUpStep("application made");
    sessionBusAhead_ = std::jthread([] { (void)QDBusConnection::sessionBus().isConnected(); });
    // A maximized window's view is no larger than its screen.
    if (const QScreen* screen = QGuiApplication::primaryScreen()) {
        const QSize pixels = screen->size() * screen->devicePixelRatio();
        const auto bytes =
            std::size_t(std::max(pixels.width(), 1)) * 4 * std::size_t(std::max(pixels.height(), 1));
        frameMemoryAhead_ = std::jthread([bytes] { (void)ReserveFrameMemory(bytes); });
    }
    // While the window is built, on a thread: the font database is read and
    // the faces of the screens' fonts are found before the first paint asks.
    facesAhead_->Resolve(std::vector<std::string>(std::begin(fixedFaceNames), std::end(fixedFaceNames)),
                         std::vector<std::string>(std::begin(FontFaceList), std::end(FontFaceList)));
    QApplication::setApplicationName(QString::fromLatin1(CProfileSettings::application));
    QApplication::setOrganizationName(QString::fromLatin1(CProfileSettings::organisation));
    QApplication::setDesktopFileName(QStringLiteral(VERBOLANDIA_APP_ID));
    InstallViewAccessibility();
    InstallChoiceItemAccessibility();
}

CVerbolandiaApp::~CVerbolandiaApp()
{
    // The threads use the application: they end while it is there.
    for (std::jthread* thread : {&sessionBusAhead_, &frameMemoryAhead_})
        if (thread->joinable())
            thread->join();
    facesAhead_.reset();
}

bool CVerbolandiaApp::InitInstance()
{
    QSettings settings(QString::fromLatin1(CProfileSettings::organisation),
                       QString::fromLatin1(CProfileSettings::application));
    profile_.Load(settings);

    sounds_ = std::make_unique<CQtSoundPlayer>();
    document_ = std::make_unique<CVerbolandiaDoc>();
    if (!document_->OnNewDocument())
        return false;
    TraceStartUpStep("settings, sounds and document made");
    frame_ = std::make_unique<CMainFrame>(*document_, *sounds_);
    TraceStartUpStep("frame made");
    TraceStartUpOf(*frame_);

    // The window is mapped in the maximized state, and the Menu prepared
    // unseen at the size the view will very likely get; its first paint waits
    // until the window system has settled the size (CMainFrame), and a size
    // other than the predicted one lays the Menu out anew.
    frame_->ShowMaximized();
    if (const auto& predicted = frame_->PredictedGeometry()) {
        char line[80];
        std::snprintf(line, sizeof line, "shown, the predicted geometry %dx%d+%d+%d", predicted->width(),
                      predicted->height(), predicted->x(), predicted->y());
        TraceStartUpStep(line);
    } else if (frame_->FrameAskedBeforeMapping()) {
        TraceStartUpStep("shown, the frame asked for not told in time");
    } else {
        TraceStartUpStep("shown");
    }
    // Laid out and drawn unseen while the window system places the window,
    // where the view's size is known: predicted on X11, or given by the
    // compositor's first configure, which showing waited for, on Wayland. An
    // X11 window manager that told nothing gives another size than the one
    // the window was mapped at (a tile, the room its own caption leaves), and
    // the Menu drawn for that would only hold up the picture.
    if (frame_->PredictedGeometry() || OnWayland()) {
        frame_->View().PreparePicture();
        char prepared[64];
        std::snprintf(prepared, sizeof prepared, "picture prepared at %dx%d", frame_->View().width(),
                      frame_->View().height());
        TraceStartUpStep(prepared);
    }
    return true;
}

int CVerbolandiaApp::Run()
{
    const int status = QApplication::exec();
    QSettings settings(QString::fromLatin1(CProfileSettings::organisation),
                       QString::fromLatin1(CProfileSettings::application));
    profile_.SaveAtEnd(settings);
    return status;
}
