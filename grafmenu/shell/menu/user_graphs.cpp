/*
 * Keeps user graphs in numbered files, each a fixed head followed by the graph's options and a pad
 * byte. The type and subtype in the head select the catalogue entry, and that entry decides which
 * options follow and how long the file must be. Loading and saving walk the entry's option list in
 * the same order, so that order is part of the file format. Scanning and loading both pass through
 * checked_head before they use anything else.
 */
#include "grafmenu/shell/menu/user_graphs.hpp"

#include "common/files/byte_stream.hpp"
#include "grafmenu/shell/options/option_table.hpp"
#include "platform/machine/files.hpp"
#include "records/user_graph_file.hpp"

#include <utility>

namespace nuv::grafmenu {
namespace {

std::string gmenu_user_graph_file_name(int number) {
    return "U_GRAPH." + std::to_string(number);
}

/// The head, the options that the graph offers, and a pad byte.
int file_length(const GraphEntry& entry) {
    OptionValues options;
    std::size_t length = sizeof(UserGraphFile) + 1;
    // The sizes are taken from default options, so an option must take the same number of bytes
    // whatever its value.
    for (const Option option : entry.options.list())
        length += option_bytes(options, option).size();
    return static_cast<int>(length);
}

/// Reads the head of a file, and gives it if the file is a whole user graph.
std::optional<UserGraphFile> checked_head(ByteReader& file) {
    constexpr UserGraphFile model;
    // Taken before the head is read, so it covers the whole file.
    const std::size_t size = file.remaining();
    if (size < sizeof model)
        return std::nullopt;
    const auto head = file.read<UserGraphFile>();

    const GraphEntry* entry = find_graph(head.graph_type, head.subtype);
    if (head.magic.chars != model.magic.chars || head.kind != model.kind || head.version != model.version || !entry)
        return std::nullopt;
    const int length = file_length(*entry);
    // The length in the head must match exactly, but the file itself may be longer.
    // std::cmp_greater_equal compares the unsigned size with the signed length without a
    // conversion.
    return head.file_length == length && std::cmp_greater_equal(size, length) ? std::optional(head) : std::nullopt;
}

} // namespace

UserGraphList gmenu_user_graph_scan() {
    UserGraphList list;
    for (int number = 0; number < most_user_graphs; ++number) {
        const auto contents = machine::read_file(gmenu_user_graph_file_name(number));
        // A file that cannot be read is passed over without a rejection, and gaps in the numbers
        // are allowed.
        if (!contents)
            continue;
        ByteReader file(*contents);
        if (const auto head = checked_head(file))
            list.graphs.push_back({number, head->name.str().substr(0, user_graph_name_length)});
        else
            list.rejections.push_back(static_cast<int>(list.graphs.size()));
    }
    return list;
}

const GraphEntry* gmenu_user_graph_load(const UserGraph& graph, OptionValues& options) {
    // A failed read becomes empty contents, which the size check then turns down.
    const std::string contents = machine::read_file(gmenu_user_graph_file_name(graph.file_number)).value_or("");
    ByteReader file(contents);
    const auto head = checked_head(file);
    if (!head)
        return nullptr;

    const GraphEntry* entry = find_graph(head->graph_type, head->subtype);
    // The reader stands just behind the head, and the length has been checked, so the options are
    // overwritten only once the file is accepted.
    for (const Option option : entry->options.list())
        file.read_bytes(option_bytes(options, option));
    options = sanitised(options);
    return entry;
}

bool gmenu_user_graph_save(std::string_view name, const GraphEntry& entry, OptionValues options) {
    ByteWriter file;
    file.write(UserGraphFile{.file_length = static_cast<std::int16_t>(file_length(entry)),
                             .graph_type = entry.type,
                             .subtype = static_cast<u8>(entry.subtype),
                             .name = name});
    for (const Option option : entry.options.list())
        file.write_bytes(option_bytes(options, option));
    // file_length counts this byte; without it the file would be too short to load.
    file.write(u8{0});

    for (int number = 0; number < most_user_graphs; ++number) {
        const std::string path = gmenu_user_graph_file_name(number);
        // Only "not found" marks a number as free; any other result passes on to the next. A
        // failed write ends the search.
        if (machine::File::open(path).error() == machine::DosError::FileNotFound)
            return !failed(machine::replace_file(path, file.contents()));
    }
    return false;
}

bool gmenu_user_graph_delete(const UserGraph& graph) {
    return !failed(machine::remove_file(gmenu_user_graph_file_name(graph.file_number)));
}

} // namespace nuv::grafmenu
