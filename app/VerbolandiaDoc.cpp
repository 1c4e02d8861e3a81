#include "VerbolandiaDoc.h"

#include <QFileInfo>

CVerbolandiaDoc::CVerbolandiaDoc() = default;

bool CVerbolandiaDoc::OnNewDocument()
{
    pathName_.clear();
    return true;
}

bool CVerbolandiaDoc::OnOpenDocument(const QString& path)
{
    pathName_ = path;
    return true;
}

bool CVerbolandiaDoc::OnSaveDocument()
{
    return true;
}

QString CVerbolandiaDoc::Title() const
{
    if (pathName_.isEmpty())
        return QString::fromLatin1(untitledName);
    return QFileInfo(pathName_).fileName();
}
