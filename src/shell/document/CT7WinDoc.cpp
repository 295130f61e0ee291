#include "shell/document/CT7WinDoc.h"

#include "core/document/DocumentEvents.h"
#include "shell/app/AppSettings.h"
#include "shell/app/CommandTable.h"
#include "shell/document/QtDocumentUi.h"

#include <QFile>
#include <QFileInfo>
#include <QSettings>

namespace t7 {
namespace {

constexpr const char* RecentSection = "Recent File List";

QString FromPath(const std::string& path) {
    return QFile::decodeName(QByteArray::fromStdString(path));
}
std::string ToPath(const QString& path) {
    return QFile::encodeName(path).toStdString();
}

QString RecentKey(int i) {
    return QStringLiteral("File%1").arg(i + 1);
}

} // namespace

// Turns the document logic's changes into the document's signals.
class CT7WinDoc::Relay final : public DocumentEvents {
public:
    explicit Relay(CT7WinDoc& doc) : m_doc(doc) {}
    void PathChanged() override { emit m_doc.PathChanged(m_doc.Path()); }
    void ModifiedChanged() override { emit m_doc.ModifiedChanged(m_doc.IsModified()); }
    void RecentFilesChanged() override {
        m_doc.SaveRecentFiles();
        emit m_doc.RecentFilesChanged();
    }
    void ViewsNeedUpdate() override { emit m_doc.ViewsNeedUpdate(); }

private:
    CT7WinDoc& m_doc;
};

CT7WinDoc::CT7WinDoc(QObject* parent)
    : QObject(parent), m_relay(std::make_unique<Relay>(*this)),
      m_ui(std::make_unique<QtDocumentUi>([this] { return m_mainWindow; })),
      m_logic(map, style, *m_ui, m_relay.get()) {
    const auto settings = AppSettings::Open();
    settings->beginGroup(QString::fromLatin1(RecentSection));
    std::vector<std::string> files;
    for (int i = 0; i < MapDocument::RecentFileCount; ++i)
        files.push_back(ToPath(settings->value(RecentKey(i)).toString()));
    m_logic.SetRecentFiles(std::move(files));
}

CT7WinDoc::~CT7WinDoc() = default;

void CT7WinDoc::SaveRecentFiles() const {
    const auto settings = AppSettings::Open();
    settings->beginGroup(QString::fromLatin1(RecentSection));
    const auto& files = m_logic.RecentFiles();
    for (int i = 0; i < MapDocument::RecentFileCount; ++i) {
        if (size_t(i) < files.size())
            settings->setValue(RecentKey(i), FromPath(files[size_t(i)]));
        else
            settings->remove(RecentKey(i));
    }
}

void CT7WinDoc::RegisterCommands(CommandTable& commands) {
    commands.SetHandler(CommandId::FileNew, [this] { FileNew(); });
    commands.SetHandler(CommandId::FileOpen, [this] { FileOpen(); });
    commands.SetHandler(CommandId::FileSave, [this] { FileSave(); });
    commands.SetHandler(CommandId::FileSaveAs, [this] { FileSaveAs(); });
}

void CT7WinDoc::SetUi(std::unique_ptr<DocumentUi> ui) {
    if (!ui)
        return;
    m_logic.SetUi(*ui);
    m_ui = std::move(ui);
}

QString CT7WinDoc::Path() const {
    return FromPath(m_logic.Path());
}
QString CT7WinDoc::Title() const {
    return FromPath(m_logic.Title());
}
void CT7WinDoc::SetModified(bool modified) {
    m_logic.SetModified(modified);
}

QStringList CT7WinDoc::RecentFiles() const {
    QStringList files;
    for (const auto& file : m_logic.RecentFiles())
        files << FromPath(file);
    return files;
}

bool CT7WinDoc::FileNew() {
    return m_logic.FileNew();
}
bool CT7WinDoc::FileOpen() {
    return m_logic.FileOpen();
}

bool CT7WinDoc::OpenFile(const QString& path) {
    const QString full = path.isEmpty() ? path : QFileInfo(path).absoluteFilePath();
    return m_logic.OpenFile(ToPath(full));
}

bool CT7WinDoc::OpenRecentFile(int index) {
    return m_logic.OpenRecentFile(index);
}
bool CT7WinDoc::FileSave() {
    return m_logic.FileSave();
}
bool CT7WinDoc::FileSaveAs() {
    return m_logic.FileSaveAs();
}
bool CT7WinDoc::SaveModified() {
    return m_logic.SaveModified();
}
bool CT7WinDoc::NewDocument() {
    return m_logic.NewDocument();
}
bool CT7WinDoc::OpenDocument(const QString& path) {
    return m_logic.OpenDocument(ToPath(path));
}
bool CT7WinDoc::SaveDocument(const QString& path) {
    return m_logic.SaveDocument(ToPath(path));
}
void CT7WinDoc::UpdateAllViews() {
    m_logic.UpdateAllViews();
}

} // namespace t7
