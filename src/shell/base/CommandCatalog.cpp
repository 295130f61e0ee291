// SPDX-License-Identifier: GPL-3.0-or-later
#include "shell/base/CommandCatalog.h"

#include "shell/base/CommandTable.h"
#include "shell/base/PaletteSvgIconEngine.h"

#include <QCoreApplication>
#include <QIcon>
#include <QKeySequence>

#include <iterator>

// The resources of the frame live in the static shell library, so they are registered by hand.
static void InitFrameResources() {
    // A function-local static is initialised just once, on the first call, and the language makes
    // other threads wait until that is done. The registration in the lambda therefore runs a
    // single time however often the function is called, and later calls only find it finished.
    static const bool done = [] {
        // The macro's argument is the name of the resource collection, so renaming the collection
        // means changing it here too. The macro declares an external function in the scope where
        // it stands, which is why this helper sits outside namespace t7: inside it, the
        // declaration would name a function of t7 that the resource compiler did not generate, and
        // linking would fail.
        Q_INIT_RESOURCE(frame);
        // The value says nothing about success. The lambda returns it only because the static
        // needs something to be initialised from, and the cast to void below keeps compilers from
        // warning that it is unused.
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
    {C::FileNew, "FileNew",
     QT_TRANSLATE_NOOP("t7::CommandCatalog", "&New"), "Ctrl+N",
     QT_TRANSLATE_NOOP("t7::CommandCatalog", "Create a new document"),
     QT_TRANSLATE_NOOP("t7::CommandCatalog", "New"), "document-new", "document-new"},
    {C::FileOpen, "FileOpen",
     QT_TRANSLATE_NOOP("t7::CommandCatalog", "&Open..."), "Ctrl+O",
     QT_TRANSLATE_NOOP("t7::CommandCatalog", "Open an existing document"),
     QT_TRANSLATE_NOOP("t7::CommandCatalog", "Open"), "document-open", "document-open"},
    {C::FileSave, "FileSave",
     QT_TRANSLATE_NOOP("t7::CommandCatalog", "&Save"), "Ctrl+S",
     QT_TRANSLATE_NOOP("t7::CommandCatalog", "Save the active document"),
     QT_TRANSLATE_NOOP("t7::CommandCatalog", "Save"), "document-save", "document-save"},
    {C::FileSaveAs, "FileSaveAs",
     QT_TRANSLATE_NOOP("t7::CommandCatalog", "Save &As..."), "Ctrl+Shift+S",
     QT_TRANSLATE_NOOP("t7::CommandCatalog", "Save the active document with a new name"),
     QT_TRANSLATE_NOOP("t7::CommandCatalog", "Save As"), "document-save-as", nullptr},
    {C::FileExport, "FileExport",
     QT_TRANSLATE_NOOP("t7::CommandCatalog", "&Export..."), "",
     QT_TRANSLATE_NOOP("t7::CommandCatalog", "Export the map or the selection as a 3D model"),
     QT_TRANSLATE_NOOP("t7::CommandCatalog", "Export"), "document-export", nullptr},
    {C::FilePrint, "FilePrint",
     QT_TRANSLATE_NOOP("t7::CommandCatalog", "&Print..."), "Ctrl+P",
     QT_TRANSLATE_NOOP("t7::CommandCatalog", "Print the active document"),
     QT_TRANSLATE_NOOP("t7::CommandCatalog", "Print"), "document-print", "document-print"},
    {C::FilePrintPreview, "FilePrintPreview",
     QT_TRANSLATE_NOOP("t7::CommandCatalog", "Print Pre&view"), "",
     QT_TRANSLATE_NOOP("t7::CommandCatalog", "Display full pages"),
     QT_TRANSLATE_NOOP("t7::CommandCatalog", "Print Preview"), "document-print-preview", nullptr},
    {C::FilePrintSetup, "FilePrintSetup",
     QT_TRANSLATE_NOOP("t7::CommandCatalog", "P&rint Setup..."), "",
     QT_TRANSLATE_NOOP("t7::CommandCatalog", "Change the printer and printing options"),
     QT_TRANSLATE_NOOP("t7::CommandCatalog", "Print Setup"), nullptr, nullptr},
    {C::FileExit, "FileExit",
     QT_TRANSLATE_NOOP("t7::CommandCatalog", "E&xit"), "Ctrl+Q",
     QT_TRANSLATE_NOOP("t7::CommandCatalog", "Quit the application; prompts to save documents"),
     QT_TRANSLATE_NOOP("t7::CommandCatalog", "Exit"), "application-exit", nullptr},

    {C::EditUndo, "EditUndo",
     QT_TRANSLATE_NOOP("t7::CommandCatalog", "&Undo"), "Ctrl+Z; Alt+Backspace",
     QT_TRANSLATE_NOOP("t7::CommandCatalog", "Undo the last action"),
     QT_TRANSLATE_NOOP("t7::CommandCatalog", "Undo"), "edit-undo", "edit-undo"},
    {C::EditRedo, "EditRedo",
     QT_TRANSLATE_NOOP("t7::CommandCatalog", "&Redo"), "Ctrl+Y; Ctrl+Shift+Z",
     QT_TRANSLATE_NOOP("t7::CommandCatalog", "Redo the previously undone action"),
     QT_TRANSLATE_NOOP("t7::CommandCatalog", "Redo"), "edit-redo", "edit-redo"},
    {C::EditCut, "EditCut",
     QT_TRANSLATE_NOOP("t7::CommandCatalog", "Cu&t"), "Ctrl+X; Shift+Del",
     QT_TRANSLATE_NOOP("t7::CommandCatalog", "Cut the selection and put it on the Clipboard"),
     QT_TRANSLATE_NOOP("t7::CommandCatalog", "Cut"), "edit-cut", "edit-cut"},
    {C::EditCopy, "EditCopy",
     QT_TRANSLATE_NOOP("t7::CommandCatalog", "&Copy"), "Ctrl+C; Ctrl+Ins",
     QT_TRANSLATE_NOOP("t7::CommandCatalog", "Copy the selection and put it on the Clipboard"),
     QT_TRANSLATE_NOOP("t7::CommandCatalog", "Copy"), "edit-copy", "edit-copy"},
    {C::EditPaste, "EditPaste",
     QT_TRANSLATE_NOOP("t7::CommandCatalog", "&Paste"), "Ctrl+V; Shift+Ins",
     QT_TRANSLATE_NOOP("t7::CommandCatalog", "Insert Clipboard contents"),
     QT_TRANSLATE_NOOP("t7::CommandCatalog", "Paste"), "edit-paste", "edit-paste"},
    {C::EditFindReplaceTiles, "EditFindReplaceTiles",
     QT_TRANSLATE_NOOP("t7::CommandCatalog", "&Find and Replace Tiles..."), "Ctrl+H",
     QT_TRANSLATE_NOOP("t7::CommandCatalog", "Finds the cubes that use a tile and replaces it by "
                                             "another"),
     QT_TRANSLATE_NOOP("t7::CommandCatalog", "Find and Replace Tiles"), "edit-find-replace",
     nullptr},
    {C::EditBuildUp, "EditBuildUp",
     QT_TRANSLATE_NOOP("t7::CommandCatalog", "&Build Up"), "Ctrl+PgUp",
     QT_TRANSLATE_NOOP("t7::CommandCatalog", "Raises each column of the selection by one storey"),
     QT_TRANSLATE_NOOP("t7::CommandCatalog", "Build Up"), nullptr, nullptr},
    {C::EditDigDown, "EditDigDown",
     QT_TRANSLATE_NOOP("t7::CommandCatalog", "&Dig Down"), "Ctrl+PgDown",
     QT_TRANSLATE_NOOP("t7::CommandCatalog", "Takes the uppermost block of each column of the "
                                             "selection away"),
     QT_TRANSLATE_NOOP("t7::CommandCatalog", "Dig Down"), nullptr, nullptr},

    {C::ToolsAutoSlope, "ToolsAutoSlope",
     QT_TRANSLATE_NOOP("t7::CommandCatalog", "Auto &Slope..."), "",
     QT_TRANSLATE_NOOP("t7::CommandCatalog", "Automatically slopes a set of cubes"),
     QT_TRANSLATE_NOOP("t7::CommandCatalog", "Auto Slope"), nullptr, nullptr},
    {C::ToolsGovernmentBuildings, "ToolsGovernmentBuildings",
     QT_TRANSLATE_NOOP("t7::CommandCatalog", "Government Buildings..."), "",
     QT_TRANSLATE_NOOP("t7::CommandCatalog", "Places hospitals, police stations and fire stations"),
     QT_TRANSLATE_NOOP("t7::CommandCatalog", "Government Buildings"), nullptr, nullptr},
    {C::ToolsCheckMap, "ToolsCheckMap",
     QT_TRANSLATE_NOOP("t7::CommandCatalog", "&Check Map"), "",
     QT_TRANSLATE_NOOP("t7::CommandCatalog", "Lists what the game would draw wrongly or refuse, "
                                             "kept up to date as the map changes"),
     QT_TRANSLATE_NOOP("t7::CommandCatalog", "Check Map"), nullptr, nullptr},

    {C::ViewToolbar, "ViewToolbar",
     QT_TRANSLATE_NOOP("t7::CommandCatalog", "&Toolbar"), "",
     QT_TRANSLATE_NOOP("t7::CommandCatalog", "Show or hide the toolbar"),
     QT_TRANSLATE_NOOP("t7::CommandCatalog", "Toggle ToolBar"), nullptr, nullptr},
    {C::ViewMiscToolbar, "ViewMiscToolbar",
     QT_TRANSLATE_NOOP("t7::CommandCatalog", "M&isc Toolbar"), "",
     QT_TRANSLATE_NOOP("t7::CommandCatalog", "Show or hide the Miscellaneous toolbar"),
     QT_TRANSLATE_NOOP("t7::CommandCatalog", "Toggle Misc Toolbar"), nullptr, nullptr},
    {C::ViewStatusBar, "ViewStatusBar",
     QT_TRANSLATE_NOOP("t7::CommandCatalog", "&Status Bar"), "",
     QT_TRANSLATE_NOOP("t7::CommandCatalog", "Show or hide the status bar"),
     QT_TRANSLATE_NOOP("t7::CommandCatalog", "Toggle StatusBar"), nullptr, nullptr},
    {C::ViewMiniMap, "ViewMiniMap",
     QT_TRANSLATE_NOOP("t7::CommandCatalog", "&Mini-map"), "",
     QT_TRANSLATE_NOOP("t7::CommandCatalog", "Show or hide the Mini-Map"),
     QT_TRANSLATE_NOOP("t7::CommandCatalog", "Toggle Mini-Map"), nullptr, "minimap"},
    {C::ViewCubeEditor, "ViewCubeEditor",
     QT_TRANSLATE_NOOP("t7::CommandCatalog", "&Cube Editor"), "",
     QT_TRANSLATE_NOOP("t7::CommandCatalog", "Show or hide the cube editor"),
     QT_TRANSLATE_NOOP("t7::CommandCatalog", "Cube Editor"), nullptr, "cube-editor"},
    {C::ViewSelector, "ViewSelector",
     QT_TRANSLATE_NOOP("t7::CommandCatalog", "S&elector"), "",
     QT_TRANSLATE_NOOP("t7::CommandCatalog", "Show or hide the selection type-in"),
     QT_TRANSLATE_NOOP("t7::CommandCatalog", "Selector"), nullptr, "selector"},
    {C::ViewTiles, "ViewTiles",
     QT_TRANSLATE_NOOP("t7::CommandCatalog", "Ti&les"), "",
     QT_TRANSLATE_NOOP("t7::CommandCatalog", "Show or hide the tiles to paint with"),
     QT_TRANSLATE_NOOP("t7::CommandCatalog", "Tiles"), nullptr, "tiles"},
    {C::ViewTintSelection, "ViewTintSelection",
     QT_TRANSLATE_NOOP("t7::CommandCatalog", "Ti&nt Selection"), "",
     QT_TRANSLATE_NOOP("t7::CommandCatalog", "Tints the selected cubes; without it only their "
                                             "outline shows"),
     QT_TRANSLATE_NOOP("t7::CommandCatalog", "Tint Selection"), nullptr, nullptr},

    {C::Layer0, "Layer0",
     QT_TRANSLATE_NOOP("t7::CommandCatalog", "Layer &0"), "",
     QT_TRANSLATE_NOOP("t7::CommandCatalog", "Toggles the display of layer 0 of the map"),
     QT_TRANSLATE_NOOP("t7::CommandCatalog", "Layer 0"), nullptr, nullptr},
    {C::Layer1, "Layer1",
     QT_TRANSLATE_NOOP("t7::CommandCatalog", "Layer &1"), "",
     QT_TRANSLATE_NOOP("t7::CommandCatalog", "Toggles the display of layer 1 of the map"),
     QT_TRANSLATE_NOOP("t7::CommandCatalog", "Layer 1"), nullptr, nullptr},
    {C::Layer2, "Layer2",
     QT_TRANSLATE_NOOP("t7::CommandCatalog", "Layer &2"), "",
     QT_TRANSLATE_NOOP("t7::CommandCatalog", "Toggles the display of layer 2 of the map"),
     QT_TRANSLATE_NOOP("t7::CommandCatalog", "Layer 2"), nullptr, nullptr},
    {C::Layer3, "Layer3",
     QT_TRANSLATE_NOOP("t7::CommandCatalog", "Layer &3"), "",
     QT_TRANSLATE_NOOP("t7::CommandCatalog", "Toggles the display of layer 3 of the map"),
     QT_TRANSLATE_NOOP("t7::CommandCatalog", "Layer 3"), nullptr, nullptr},
    {C::Layer4, "Layer4",
     QT_TRANSLATE_NOOP("t7::CommandCatalog", "Layer &4"), "",
     QT_TRANSLATE_NOOP("t7::CommandCatalog", "Toggles the display of layer 4 of the map"),
     QT_TRANSLATE_NOOP("t7::CommandCatalog", "Layer 4"), nullptr, nullptr},
    {C::Layer5, "Layer5",
     QT_TRANSLATE_NOOP("t7::CommandCatalog", "Layer &5"), "",
     QT_TRANSLATE_NOOP("t7::CommandCatalog", "Toggles the display of layer 5 of the map"),
     QT_TRANSLATE_NOOP("t7::CommandCatalog", "Layer 5"), nullptr, nullptr},
    {C::ShowAllLayers, "ShowAllLayers",
     QT_TRANSLATE_NOOP("t7::CommandCatalog", "Show &All Layers"), "",
     QT_TRANSLATE_NOOP("t7::CommandCatalog", "Makes any hidden layers visible"),
     QT_TRANSLATE_NOOP("t7::CommandCatalog", "Show All Layers"), nullptr, "layers-all"},

    {C::HelpTopics, "HelpTopics",
     QT_TRANSLATE_NOOP("t7::CommandCatalog", "&Help Topics"), "F1",
     QT_TRANSLATE_NOOP("t7::CommandCatalog", "List Help topics"),
     QT_TRANSLATE_NOOP("t7::CommandCatalog", "Help Topics"), "help-contents", nullptr},
    {C::HelpContext, "HelpContext",
     QT_TRANSLATE_NOOP("t7::CommandCatalog", "What's &This?"), "Shift+F1",
     QT_TRANSLATE_NOOP("t7::CommandCatalog", "Display help for clicked on buttons, menus and "
                                             "windows"),
     QT_TRANSLATE_NOOP("t7::CommandCatalog", "Help"), "help-contextual", "help-contextual"},
    {C::AppAbout, "AppAbout",
     QT_TRANSLATE_NOOP("t7::CommandCatalog", "&About T7Win..."), "",
     QT_TRANSLATE_NOOP("t7::CommandCatalog", "Display program information, version number and "
                                             "copyright"),
     QT_TRANSLATE_NOOP("t7::CommandCatalog", "About"), "help-about", "help-about"},

    {C::ShowObjects, "ShowObjects",
     QT_TRANSLATE_NOOP("t7::CommandCatalog", "Show &Objects"), "O",
     QT_TRANSLATE_NOOP("t7::CommandCatalog", "Toggles the display of objects and cars on the map"),
     QT_TRANSLATE_NOOP("t7::CommandCatalog", "Show Objects"), nullptr, "show-objects"},
    {C::MapEditMode, "MapEditMode",
     QT_TRANSLATE_NOOP("t7::CommandCatalog", "&Map Edit Mode"), "Ctrl+1",
     QT_TRANSLATE_NOOP("t7::CommandCatalog", "Allows editing of roads, buildings etc."),
     QT_TRANSLATE_NOOP("t7::CommandCatalog", "Map Edit Mode"), nullptr, "mode-map"},
    {C::ObjectEditMode, "ObjectEditMode",
     QT_TRANSLATE_NOOP("t7::CommandCatalog", "&Object Edit Mode"), "Ctrl+2",
     QT_TRANSLATE_NOOP("t7::CommandCatalog", "Allows editing of parked cars, dustbins etc."),
     QT_TRANSLATE_NOOP("t7::CommandCatalog", "Object Edit Mode"), nullptr, "mode-object"},
    {C::RouteEditMode, "RouteEditMode",
     QT_TRANSLATE_NOOP("t7::CommandCatalog", "&Route Edit Mode"), "Ctrl+3",
     QT_TRANSLATE_NOOP("t7::CommandCatalog", "Allows editing of the routes to be taken by police."),
     QT_TRANSLATE_NOOP("t7::CommandCatalog", "Route Edit Mode"), nullptr, "mode-route"},
    {C::PaintEditMode, "PaintEditMode",
     QT_TRANSLATE_NOOP("t7::CommandCatalog", "&Paint Mode"), "Ctrl+4",
     QT_TRANSLATE_NOOP("t7::CommandCatalog", "Paints the current tiles onto the faces you click "
                                             "or drag over"),
     QT_TRANSLATE_NOOP("t7::CommandCatalog", "Paint Mode"), nullptr, "mode-paint"},

    {C::ScrollUp, "ScrollUp",
     QT_TRANSLATE_NOOP("t7::CommandCatalog", "Scroll Up"), "Up",
     QT_TRANSLATE_NOOP("t7::CommandCatalog", "Scrolls the map vertically up"),
     QT_TRANSLATE_NOOP("t7::CommandCatalog", "Scroll Up"), nullptr, "scroll-up"},
    {C::ScrollDown, "ScrollDown",
     QT_TRANSLATE_NOOP("t7::CommandCatalog", "Scroll Down"), "Down",
     QT_TRANSLATE_NOOP("t7::CommandCatalog", "Scrolls the map vertically down"),
     QT_TRANSLATE_NOOP("t7::CommandCatalog", "Scroll Down"), nullptr, "scroll-down"},
    {C::ScrollLeft, "ScrollLeft",
     QT_TRANSLATE_NOOP("t7::CommandCatalog", "Scroll Left"), "Left",
     QT_TRANSLATE_NOOP("t7::CommandCatalog", "Scrolls the map horizontally left"),
     QT_TRANSLATE_NOOP("t7::CommandCatalog", "Scroll Left"), nullptr, "scroll-left"},
    {C::ScrollRight, "ScrollRight",
     QT_TRANSLATE_NOOP("t7::CommandCatalog", "Scroll Right"), "Right",
     QT_TRANSLATE_NOOP("t7::CommandCatalog", "Scrolls the map horizontally right"),
     QT_TRANSLATE_NOOP("t7::CommandCatalog", "Scroll Right"), nullptr, "scroll-right"},
    {C::MoveDown, "MoveDown",
     QT_TRANSLATE_NOOP("t7::CommandCatalog", "Move Down"), "+; =; Shift++",
     QT_TRANSLATE_NOOP("t7::CommandCatalog", "Moves towards the ground"),
     QT_TRANSLATE_NOOP("t7::CommandCatalog", "Move Down"), nullptr, "move-down"},
    {C::MoveUp, "MoveUp",
     QT_TRANSLATE_NOOP("t7::CommandCatalog", "Move Up"), "-",
     QT_TRANSLATE_NOOP("t7::CommandCatalog", "Moves away from the ground"),
     QT_TRANSLATE_NOOP("t7::CommandCatalog", "Move Up"), nullptr, "move-up"},
    {C::DrawMoreCubes, "DrawMoreCubes",
     QT_TRANSLATE_NOOP("t7::CommandCatalog", "Draw More Cubes"), "Ctrl+=; Ctrl++",
     QT_TRANSLATE_NOOP("t7::CommandCatalog", "Draws more of the map"),
     QT_TRANSLATE_NOOP("t7::CommandCatalog", "Draw More Cubes"), nullptr, "cubes-more"},
    {C::DrawFewerCubes, "DrawFewerCubes",
     QT_TRANSLATE_NOOP("t7::CommandCatalog", "Draw Fewer Cubes"), "Ctrl+-",
     QT_TRANSLATE_NOOP("t7::CommandCatalog", "Draws less of the map"),
     QT_TRANSLATE_NOOP("t7::CommandCatalog", "Draw Fewer Cubes"), nullptr, "cubes-fewer"},
    {C::RotateZPlus, "RotateZPlus",
     QT_TRANSLATE_NOOP("t7::CommandCatalog", "Rotate viewpoint Z+"), "]",
     QT_TRANSLATE_NOOP("t7::CommandCatalog", "Rotates your viewpoint around the Z axis"),
     QT_TRANSLATE_NOOP("t7::CommandCatalog", "Rotate viewpoint Z+"), nullptr, "rotate-z-plus"},
    {C::RotateZMinus, "RotateZMinus",
     QT_TRANSLATE_NOOP("t7::CommandCatalog", "Rotate viewpoint Z-"), "[",
     QT_TRANSLATE_NOOP("t7::CommandCatalog", "Rotates your viewpoint around the Z axis"),
     QT_TRANSLATE_NOOP("t7::CommandCatalog", "Rotate viewpoint Z-"), nullptr, "rotate-z-minus"},
    {C::RotateXPlus, "RotateXPlus",
     QT_TRANSLATE_NOOP("t7::CommandCatalog", "Rotate viewpoint X+"), "PgUp",
     QT_TRANSLATE_NOOP("t7::CommandCatalog", "Rotates your viewpoint around the X axis"),
     QT_TRANSLATE_NOOP("t7::CommandCatalog", "Rotate viewpoint X+"), nullptr, "rotate-x-plus"},
    {C::RotateXMinus, "RotateXMinus",
     QT_TRANSLATE_NOOP("t7::CommandCatalog", "Rotate viewpoint X-"), "PgDown",
     QT_TRANSLATE_NOOP("t7::CommandCatalog", "Rotates your viewpoint around the X axis"),
     QT_TRANSLATE_NOOP("t7::CommandCatalog", "Rotate viewpoint X-"), nullptr, "rotate-x-minus"},
    {C::RotateYPlus, "RotateYPlus",
     QT_TRANSLATE_NOOP("t7::CommandCatalog", "Rotate viewpoint Y+"), ".",
     QT_TRANSLATE_NOOP("t7::CommandCatalog", "Rotates your viewpoint around the Y axis"),
     QT_TRANSLATE_NOOP("t7::CommandCatalog", "Rotate viewpoint Y+"), nullptr, "rotate-y-plus"},
    {C::RotateYMinus, "RotateYMinus",
     QT_TRANSLATE_NOOP("t7::CommandCatalog", "Rotate viewpoint Y-"), ",",
     QT_TRANSLATE_NOOP("t7::CommandCatalog", "Rotates your viewpoint around the Y axis"),
     QT_TRANSLATE_NOOP("t7::CommandCatalog", "Rotate viewpoint Y-"), nullptr, "rotate-y-minus"},
    {C::ResetView, "ResetView",
     QT_TRANSLATE_NOOP("t7::CommandCatalog", "Reset View"), "Home",
     QT_TRANSLATE_NOOP("t7::CommandCatalog", "Resets your view to normal Zant style"),
     QT_TRANSLATE_NOOP("t7::CommandCatalog", "Reset View"), nullptr, "reset-view"},

    {C::SelectionUp, "SelectionUp",
     QT_TRANSLATE_NOOP("t7::CommandCatalog", "Selection Up"), "Shift+Up",
     QT_TRANSLATE_NOOP("t7::CommandCatalog", "Moves the selection up"),
     QT_TRANSLATE_NOOP("t7::CommandCatalog", "Selection Up"), nullptr, "selection-up"},
    {C::SelectionDown, "SelectionDown",
     QT_TRANSLATE_NOOP("t7::CommandCatalog", "Selection Down"), "Shift+Down",
     QT_TRANSLATE_NOOP("t7::CommandCatalog", "Moves the selection down"),
     QT_TRANSLATE_NOOP("t7::CommandCatalog", "Selection Down"), nullptr, "selection-down"},
    {C::SelectionLeft, "SelectionLeft",
     QT_TRANSLATE_NOOP("t7::CommandCatalog", "Selection Left"), "Shift+Left",
     QT_TRANSLATE_NOOP("t7::CommandCatalog", "Moves the selection left"),
     QT_TRANSLATE_NOOP("t7::CommandCatalog", "Selection Left"), nullptr, "selection-left"},
    {C::SelectionRight, "SelectionRight",
     QT_TRANSLATE_NOOP("t7::CommandCatalog", "Selection Right"), "Shift+Right",
     QT_TRANSLATE_NOOP("t7::CommandCatalog", "Moves the selection right"),
     QT_TRANSLATE_NOOP("t7::CommandCatalog", "Selection Right"), nullptr, "selection-right"},
    {C::RaiseSelection, "RaiseSelection",
     QT_TRANSLATE_NOOP("t7::CommandCatalog", "Raise Selection"), "Shift+PgUp",
     QT_TRANSLATE_NOOP("t7::CommandCatalog", "Raises the selection"),
     QT_TRANSLATE_NOOP("t7::CommandCatalog", "Raise Selection"), nullptr, "selection-raise"},
    {C::LowerSelection, "LowerSelection",
     QT_TRANSLATE_NOOP("t7::CommandCatalog", "Lower Selection"), "Shift+PgDown",
     QT_TRANSLATE_NOOP("t7::CommandCatalog", "Lowers the selection"),
     QT_TRANSLATE_NOOP("t7::CommandCatalog", "Lower Selection"), nullptr, "selection-lower"},

    {C::AddObject, "AddObject",
     QT_TRANSLATE_NOOP("t7::CommandCatalog", "Add &Object"), "",
     QT_TRANSLATE_NOOP("t7::CommandCatalog", "Add a new object here"),
     QT_TRANSLATE_NOOP("t7::CommandCatalog", "Add Object"), nullptr, nullptr},
    {C::AddCar, "AddCar",
     QT_TRANSLATE_NOOP("t7::CommandCatalog", "Add &Car"), "",
     QT_TRANSLATE_NOOP("t7::CommandCatalog", "Add a new car here"),
     QT_TRANSLATE_NOOP("t7::CommandCatalog", "Add Car"), nullptr, nullptr},
    {C::ObjectProperties, "ObjectProperties",
     QT_TRANSLATE_NOOP("t7::CommandCatalog", "&Properties"), "",
     QT_TRANSLATE_NOOP("t7::CommandCatalog", "Edit the properties of this object"),
     QT_TRANSLATE_NOOP("t7::CommandCatalog", "Object Properties"), nullptr, nullptr},
    {C::DeleteObject, "DeleteObject",
     QT_TRANSLATE_NOOP("t7::CommandCatalog", "&Delete Object"), "",
     QT_TRANSLATE_NOOP("t7::CommandCatalog", "Delete this object"),
     QT_TRANSLATE_NOOP("t7::CommandCatalog", "Delete Object"), nullptr, nullptr},

    {C::NextPane, "NextPane",
     QT_TRANSLATE_NOOP("t7::CommandCatalog", "Ne&xt Pane"), "F6",
     QT_TRANSLATE_NOOP("t7::CommandCatalog", "Switch to the next window pane"),
     QT_TRANSLATE_NOOP("t7::CommandCatalog", "Next Pane"), nullptr, nullptr},
    {C::PrevPane, "PrevPane",
     QT_TRANSLATE_NOOP("t7::CommandCatalog", "Pre&vious Pane"), "Shift+F6",
     QT_TRANSLATE_NOOP("t7::CommandCatalog", "Switch back to the previous window pane"),
     QT_TRANSLATE_NOOP("t7::CommandCatalog", "Previous Pane"), nullptr, nullptr},
};
// clang-format on

static_assert(std::size(kEntries) == size_t(CommandId::Count), "one entry per command");

// Compares each entry's id with its own index, at compile time. It is what allows Of to index the
// table instead of searching it. FileNew stands first and so must be CommandId(0), FileOpen must
// be CommandId(1), and so on. If those two rows were swapped, i = 0 would meet the id of FileOpen,
// which is not CommandId(0), and the result would be false. A new command must therefore be put at
// the same position in the enum and in the table.
constexpr bool InIdOrder() {
    // The size assertion above already ties the number of rows to CommandId::Count, so walking the
    // rows also covers the ids from 0 to Count - 1. The count alone would not be enough: a table
    // with one id given twice and another left out has the right size but fails here.
    for (size_t i = 0; i < std::size(kEntries); ++i)
        if (kEntries[i].id != CommandId(i))
            return false;
    // Reached only when no row is out of place. That also rules out duplicates, since an id can
    // equal the index of one row only.
    return true;
}
// A misplaced row stops the build here. Without this check it would compile and give a command the
// text, keys and icon of its neighbour.
static_assert(InIdOrder(), "entries in the order of CommandId");

// Picks the icon from the two optional names of an entry, which gives four cases. With both, as
// for FileNew, the desktop theme's icon wins and the built-in one stands in for it. With only a
// built-in name, as for ViewMiniMap, that one is used. With only a theme name, as for FileSaveAs,
// the result is null if the theme lacks it. With neither, as for Layer0, the icon is null.
QIcon IconFor(const Entry& entry) {
    // The name is the bare file name: "minimap" becomes ":/icons/minimap.svg". The leading colon
    // makes it a path into the compiled-in resources, so they have to be registered before the
    // icon can be found. A null name is tested first because it would otherwise produce a path
    // with no file name in it.
    QIcon own = entry.icon
                    ? PaletteSvgIconEngine::Icon(QStringLiteral(":/icons/%1.svg").arg(entry.icon))
                    : QIcon();
    // The second argument is what Qt returns when the current icon theme has no icon of this name,
    // or when there is no theme at all. It may itself be null, and then the command simply has no
    // picture.
    if (entry.themeIcon)
        return QIcon::fromTheme(entry.themeIcon, own);
    // Entries without a theme name end here, so their look does not depend on the desktop's icon
    // theme. A null icon is a valid result: Qt then shows the action by its text.
    return own;
}

} // namespace

