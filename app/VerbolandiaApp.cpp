// SPDX-FileCopyrightText: 2026 The Verbolandia developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "VerbolandiaApp.h"

#include "MainFrame.h"
#include "MenuItemAccessible.h"
#include "PlatformServices.h"
#include "StartUpTrace.h"
#include "VerbolandiaDoc.h"

#include "platform/FontRequest.h"
#include "platform/FontResolver.h"
#include "platform/FrameImage.h"
#include "platform/SoundPlayer.h"
#include "screens/SessionFont.h"
#include "screens/ViewAccessibility.h"

#include <QScreen>
#include <QSettings>

#include <algorithm>
#include <cstddef>
#include <iterator>
#include <string>
#include <vector>

namespace verbolandia {

CVerbolandiaApp::CVerbolandiaApp(int& argc, char** argv, IStartUpTrace& trace)
    : trace_(trace), facesAhead_(std::make_unique<CFaceNamesResolvedAhead>()), application_(argc, argv)
{
    trace_.Step("application made");
    sessionBusAhead_ = std::jthread(ConnectSessionBus);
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
    InstallMenuItemAccessibility();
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

    sounds_ = MakeSoundPlayer();
    document_ = std::make_unique<CVerbolandiaDoc>();
    if (!document_->OnNewDocument())
        return false;
    trace_.Step("settings, sounds and document made");
    frame_ = std::make_unique<CMainFrame>(*document_, *sounds_);
    trace_.Step("frame made");
    // The window is mapped in the maximized state; the Menu is prepared
    // unseen at the size the view will very likely get, where the window
    // system tells it, and every exposure shows it until the window system
    // has settled the size (CStartUp).
    frame_->ShowMaximized(trace_);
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

} // namespace verbolandia
