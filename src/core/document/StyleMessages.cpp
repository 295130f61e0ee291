// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/document/StyleMessages.h"

#include "core/document/DocumentUi.h"
#include "core/text/UiText.h"

namespace t7 {

// Counts messages as they arrive: the first three go straight to the user interface, later ones
// wait in a list that one closing call shows together and empties.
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
    // The count is not reset, so a message arriving after this is held back for another call.
    m_heldBack.clear();
    const UiText text =
        count == 1 ? T7_TR("t7::StyleMessages", "1 more problem in this style file")
                   : T7_TR("t7::StyleMessages", "%1 more problems in this style file").Arg(count);
    m_ui.ShowDetailedMessage(m_ui.Shown(text), details, DocumentUi::Icon::Warning);
}

} // namespace t7
