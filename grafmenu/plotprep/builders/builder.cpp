/*
 * Collects a graph's record and places its parts in the arena: title items at the low end, case
 * bits and label tables at the high end. Labels arrive one at a time, and the builder remembers
 * the open table and its next row between calls.
 */
#include "grafmenu/plotprep/builders/builder.hpp"

#include "records/images.hpp"

namespace nuv::grafmenu {

Builder::Builder(Arena& arena, GraphKind kind, int font_index, std::int32_t finishing_bytes)
    : arena_(arena), record_(record_head_image(kind)), finishing_bytes_(finishing_bytes) {
    record_.font_index = static_cast<u8>(font_index);
    for (FarPtr<TitleItem>& item : record_.title_items)
        item = arena_.add_low(title_item_image());
}

void Builder::set_title(int item, std::string_view text) {
    // An item outside the titles is ignored.
    if (item >= 0 && item < title::count)
        deref(record_.title_items[static_cast<std::size_t>(item)]).text = text;
}

void Builder::set_fit_params(int sample_size, float smoothing) {
    record_.fit_points_set = sample_size > 0;
    // A size of 0 or less is stored as 0 and unset; 40000 is stored as 32767.
    record_.fit_points = static_cast<std::int16_t>(std::clamp(sample_size, 0, INT16_MAX));
    record_.fit_smoothing = smoothing;
}

FarPtr<u8> Builder::add_case_bits(int case_count, std::span<const u8> marks) {
    const std::size_t size = case_bit_bytes(case_count);
    // The bytes start at zero, so cases beyond the given marks stay unmarked, and surplus marks
    // are dropped.
    const FarPtr<u8> bits = arena_.add_high(u8{0}, size);
    std::copy_n(marks.begin(), std::min(size, marks.size()), deref(bits, static_cast<std::ptrdiff_t>(size)).begin());
    return bits;
}

bool Builder::add_label(FarPtr<AxisDescTable>& table, AxisStyle& axis, float coordinate, std::string_view text) {
    // After one failure for want of memory, later labels are refused for other axes too.
    if (labels_failed_)
        return false;
    // Add the labels of one axis in an unbroken run: coming back to an earlier table reuses its
    // memory but clears its rows.
    if (!table || table != open_table_) {
        if (!table && free_bytes() <= static_cast<std::int32_t>(sizeof(AxisDescTable))) {
            labels_failed_ = true;
            return false;
        }
        if (!table)
            table = arena_.alloc_high<AxisDescTable>();
        deref(table) = axis_desc_table_image();
        axis.values_mode = ValuesMode::Text;
        axis.minor_kind = TickKind::Off;
        open_table_ = table;
        next_row_ = 0;
    }
    // A full table refuses the label and keeps those it has.
    if (next_row_ == AxisDescTable::row_count)
        return false;
    deref(table).labels[next_row_] = text;
    deref(table).coordinates[next_row_] = coordinate;
    ++next_row_;
    return true;
}

void store_case_labels(std::span<CaseLabel> area, std::span<const std::string> labels) {
    // Copies as many as both sides hold; places without a label stay as they are.
    std::copy_n(labels.begin(), std::min(area.size(), labels.size()), area.begin());
}

} // namespace nuv::grafmenu
