// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/edit/ViewCommands.h"

#include "core/document/InfoTexts.h"

#include <array>

namespace t7 {

namespace {

// Turns view commands into changes of a ViewState and tells the caller whether to redraw. Apply
// and Checked both try LayerOf first and then switch on the remaining ids, so a layer's toggle and
// its check mark use the same flag. The class keeps no state of its own; what changes lives in the
// ViewState passed in. This list and the cases of Apply have to name the same commands, so a new
// one goes into both.
constexpr std::array kStateCommands{
    CommandId::ScrollUp,       CommandId::ScrollDown,
    CommandId::ScrollLeft,     CommandId::ScrollRight,
    CommandId::MoveDown,       CommandId::MoveUp,
    CommandId::RotateXPlus,    CommandId::RotateXMinus,
    CommandId::RotateYPlus,    CommandId::RotateYMinus,
    CommandId::RotateZPlus,    CommandId::RotateZMinus,
    CommandId::DrawMoreCubes,  CommandId::DrawFewerCubes,
    CommandId::ResetView,      CommandId::Layer0,
    CommandId::Layer1,         CommandId::Layer2,
    CommandId::Layer3,         CommandId::Layer4,
    CommandId::Layer5,         CommandId::ShowAllLayers,
    CommandId::ShowObjects,    CommandId::MapEditMode,
    CommandId::ObjectEditMode, CommandId::RouteEditMode,
    CommandId::PaintEditMode,  CommandId::ViewTintSelection,
};

// LayerOf subtracts ids, so the six layer ids have to be consecutive; another id put between them
// would widen the distance and stop the build here.
static_assert(int(CommandId::Layer5) - int(CommandId::Layer0) == 5, "layer commands in order");

// The layer a Layer n command toggles, or -1.
int LayerOf(CommandId id) {
    // Layer3 gives 3. An id before Layer0 gives a negative number and one past Layer5 gives 6 or
    // more, and both end as -1.
    const int n = int(id) - int(CommandId::Layer0);
    return n >= 0 && n < 6 ? n : -1;
}

// Wrapping after every step keeps the angle within the one turn that WrapRotation can correct.
void Rotate(float& angle, float step) {
    angle = ViewCommands::WrapRotation(angle + step);
}

} // namespace

// Corrects by one turn at most, which is enough for a step of 10 from an angle in 0..360: 355 + 10
// becomes 5, and 0 - 10 becomes 350. A larger excess stays out of range, as 800 becomes 440.
float ViewCommands::WrapRotation(float degrees) {
    if (degrees > 360.0f)
        degrees -= 360.0f;
    if (degrees < 0.0f)
        degrees += 360.0f;
    return degrees;
}

ViewCommandEffect ViewCommands::Apply(CommandId id, ViewState& view) {
    // A layer found here is 0..5, which matches the six flags of layerHidden.
    if (const int layer = LayerOf(id); layer >= 0) {
        view.layerHidden[size_t(layer)] = !view.layerHidden[size_t(layer)];
        return ViewCommandEffect::Redraw;
    }
    switch (id) {
    case CommandId::ScrollUp:
        view.cameraY -= ScrollStep;
        break;
    case CommandId::ScrollDown:
        view.cameraY += ScrollStep;
        break;
    case CommandId::ScrollLeft:
        view.cameraX -= ScrollStep;
        break;
    case CommandId::ScrollRight:
        view.cameraX += ScrollStep;
        break;
    case CommandId::MoveDown:
        // A more negative cameraZ is farther away, so adding the step brings the camera nearer: -5
        // becomes -4.5.
        view.cameraZ += MoveStep;
        break;
    case CommandId::MoveUp:
        view.cameraZ -= MoveStep;
        break;
    case CommandId::RotateXPlus:
        Rotate(view.rotationX, RotationStep);
        break;
    case CommandId::RotateXMinus:
        Rotate(view.rotationX, -RotationStep);
        break;
    case CommandId::RotateYPlus:
        Rotate(view.rotationY, RotationStep);
        break;
    case CommandId::RotateYMinus:
        Rotate(view.rotationY, -RotationStep);
        break;
    case CommandId::RotateZPlus:
        Rotate(view.rotationZ, RotationStep);
        break;
    case CommandId::RotateZMinus:
        Rotate(view.rotationZ, -RotationStep);
        break;
    case CommandId::DrawMoreCubes:
        // Rows and columns are limited separately, so one can go on growing after the other has
        // reached 256. At both limits nothing changes, yet the result is still Redraw.
        if (view.rowsDrawn < MaxCubesDrawn)
            ++view.rowsDrawn;
        if (view.columnsDrawn < MaxCubesDrawn)
            ++view.columnsDrawn;
        break;
    case CommandId::DrawFewerCubes:
        if (view.rowsDrawn > MinCubesDrawn)
            --view.rowsDrawn;
        if (view.columnsDrawn > MinCubesDrawn)
            --view.columnsDrawn;
        break;
    case CommandId::ResetView:
        // The camera's x and y, the selection, the edit mode, object display and the tint keep
        // their values.
        view.ResetView();
        break;
    case CommandId::ShowAllLayers:
        view.layerHidden.fill(false);
        break;
    case CommandId::ShowObjects:
        view.showObjects = !view.showObjects;
        break;
    case CommandId::MapEditMode:
        view.editMode = EditMode::Map;
        // The mode commands return at once, because a break would lead to the Redraw at the end.
        return ViewCommandEffect::ModeOnly;
    case CommandId::ObjectEditMode:
        view.editMode = EditMode::Object;
        return ViewCommandEffect::ModeOnly;
    case CommandId::RouteEditMode:
        view.editMode = EditMode::Route;
        return ViewCommandEffect::ModeOnly;
    case CommandId::PaintEditMode:
        view.editMode = EditMode::Paint;
        return ViewCommandEffect::ModeOnly;
    case CommandId::ViewTintSelection:
        view.tintSelection = !view.tintSelection;
        break;
    default:
        // The view is still untouched here, so the caller can offer the id to another handler.
        return ViewCommandEffect::NotHandled;
    }
    return ViewCommandEffect::Redraw;
}

std::optional<bool> ViewCommands::Checked(CommandId id, const ViewState& view) {
    // The flag says hidden while the mark says shown, hence the negation.
    if (const int layer = LayerOf(id); layer >= 0)
        return !view.layerHidden[size_t(layer)];
    switch (id) {
    case CommandId::ShowObjects:
        return view.showObjects;
    // The four mode commands compare against the same field, so checking one mode unchecks the one
    // before.
    case CommandId::MapEditMode:
        return view.editMode == EditMode::Map;
    case CommandId::ObjectEditMode:
        return view.editMode == EditMode::Object;
    case CommandId::RouteEditMode:
        return view.editMode == EditMode::Route;
    case CommandId::PaintEditMode:
        return view.editMode == EditMode::Paint;
    case CommandId::ViewTintSelection:
        return view.tintSelection;
    default:
        // No value means the command has no mark to follow, which differs from false, an unchecked
        // one.
        return std::nullopt;
    }
}

// Depends on the id alone and does not remember earlier calls, so the caller has to keep track of
// which texts were already offered.
int ViewCommands::InformationText(CommandId id) {
    switch (id) {
    case CommandId::ViewMiniMap:
        return InfoTexts::MiniMap;
    case CommandId::ViewSelector:
        return InfoTexts::Selector;
    case CommandId::ViewCubeEditor:
        return InfoTexts::CubeEdit;
    case CommandId::ObjectEditMode:
        return InfoTexts::ObjectEdit;
    default:
        return 0;
    }
}

std::span<const CommandId> ViewCommands::StateCommands() {
    // The array has static storage, so the returned span stays valid while the program runs.
    return kStateCommands;
}

} // namespace t7
