/*
 * Sleeps and wakes on a shared counter through futex calls, in which the kernel compares the value
 * again before it sleeps.
 */
#include "platform/machine/internal/hardware.hpp"

#include <linux/futex.h>
#include <sys/syscall.h>
#include <unistd.h>

namespace nuv::machine {

// The standard library's atomic waits work within one process only.
void sleep_on(std::atomic<std::uint32_t>& word, std::uint32_t value, std::optional<std::chrono::nanoseconds> timeout) {
    timespec limit{};
    if (timeout)
        limit = {.tv_sec = timeout->count() / std::nano::den, .tv_nsec = timeout->count() % std::nano::den};
    syscall(SYS_futex, &word, FUTEX_WAIT, value, timeout ? &limit : nullptr);
}

void wake_sleepers(std::atomic<std::uint32_t>& word) {
    // The count must change before the wake, or a program just about to sleep would still find its
    // old value and miss it.
    ++word;
    syscall(SYS_futex, &word, FUTEX_WAKE, INT_MAX);
}

} // namespace nuv::machine
