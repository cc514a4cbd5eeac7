/*
 * Runs the conversion from the command line. The arguments become a Conversion, convert does the
 * work, and the summary goes to standard output. Warnings and errors go to standard error, so they
 * stay visible when the summary is redirected; warnings alone leave the exit status at 0.
 */
#include "package/nuvdata/convert.hpp"

#include <algorithm>
#include <csignal>
#include <cstdio>
#include <exception>
#include <vector>

namespace {

using nuv::nuvdata::Conversion;

constexpr const char* usage = R"(usage: nuvdata [--double] [--case-names COLUMN] [--missing TEXT]... IN.csv OUT.nuv

Makes a data file for NUV:GRAPHICS from a CSV file whose first row names the variables.
A column of words becomes codes with value labels. An empty cell or NA is missing.
It then says what it made: a line per variable with its name, whether it holds numbers
or categories, and its missing cells.

  --double             store the values in double precision
  --case-names COLUMN  take the names of the cases from this column
  --missing TEXT       an entry that also means missing, such as ? or -99; may be repeated

It warns of a column that holds numbers in most of its filled cells but also entries that
are not numbers, as these make the whole column categories; and of a column of at least
10 filled cells that has as many categories as 9 in 10 of them.
)";

// Options and file names may come in any order. Gives nothing, and so the usage text, for an
// unknown option or when there are not exactly two files.
std::optional<Conversion> parse(const std::vector<std::string>& arguments) {
    Conversion conversion;
    std::vector<std::string> files;
    for (auto argument = arguments.begin(); argument != arguments.end(); ++argument) {
        if (*argument == "--double")
            conversion.double_precision = true;
        else if (*argument == "--case-names" && argument + 1 != arguments.end())
            conversion.case_name_column = *++argument;
        else if (*argument == "--missing" && argument + 1 != arguments.end())
            conversion.missing_entries.push_back(*++argument);
        else if (argument->starts_with("--"))
            return std::nullopt;
        else
            files.push_back(*argument);
    }
    if (files.size() != 2)
        return std::nullopt;
    conversion.input = files[0];
    conversion.output = files[1];
    return conversion;
}

} // namespace

int main(int argc, char** argv) {
    const std::vector<std::string> arguments(argv + 1, argv + argc);
    // Looked for before parsing, so that --help works without file names.
    if (std::ranges::count(arguments, "--help") > 0) {
        std::fputs(usage, stdout);
        return 0;
    }
    const auto conversion = parse(arguments);
    if (!conversion) {
        std::fputs(usage, stderr);
        return 1;
    }

    // A file size limit is then a failed write like any other, and the draft is removed.
    std::signal(SIGXFSZ, SIG_IGN);
    try {
        const nuv::nuvdata::Summary summary = nuv::nuvdata::convert(*conversion);
        // Reached only after convert has put the finished file in its place.
        std::fputs(summary_text(summary).c_str(), stdout);
        std::fputs(warning_text(summary).c_str(), stderr);
        return 0;
    } catch (const std::exception& error) {
        std::fprintf(stderr, "nuvdata: %s\n", error.what());
        return 1;
    }
}
