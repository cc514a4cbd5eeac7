#pragma once

#include "common/data/case.hpp"
#include "common/data/container.hpp"

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace nuv {

/// A name for one value of a variable.
struct ValueLabel {
    float value = 0;
    std::string text;           ///< Up to 8 characters, without padding.
    int long_label_offset = -1; ///< Where the value's long label lies among its variable's; negative for none.
};

/// The stored size of the long label of a value.
inline constexpr int value_long_label_bytes = 45;

/// An open raw data file with everything that describes its variables. CaseReader reads its cases.
/// Variables count from 1; one that does not exist has an empty name and no labels. Texts come without padding.
class DataFile {
public:
    /// Opens and checks the file. Throws DataFileError.
    explicit DataFile(std::string_view path);

    int case_count() const { return container_.shape().case_count; }
    int variable_count() const { return layout_.variable_count; }
    const ContainerShape& shape() const { return container_.shape(); }
    const CaseLayout& layout() const { return layout_; }
    bool has_variable(int variable) const { return variable >= 1 && variable <= variable_count(); }
    bool has_case_names() const { return layout_.name_bytes > 0; }
    bool has_long_labels() const { return !long_labels_.empty(); }
    bool has_value_labels() const { return !value_labels_.empty(); }

    /// The line of text that describes the file.
    std::string header() const;

    /// The variable's name of up to 8 characters.
    std::string variable_name(int variable) const;

    /// The names of all variables, in order.
    std::vector<std::string> variable_names() const;

    /// The variable's long label of up to 40 characters; empty when it has none.
    std::string read_var_label(int variable) const;

    /// The variable's value labels in stored order, its own or those it shares with another variable.
    std::vector<ValueLabel> read_value_labels(int variable) const;

    /// The stored long label of one of the variable's values: its 45 bytes, of which a first NUL means none; empty
    /// when the variable or the value has none. Nothing when the file ends before it.
    std::optional<std::string> value_long_label(int variable, const ValueLabel& label) const;

    /// The first value of the variable that carries exactly this label.
    std::optional<float> value_label_lookup(int variable, std::string_view label) const;

private:
    friend class CaseReader;

    void check_sections() const;
    void read_label_areas();
    std::optional<int> value_label_owner(int variable) const;

    Container container_;
    CaseLayout layout_;
    std::string missing_codes_;
    std::string long_labels_;
    std::string value_labels_;
    std::string value_long_labels_;
    std::int64_t data_start_ = 0;
};

} // namespace nuv
