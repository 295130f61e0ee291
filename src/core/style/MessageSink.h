// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <string>
#include <vector>

namespace t7 {

// Receives the messages a core operation would show the user in an OK-only message box.
class MessageSink {
public:
    virtual ~MessageSink() = default;
    virtual void Message(const std::string& text) = 0;
};

// Keeps every message, in order; for tests and for callers that show them later.
class CollectingMessages final : public MessageSink {
public:
    void Message(const std::string& text) override { messages.push_back(text); }
    std::vector<std::string> messages;
};

} // namespace t7
