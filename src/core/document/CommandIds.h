// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

namespace t7 {

// Every command of the menus, toolbars, keys and the object menu.
enum class CommandId {
    // File
    FileNew,
    FileOpen,
    FileSave,
    FileSaveAs,
    FileExport,
    FilePrint,
    FilePrintPreview,
    FilePrintSetup,
    FileExit,
    // Edit
    EditUndo,
    EditRedo,
    EditCut,
    EditCopy,
    EditPaste,
    EditFindReplaceTiles,
    EditBuildUp,
    EditDigDown,
    // Tools
    ToolsAutoSlope,
    ToolsGovernmentBuildings, // never handled: always greyed
    ToolsCheckMap,
    // View: bars and tool windows
    ViewToolbar,
    ViewMiscToolbar,
    ViewStatusBar,
    ViewMiniMap,
    ViewCubeEditor,
    ViewSelector,
    ViewTiles,
    ViewTintSelection,
    // View > Map: layers
    Layer0,
    Layer1,
    Layer2,
    Layer3,
    Layer4,
    Layer5,
    ShowAllLayers,
    // Help
    HelpTopics,
    HelpContext,
    AppAbout,
    // Main toolbar: objects and edit modes
    ShowObjects,
    MapEditMode,
    ObjectEditMode,
    RouteEditMode,
    PaintEditMode,
    // Misc toolbar: navigation
    ScrollUp,
    ScrollDown,
    ScrollLeft,
    ScrollRight,
    MoveDown,
    MoveUp,
    DrawMoreCubes,
    DrawFewerCubes,
    RotateZPlus,
    RotateZMinus,
    RotateXPlus,
    RotateXMinus,
    RotateYPlus,
    RotateYMinus,
    ResetView,
    // Misc toolbar: selection moves
    SelectionUp,
    SelectionDown,
    SelectionLeft,
    SelectionRight,
    RaiseSelection,
    LowerSelection,
    // Object menu
    AddObject,
    AddCar,
    ObjectProperties,
    DeleteObject,
    // Panes (F6 / Shift+F6); the frame has one pane
    NextPane,
    PrevPane,

    Count
};

} // namespace t7
