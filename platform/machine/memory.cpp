/*
 * Gives out places in the far-pointer address space and turns linear addresses back into real
 * memory. Private regions enter a table of the attached program when they are built and leave it
 * when destroyed; lookups try the shared block first, then that table.
 */
#include "platform/machine/memory.hpp"

#include "platform/machine/internal/attachment.hpp"

#include <string>

namespace nuv::machine {
namespace {

constexpr std::uint32_t paragraph = 16;
constexpr std::uint32_t shared_block_start = shared_block_segment * paragraph;
constexpr std::uint32_t address_space_end = 0x100000;

// An address below the region wraps to a huge offset and fails the first test. The second
// subtracts instead of adding, so a large size cannot overflow it.
std::byte* within(std::span<std::byte> region, std::uint32_t offset, std::size_t size) {
    return offset < region.size() && size <= region.size() - offset ? region.data() + offset : nullptr;
}

/// The lowest place above the shared block that is free. A paragraph stays unused between any two regions.
std::uint32_t find_room(std::size_t size) {
    const auto after = [](std::uint32_t start, std::size_t length) {
        // Rounds up past one spare paragraph: a region of 1 byte at 0x30010 puts the next place at
        // 0x30030.
        return static_cast<std::uint32_t>((start + length + 2 * std::size_t{paragraph} - 1) / paragraph * paragraph);
    };
    std::uint32_t place = after(shared_block_start, shared_block_size);
    for (const auto& [start, region] : Attachment::current().private_regions) {
        if (place + size + paragraph <= start)
            break;
        place = after(start, region.size());
    }
    // The first test catches sizes so large that the sum would wrap.
    if (size > address_space_end || place + size > address_space_end)
        throw std::bad_alloc();
    return place;
}

} // namespace

std::byte* find_bytes(std::uint32_t linear, std::size_t size) {
    Attachment& program = Attachment::current();
    if (std::byte* bytes = within(program.hardware.block, linear - shared_block_start, size))
        return bytes;
    for (const auto& [start, region] : program.private_regions)
        if (std::byte* bytes = within(region, linear - start, size))
            return bytes;
    return nullptr;
}

std::byte* resolve(std::uint32_t linear, std::size_t size) {
    if (std::byte* bytes = find_bytes(linear, size))
        return bytes;
    throw BadFarPointer("no " + std::to_string(size) + " bytes at address " + std::to_string(linear));
}

PrivateRegion::PrivateRegion(std::size_t size) : linear_(find_room(size)) {
    bytes_.resize(size);
    // The table holds a view of `bytes_`, so the vector must not be resized after this.
    Attachment::current().private_regions.emplace(linear_, bytes_);
}

PrivateRegion::~PrivateRegion() {
    Attachment::current().private_regions.erase(linear_);
}

} // namespace nuv::machine
