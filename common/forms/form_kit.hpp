#pragma once

#include "common/forms/colours.hpp"
#include "common/input/key_source.hpp"

#include <functional>
#include <optional>

namespace nuv {

class Form;

/// Sees a key and tells whether it took it.
using KeyCallback = std::function<bool(Form&, KeyCode)>;

/// The faults of a form's description.
enum class MenuError { NoColumns = 1, NoRows = 2, FieldCount = 5 };

/// What the forms of one program share. `main` owns one; the cursor is put back when it goes.
class FormKit {
public:
    explicit FormKit(const FormColours& colours = {}) : colours_(colours) { init(); }
    ~FormKit() { restore_cursor(); }
    FormKit(const FormKit&) = delete;
    FormKit& operator=(const FormKit&) = delete;

    KeySource& keys() { return keys_; }
    const FormColours& colours() const { return colours_; }

    /// Sets what is asked for every form's keys, after the form's own callback.
    void set_key_hook(KeyCallback hook) { key_hook_ = std::move(hook); }

private:
    friend class Form;

    /// Keeps the cursor that the program started with.
    void init() { program_cursor_.emplace(); }
    /// Puts that cursor back.
    void restore_cursor() { program_cursor_.reset(); }

    /// A half block in insert mode, else the cursor that the program started with.
    machine::CursorShape edit_cursor() const;

    /// Reports a faulty form and ends the program.
    [[noreturn]] void error_default(MenuError error, int sequence);

    KeySource keys_;
    FormColours colours_;
    KeyCallback key_hook_;
    std::optional<SavedCursor> program_cursor_;
    Form* running_ = nullptr; ///< The innermost form whose loop runs.
    int forms_opened_ = 0;
    bool insert_mode_ = false;
};

} // namespace nuv
