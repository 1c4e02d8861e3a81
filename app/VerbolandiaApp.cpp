// SPDX-FileCopyrightText: 2026 The Verbolandia developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "VerbolandiaApp.h"

#include "AppIcon.h"
#include "MainFrame.h"
#include "StartUpTrace.h"
#include "VerbolandiaDoc.h"

#include "platform/QtSoundPlayer.h"
#include "screens/VerbolandiaView.h"
#include "screens/ViewAccessibility.h"

#include <QScreen>
#include <QSettings>

CVerbolandiaApp::CVerbolandiaApp(int& argc, char** argv) : application_((TraceStartUpStep("main"), argc), argv)
{
    TraceStartUpStep("application made");
    QApplication::setApplicationName(QString::fromLatin1(CProfileSettings::application));
    QApplication::setOrganizationName(QString::fromLatin1(CProfileSettings::organisation));
    QApplication::setDesktopFileName(QStringLiteral(VERBOLANDIA_APP_ID));
    QApplication::setWindowIcon(AppIcon());
    InstallViewAccessibility();
}

CVerbolandiaApp::~CVerbolandiaApp() = default;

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

    // The window is mapped in the maximized state; its first paint waits
    // until the window system has settled that size (CMainFrame). The size
    // given before is the screen's work area, the nearest guess, which is
    // also the size the window returns to should it ever leave that state.
    if (QScreen* screen = QGuiApplication::primaryScreen())
        frame_->setGeometry(screen->availableGeometry());
    frame_->showMaximized();
    TraceStartUpStep("shown");
    frame_->View().PreparePicture();
    TraceStartUpStep("picture prepared");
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
