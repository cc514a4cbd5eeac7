/*
 * Chooses and builds the output driver for a printer, plotter or metafile. The settings are read
 * from the first "cgi.cfg" found, the device's row in the key table tells which of them apply, and
 * the driver file they lead to names its class and output language. The class must fit the device,
 * and the language then decides which driver object is made. A step that cannot be completed
 * throws a Failure with its own result, so a caller never receives a null driver.
 */
#include "platform/kit/configuration.hpp"

#include "platform/kit/drivers/cgm.hpp"
#include "platform/kit/drivers/hpgl.hpp"
#include "platform/kit/drivers/postscript.hpp"
#include "platform/machine/environment.hpp"
#include "platform/machine/files.hpp"

#include <algorithm>

namespace nuv::kit {

namespace {

/// The keys that concern a logical device. Its `name` is both the key of its driver and the class of a driver file.
struct DeviceKeys {
    Device device;
    std::string_view name;
    std::string_view output_key; ///< empty: the driver's name
    std::string_view default_output;
    std::string_view orientation_key;
    std::string_view default_orientation;
};

// A metafile is a picture, not a page: it keeps the screen's shape when the printer's paper is turned.
constexpr DeviceKeys device_keys[] = {
    {Device::Printer, "PRINTER", "", "PRN", "ORIENTATION", "PORTRAIT"},
    {Device::Plotter, "PLOTTER", "", "AUX", "ORIENTATION", "PORTRAIT"},
    {Device::Metafile, "METAFIL", "METAOUTPUT", "metafile.cgm", "METAORIENTATION", "LANDSCAPE"},
};

/// A driver file begins with two fields of this width: the output language, and the class.
constexpr std::size_t driver_field_width = 10;

bool is_separator(char c) {
    // The cast keeps characters above 127 out of the separators, because a signed char would make
    // them negative and so less than a blank.
    return static_cast<unsigned char>(c) <= ' ' || c == '=';
}

/// Takes the next word off a text, in capitals.
std::string take_word(std::string_view& text) {
    // Since "=" is a separator, "PRINTER = hplj" gives "PRINTER" at the first call and "HPLJ" at
    // the second. A text without words gives an empty one.
    const auto start = std::find_if_not(text.begin(), text.end(), is_separator);
    const auto end = std::find_if(start, text.end(), is_separator);
    std::string word(start, end);
    text = {end, text.end()};
    for (char& c : word)
        c = c >= 'a' && c <= 'z' ? char(c - 'a' + 'A') : c;
    return word;
}

std::string first_word(std::string_view text) {
    return take_word(text);
}

/// The settings of "cgi.cfg", all in capitals.
class Settings {
public:
    explicit Settings(std::string_view text) {
        while (!text.empty()) {
            std::string_view line = text.substr(0, text.find('\n'));
            text.remove_prefix(std::min(line.size() + 1, text.size()));
            // A line that begins with ";" is stored under a key with that sign, which no lookup
            // asks for. Words after the second are dropped.
            std::string key = take_word(line);
            lines_.push_back({std::move(key), take_word(line)});
        }
    }

    std::vector<std::string> all(std::string_view key) const {
        std::vector<std::string> values;
        for (const Line& line : lines_)
            if (line.key == key && !line.value.empty())
                values.push_back(line.value);
        return values;
    }

    std::string get(std::string_view key, std::string_view fallback = {}) const {
        // A variable that is found but holds no word gives an empty result, not the file's value
        // or the fallback.
        if (const auto variable = machine::environment(key))
            return first_word(*variable);
        const auto values = all(key);
        return values.empty() ? std::string(fallback) : values.front();
    }

private:
    struct Line {
        std::string key, value;
    };
    std::vector<Line> lines_;
};

Settings read_settings(std::string_view directory) {
    // A given directory is the only place searched. Without CGIPATH the third place is the current
    // directory once more.
    std::vector<std::string> places{std::string(directory)};
    if (directory.empty())
        places = {".", "\\", machine::environment("CGIPATH").value_or(".")};
    for (const std::string& place : places)
        if (const auto text = machine::read_file(place + (place.ends_with('\\') ? "" : "\\") + "cgi.cfg"))
            return Settings(*text);
    throw Failure(Result::ConfigNotFound);
}

struct DriverFile {
    std::string name;
    bool is_readable = false;
    std::string language, device_class;
};

DriverFile read_driver_file(const std::string& path) {
    // Without a separator find_last_of gives npos, and npos + 1 is 0, so the whole path is the
    // name. "C:\CGI\HPLJ.SYS" becomes "HPLJ".
    const std::string file_name = path.substr(path.find_last_of("\\/:") + 1);
    const auto contents = machine::read_file(path);
    // The added blanks make both fields exist even for a short or unreadable file. Without them
    // the second substr could start beyond the end and throw; with them the words are merely
    // empty.
    const std::string fields = contents.value_or("") + std::string(2 * driver_field_width, ' ');
    return {.name = file_name.substr(0, file_name.find('.')),
            .is_readable = bool(contents),
            .language = first_word(fields.substr(0, driver_field_width)),
            .device_class = first_word(fields.substr(driver_field_width, driver_field_width))};
}

/// The installed driver that the device's key names; without that key, the last one of its class.
DriverFile current_driver(const Settings& settings, const DeviceKeys& keys) {
    const std::string wanted = settings.get(keys.name);
    const auto paths = settings.all("DRIVER");
    // Going backwards makes the last fitting DRIVER line win. An unreadable file has an empty
    // class, so it is passed over unless its name was asked for.
    for (auto path = paths.rbegin(); path != paths.rend(); ++path) {
        DriverFile driver = read_driver_file(*path);
        if (wanted.empty() ? driver.device_class != keys.name : driver.name != wanted)
            continue;
        // Only a driver chosen by name can get here with the wrong class, as the other search has
        // already compared it.
        if (driver.device_class != keys.name)
            throw Failure(driver.is_readable ? Result::InvalidDriver : Result::DriverNotFound);
        return driver;
    }
    throw Failure(Result::DriverNotInstalled);
}

} // namespace

std::unique_ptr<Driver> open_configured_driver(Device device, std::string_view directory) {
    const auto keys = std::find_if(std::begin(device_keys), std::end(device_keys),
                                   [&](const DeviceKeys& row) { return row.device == device; });
    if (keys == std::end(device_keys))
        throw Failure(Result::DeviceNotAvailable);

    const Settings settings = read_settings(directory);
    const DriverFile driver = current_driver(settings, *keys);
    // With an empty output key the driver's own name is the key: for HPLJ.SYS the line "HPLJ=LPT2"
    // sets the output. An orientation other than "LANDSCAPE" counts as portrait.
    const Job job{
        .output = settings.get(keys->output_key.empty() ? driver.name : keys->output_key, keys->default_output),
        .landscape = settings.get(keys->orientation_key, keys->default_orientation) == "LANDSCAPE",
        .monochrome = driver.language == "PSMONO",
    };
    if (driver.language == "PSCOLOR" || driver.language == "PSMONO")
        return std::make_unique<PostScriptDriver>(job);
    if (driver.language == "HPGL")
        return std::make_unique<HpglDriver>(job);
    if (driver.language == "CGM")
        return std::make_unique<CgmDriver>(job);
    throw Failure(Result::InvalidDriver);
}

} // namespace nuv::kit
