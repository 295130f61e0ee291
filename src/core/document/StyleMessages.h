// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "core/style/MessageSink.h"

#include <cstddef>
#include <string>
#include <vector>

namespace t7 {

class DocumentUi;

// Shows what the style reader reports: the first few messages each in its own OK box, as they
// come, and the rest gathered into one last box with the list in its details, so that a broken
// file cannot open a box for every bad record.
class StyleMessages final : public MessageSink {
public:
    static constexpr size_t ShownOneByOne = 3;

    explicit StyleMessages(DocumentUi& ui) : m_ui(ui) {}
    StyleMessages(const StyleMessages&) = delete;
    StyleMessages& operator=(const StyleMessages&) = delete;

    void Message(const std::string& text) override;
    // Shows the gathered box, if any message was held back; call once the load is over.
    void Finish();

private:
    DocumentUi& m_ui;
    size_t m_count = 0;
    std::vector<std::string> m_heldBack;
};

} // namespace t7