// Gives the row of one command in constant time. The reference points into a constant table that
// lives as long as the program, so callers may keep it. The texts in the row are the untranslated
// source strings, with the mnemonic ampersands still in the menu text; they need Translated before
// they are shown.
const CommandCatalog::Entry& CommandCatalog::Of(CommandId id) {
    // The index is right only because of the two assertions above, on the size and on the order.
    // The id must be that of a real command: there is no range check, and CommandId::Count, the
    // number of rows, is already one past the last of them.
    return kEntries[size_t(id)];
}

// Makes the icon files reachable under their resource paths. ApplyTo calls it itself, so a
// separate call is needed only by code that wants the resources without, or before, filling a
// table. Calling it again does nothing more.
void CommandCatalog::LoadResources() {
    InitFrameResources();
}

// Looks a catalog text up in the translators installed at the moment of the call and returns the
// text itself when none of them has it. The result is a copy in the language of that moment: text
// already set on an action does not change when a translator is installed later.
QString CommandCatalog::Translated(const char* text) {
    // The context has to be the same string as the one in the QT_TRANSLATE_NOOP marks of the
    // table. Those marks only let the translation tools collect the literals and leave them as
    // they are at run time, so the lookup happens here. With a differing context no translation
    // would be found, and the source text would appear without any error.
    return QCoreApplication::translate(TranslationContext, text);
}

