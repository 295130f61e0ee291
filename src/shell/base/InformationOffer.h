// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "core/document/CommandIds.h"

#include <array>
#include <cstddef>

namespace t7 {

class DocumentUi;

// The information texts that commands (an edit mode, a tool window) offer the first time they
// are used: each command shows its text once in the life of this object.
class InformationOffer {
public:
    // Shows the information text of id through ui unless id offered it before; nothing for a
    // command without one.
    void Offer(CommandId id, DocumentUi& ui);

private:
    std::array<bool, size_t(CommandId::Count)> m_offered{};
};

} // namespace t7
