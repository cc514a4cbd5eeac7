#pragma once

#include "common/devices/env_file.hpp"
#include "common/forms/form_kit.hpp"
#include "records/shared_record.hpp"

#include <array>

namespace nuv::editors {

/// The output choices that are saved beside a style.
struct OutputEnvironment {
    PageOptions page;
    ColourPatternTable patterns;
    DeviceChoices devices;
};

/// What each device of a set has chosen.
DeviceChoices choices_of(const DeviceSet& set);

/// The page's origin and size, which the output options hold as whole percentages.
inline constexpr std::array<le::f32 PageOptions::*, 4> page_percentages = {
    &PageOptions::origin_x, &PageOptions::origin_y, &PageOptions::width, &PageOptions::height};

/// A percentage without its fraction, as the output options take it.
int whole_percent(float percent);

/// The output choices that are in force, the page's percentages without their fractions.
OutputEnvironment stored_environment(const SharedRecord& record);

/// Saves and retrieves the graph's style together with an output environment of the same name. A style that cannot be
/// written or read is fatal; an environment that cannot be written is shown in the error box, and the style is saved
/// all the same.
class StyleDialogs {
public:
    StyleDialogs(FormKit& kit, SharedRecord& record);

    /// Asks for a name and writes both files, each unless the user declines to overwrite it.
    void save_style_and_env(const OutputEnvironment& environment);

    /// Asks for a style and gives it to the graph. The result is its environment, if it has one; a device that the
    /// file does not name is `OutputKind::Unset` there.
    std::optional<OutputEnvironment> retrieve_style_and_env();

private:
    bool ask_name_to_retrieve();
    std::string name_with(std::string_view extension) const;

    /// The environment goes to the style's name, up to its first '.', with the extension "env".
    void write_env_for_style(const OutputEnvironment& environment);
    std::optional<OutputEnvironment> read_env_for_style() const;

    FormKit& kit_;
    SharedRecord& record_;
    GraphFamily family_;
    std::string name_; ///< The last one used.
};

} // namespace nuv::editors