// Copies the catalog into the actions of table: names, texts, keys, help and icons. It sets these
// properties outright and keeps nothing of their earlier values, so a second call, for instance
// after a translator was installed, renews the texts but also puts the catalog's shortcuts back.
// It does not touch whether an action is enabled or checked, nor what it does when triggered.
void CommandCatalog::ApplyTo(CommandTable& table) {
    // Comes before the loop because IconFor builds paths into these resources.
    LoadResources();
    // By the assertions on the table, this visits each command exactly once, in the order of
    // CommandId.
    for (const Entry& entry : kEntries) {
        // The pointer is used without a test, so table must have an action for every id in the
        // catalog before this is called.
        QAction* action = table.Action(entry.id);
        // The short name without mnemonic or dots. It is translated once and serves three places
        // below: the icon text, the tooltip and the heading of the What's This text.
        const QString toolTip = Translated(entry.toolTip);
        // The full sentence, shared by the status tip and the body of the What's This text.
        const QString prompt = Translated(entry.prompt);
        // The name is deliberately not translated, so that an action can be found by it in any
        // language.
        action->setObjectName(entry.name);
        // The menu text keeps its ampersand, which marks the access key: "&New" is shown as New
        // with the N underlined. A translation may place it at another letter.
        action->setText(Translated(entry.text));
        // Left unset, Qt would derive this from the menu text by dropping the ampersand and the
        // dots. Setting it lets a toolbar button carry the catalog's own wording, which can
        // differ: "Toggle Mini-Map" here against "Mini-map" in the menu.
        action->setIconText(toolTip);
        // The string is a list separated by a semicolon and a space, in Qt's portable notation,
        // which does not depend on the user's language. "Ctrl+Z; Alt+Backspace" gives two
        // shortcuts, and "+; =; Shift++" gives three. The order matters: the first is the primary
        // one, which menus show and which the tooltip below names. An alternative key therefore
        // belongs at the end of its list.
        action->setShortcuts(QKeySequence::listFromString(entry.shortcuts));
        // Qt sends this to the window's status bar while the pointer is over the action in a menu
        // or toolbar.
        action->setStatusTip(prompt);
        // The tooltip names the command's key, as the toolbar shows it.
        const QList<QKeySequence> keys = action->shortcuts();
        // Only the first key is named, so EditUndo reads "Undo (Ctrl+Z)" and its second key stays
        // unmentioned. The native format spells keys the way the platform does, unlike the
        // portable strings in the table. The test for an empty list is needed because first() may
        // not be called on one. Both values go into a single arg call, which fills the two places
        // in one pass, so a percent sign in the first cannot be taken for a place marker.
        action->setToolTip(keys.isEmpty()
                               ? toolTip
                               : QStringLiteral("%1 (%2)").arg(
                                     toolTip, keys.first().toString(QKeySequence::NativeText)));
        // Shown as rich text: for FileNew, New in bold with "Create a new document" on the line
        // below. The two strings are inserted without escaping, so tooltips and prompts,
        // translated ones included, must not contain angle brackets or ampersands meant literally.
        action->setWhatsThis(QStringLiteral("<b>%1</b><br>%2").arg(toolTip, prompt));
        // For an entry with no icon names this sets a null icon, which also clears one the action
        // may have had before.
        action->setIcon(IconFor(entry));
    }
}

} // namespace t7
