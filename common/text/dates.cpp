#include "common/text/dates.hpp"

#include "common/text/strings.hpp"

namespace nuv {

machine::CountryFormat date_load_country() {
    return machine::sys_country_info();
}

std::string date_format_dos(std::uint16_t date, const machine::CountryFormat& country) {
    const int day = date & 0x1F;
    const int month = date >> 5 & 0x0F;
    const int year = (1980 + (date >> 9)) % 100;
    const auto joined = [separator = country.date_separator](int first, int second, int third) {
        return formatted("%02d%c%02d%c%02d", first, separator, second, separator, third);
    };
    switch (country.order) {
    case machine::DateOrder::DayMonthYear: return joined(day, month, year);
    case machine::DateOrder::YearMonthDay: return joined(year, month, day);
    default: return joined(month, day, year);
    }
}

std::string time_format_dos(std::uint16_t time, const machine::CountryFormat& country) {
    return formatted("%2d%c%02d", time >> 11, country.time_separator, time >> 5 & 0x3F);
}

} // namespace nuv
