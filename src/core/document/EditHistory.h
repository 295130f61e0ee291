// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "core/document/MapEdit.h"

#include <cstddef>
#include <optional>
#include <string>
#include <vector>

namespace t7 {

class CityMap;

// The steps a map went through, each a made edit with its name, to take back and make again in
// turn; it also knows which step the map was saved at, and keeps to a number of steps and of
// bytes by forgetting the oldest ones.
class EditHistory {
public:
    // A step's name is an English text its caller marks for translation under this context
    // ("Cube Edit"); the Edit menu shows it translated.
    static constexpr const char* TranslationContext = "t7::EditHistory";
    static constexpr size_t DefaultStepLimit = 200;
    static constexpr size_t DefaultByteLimit = size_t(256) << 20;

    // Keeps at most stepLimit steps (at least one) and, beyond the newest step, no more than
    // byteLimit bytes of them.
    explicit EditHistory(size_t stepLimit = DefaultStepLimit, size_t byteLimit = DefaultByteLimit);

    // No steps; the map as it is now is the clean one.
    void Clear();

    // Adds edit, already made on the map, as the newest step: the steps that had been taken back
    // are dropped, and then the oldest ones while the limits are passed. The edit is packed;
    // an edit that changes nothing after packing adds no step and drops nothing.
    void Push(MapEdit edit, std::string name);

    bool CanUndo() const { return m_current > 0; }
    bool CanRedo() const { return m_current < m_steps.size(); }
    // The name of the step Undo (Redo) would take back (make again); empty when there is none.
    const std::string& UndoName() const;
    const std::string& RedoName() const;
    // The edit Undo would take back (Redo would make again); null when there is none.
    const MapEdit* UndoEdit() const;
    const MapEdit* RedoEdit() const;

    // Takes the newest step made back from map (makes the oldest step taken back again). False,
    // with map and the history unchanged, when there is none or its edit does not fit map.
    bool Undo(CityMap& map);
    bool Redo(CityMap& map);

    // Whether the map is at the clean step: the one last saved, loaded or made new.
    bool IsClean() const { return m_clean == m_current; }
    void SetClean() { m_clean = m_current; }
    // No step is clean any more: the map has changed in a way the history does not hold.
    void ForgetClean() { m_clean.reset(); }

    size_t StepCount() const { return m_steps.size(); }
    // How many steps are made: the ones Undo can take back.
    size_t CurrentStep() const { return m_current; }
    // What the steps hold in memory.
    size_t ByteCost() const { return m_bytes; }

private:
    struct Step {
        MapEdit edit;
        std::string name;
        size_t bytes = 0;
    };
    void DropOldest(size_t count);

    size_t m_stepLimit;
    size_t m_byteLimit;
    std::vector<Step> m_steps;
    size_t m_current = 0;
    std::optional<size_t> m_clean = 0;
    size_t m_bytes = 0;
};

} // namespace t7
