#pragma once

#include "editors/spec2d/data/text_data.hpp"

namespace nuv::editors {

/// The dialogs that work on a range of plots. The range and the file name are kept from one to the next.
class PlotExchange {
public:
    explicit PlotExchange(Editor2D& editor) : editor_(editor) {}

    /// Appends the numbers of a text file to the plots.
    void text_data_import();

    /// Writes the plots' points to a text file.
    void text_data_export();

    /// Removes the points of a range of plots, the legends and type options of all ten, or both.
    void data2d_clear_plots();

private:
    enum class Transfer { Import, Export };

    bool ask_for_transfer(Transfer transfer);
    /// The key routine of the dialogs: F1 lists the files to import from, F9 explains.
    bool select_text_data_file(Form& form, KeyCode key, Transfer transfer);
    bool range_is_proper() const;

    Editor2D& editor_;
    std::string file_name_;
    PlotRange range_;
};

} // namespace nuv::editors
