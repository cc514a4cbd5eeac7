/*
 * Settles which graph file a command loads, merges or saves. In text mode open_graph_file runs the
 * file selector; in graphics mode ask_load_name and ask_save_name share ask, a dialog with a field
 * for a new name. The name is changed in place and tested again until it passes or the user turns
 * away, and the tests for loading rest on the label that is_graph_file reads.
 */
#include "grafwin/window/files/naming.hpp"

#include "common/text/file_names.hpp"
#include "common/text/paths.hpp"
#include "common/text/strings.hpp"
#include "grafwin/window/dialog/dialog.hpp"
#include "grafwin/window/files/format/graph_file.hpp"
#include "platform/machine/directories.hpp"
#include "platform/machine/files.hpp"

namespace nuv::grafwin {
namespace {

constexpr std::string_view extension = "ngf";

// A blank name becomes empty before an extension can be put on it. Any other is trimmed first, so
// "  plot " reaches path_default_ext as "plot".
void complete(std::string& name) {
    name = str_is_blank(name) ? "" : path_default_ext(str_trim(name), extension);
}

/// A message with a Cancel button, perhaps another button before that, and a field for a new name under it.
struct Question {
    std::string message;
    bool has_button = true;
    int column;
};

// The order is that of the fields in ask, which casts a field number to a Reply.
enum class Reply { Button, Cancel, NewName };

Reply ask(const DialogScreen& screen, const Question& question, std::string& name) {
    std::vector<GDialogField> fields(question.has_button ? 2 : 1, DialogButton{});
    fields.emplace_back(DialogText{&name});
    GDialog dialog =
        GDialog::place(screen, {.lines = {question.message, "New name:^f[_________________________________]"},
                                .fields = std::move(fields),
                                .top_left = screen.at(question.column, 5)});
    for (;;) {
        const DialogResult result = dialog.run();
        if (result.how == DialogResult::How::Cancelled)
            return Reply::Cancel;
        // Without the first button Cancel is field 0 and the name field is 1, so adding 1 gives
        // Cancel and NewName.
        if (result.how == DialogResult::How::Chosen)
            return static_cast<Reply>(result.field + (question.has_button ? 0 : 1));
    }
}

} // namespace

Placement graph_file_list(std::string title) {
    return {.column = 20, .row = 5, .frame = Frame::Double, .title = std::move(title)};
}

// Only the label is read, so true says nothing about the rest of the contents.
bool is_graph_file(std::string_view name, std::optional<GraphFamily> family) {
    auto file = machine::File::open(name);
    std::array<char, graph_file_label_size> label{};
    if (!file || !file->read(machine::writable_bytes_of(label)))
        return false;
    const std::optional<GraphKind> kind = graph_file_kind({label.data(), label.size()});
    return kind && (!family || family_of(*kind) == family);
}

std::string read_graph_file(std::string_view name) {
    auto contents = machine::read_file(name);
    // fatal_error throws, so contents holds a value below. Every failure but a read fault is
    // reported as FindFile.
    if (!contents)
        fatal_error(contents.error() == machine::DosError::ReadFault ? ErrorNumber::ReadFile : ErrorNumber::FindFile);
    return *std::move(contents);
}

bool open_graph_file(GraphWindowState& window, std::string& name, FileNaming naming,
                     std::optional<GraphFamily> merged_family) {
    OpenReason reason = naming == FileNaming::Review ? OpenReason::Review : OpenReason::NewName;
    while (window.files.open(name, extension, graph_file_list(" NUV:GRAPHICS "), graph_file_list(), reason)) {
        if (is_graph_file(name, merged_family))
            return true;
        reason = merged_family ? OpenReason::MergeFailed : OpenReason::LoadFailed;
    }
    return false;
}

NameAnswer ask_load_name(const DialogScreen& screen, std::string& name) {
    // Each pass completes the name first, so the test, the message and the caller see the same
    // name.
    for (complete(name); !is_graph_file(name); complete(name)) {
        const std::string problem =
            machine::file_exists(name) ? "Unable to load this file" : "This file does not exist";
        const Reply reply = ask(screen, {.message = problem + " ^f[ Review ] ^f[ Cancel ]", .column = 30}, name);
        if (reply != Reply::NewName)
            return reply == Reply::Button ? NameAnswer::Review : NameAnswer::Cancelled;
    }
    return NameAnswer::Accepted;
}

bool ask_save_name(const DialogScreen& screen, std::string& name) {
    const Question exists{.message = "This file already exists ^f[Overwrite] ^f[ Cancel ]", .column = 6};
    const Question unable{
        .message = "Unable to create file             ^f[ Cancel ]", .has_button = false, .column = 6};
    for (;;) {
        complete(name);
        const FileProbe probe = file_probe_create(name);
        if (probe == FileProbe::CanCreate)
            return true;
        // The dialog edits name itself, so the tested name is kept for comparison. Typing b over
        // a.ngf and choosing Overwrite leads to a probe of b.ngf, not to an overwrite.
        const std::string tested = name;
        // The question in unable has no first button, so Reply::Button can only mean Overwrite.
        const Reply reply = ask(screen, probe == FileProbe::Exists ? exists : unable, name);
        if (reply == Reply::Cancel)
            return false;
        // Overwrite holds only for the file that the question was about.
        if (reply == Reply::Button && name == tested)
            return true;
    }
}

} // namespace nuv::grafwin
