// SPDX-License-Identifier: GPL-3.0-or-later
#include "shell/document/CT7WinDoc.h"

#include "core/document/DocumentEvents.h"
#include "core/document/EditHistory.h"
#include "shell/base/AppSettings.h"
#include "shell/base/CommandCatalog.h"
#include "shell/base/CommandTable.h"
#include "shell/base/PathText.h"
#include "shell/document/AutoSlopeCommand.h"
#include "shell/document/ColumnCommands.h"
#include "shell/document/ExportCommand.h"
#include "shell/document/MapClipboard.h"

#include <QApplication>
#include <QCoreApplication>
#include <QSettings>

#include <array>
#include <utility>

namespace t7 {
namespace {

// Connects the core document to Qt, the settings store and the command table. The constructor
// loads the recent files and map styles into the MapDocument; from then on the MapDocument reports
// each change to the Relay, which writes the two lists back to the store or emits the matching
// signal. Commands run the other way, from the table through lambdas that hold this object, which
// is why the destructor has to take them out again.
constexpr const char* RecentSection = "Recent File List";
// One entry per map file, the key its absolute path: the style it was last used with.
constexpr const char* MapStylesSection = "MapStyles";

constexpr std::array<CommandId, 6> FileAndHistoryCommands{
    CommandId::FileNew,    CommandId::FileOpen, CommandId::FileSave,
    CommandId::FileSaveAs, CommandId::EditUndo, CommandId::EditRedo};

constexpr std::array<std::pair<CommandId, SelectionMove>, 6> SelectionMoves{{
    {CommandId::SelectionUp, SelectionMove::Up},
    {CommandId::SelectionDown, SelectionMove::Down},
    {CommandId::SelectionLeft, SelectionMove::Left},
    {CommandId::SelectionRight, SelectionMove::Right},
    {CommandId::RaiseSelection, SelectionMove::Raise},
    {CommandId::LowerSelection, SelectionMove::Lower},
}};

// The stored names count from 1 while the list counts from 0, so index 0 is kept as "File1".
QString RecentKey(int i) {
    return QStringLiteral("File%1").arg(i + 1);
}

} // namespace

// Turns the document's changes into the signals.
class CT7WinDoc::Relay final : public DocumentEvents {
public:
    // Only the reference is stored. The relay is built before m_document, so it must not reach
    // through m_doc until the first event arrives.
    explicit Relay(CT7WinDoc& doc) : m_doc(doc) {}
    void PathChanged() override { emit m_doc.PathChanged(PathText::ToQt(m_doc.m_document.Path())); }
    void ModifiedChanged() override { emit m_doc.ModifiedChanged(m_doc.m_document.IsModified()); }
    // The list is written before the signal goes out, so whoever reacts to it finds the store up
    // to date.
    void RecentFilesChanged() override {
        m_doc.SaveRecentFiles();
        emit m_doc.RecentFilesChanged();
    }
    void MapStylesChanged() override { m_doc.SaveMapStyles(); }
    void StyleAboutToLoad() override { emit m_doc.StyleAboutToLoad(); }
    void ViewsNeedUpdate(const ViewUpdate& update) override { emit m_doc.ViewsNeedUpdate(update); }

private:
    CT7WinDoc& m_doc;
};

// m_document receives references to map, style, the ui and the relay, so all four have to be
// declared before it in the class. The same order makes it the first of them to be destroyed,
// while what it refers to is still there.
CT7WinDoc::CT7WinDoc(std::unique_ptr<WindowUi> ui, QObject* parent)
    : QObject(parent), m_relay(std::make_unique<Relay>(*this)), m_ui(std::move(ui)),
      m_document(map, style, *m_ui, m_relay.get()) {
    const auto settings = AppSettings::Open();
    settings->beginGroup(QString::fromLatin1(RecentSection));
    std::vector<std::string> files;
    files.reserve(MapDocument::RecentFileCount);
    for (int i = 0; i < MapDocument::RecentFileCount; ++i)
        files.push_back(PathText::FromSetting(settings->value(RecentKey(i))));
    m_document.SetRecentFiles(std::move(files));
    // Groups nest: without closing this one, the next beginGroup would open MapStyles inside the
    // recent-file section.
    settings->endGroup();

    // The store takes a path's slashes for its own groups and gives the key back without the
    // first one.
    settings->beginGroup(QString::fromLatin1(MapStylesSection));
    std::vector<MapStyleMemory::Entry> styles;
    // allKeys also descends into the groups made from the slashes. An entry saved for
    // "/maps/a.map" comes back as "maps/a.map", and the slash put in front restores the path the
    // map is looked up by.
    for (const QString& key : settings->allKeys())
        styles.emplace_back(PathText::FromQt(QLatin1Char('/') + key),
                            PathText::FromSetting(settings->value(key)));
    m_document.SetMapStyles(MapStyleMemory::FromEntries(styles));

    // Connected first, so every window that follows the update finds the tiles of the new style.
    connect(this, &CT7WinDoc::ViewsNeedUpdate, this, [this](const ViewUpdate& update) {
        // An update that leaves the style alone has no new tile counts, so the palette is not
        // touched.
        if (update.style)
            tiles.SetTileCounts(style.lidTileCount, style.sideTileCount);
    });

    // With this as the context object the connection ends together with the document, although
    // qApp lives on.
    connect(qApp, &QGuiApplication::applicationStateChanged, this,
            [this](Qt::ApplicationState state) {
                if (state == Qt::ApplicationActive)
                    CheckFileOnDisk();
            });
}

void CT7WinDoc::CheckFileOnDisk() {
    // Not while a dialog or menu waits for the user: the question comes when they are done.
    if (QApplication::activeModalWidget() || QApplication::activePopupWidget())
        return;
    m_document.CheckFileOnDisk();
}

// Does nothing if RegisterCommands was never called. Otherwise the table must still exist here,
// since m_commands is a plain pointer. The handlers and rules capture this object, so any left
// behind would reach into a destroyed document once the table called them.
CT7WinDoc::~CT7WinDoc() {
    if (!m_commands)
        return;
    for (CommandId id : FileAndHistoryCommands) {
        m_commands->SetUpdateRule(id, nullptr);
        m_commands->SetHandler(id, nullptr);
    }
    for (const auto& entry : SelectionMoves) {
        m_commands->SetUpdateRule(entry.first, nullptr);
        m_commands->SetHandler(entry.first, nullptr);
    }
    MapClipboard::UnregisterCommands(*m_commands);
    AutoSlopeCommand::UnregisterCommands(*m_commands);
    ColumnCommands::UnregisterCommands(*m_commands);
    ExportCommand::UnregisterCommands(*m_commands);
}

void CT7WinDoc::SaveRecentFiles() const {
    const auto settings = AppSettings::Open();
    settings->beginGroup(QString::fromLatin1(RecentSection));
    const auto& files = m_document.RecentFiles();
    // Goes through all the slots, not just the files there are: with two files, "File1" and
    // "File2" are written and the remaining slots are removed, so a longer list saved earlier
    // leaves nothing behind.
    for (int i = 0; i < MapDocument::RecentFileCount; ++i) {
        if (size_t(i) < files.size())
            settings->setValue(RecentKey(i), PathText::ToSetting(files[size_t(i)]));
        else
            settings->remove(RecentKey(i));
    }
}

void CT7WinDoc::SaveMapStyles() const {
    const auto settings = AppSettings::Open();
    settings->beginGroup(QString::fromLatin1(MapStylesSection));
    // An empty key stands for the whole open group. Clearing it first drops the maps that the
    // memory no longer holds; the loop below only adds.
    settings->remove(QString());
    for (const auto& [key, value] : m_document.MapStyles().Entries()) {
        // A key is text: a map whose name is not would be kept under its stand-ins, which
        // another map's name may share.
        if (PathText::FromQt(PathText::ToQt(key)) == key)
            settings->setValue(PathText::ToQt(key), PathText::ToSetting(value));
    }
}

// Remembers the table for the destructor. There is room for one only, so a document is meant to be
// registered with a single table.
void CT7WinDoc::RegisterCommands(CommandTable& commands) {
    m_commands = &commands;
    commands.SetHandler(CommandId::FileNew, [this] { m_document.FileNew(); });
    commands.SetHandler(CommandId::FileOpen, [this] { m_document.FileOpen(); });
    commands.SetHandler(CommandId::FileSave, [this] { m_document.FileSave(); });
    commands.SetHandler(CommandId::FileSaveAs, [this] { m_document.FileSaveAs(); });
    ExportCommand::RegisterCommands(commands, *this);

    // "&Undo Cube Edit" while there is a step to take back, "&Undo" greyed when there is none;
    // likewise Redo.
    struct Step {
        // Holds what differs between Undo and Redo, with the MapDocument calls as member pointers,
        // so that one loop body can set up both commands.
        CommandId id;
        const char* verb; // with the step's name for %1
        bool (MapDocument::*move)();
        bool (MapDocument::*can)() const;
        const std::string& (MapDocument::*name)() const;
    };
    for (const Step& s : {Step{CommandId::EditUndo, QT_TR_NOOP("&Undo %1"), &MapDocument::Undo,
                               &MapDocument::CanUndo, &MapDocument::UndoName},
                          Step{CommandId::EditRedo, QT_TR_NOOP("&Redo %1"), &MapDocument::Redo,
                               &MapDocument::CanRedo, &MapDocument::RedoName}}) {
        // s is captured by value because the list it comes from is gone when the loop ends, long
        // before the command is used.
        commands.SetHandler(s.id, [this, s] {
            if (!(m_document.*s.move)())
                m_ui->Beep();
        });
        commands.SetUpdateRule(s.id, [this, s] {
            const bool can = (m_document.*s.can)();
            // A step named "Auto Slope" gives "&Undo Auto Slope" before translation. A step
            // without a name keeps the command enabled but shows the bare verb, as does having no
            // step at all.
            const std::string& name = (m_document.*s.name)();
            // The bare verb is the command's own text; the steps' names are marked under
            // EditHistory's context where each edit is applied.
            const QString text = can && !name.empty()
                                     ? tr(s.verb).arg(QCoreApplication::translate(
                                           EditHistory::TranslationContext, name.c_str()))
                                     : CommandCatalog::Translated(CommandCatalog::Of(s.id).text);
            return CommandState{can, std::nullopt, text};
        });
    }
    RegisterSelectionCommands(commands);
}

void CT7WinDoc::RegisterSelectionCommands(CommandTable& commands) {
    for (const auto& [id, move] : SelectionMoves) {
        commands.SetHandler(id, [this, move = move] { selection.Move(move); });
        // The rule tests the same move the handler makes, so a direction is enabled only while
        // CanMove allows it for the current selection.
        commands.SetUpdateRule(id, [this, move = move] {
            CommandState s;
            s.enabled = selection.Get().CanMove(move);
            return s;
        });
    }
    MapClipboard::RegisterCommands(commands, *this);
    AutoSlopeCommand::RegisterCommands(commands, *this);
    ColumnCommands::RegisterCommands(commands, *this);
    // The unique connection keeps a second registration with the same table from evaluating the
    // rules twice for each change of the selection.
    connect(&selection, &SelectionHolder::Changed, &commands, &CommandTable::UpdateAll,
            Qt::UniqueConnection);
}

// The order matters: m_document is pointed at the new ui first, because the assignment to m_ui
// destroys the old one. References taken earlier from Ui() are no longer valid after this call.
void CT7WinDoc::SetUi(std::unique_ptr<WindowUi> ui) {
    if (!ui)
        return;
    m_document.SetUi(*ui);
    m_ui = std::move(ui);
}

} // namespace t7
