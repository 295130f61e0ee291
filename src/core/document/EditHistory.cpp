// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/document/EditHistory.h"

#include <algorithm>

namespace t7 {

namespace {

// Keeps edits in one vector split by m_current: steps below it are made on the map, steps from it
// on have been taken back. A push cuts off the second part, appends the new step and then trims
// the oldest, while undo and redo only move the split. m_clean counts in the same positions and
// m_bytes sums the stored sizes, so code that removes steps must correct both.
const std::string NoName;

} // namespace

EditHistory::EditHistory(size_t stepLimit, size_t byteLimit)
    : m_stepLimit(std::max<size_t>(stepLimit, 1)), m_byteLimit(byteLimit) {}

void EditHistory::Clear() {
    std::vector<Step>().swap(m_steps);
    m_current = 0;
    m_clean = 0;
    m_bytes = 0;
}

void EditHistory::Push(MapEdit edit, std::string name) {
    edit.Pack();
    // This test stands before the cut below, so an edit that changes nothing leaves the redo steps
    // alone.
    if (edit.IsEmpty())
        return;
    // The steps taken back can no longer be made again, the clean one among them.
    if (m_clean && *m_clean > m_current)
        m_clean.reset();
    for (size_t i = m_current; i < m_steps.size(); ++i)
        m_bytes -= m_steps[i].bytes;
    m_steps.erase(m_steps.begin() + std::ptrdiff_t(m_current), m_steps.end());

    // Measured before the moves on the next line empty edit and name.
    const size_t bytes = edit.ByteCost() + sizeof(Step) + name.capacity();
    m_steps.push_back(Step{std::move(edit), std::move(name), bytes});
    m_bytes += bytes;
    m_current = m_steps.size();

    size_t drop = 0;
    size_t kept = m_bytes;
    // With a limit of 200, the 201st step drops one. The newest step stays even if it alone passes
    // the byte limit.
    while (m_steps.size() - drop > 1 && (m_steps.size() - drop > m_stepLimit || kept > m_byteLimit))
        kept -= m_steps[drop++].bytes;
    DropOldest(drop);
}

void EditHistory::DropOldest(size_t count) {
    if (count == 0)
        return;
    for (size_t i = 0; i < count; ++i)
        m_bytes -= m_steps[i].bytes;
    m_steps.erase(m_steps.begin(), m_steps.begin() + std::ptrdiff_t(count));
    m_current -= count;
    if (m_clean) {
        // Dropping one step turns clean position 3 into 2; position 0 lay before the dropped step
        // and can no longer be reached.
        if (*m_clean < count)
            m_clean.reset();
        else
            *m_clean -= count;
    }
}

const std::string& EditHistory::UndoName() const {
    return CanUndo() ? m_steps[m_current - 1].name : NoName;
}

const std::string& EditHistory::RedoName() const {
    return CanRedo() ? m_steps[m_current].name : NoName;
}

const MapEdit* EditHistory::UndoEdit() const {
    return CanUndo() ? &m_steps[m_current - 1].edit : nullptr;
}

const MapEdit* EditHistory::RedoEdit() const {
    return CanRedo() ? &m_steps[m_current].edit : nullptr;
}

bool EditHistory::Undo(CityMap& map) {
    if (!CanUndo() || !m_steps[m_current - 1].edit.RevertOn(map))
        return false;
    --m_current;
    return true;
}

bool EditHistory::Redo(CityMap& map) {
    if (!CanRedo() || !m_steps[m_current].edit.ApplyTo(map))
        return false;
    ++m_current;
    return true;
}

} // namespace t7
