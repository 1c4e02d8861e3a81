#include "VerbolandiaApp.h"

#include "AppIcon.h"
#include "MainFrame.h"
#include "VerbolandiaDoc.h"

#include "platform/QtSoundPlayer.h"

#include <QScreen>
#include <QSettings>

CVerbolandiaApp::CVerbolandiaApp(int& argc, char** argv)
    : application_(argc, argv)
{
    QApplication::setApplicationName(QString::fromLatin1(CProfileSettings::application));
    QApplication::setOrganizationName(QString::fromLatin1(CProfileSettings::organisation));
    QApplication::setDesktopFileName(QStringLiteral(VERBOLANDIA_APP_ID));
    QApplication::setWindowIcon(AppIcon());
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
    frame_ = std::make_unique<CMainFrame>(*document_, *sounds_);

    // The layout is made once, at the first paint, and a later change of size
    // ends the game. The window starts at the size it will have maximized, as
    // near as the screen tells it, and is mapped in the maximized state, so
    // that its first paint is at the final size.
    if (QScreen* screen = QGuiApplication::primaryScreen())
        frame_->setGeometry(screen->availableGeometry());
    frame_->showMaximized();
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
