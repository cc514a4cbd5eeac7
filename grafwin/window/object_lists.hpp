#pragma once

#include "common/graph/arena.hpp"
#include "records/draw_objects.hpp"

#include <vector>

namespace nuv::grafwin {

/// A view of one of the two linked lists of a graph, which keeps the record's count in step.
template <class Item, class Count>
class ObjectList {
public:
    ObjectList(FarPtr<Item>& head, Count& count) : head_(head), count_(count) {}

    /// The items in order; the one that the user knows as number n is at n - 1.
    std::vector<Item*> items() const {
        std::vector<Item*> found;
        for (FarPtr<Item> item = head_; item && std::ssize(found) < max_objects; item = deref(item).next)
            found.push_back(&deref(item));
        return found;
    }

    int count() const { return static_cast<int>(items().size()); }

    /// The item with a number from 1, or null.
    Item* at(int number) const { return number >= 1 && number <= count() ? items()[number - 1] : nullptr; }

    /// Whether the user may add one more.
    bool has_room(const Arena& arena) const {
        return count() < max_objects && arena.free_bytes() > static_cast<int>(sizeof(DrawObject));
    }

    /// Adds a copy at the end and gives its number. Throws `ArenaFull`.
    int append(Arena& arena, Item item) {
        item.next = {};
        link_to(count() + 1) = arena.add_low(item);
        return recount();
    }

    /// Takes an item out, if there is one of that number. Its memory stays in use.
    void unlink(int number) {
        if (const Item* item = at(number))
            link_to(number) = item->next;
        recount();
    }

    void clear() {
        head_ = {};
        recount();
    }

private:
    FarPtr<Item>& link_to(int number) { return number == 1 ? head_ : items().at(number - 2)->next; }

    int recount() {
        count_ = static_cast<u8>(count());
        return count_;
    }

    FarPtr<Item>& head_;
    Count& count_;
};

/// The drawing objects of a graph.
inline auto draw_objects_of(SharedRecord& record) {
    return ObjectList(record.draw_objects, record.object_count);
}

/// The graphs embedded in a graph.
inline auto embedded_graphs_of(SharedRecord& record) {
    return ObjectList(record.embedded_graphs, record.embedded_count);
}

} // namespace nuv::grafwin
