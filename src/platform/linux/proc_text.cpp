/*
 * Reads small kernel text files into a caller's fixed buffer and parses decimal numbers out of
 * them, with no allocation. possibleCpus combines the two: readSmallFile fills a stack buffer,
 * then parseNumber walks the first line's comma-separated numbers and ranges, keeping the highest
 * CPU seen.
 */
#include "platform/linux/proc_text.h"

#include <fcntl.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <charconv>
#include <cstring>

namespace halvane::platform {

bool readSmallFile(const std::string& path, char* text, std::size_t capacity, std::size_t& length) {
    const int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC);
    if (fd < 0) {
        return false;
    }
    length = 0;
    bool ok = true;
    // The loop stops once the buffer is full, so a longer file is cut at capacity and still counts
    // as read, with length equal to capacity.
    while (length < capacity) {
        const ssize_t got = ::read(fd, text + length, capacity - length);
        // An interrupted read is retried rather than treated as a failure.
        if (got < 0 && errno == EINTR) {
            continue;
        }
        // Zero is end of file and means success. A negative result fails, though length keeps what
        // was read before it.
        if (got <= 0) {
            ok = got == 0;
            break;
        }
        length += static_cast<std::size_t>(got);
    }
    ::close(fd);
    return ok;
}

std::optional<std::uint64_t> parseNumber(const char* text, std::size_t end, std::size_t& pos) {
    while (pos < end && text[pos] == ' ') {
        ++pos;
    }
    if (pos >= end || text[pos] < '0' || text[pos] > '9') {
        return std::nullopt;
    }
    std::uint64_t value = 0;
    while (pos < end && text[pos] >= '0' && text[pos] <= '9') {
        const auto digit = static_cast<std::uint64_t>(text[pos] - '0');
        // The check runs before multiplying. With value 1844674407370955161, digit 5 passes and
        // gives UINT64_MAX exactly, while digit 6 is refused because (UINT64_MAX - 6) / 10 is
        // 1844674407370955160.
        if (value > (UINT64_MAX - digit) / 10) {
            return std::nullopt;
        }
        value = value * 10 + digit;
        ++pos;
    }
    return value;
}

std::optional<int> possibleCpus(const std::string& path, int limit) {
    char text[4096];
    std::size_t length = 0;
    if (!readSmallFile(path, text, sizeof text, length)) {
        return std::nullopt;
    }
    std::size_t pos = 0;
    std::uint64_t highest = 0;
    bool any = false;
    // Only the first line is parsed. For "0-3,8-11\n" the ranges are 0–3 and 8–11, so highest is
    // 11 and the result is 12.
    while (pos < length && text[pos] != '\n') {
        const auto first = parseNumber(text, length, pos);
        if (!first) {
            return std::nullopt;
        }
        std::uint64_t last = *first;
        if (pos < length && text[pos] == '-') {
            ++pos;
            const auto upper = parseNumber(text, length, pos);
            // A reversed range such as "5-2" rejects the whole list.
            if (!upper || *upper < *first) {
                return std::nullopt;
            }
            last = *upper;
        }
        highest = std::max(highest, last);
        any = true;
        if (pos < length && text[pos] == ',') {
            ++pos;
        }
    }
    // An empty first line gives nothing. Comparing with limit before the cast keeps the int
    // conversion in range.
    if (!any || highest >= static_cast<std::uint64_t>(limit)) {
        return std::nullopt;
    }
    return static_cast<int>(highest) + 1;
}

}  // namespace halvane::platform
