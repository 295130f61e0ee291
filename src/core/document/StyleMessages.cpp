// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/document/StyleMessages.h"

#include "core/document/DocumentUi.h"

namespace t7 {

// Passes the first three messages straight to a warning box and holds later ones in order until
// Finish joins them, one to a line: five messages give three boxes and then "2 more problems".
void StyleMessages::Message(const std::string& text) {
    if (m_count++ < ShownOneByOne)
        m_ui.ShowMessage(text, DocumentUi::Icon::Warning);
    else
        m_heldBack.push_back(text);
}

void StyleMessages::Finish() {
    if (m_heldBack.empty())
        return;
    const size_t count = m_heldBack.size();
    std::string details;
    for (const std::string& text : m_heldBack)
        details += text + "\n";
    // Emptied before the box is shown, so a second call finds nothing to show.
    m_heldBack.clear();
    m_ui.ShowDetailedMessage(std::to_string(count) +
                                 (count == 1 ? " more problem" : " more problems") +
                                 " in this style file",
                             details, DocumentUi::Icon::Warning);
}

} // namespace t7
