#include "grafmenu/shell/menu/user_graphs.hpp"

#include "grafmenu/shell/options/option_table.hpp"
#include "platform/machine/files.hpp"
#include "records/user_graph_file.hpp"

#include <cstring>

namespace nuv::grafmenu {
namespace {

std::string gmenu_user_graph_file_name(int number) {
    return "U_GRAPH." + std::to_string(number);
}

/// All that follows the head. The pad byte ends it.
std::string tail_of(const GraphEntry& entry, OptionValues options) {
    std::string tail;
    for (const Option option : entry.options.list()) {
        const auto block = option_bytes(options, option);
        tail.append(reinterpret_cast<const char*>(block.data()), block.size());
    }
    return tail + '\0';
}

/// The head of a file that is a whole user graph.
std::optional<UserGraphHead> checked_head(std::string_view contents) {
    constexpr UserGraphHead model;
    UserGraphHead head;
    if (contents.size() < sizeof head)
        return std::nullopt;
    std::memcpy(stored_bytes(head).data(), contents.data(), sizeof head);

    const GraphEntry* entry = find_graph(head.graph_type, head.subtype);
    if (head.magic.chars != model.magic.chars || head.kind != model.kind || head.version != model.version || !entry)
        return std::nullopt;
    const std::size_t length = sizeof head + tail_of(*entry, OptionValues()).size();
    return head.file_length == static_cast<int>(length) && contents.size() >= length ? std::optional(head)
                                                                                     : std::nullopt;
}

} // namespace

UserGraphList gmenu_user_graph_scan() {
    UserGraphList list;
    for (int number = 0; number < most_user_graphs; ++number) {
        const auto contents = machine::read_file(gmenu_user_graph_file_name(number));
        if (!contents)
            continue;
        if (const auto head = checked_head(*contents))
            list.graphs.push_back({number, head->name.str().substr(0, user_graph_name_length)});
        else
            list.rejected_places.push_back(static_cast<int>(list.graphs.size()) + 1);
    }
    return list;
}

const GraphEntry* gmenu_user_graph_load(const UserGraph& graph, OptionValues& options) {
    const std::string contents = machine::read_file(gmenu_user_graph_file_name(graph.file_number)).value_or("");
    const auto head = checked_head(contents);
    if (!head)
        return nullptr;

    const GraphEntry* entry = find_graph(head->graph_type, head->subtype);
    const char* next = contents.data() + sizeof(UserGraphHead);
    for (const Option option : entry->options.list()) {
        const auto block = option_bytes(options, option);
        std::memcpy(block.data(), next, block.size());
        next += block.size();
    }
    options = sanitised(options);
    return entry;
}

bool gmenu_user_graph_save(std::string_view name, const GraphEntry& entry, OptionValues options) {
    const std::string tail = tail_of(entry, options);
    const UserGraphHead head{.file_length = static_cast<std::int16_t>(sizeof(UserGraphHead) + tail.size()),
                             .graph_type = entry.type,
                             .subtype = static_cast<u8>(entry.subtype),
                             .name = name};
    for (int number = 0; number < most_user_graphs; ++number) {
        const std::string file = gmenu_user_graph_file_name(number);
        if (machine::File::open(file).error() == machine::DosError::FileNotFound)
            return !failed(
                machine::replace_file(file, std::string(reinterpret_cast<const char*>(&head), sizeof head) + tail));
    }
    return false;
}

bool gmenu_user_graph_delete(const UserGraph& graph) {
    return !failed(machine::remove_file(gmenu_user_graph_file_name(graph.file_number)));
}

} // namespace nuv::grafmenu
