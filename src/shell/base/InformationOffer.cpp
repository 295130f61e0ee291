// SPDX-License-Identifier: GPL-3.0-or-later
#include "shell/base/InformationOffer.h"

#include "core/document/DocumentUi.h"
#include "core/edit/ViewCommands.h"

namespace t7 {

// Shows a command's information text at most once, marking it offered before the text appears so
// that a nested call returns at once.
void InformationOffer::Offer(CommandId id, DocumentUi& ui) {
    bool& offered = m_offered[size_t(id)];
    if (offered)
        return;
    offered = true;
    if (const int textId = ViewCommands::InformationText(id))
        ui.ShowInformation(textId);
}

} // namespace t7
