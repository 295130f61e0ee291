// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <functional>
#include <new>
#include <system_error>
#include <thread>
#include <utility>

namespace t7 {

// A piece of work run on a thread of its own, or at once on the calling thread when no thread
// can start, so that work shared out is done either way. The task must not throw.
class TaskThread {
public:
    TaskThread() = default;
    explicit TaskThread(std::function<void()> task) {
        try {
            m_thread = std::thread(task);
        } catch (const std::system_error&) {
            task();
        } catch (const std::bad_alloc&) {
            task();
        }
    }
    TaskThread(TaskThread&&) = default;
    TaskThread& operator=(TaskThread&& other) noexcept {
        Join();
        m_thread = std::move(other.m_thread);
        return *this;
    }
    ~TaskThread() { Join(); }

    // Waits until the task is done.
    void Join() {
        if (m_thread.joinable())
            m_thread.join();
    }

private:
    std::thread m_thread;
};

} // namespace t7
