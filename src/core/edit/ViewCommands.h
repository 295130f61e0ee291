// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "core/document/CommandIds.h"
#include "core/edit/ViewState.h"

#include <optional>
#include <span>

namespace t7 {

// What a view command did to the viewing state.
enum class ViewCommandEffect {
    NotHandled, // not a command of the viewing state; nothing changed
    Redraw,     // the drawn picture changed
    ModeOnly,   // only the edit mode changed; nothing to redraw
};

// The map view's navigation, layer, object display and edit mode commands as changes of a
// viewing state, with their check marks and the information texts they offer once a run.
class ViewCommands {
public:
    static constexpr float RotationStep = 10.0f;
    static constexpr float ScrollStep = 1.0f;
    static constexpr float MoveStep = 0.5f;
    static constexpr int MinCubesDrawn = 2;
    static constexpr int MaxCubesDrawn = 256;

    // An angle after a step: above 360 loses 360, then below 0 gains 360, so 360 itself stays.
    static float WrapRotation(float degrees);

    // Carries out command id on view when it is one of the commands in StateCommands().
    static ViewCommandEffect Apply(CommandId id, ViewState& view);

    // The check mark of a command whose mark follows view (layers, Show Objects, the edit modes);
    // nothing for every other command.
    static std::optional<bool> Checked(CommandId id, const ViewState& view);

    // The information text (an InfoTexts id) a command offers the first time it is used in a
    // run; 0 for none.
    static int InformationText(CommandId id);

    // Every command Apply carries out.
    static std::span<const CommandId> StateCommands();
};

} // namespace t7
