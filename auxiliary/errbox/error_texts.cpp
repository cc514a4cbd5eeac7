/*
 * Turns an error number into the words for the error box. error_text asks its sources in a fixed
 * order: the exact codes in kit_statuses, the ranges in program_errors, then the settings texts of
 * the editors, which is_data_error narrows down. The first match wins, and a number without one is
 * sorted by its value alone into one of two general texts.
 */
#include "auxiliary/errbox/error_texts.hpp"

namespace nuv::auxiliary {

namespace {

using editors::ErrorText;

struct KitStatus {
    int number;
    ErrorText text;
};

// Both ends belong to the range, so a single number has `first` equal to `last`.
struct ErrorRange {
    int first, last;
    ErrorText text;
};

// clang-format off
constexpr KitStatus kit_statuses[] = {
    {-5000, {"Device not available"}},
    {-3097, {"Internal error"}},
    {-3094, {"No response from communications port"}},
    {-3093, {"Unable to redirect driver"}},
    {-3090, {"Unable to locate driver"}},
    {-3089, {"Unable to determine driver"}},
    {-3087, {"Invalid driver"}},
    {-3086, {"Requested driver already opened"}},
    {-3083, {"Stack overflow"}},
    {-3033, {"No GSSCGI.SYS line found in CGI.CFG"}},
    {-3031, {"CGI.CFG cannot be found"}},
    {-3024, {"Control-C; process interrupted"}},
    {-3008, {"Not enough memory"}},
    {-3007, {"Printer not selected"}},
    {-3006, {"Printer not ready"}},
    {-3005, {"Bitmap too large"}},
    {-3004, {"Incompatibility Error"}},
    {-3003, {"Unable to find GSS*CGI"}},
    {-3002, {"Handle already in use"}},
    {-3001, {"Invalid Range Error"}},
    {-3000, {"Driver incapable of operation"}},
    {-2977, {"GSS*CGI already loaded"}},
    {-190,  {"Driver not installed for this device"}},
    {-80,   {"Device not ready"}},
    {-2,    {"Operating system error.", "Check syntax in output redirection \"SET\" command."}},
};

// The first range that holds a number answers for it, so the ranges must not overlap. Numbers in a
// gap, such as 507, get no text here.
constexpr ErrorRange program_errors[] = {
    {1,    1,    {"Unusual numerical condition error"}},
    {2,    2,    {"Cannot allocate memory"}},
    {10,   10,   {"Cannot load fonts"}},
    {223,  223,  {"Icons impossible to draw: check fonts in legend"}},
    {224,  224,  {"Frame impossible to draw: check border thickness,",
                  "font dimensions, titles, (external) tickmarks,etc."}},
    {500,  506,  {"Menu system error"}},
    {550,  556,  {"Menu system error"}},
    {600,  600,  {"Cannot create file"}},
    {601,  601,  {"Cannot write file"}},
    {602,  602,  {"Cannot find file"}},
    {603,  603,  {"Cannot read file"}},
    {604,  604,  {"Invalid file"}},
    {605,  605,  {"Cannot allocate memory"}},
    {606,  606,  {"Invalid file"}},
    {607,  607,  {"Improper type of config file"}},
    {650,  650,  {"Disk Full - Aborting"}},
    {700,  702,  {"Voronoi internal error"}},
    {703,  705,  {"Insufficient DOS workspace"}},
    {706,  706,  {"Voronoi internal error"}},
    {1000, 1000, {"Unusual numerical condition error"}},
    {1001, 1006, {"Math error"}},
};
// clang-format on

/// The negative numbers outside this range are the operating system's.
constexpr int lowest_kit_status = -3099, highest_kit_status = -2977;

/// The settings errors about a graph's data. The others have a text only in the editors' own box.
bool is_data_error(ErrorNumber number) {
    // The enumerators are compared by value: one added between these two bounds passes as a data
    // error unless it is excluded by name.
    return number >= ErrorNumber::BadVariableRange && number <= ErrorNumber::PieOutOfFrame &&
           number != ErrorNumber::TooManyTicks;
}

} // namespace

ErrorText error_text(ErrorNumber number) {
    const int code = static_cast<int>(number);
    for (const KitStatus& status : kit_statuses)
        if (status.number == code)
            return status.text;
    for (const ErrorRange& range : program_errors)
        if (range.first <= code && code <= range.last)
            return range.text;
    if (const auto text = editors::settings_error_text(number); text && is_data_error(number))
        return {*text};
    // -3100 and -5 count as the system's. -3050 lies in the kit's range without an entry and so is
    // generic, as are 0 and unmatched positive numbers. -190 lies outside that range too, but the
    // table has answered it before this test.
    const bool from_system = code < lowest_kit_status || (code > highest_kit_status && code < 0);
    return {from_system ? "System error" : "Generic error"};
}

} // namespace nuv::auxiliary
