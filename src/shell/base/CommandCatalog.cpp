// SPDX-License-Identifier: GPL-3.0-or-later
#include "shell/base/CommandCatalog.h"

#include "shell/base/CommandTable.h"
#include "shell/base/PaletteSvgIconEngine.h"

#include <QIcon>
#include <QKeySequence>

#include <iterator>

// The resources of the frame live in the static shell library, so they are registered by hand.
static void InitFrameResources() {
    static const bool done = [] {
        Q_INIT_RESOURCE(frame);
        return true;
    }();
    (void)done;
}

namespace t7 {

namespace {

using Entry = CommandCatalog::Entry;
using C = CommandId;

// clang-format off
constexpr Entry kEntries[] = {
    {C::FileNew, "FileNew", "&New", "Ctrl+N",
     "Create a new document", "New", "document-new", "document-new"},
    {C::FileOpen, "FileOpen", "&Open...", "Ctrl+O",
     "Open an existing document", "Open", "document-open", "document-open"},
    {C::FileSave, "FileSave", "&Save", "Ctrl+S",
     "Save the active document", "Save", "document-save", "document-save"},
    {C::FileSaveAs, "FileSaveAs", "Save &As...", "Ctrl+Shift+S",
     "Save the active document with a new name", "Save As", "document-save-as", nullptr},
    {C::FilePrint, "FilePrint", "&Print...", "Ctrl+P",
     "Print the active document", "Print", "document-print", "document-print"},
    {C::FilePrintPreview, "FilePrintPreview", "Print Pre&view", "",
     "Display full pages", "Print Preview", "document-print-preview", nullptr},
    {C::FilePrintSetup, "FilePrintSetup", "P&rint Setup...", "",
     "Change the printer and printing options", "Print Setup", nullptr, nullptr},
    {C::FileExit, "FileExit", "E&xit", "Ctrl+Q",
     "Quit the application; prompts to save documents", "Exit", "application-exit", nullptr},

    {C::EditUndo, "EditUndo", "&Undo", "Ctrl+Z; Alt+Backspace",
     "Undo the last action", "Undo", "edit-undo", "edit-undo"},
    {C::EditRedo, "EditRedo", "&Redo", "Ctrl+Y; Ctrl+Shift+Z",
     "Redo the previously undone action", "Redo", "edit-redo", "edit-redo"},
    {C::EditCut, "EditCut", "Cu&t", "Ctrl+X; Shift+Del",
     "Cut the selection and put it on the Clipboard", "Cut", "edit-cut", "edit-cut"},
    {C::EditCopy, "EditCopy", "&Copy", "Ctrl+C; Ctrl+Ins",
     "Copy the selection and put it on the Clipboard", "Copy", "edit-copy", "edit-copy"},
    {C::EditPaste, "EditPaste", "&Paste", "Ctrl+V; Shift+Ins",
     "Insert Clipboard contents", "Paste", "edit-paste", "edit-paste"},

    {C::ToolsAutoSlope, "ToolsAutoSlope", "Auto &Slope...", "",
     "Automatically slopes a set of cubes", "Auto Slope", nullptr, nullptr},
    {C::ToolsGovernmentBuildings, "ToolsGovernmentBuildings", "Government Buildings...", "",
     "Places hospitals, police stations and fire stations", "Government Buildings", nullptr,
     nullptr},

    {C::ViewToolbar, "ViewToolbar", "&Toolbar", "",
     "Show or hide the toolbar", "Toggle ToolBar", nullptr, nullptr},
    {C::ViewMiscToolbar, "ViewMiscToolbar", "M&isc Toolbar", "",
     "Show or hide the Miscellaneous toolbar", "Toggle Misc Toolbar", nullptr, nullptr},
    {C::ViewStatusBar, "ViewStatusBar", "&Status Bar", "",
     "Show or hide the status bar", "Toggle StatusBar", nullptr, nullptr},
    {C::ViewMiniMap, "ViewMiniMap", "&Mini-map", "",
     "Show or hide the Mini-Map", "Toggle Mini-Map", nullptr, "minimap"},
    {C::ViewCubeEditor, "ViewCubeEditor", "&Cube Editor", "",
     "Show or hide the cube editor", "Cube Editor", nullptr, "cube-editor"},
    {C::ViewSelector, "ViewSelector", "S&elector", "",
     "Show or hide the selection type-in", "Selector", nullptr, "selector"},

    {C::Layer0, "Layer0", "Layer &0", "",
     "Toggles the display of layer 0 of the map", "Layer 0", nullptr, nullptr},
    {C::Layer1, "Layer1", "Layer &1", "",
     "Toggles the display of layer 1 of the map", "Layer 1", nullptr, nullptr},
    {C::Layer2, "Layer2", "Layer &2", "",
     "Toggles the display of layer 2 of the map", "Layer 2", nullptr, nullptr},
    {C::Layer3, "Layer3", "Layer &3", "",
     "Toggles the display of layer 3 of the map", "Layer 3", nullptr, nullptr},
    {C::Layer4, "Layer4", "Layer &4", "",
     "Toggles the display of layer 4 of the map", "Layer 4", nullptr, nullptr},
    {C::Layer5, "Layer5", "Layer &5", "",
     "Toggles the display of layer 5 of the map", "Layer 5", nullptr, nullptr},
    {C::ShowAllLayers, "ShowAllLayers", "Show &All Layers", "",
     "Makes any hidden layers visible", "Show All Layers", nullptr, "layers-all"},

    {C::HelpTopics, "HelpTopics", "&Help Topics", "F1",
     "List Help topics", "Help Topics", "help-contents", nullptr},
    {C::HelpContext, "HelpContext", "What's &This?", "Shift+F1",
     "Display help for clicked on buttons, menus and windows", "Help", "help-contextual",
     "help-contextual"},
    {C::AppAbout, "AppAbout", "&About T7Win...", "",
     "Display program information, version number and copyright", "About", "help-about",
     "help-about"},

    {C::ShowObjects, "ShowObjects", "Show &Objects", "O",
     "Toggles the display of objects and cars on the map", "Show Objects", nullptr,
     "show-objects"},
    {C::MapEditMode, "MapEditMode", "&Map Edit Mode", "Ctrl+1",
     "Allows editing of roads, buildings etc.", "Map Edit Mode", nullptr, "mode-map"},
    {C::ObjectEditMode, "ObjectEditMode", "&Object Edit Mode", "Ctrl+2",
     "Allows editing of parked cars, dustbins etc.", "Object Edit Mode", nullptr, "mode-object"},
    {C::RouteEditMode, "RouteEditMode", "&Route Edit Mode", "Ctrl+3",
     "Allows editing of the routes to be taken by police.", "Route Edit Mode", nullptr,
     "mode-route"},

    {C::ScrollUp, "ScrollUp", "Scroll Up", "Up",
     "Scrolls the map vertically up", "Scroll Up", nullptr, "scroll-up"},
    {C::ScrollDown, "ScrollDown", "Scroll Down", "Down",
     "Scrolls the map vertically down", "Scroll Down", nullptr, "scroll-down"},
    {C::ScrollLeft, "ScrollLeft", "Scroll Left", "Left",
     "Scrolls the map horizontally left", "Scroll Left", nullptr, "scroll-left"},
    {C::ScrollRight, "ScrollRight", "Scroll Right", "Right",
     "Scrolls the map horizontally right", "Scroll Right", nullptr, "scroll-right"},
    {C::MoveDown, "MoveDown", "Move Down", "+; =; Shift++",
     "Moves towards the ground", "Move Down", nullptr, "move-down"},
    {C::MoveUp, "MoveUp", "Move Up", "-",
     "Moves away from the ground", "Move Up", nullptr, "move-up"},
    {C::DrawMoreCubes, "DrawMoreCubes", "Draw More Cubes", "Ctrl+=; Ctrl++",
     "Draws more of the map", "Draw More Cubes", nullptr, "cubes-more"},
    {C::DrawFewerCubes, "DrawFewerCubes", "Draw Fewer Cubes", "Ctrl+-",
     "Draws less of the map", "Draw Fewer Cubes", nullptr, "cubes-fewer"},
    {C::RotateZPlus, "RotateZPlus", "Rotate viewpoint Z+", "]",
     "Rotates your viewpoint around the Z axis", "Rotate viewpoint Z+", nullptr,
     "rotate-z-plus"},
    {C::RotateZMinus, "RotateZMinus", "Rotate viewpoint Z-", "[",
     "Rotates your viewpoint around the Z axis", "Rotate viewpoint Z-", nullptr,
     "rotate-z-minus"},
    {C::RotateXPlus, "RotateXPlus", "Rotate viewpoint X+", "PgUp",
     "Rotates your viewpoint around the X axis", "Rotate viewpoint X+", nullptr,
     "rotate-x-plus"},
    {C::RotateXMinus, "RotateXMinus", "Rotate viewpoint X-", "PgDown",
     "Rotates your viewpoint around the X axis", "Rotate viewpoint X-", nullptr,
     "rotate-x-minus"},
    {C::RotateYPlus, "RotateYPlus", "Rotate viewpoint Y+", ".",
     "Rotates your viewpoint around the Y axis", "Rotate viewpoint Y+", nullptr,
     "rotate-y-plus"},
    {C::RotateYMinus, "RotateYMinus", "Rotate viewpoint Y-", ",",
     "Rotates your viewpoint around the Y axis", "Rotate viewpoint Y-", nullptr,
     "rotate-y-minus"},
    {C::ResetView, "ResetView", "Reset View", "Home",
     "Resets your view to normal Zant style", "Reset View", nullptr, "reset-view"},

    {C::SelectionUp, "SelectionUp", "Selection Up", "Shift+Up",
     "Moves the selection up", "Selection Up", nullptr, "selection-up"},
    {C::SelectionDown, "SelectionDown", "Selection Down", "Shift+Down",
     "Moves the selection down", "Selection Down", nullptr, "selection-down"},
    {C::SelectionLeft, "SelectionLeft", "Selection Left", "Shift+Left",
     "Moves the selection left", "Selection Left", nullptr, "selection-left"},
    {C::SelectionRight, "SelectionRight", "Selection Right", "Shift+Right",
     "Moves the selection right", "Selection Right", nullptr, "selection-right"},
    {C::RaiseSelection, "RaiseSelection", "Raise Selection", "Shift+PgUp",
     "Raises the selection", "Raise Selection", nullptr, "selection-raise"},
    {C::LowerSelection, "LowerSelection", "Lower Selection", "Shift+PgDown",
     "Lowers the selection", "Lower Selection", nullptr, "selection-lower"},

    {C::AddObject, "AddObject", "Add &Object", "",
     "Add a new object here", "Add Object", nullptr, nullptr},
    {C::AddCar, "AddCar", "Add &Car", "",
     "Add a new car here", "Add Car", nullptr, nullptr},
    {C::ObjectProperties, "ObjectProperties", "&Properties", "",
     "Edit the properties of this object", "Object Properties", nullptr, nullptr},
    {C::DeleteObject, "DeleteObject", "&Delete Object", "",
     "Delete this object", "Delete Object", nullptr, nullptr},

    {C::NextPane, "NextPane", "Ne&xt Pane", "F6",
     "Switch to the next window pane", "Next Pane", nullptr, nullptr},
    {C::PrevPane, "PrevPane", "Pre&vious Pane", "Shift+F6",
     "Switch back to the previous window pane", "Previous Pane", nullptr, nullptr},
};
// clang-format on

static_assert(std::size(kEntries) == size_t(CommandId::Count), "one entry per command");

constexpr bool InIdOrder() {
    for (size_t i = 0; i < std::size(kEntries); ++i)
        if (kEntries[i].id != CommandId(i))
            return false;
    return true;
}
static_assert(InIdOrder(), "entries in the order of CommandId");

QIcon IconFor(const Entry& entry) {
    QIcon own = entry.icon
                    ? PaletteSvgIconEngine::Icon(QStringLiteral(":/icons/%1.svg").arg(entry.icon))
                    : QIcon();
    if (entry.themeIcon)
        return QIcon::fromTheme(entry.themeIcon, own);
    return own;
}

} // namespace

const CommandCatalog::Entry& CommandCatalog::Of(CommandId id) {
    return kEntries[size_t(id)];
}

void CommandCatalog::LoadResources() {
    InitFrameResources();
}

void CommandCatalog::ApplyTo(CommandTable& table) {
    LoadResources();
    for (const Entry& entry : kEntries) {
        QAction* action = table.Action(entry.id);
        action->setObjectName(entry.name);
        action->setText(entry.text);
        action->setIconText(entry.toolTip);
        action->setShortcuts(QKeySequence::listFromString(entry.shortcuts));
        action->setStatusTip(entry.prompt);
        // The tooltip names the command's key, as the toolbar shows it.
        const QList<QKeySequence> keys = action->shortcuts();
        action->setToolTip(
            keys.isEmpty() ? QString::fromUtf8(entry.toolTip)
                           : QStringLiteral("%1 (%2)").arg(
                                 entry.toolTip, keys.first().toString(QKeySequence::NativeText)));
        action->setWhatsThis(QStringLiteral("<b>%1</b><br>%2").arg(entry.toolTip, entry.prompt));
        action->setIcon(IconFor(entry));
    }
}

} // namespace t7
