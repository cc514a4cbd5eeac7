/*
 * Asks for a file name, to open or to save, with small forms that run until the name is usable or
 * the user cancels. Each form's name field is bound to the caller's string, so typing changes that
 * string at once and Cancel does not undo it. `open` and `save` each loop over the same steps:
 * complete the name, test the file, ask, and let the reply decide. `open` can also leave its loop
 * for the list of files.
 */
#include "common/dialogs/file_selector.hpp"

#include "common/forms/fields.hpp"
#include "common/text/file_names.hpp"
#include "common/text/paths.hpp"
#include "common/text/strings.hpp"
#include "platform/machine/directories.hpp"

namespace nuv {

namespace {

/// The fields of a question with two buttons and a name, in their order.
enum class Reply { FirstButton, Cancel, NewName };

// The index that `run` gives is cast to a `Reply`, so the enumerators and `fields` must keep the
// same order. Enter on the name is index 2, `NewName`; Esc gives no index and counts as `Cancel`.
Reply ask(FormKit& kit, const Placement& window, const FormMarkup& lines, std::string& name) {
    Form form(kit, {.window = window, .lines = lines, .fields = {button(), button(), text_field(name)}});
    const std::optional<int> field = form.run();
    return field ? static_cast<Reply>(*field) : Reply::Cancel;
}

// The name comes first here, so the index must not be cast: 0 is the name, while the button and
// Esc both cancel.
Reply ask_for_another_name(FormKit& kit, const Placement& window, const std::string& name_line, std::string& name) {
    Form form(kit, {.window = window,
                    .lines = {"     Unable to create file ", name_line, "                 ^f[ Cancel ]"},
                    .fields = {text_field(name), button()}});
    return form.run() == 0 ? Reply::NewName : Reply::Cancel;
}

} // namespace

std::string FileSelector::name_line() const {
    return formatted(" New name: ^w[%d] ", style_.name_width);
}

bool FileSelector::open(std::string& name, std::string_view extension, const Placement& question, const Placement& list,
                        OpenReason reason) {
    // After a failed load or merge the first pass asks without testing the file, since the name
    // may well exist.
    while (reason != OpenReason::Review) {
        if (reason == OpenReason::NewName) {
            name = path_default_ext(str_trim(name), extension);
            if (machine::file_exists(name))
                return true;
        }
        const std::string message(reason == OpenReason::LoadFailed    ? "        Unable to load this file"
                                  : reason == OpenReason::MergeFailed ? "        Unable to merge this file"
                                                                      : style_.missing_message);
        const Reply reply =
            ask(kit_, question, {message, "        ^f[ Review ]        ^f[ Cancel ]", name_line()}, name);
        if (reply == Reply::Cancel)
            return false;
        // A new name goes round again to be completed and tested; the first button ends the loop
        // and leads to the list.
        reason = reply == Reply::NewName ? OpenReason::NewName : OpenReason::Review;
    }
    Placement review = list;
    review.frame = Frame::DoubleHorizontal;
    // The extension comes without its dot: "ngf" gives the pattern "*.ngf".
    const FileSelectionList choice = pick_one(review, std::string("*.").append(extension));
    if (!choice.paths.empty())
        name = choice.paths.front();
    return !choice.paths.empty();
}

bool FileSelector::save(std::string& name, std::string_view extension, const Placement& question) {
    const FormMarkup exists = {std::string(style_.exists_message), "       ^f[Overwrite]       ^f[ Cancel ]",
                               name_line()};
    for (;;) {
        // The form edits `name` itself, so a copy keeps what was probed. If the question was about
        // a.dat and the user types b.dat before choosing Overwrite, the two differ and b.dat is
        // probed in its turn.
        const std::string tested = name = path_default_ext(str_trim(name), extension);
        const FileProbe probe = file_probe_create(name);
        if (probe == FileProbe::CanCreate)
            return true;
        const Reply reply = probe == FileProbe::Exists ? ask(kit_, question, exists, name)
                                                       : ask_for_another_name(kit_, question, name_line(), name);
        if (reply == Reply::Cancel)
            return false;
        // Overwrite holds only for the file that the question was about.
        if (reply == Reply::FirstButton && name == tested)
            return true;
    }
}

} // namespace nuv
